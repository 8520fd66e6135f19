#include "search/FullSearch.h"

#include "glossary/GlossaryStore.h"
#include "product/InterfaceTable.h"
#include "search/NearTerms.h"
#include "text/TextOps.h"

namespace {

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

} // namespace

QString SearchedTextOf(const QString& boxText) {
    QString text = SearchTextOf(boxText);
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && !text.at(start).isLetterOrNumber()) {
        const QChar closer = closerOf(text.at(start));
        if (!closer.isNull() && text.indexOf(closer, start + 1) >= 0 && text.indexOf(closer, start + 1) < end)
            break;
        ++start;
    }
    while (end > start && !text.at(end - 1).isLetterOrNumber()) {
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
        outcome.bestRow = BestRow(outcome.rows, outcome.searchedText);
        outcome.count = static_cast<int>(outcome.rows.size());
        return outcome;
    }
    NearTermsResult near = FindNearTerms(store, outcome.searchedText, request.options, request.order,
                                         request.numbOfLanguages, request.maxResults);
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
    if (rows.empty())
        return -1;
    QString key = FoldForComparison(searchedText);
    // 0: the caption equals the text; 1: the other term does; 2: the caption begins with it; 3: it
    // stands as whole words in either term; 4: none of these.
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
    return best;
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
