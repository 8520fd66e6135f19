#pragma once

#include "search/Listing.h"

#include <QString>
#include <functional>
#include <vector>

class GlossaryStore;
struct InterfaceTable;

/// What a full search found.
enum class SearchKind {
    TooShort,  ///< the text is shorter than the minimum: nothing was searched, nothing changes
    Matches,   ///< rows match the text
    TooMany,   ///< rows match the text, and the walk stopped at the row limit
    NearTerms, ///< nothing matches; the rows are near terms of the text
    None,      ///< nothing matches and nothing is near
};

/// The step of the near-term search that found the rows, in the order they are tried.
enum class NearStep {
    None,      ///< not a near-term list
    Forms,     ///< the text's own forms: plural, feminine, a leading article or elision
    HeldTerms, ///< glossary terms that the text holds as whole words, longest first
    Typos,     ///< terms within an edit or two of the text or of one of its words
};

/// One full search as a value: the window draws the list, the selected row and the count label from
/// it, in either interface, without reading its own controls back.
struct SearchOutcome {
    SearchKind kind = SearchKind::None;
    NearStep nearStep = NearStep::None;
    std::vector<ResultRow> rows; ///< table order, but held terms longest first
    int count = 0;               ///< the number of rows listed; kept when the rows move on to the list
    int bestRow = -1;            ///< the row to select; -1 when there is none
    QString searchedText;        ///< the text searched: trimmed, edge punctuation cut
    bool limitReached = false;   ///< the list holds maxResults rows and the walk stopped there
};

/// What a full search is asked.
struct SearchRequest {
    QString boxText; ///< the search box's text as it stands
    SearchOptions options;
    DisplayOrder order = DisplayOrder::AB;
    int numbOfLanguages = 2;
    int minLength = 3;
    int maxResults = 2000;
    QString stemmerLangA = QStringLiteral("french");  ///< Snowball algorithm of language A's terms
    QString stemmerLangB = QStringLiteral("italian"); ///< and of language B's
};

/// The text a full search looks for: the box's text in the glossary's forms, trimmed, and without what
/// is not a letter, a digit or a mark at its ends (punctuation, symbols, quotation marks); a closing
/// bracket whose opening bracket is in the text stays, and the reverse.
QString SearchedTextOf(const QString& boxText);

/// Whether the searched text is too short for a full search.
bool SearchTooShort(const SearchRequest& request);

/// The full search: every entry compared with the searched text under the options, in table order, at
/// most maxResults rows; when the text matches only inside longer terms, also the terms it is another
/// form of (a plural's singular, FindSameFormEntries), in their table places, the first selected; when
/// nothing matches, the near terms (NearTerms.h). Every term is deciphered
/// as it is compared, and nothing deciphered is kept beyond the returned rows. onProgressStep, when
/// given, runs once per step of round(n / 100) entries of the matching walk.
SearchOutcome SearchGlossary(const GlossaryStore& store, const SearchRequest& request,
                             const std::function<void()>& onProgressStep = {});

/// The row to select after a full search that listed rows: a row whose term equals the text (its
/// caption first, then its other term), else a row where the text is the term before its bracket, a
/// sense after "; " or an item inside the brackets ("TVA" selects "taxe sur la valeur ajoutée (TVA)";
/// caption first), else the first row whose caption begins with it, else the first
/// row where it stands as whole words, else row 0; -1 without rows. Case, accents, apostrophes and
/// hyphens are folded (FoldForComparison).
int BestRow(const std::vector<ResultRow>& rows, const QString& searchedText);

/// The count label's text for an outcome in an interface: the count of matches, the near terms
/// listed for a text without match, or the no-match text (in whole-list mode, naming the text).
QString CountLabelText(const SearchOutcome& outcome, const InterfaceTable& T, bool wholeListMode);
