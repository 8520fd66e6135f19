#include "search/FullSearch.h"

#include "glossary/GlossaryStore.h"
#include "product/InterfaceTable.h"
#include "search/NearTerms.h"
#include "text/TextOps.h"

#include <algorithm>
#include <utility>

namespace {

// Letters, digits and the marks that accent them (a decomposed "é" ends with its mark).
bool isWordUnit(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

QChar closerOf(QChar opener) {
    return opener == u'(' ? QChar(u')') : opener == u'[' ? QChar(u']') : QChar();
}
QChar openerOf(QChar closer) {
    return closer == u')' ? QChar(u'(') : closer == u']' ? QChar(u'[') : QChar();
}

// Whether the search text stands in the folded text as whole words, "-", "_" and ", " being spaces.
bool standsAsWholeWords(const QString& folded, const QString& key) {
    const qsizetype n = key.size();
    for (qsizetype at = folded.indexOf(key); at >= 0; at = folded.indexOf(key, at + 1)) {
        const bool startsWord = at == 0 || folded.at(at - 1) == u' ';
        const bool endsWord = at + n == folded.size() || folded.at(at + n) == u' ';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// The best row of a list and its rank: 0 its caption equals the text; 1 its other term does; 2 its
// caption begins with the text; 3 the text stands as whole words in either term; 4 none of these.
std::pair<int, int> rankedBestRow(const std::vector<ResultRow>& rows, const QString& searchedText) {
    if (rows.empty())
        return {-1, 4};
    QString key = FoldForComparison(searchedText);
    int best = 0;
    int bestRank = 4;
    for (size_t r = 0; r < rows.size() && bestRank > 0; ++r) {
        QString caption = FoldForComparison(rows[r].caption);
        QString other = FoldForComparison(rows[r].subItem);
        int rank = 4;
        if (caption == key)
            rank = 0;
        else if (!other.isEmpty() && other == key)
            rank = 1;
        else if (caption.startsWith(key))
            rank = 2;
        else if (standsAsWholeWords(caption, key) || standsAsWholeWords(other, key))
            rank = 3;
        WipeText(caption);
        WipeText(other);
        if (rank < bestRank) {
            bestRank = rank;
            best = static_cast<int>(r);
        }
    }
    WipeText(key);
    return {best, bestRank};
}

// A text found only inside longer terms ("créances" in "état des créances") also lists the term it is
// a form of ("créance"), in its place in the table, and selects it: whoever types a plural or a
// feminine is after that term's entry. Returns whether it added any.
bool addSameForms(const GlossaryStore& store, const SearchRequest& request, SearchOutcome& outcome) {
    const std::vector<SameFormEntry> same = FindSameFormEntries(store, outcome.searchedText, request);
    if (same.empty())
        return false;
    const TDictionaryTable& primary = request.order == DisplayOrder::AB ? store.DictA : store.DictB;
    std::vector<size_t> placeOfId(size_t(std::max(store.iNumbOfEntries, 0)), 0);
    for (size_t k = 0; k < placeOfId.size(); ++k) {
        const qint32 id = primary[k].ID();
        if (id >= 0 && size_t(id) < placeOfId.size())
            placeOfId[size_t(id)] = k;
    }
    struct Placed {
        size_t place;
        ResultRow row;
    };
    std::vector<Placed> placed;
    placed.reserve(outcome.rows.size() + same.size());
    for (ResultRow& row : outcome.rows)
        placed.push_back({row.id >= 0 && size_t(row.id) < placeOfId.size() ? placeOfId[size_t(row.id)] : 0,
                          std::move(row)});
    outcome.rows.clear();
    const size_t matched = placed.size();
    size_t chosen = same.front().entry;
    for (const SameFormEntry& e : same) {
        if (e.inCaption) {
            chosen = e.entry;
            break;
        }
    }
    for (const SameFormEntry& e : same) {
        if (placed.size() >= size_t(std::max(request.maxResults, 0)))
            break;
        const bool listed = std::any_of(placed.begin(), placed.begin() + qsizetype(matched),
                                        [&e](const Placed& p) { return p.place == e.entry; });
        if (!listed)
            placed.push_back({e.entry, RowOf(store, request.order, e.entry, request.numbOfLanguages)});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.place < b.place; });
    outcome.bestRow = -1;
    for (Placed& p : placed) {
        if (p.place == chosen && outcome.bestRow < 0)
            outcome.bestRow = static_cast<int>(outcome.rows.size());
        outcome.rows.push_back(std::move(p.row));
    }
    return outcome.bestRow >= 0;
}

} // namespace

QString SearchedTextOf(const QString& boxText) {
    QString text = SearchTextOf(boxText);
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && !isWordUnit(text.at(start))) {
        const QChar closer = closerOf(text.at(start));
        if (!closer.isNull() && text.indexOf(closer, start + 1) >= 0 && text.indexOf(closer, start + 1) < end)
            break;
        ++start;
    }
    while (end > start && !isWordUnit(text.at(end - 1))) {
        const QChar opener = openerOf(text.at(end - 1));
        if (!opener.isNull()) {
            const qsizetype at = text.lastIndexOf(opener, end - 2);
            if (at >= start)
                break;
        }
        --end;
    }
    if (start == 0 && end == text.size())
        return text;
    QString cut = text.mid(start, end - start);
    WipeText(text);
    return cut;
}

bool SearchTooShort(const SearchRequest& request) {
    QString text = SearchedTextOf(request.boxText);
    const bool tooShort = text.size() < request.minLength;
    WipeText(text);
    return tooShort;
}

SearchOutcome SearchGlossary(const GlossaryStore& store, const SearchRequest& request,
                             const std::function<void()>& onProgressStep) {
    SearchOutcome outcome;
    outcome.searchedText = SearchedTextOf(request.boxText);
    if (outcome.searchedText.size() < request.minLength) {
        outcome.kind = SearchKind::TooShort;
        return outcome;
    }
    FullSearchResult matches = FullSearchRows(store, outcome.searchedText, request.options, request.order,
                                              request.numbOfLanguages, request.maxResults, onProgressStep);
    if (!matches.rows.empty()) {
        outcome.kind = matches.limitReached ? SearchKind::TooMany : SearchKind::Matches;
        outcome.limitReached = matches.limitReached;
        outcome.rows = std::move(matches.rows);
        const auto [best, rank] = rankedBestRow(outcome.rows, outcome.searchedText);
        outcome.bestRow = best;
        if (rank > 1 && !outcome.limitReached && !addSameForms(store, request, outcome))
            outcome.bestRow = rankedBestRow(outcome.rows, outcome.searchedText).first;
        outcome.count = static_cast<int>(outcome.rows.size());
        return outcome;
    }
    NearTermsResult near = FindNearTerms(store, outcome.searchedText, request);
    if (near.rows.empty()) {
        outcome.kind = SearchKind::None;
        return outcome;
    }
    outcome.kind = SearchKind::NearTerms;
    outcome.nearStep = near.step;
    outcome.limitReached = near.limitReached;
    outcome.rows = std::move(near.rows);
    outcome.bestRow = near.bestRow;
    outcome.count = static_cast<int>(outcome.rows.size());
    return outcome;
}

int BestRow(const std::vector<ResultRow>& rows, const QString& searchedText) {
    return rankedBestRow(rows, searchedText).first;
}

QString CountLabelText(const SearchOutcome& outcome, const InterfaceTable& T, bool wholeListMode) {
    const QString quoted = QStringLiteral(" \"") + outcome.searchedText + QLatin1Char('"');
    switch (outcome.kind) {
    case SearchKind::TooShort:
        return QString();
    case SearchKind::Matches:
    case SearchKind::TooMany:
        return QString::number(outcome.count) + QLatin1Char(' ') +
               (outcome.count == 1 ? T.strMatchWord : T.strMatchesWord);
    case SearchKind::NearTerms:
        return T.strNoMatchFor + quoted + T.strNearTermsPrefix + QString::number(outcome.count) +
               QLatin1Char(' ') + (outcome.count == 1 ? T.strNearTermWord : T.strNearTermsWord);
    case SearchKind::None:
        break;
    }
    return wholeListMode ? T.strNoMatchFor + quoted : QStringLiteral("0 ") + T.strMatchesWord;
}
