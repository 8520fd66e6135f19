#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class GlossaryStore;

/// Which table leads the list: A - B lists DictA with its partners, B - A lists DictB.
enum class DisplayOrder { AB, BA };

/// One row of the result list: the primary entry's term, its translation (empty in a single-language
/// product) and the pair identifier that ResultIDs records for the row.
struct ResultRow {
    QString caption;
    QString subItem;
    qint32 id = 0;
};

/// Wipes the texts of rows no longer shown (those that no other copy shares) and empties the list.
void WipeRows(std::vector<ResultRow>& rows);

/// The states of the option boxes that a full search reads.
struct SearchOptions {
    bool wholeWords = false;
    bool caseSensitive = false;
    bool ignoreAccents = false;
    bool inLangA = true;
    bool inLangB = true;
    bool inNotes = false; ///< notes are searched (configuration allows it and the box is ticked)
};

struct FullSearchResult {
    std::vector<ResultRow> rows;
    bool limitReached = false; ///< the maxResults-th row was added and the walk stopped there
};

/// Compares the search text, as SearchTextOf reads it, with every entry of the display order's table under
/// the options and returns the matching rows in table order, at most maxResults. onProgressStep, when given,
/// runs once per step of round(n / 100) entries (halves to even), for a progress bar.
FullSearchResult FullSearchRows(const GlossaryStore& store, const QString& searchText,
                                const SearchOptions& options, DisplayOrder order, int numbOfLanguages,
                                int maxResults, const std::function<void()>& onProgressStep = {});

/// The progress step of a search over n entries: n / 100 rounded to the nearest, halves to even.
int progressStepSize(int n);

/// Index position of the first row of the display order's first-letter index whose key equals
/// strLetter, looking at rows 0 to iNumbOfFL - 1; -1 when none does.
int GetFirstLetterIndexPos(const GlossaryStore& store, DisplayOrder order, const QString& strLetter,
                           int iNumbOfFL);

/// The letter text that browsing takes from the search box: read as SearchTextOf reads it, folded when
/// accents are ignored, then "A" to "Z" lowered, then trimmed.
QString firstLetterText(const QString& searchBoxText, bool ignoreAccents);

/// The rows of the run of `letter` (one character) in the display order's table; empty when the
/// letter has no index row.
std::vector<ResultRow> FirstLetterRows(const GlossaryStore& store, DisplayOrder order, const QString& letter,
                                       int numbOfLanguages);

/// Every entry of the display order's table, in table order.
std::vector<ResultRow> AllRows(const GlossaryStore& store, DisplayOrder order, int numbOfLanguages);

/// Row search: index of the first row whose caption begins with findText (already passed through
/// LowerCaseAscii by the caller, and read as SearchTextOf reads it), comparing as the incremental search
/// does: the key is folded when accents are ignored, each caption folded when they are, then "A" to "Z"
/// lowered; -1 when none. The folded copies of the captions are wiped as it goes.
int SearchCaptions(const std::vector<ResultRow>& rows, const QString& findText, bool ignoreAccents);
