/*
 * Builds result rows from the glossary tables: a full search that deciphers and matches every
 * entry, first-letter browsing through the letter index, a listing of the whole table, and a
 * caption prefix search over rows already listed. A row pairs an entry of the display order's
 * primary table with the partner entry that its LanguageB() indexes. Deciphered texts that do not
 * end up in a returned row are wiped before they go out of scope.
 */
#include "search/Listing.h"

#include "glossary/GlossaryStore.h"
#include "text/TextOps.h"

#include <cmath>

namespace {

const TDictionaryTable& primaryTable(const GlossaryStore& s, DisplayOrder o) {
    return o == DisplayOrder::AB ? s.DictA : s.DictB;
}
const TDictionaryTable& partnerTable(const GlossaryStore& s, DisplayOrder o) {
    return o == DisplayOrder::AB ? s.DictB : s.DictA;
}

// Entry k of the primary table gives the caption. Its LanguageB() is used as a position in the
// partner table, not as an ID, to reach the translation; the ID recorded is the primary entry's.
ResultRow makeRow(const GlossaryStore& store, DisplayOrder order, size_t k, int numbOfLanguages) {
    const TDictionaryEntry& e = primaryTable(store, order)[k];
    ResultRow row;
    row.caption = store.DecryptThis(e.LanguageA());
    if (numbOfLanguages == 2)
        row.subItem = store.DecryptThis(partnerTable(store, order)[size_t(e.LanguageB())].LanguageA());
    row.id = e.ID();
    return row;
}

} // namespace

void WipeRows(std::vector<ResultRow>& rows) {
    for (ResultRow& row : rows) {
        WipeText(row.caption);
        WipeText(row.subItem);
    }
    rows.clear();
}

int progressStepSize(int n) {
    // nearbyint rounds under the default mode, halves to even: 250 entries give 2, 350 give 4, and
    // fewer than 50 give 0.
    return static_cast<int>(std::nearbyint(n / 100.0));
}

FullSearchResult FullSearchRows(const GlossaryStore& store, const QString& searchText,
                                const SearchOptions& options, DisplayOrder order, int numbOfLanguages,
                                int maxResults, const std::function<void()>& onProgressStep) {
    FullSearchResult result;
    QString needle = PrepareSearchText(SearchTextOf(searchText), options.wholeWords, options.caseSensitive,
                                       options.ignoreAccents);
    const TDictionaryTable& primary = primaryTable(store, order);
    const TDictionaryTable& partner = partnerTable(store, order);
    // With a step of 0 the test below, ++stepCounter >= 0, holds on every entry, so small
    // glossaries report progress once per entry.
    const int step = onProgressStep ? progressStepSize(store.iNumbOfEntries) : 0;
    int stepCounter = 0;

    CandidatePreparer candidates(options.wholeWords, options.caseSensitive, options.ignoreAccents);
    const TextFinder finder(needle);

    for (qint32 k = 0; k < store.iNumbOfEntries; ++k) {
        if (onProgressStep && ++stepCounter >= step) {
            stepCounter = 0;
            onProgressStep();
        }
        const TDictionaryEntry& e = primary[size_t(k)];
        QString own = store.DecryptThis(e.LanguageA());
        QString paired =
            numbOfLanguages == 2 ? store.DecryptThis(partner[size_t(e.LanguageB())].LanguageA()) : QString();
        // own is always the primary column's term, so in B - A order it is language B's; these
        // references restore the language that the inLangA and inLangB options name.
        const QString& termA = order == DisplayOrder::AB ? own : paired;
        const QString& termB = order == DisplayOrder::AB ? paired : own;

        // Notes are indexed by the entry's ID, not by its table position.
        QString note = options.inNotes ? store.DecryptThis(store.NotesList[size_t(e.ID())]) : QString();
        const bool matches = finder.foundIn(
            candidates.prepare({options.inLangA ? &termA : nullptr, options.inLangB ? &termB : nullptr,
                                options.inNotes ? &note : nullptr}));
        // The note is never kept, whether or not the entry matched.
        WipeText(note);
        if (!matches) {
            WipeText(own);
            WipeText(paired);
            continue;
        }

        // own and paired pass into the row rather than being wiped, since the list shows them.
        result.rows.push_back({own, numbOfLanguages == 2 ? paired : QString(), e.ID()});
        // The test follows the push, so the list stops at exactly maxResults rows and limitReached
        // says the walk ended early.
        if (static_cast<int>(result.rows.size()) >= maxResults) {
            result.limitReached = true;
            break;
        }
    }
    WipeText(needle); // it may spell a term
    return result;
}

int GetFirstLetterIndexPos(const GlossaryStore& store, DisplayOrder order, const QString& strLetter,
                           int iNumbOfFL) {
    const TFirstLetterTable& index = order == DisplayOrder::AB ? store.FirstLettersA : store.FirstLettersB;
    // Bounded by the index's real size as well, so an iNumbOfFL larger than the table cannot read
    // past it.
    const int rows = std::min<int>(iNumbOfFL, static_cast<int>(index.size()));
    for (int i = 0; i < rows; ++i) {
        if (index[size_t(i)].Letter() == strLetter)
            return index[size_t(i)].IndexPosition();
    }
    return -1;
}

QString firstLetterText(const QString& searchBoxText, bool ignoreAccents) {
    QString text = SearchTextOf(searchBoxText);
    QString letters = TrimText(LowerCaseAscii(ignoreAccents ? ReplaceAccents(text) : text));
    WipeText(text);
    return letters;
}

std::vector<ResultRow> FirstLetterRows(const GlossaryStore& store, DisplayOrder order, const QString& letter,
                                       int numbOfLanguages) {
    std::vector<ResultRow> rows;
    const int iNumbOfFL = order == DisplayOrder::AB ? store.iNumbOfFLA : store.iNumbOfFLB;
    const int start = GetFirstLetterIndexPos(store, order, letter, iNumbOfFL);
    if (start < 0)
        return rows;
    const TDictionaryTable& primary = primaryTable(store, order);
    // Reads the letter's rows as one contiguous run from the index position, ending at the first
    // entry whose SortIndex differs or at the table's end.
    for (size_t k = size_t(start); k < primary.size() && primary[k].SortIndex() == letter; ++k)
        rows.push_back(makeRow(store, order, k, numbOfLanguages));
    return rows;
}

std::vector<ResultRow> AllRows(const GlossaryStore& store, DisplayOrder order, int numbOfLanguages) {
    std::vector<ResultRow> rows;
    rows.reserve(size_t(store.iNumbOfEntries));
    for (qint32 k = 0; k < store.iNumbOfEntries; ++k)
        rows.push_back(makeRow(store, order, size_t(k), numbOfLanguages));
    return rows;
}

namespace {

QString rowSearchKey(const QString& findText, bool ignoreAccents) {
    QString typed = SearchTextOf(findText);
    QString key = ignoreAccents ? ReplaceAccents(typed) : typed;
    WipeText(typed);
    return key;
}

bool captionBeginsWith(const QString& caption, const QString& key, bool ignoreAccents) {
    QString folded = ignoreAccents ? ReplaceAccents(caption) : caption;
    QString lowered = LowerCaseAscii(folded);
    WipeText(folded);
    // A caption shorter than the key yields its whole text, which then differs from the key. An
    // empty key matches any caption, so the first row is returned.
    const bool found = QStringView(lowered).left(key.size()) == key;
    WipeText(lowered);
    return found;
}

} // namespace

int SearchCaptions(const std::vector<ResultRow>& rows, const QString& findText, bool ignoreAccents) {
    QString key = rowSearchKey(findText, ignoreAccents);
    int found = -1;
    // The loop ends at the first caption found, which makes the result the lowest matching row.
    for (size_t r = 0; r < rows.size() && found < 0; ++r)
        if (captionBeginsWith(rows[r].caption, key, ignoreAccents))
            found = static_cast<int>(r);
    WipeText(key);
    return found;
}
