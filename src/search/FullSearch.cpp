#include "search/FullSearch.h"

#include "glossary/GlossaryStore.h"
#include "product/InterfaceTable.h"
#include "search/NearTerms.h"
#include "text/EditDistance.h"
#include "text/TextOps.h"

#include <algorithm>
#include <climits>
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

// Whether the folded abbreviation stands for the folded words: its letters, in order, are initials of
// the words, the first word's among them ("tva" for "taxe sur la valeur ajoutee", "ddt" for
// "documento di trasporto").
bool abbreviates(QStringView abbreviation, QStringView words) {
    if (abbreviation.size() < 2 || abbreviation.contains(u' '))
        return false;
    qsizetype next = 0;
    bool wordStart = true;
    for (const QChar c : words) {
        if (c == u' ' || c == u'\'') {
            wordStart = true;
            continue;
        }
        if (wordStart && next < abbreviation.size() && c == abbreviation.at(next))
            ++next;
        else if (wordStart && next == 0)
            return false;
        wordStart = false;
    }
    return next == abbreviation.size();
}

// Whether the folded key is another name of a term that has brackets or senses: the term before its
// bracket, a sense after "; ", or an item inside its brackets that abbreviates the words before the
// bracket or the item before it ("TVA" in "taxe sur la valeur ajoutée (TVA)", "DDT" in "bolla di
// consegna (documento di trasporto, DDT)"). A qualifier in brackets ("autoliquidation (TVA)") is not.
bool isNameOf(const QString& term, const QString& key) {
    if (!term.contains(u'(') && !term.contains(u';'))
        return false;
    bool found = false;
    bool inBrackets = false;
    QString head;     // the folded words before the open bracket
    QString previous; // the folded item before this one inside the brackets
    qsizetype start = 0;
    for (qsizetype i = 0; i <= term.size() && !found; ++i) {
        const QChar c = i == term.size() ? QChar(u';') : term.at(i);
        if (c != u'(' && c != u')' && c != u';' && c != u',')
            continue;
        QString raw = term.mid(start, i - start);
        QString piece = FoldForComparison(raw);
        WipeText(raw);
        const QStringView name = QStringView(piece).trimmed();
        if (!name.isEmpty()) {
            if (name == key)
                found = !inBrackets || abbreviates(name, head) || abbreviates(name, previous);
            if (c == u'(') {
                WipeText(head);
                head = name.toString();
            } else if (inBrackets) {
                WipeText(previous);
                previous = name.toString();
            }
        }
        WipeText(piece);
        if (c == u'(') {
            inBrackets = true;
        } else if (c == u')' || c == u';') {
            inBrackets = false;
            WipeText(previous);
        }
        start = i + 1;
    }
    WipeText(head);
    WipeText(previous);
    return found;
}

// The best row of a list and its rank: 0 its caption equals the text; 1 its other term does; 2 the text
// is one of the caption's names (isNameOf); 3 one of the other term's; 4 its caption begins with the
// text; 5 the text stands as whole words in either term; 6 none of these.
std::pair<int, int> rankedBestRow(const std::vector<ResultRow>& rows, const QString& searchedText) {
    if (rows.empty())
        return {-1, 6};
    QString key = FoldForComparison(searchedText);
    int best = 0;
    int bestRank = 6;
    for (size_t r = 0; r < rows.size() && bestRank > 0; ++r) {
        QString caption = FoldForComparison(rows[r].caption);
        QString other = FoldForComparison(rows[r].subItem);
        int rank = 6;
        if (caption == key)
            rank = 0;
        else if (!other.isEmpty() && other == key)
            rank = 1;
        else if (isNameOf(rows[r].caption, key))
            rank = 2;
        else if (!other.isEmpty() && isNameOf(rows[r].subItem, key))
            rank = 3;
        else if (caption.startsWith(key))
            rank = 4;
        else if (standsAsWholeWords(caption, key) || standsAsWholeWords(other, key))
            rank = 5;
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

// More edits than any search text and term need (the box holds 40 units, a term at most 100).
constexpr int kMaxUnits = 100;

// Of the listed rows that are forms of the text (places: each row's place in the table), the one whose
// term is nearest the text as typed (the Italian "credito" for "crediti", not a French verb whose stem
// happens to agree), the caption before the other term on a tie, then the table's order; -1 if none.
int nearestSameFormRow(const std::vector<ResultRow>& rows, const std::vector<size_t>& places,
                       const std::vector<SameFormEntry>& same, const QString& searchedText) {
    QString key = FoldForComparison(searchedText);
    int best = -1;
    int bestScore = INT_MAX;
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto form = std::find_if(same.begin(), same.end(),
                                       [&](const SameFormEntry& e) { return e.entry == places[r]; });
        if (form == same.end())
            continue;
        QString term = FoldForComparison(form->inCaption ? rows[r].caption : rows[r].subItem);
        const int score = 2 * BoundedEditDistance(key, term, kMaxUnits) + (form->inCaption ? 0 : 1);
        WipeText(term);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(r);
        }
    }
    WipeText(key);
    return best;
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
    std::vector<size_t> places;
    places.reserve(placed.size());
    for (Placed& p : placed) {
        places.push_back(p.place);
        outcome.rows.push_back(std::move(p.row));
    }
    outcome.bestRow = nearestSameFormRow(outcome.rows, places, same, outcome.searchedText);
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
        if (rank > 3 && !outcome.limitReached && !addSameForms(store, request, outcome))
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
