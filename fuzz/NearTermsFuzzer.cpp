// The full search's forgiving part on any text of up to 40 code units (the search box's limit): the
// text searched, the forms and near terms of a text without match, the stemmers and the bounded edit
// distance, over a small plain glossary. Nothing may crash or hang; the outcome must hold together, its
// matches must match by the rules, and the edit distance must agree with the unbounded one.

#include "FuzzInput.h"

#include "contentbuild/TermList.h"
#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"
#include "search/FullSearch.h"
#include "support/TextRules.h"
#include "text/EditDistance.h"
#include "text/Stemmer.h"
#include "text/TextOps.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct Glossary {
    std::unique_ptr<ContentModule> content;
    GlossaryStore store;
};

const Glossary& glossary() {
    static const std::unique_ptr<Glossary> g = [] {
        const char16_t* const pairs[][2] = {
            {u"acompte", u"acconto"},
            {u"acompte versé", u"acconto versato"},
            {u"amortissement dégressif", u"ammortamento decrescente"},
            {u"arrière-boutique", u"retrobottega"},
            {u"bon de commande", u"buono d'ordine"},
            {u"créance douteuse", u"credito dubbio"},
            {u"coût, assurance et fret", u"costo, assicurazione e nolo"},
            {u"facture pro forma", u"fattura proforma"},
            {u"taux d'intérêt", u"tasso d'interesse"},
            {u"TVA", u"IVA"},
        };
        std::vector<TermPair> list;
        for (const auto& p : pairs) {
            TermPair pair;
            pair.id = static_cast<qint32>(list.size());
            pair.termA = QString::fromUtf16(p[0]);
            pair.termB = QString::fromUtf16(p[1]);
            pair.line = pair.id + 1;
            list.push_back(pair);
        }
        std::vector<TermListIssue> issues;
        auto g = std::make_unique<Glossary>();
        g->content = makeContentModule(buildContent(list, issues), QString(), QStringLiteral("fuzz"));
        ProductConfig config = thisProduct();
        config.strContentKeyHex.clear();
        g->store.LoadGlossary(config.contentKey(), *g->content);
        return g;
    }();
    return *g;
}

// The restricted Damerau-Levenshtein distance, the whole table.
int editDistance(const QString& a, const QString& b) {
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    std::vector<std::vector<int>> d(size_t(n + 1), std::vector<int>(size_t(m + 1)));
    for (qsizetype i = 0; i <= n; ++i)
        d[size_t(i)][0] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        d[0][size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int v = std::min({d[size_t(i - 1)][size_t(j)] + 1, d[size_t(i)][size_t(j - 1)] + 1,
                              d[size_t(i - 1)][size_t(j - 1)] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                v = std::min(v, d[size_t(i - 2)][size_t(j - 2)] + 1);
            d[size_t(i)][size_t(j)] = v;
        }
    }
    return d[size_t(n)][size_t(m)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = CutWhole(utf16FromBytes(data, size), 40);

    // The text searched: trimmed, its ends cut, and cut once only.
    const QString searched = SearchedTextOf(text);
    FUZZ_CHECK(SearchedTextOf(searched) == searched);
    FUZZ_CHECK(SearchTextOf(text).contains(searched));

    // Any word through either stemmer.
    for (const char* algorithm : {"french", "italian"}) {
        Stemmer stemmer(algorithm);
        const QString lower = LowerCaseFull(text);
        FUZZ_CHECK(stemmer.stem(lower).size() <=
                   2 * std::max<qsizetype>(lower.size(), Stemmer::kMaxWordUnits));
    }

    // The bounded distance agrees with the whole table, for the two halves of the text.
    const QString a = text.left(text.size() / 2);
    const QString b = text.mid(text.size() / 2);
    const int full = editDistance(a, b);
    for (int k = 0; k <= 3; ++k) {
        const int bounded = BoundedEditDistance(a, b, k);
        FUZZ_CHECK(bounded == std::min(full, k + 1));
        FUZZ_CHECK(BoundedEditDistance(b, a, k) == bounded);
    }

    // The whole search, in both orders and with both option sets that matter most.
    for (const DisplayOrder order : {DisplayOrder::AB, DisplayOrder::BA}) {
        for (const bool wholeWords : {false, true}) {
            SearchRequest request;
            request.boxText = text;
            request.order = order;
            request.options.ignoreAccents = true;
            request.options.wholeWords = wholeWords;
            request.maxResults = 5;
            const SearchOutcome o = SearchGlossary(glossary().store, request);
            FUZZ_CHECK(o.searchedText == searched);
            FUZZ_CHECK((o.kind == SearchKind::TooShort) == (searched.size() < request.minLength));
            FUZZ_CHECK(o.count == static_cast<int>(o.rows.size()));
            FUZZ_CHECK(o.rows.size() <= size_t(request.maxResults));
            FUZZ_CHECK(o.rows.empty() ? o.bestRow == -1
                                      : o.bestRow >= 0 && size_t(o.bestRow) < o.rows.size());
            FUZZ_CHECK((o.kind == SearchKind::NearTerms) == (o.nearStep != NearStep::None));
            FUZZ_CHECK((o.kind == SearchKind::Matches || o.kind == SearchKind::TooMany ||
                        o.kind == SearchKind::NearTerms) == !o.rows.empty());
            if (o.kind != SearchKind::Matches && o.kind != SearchKind::TooMany)
                continue;
            for (const ResultRow& row : o.rows) {
                const QString& termA = order == DisplayOrder::AB ? row.caption : row.subItem;
                const QString& termB = order == DisplayOrder::AB ? row.subItem : row.caption;
                FUZZ_CHECK(rules::fullSearchMatches(termA, termB, rules::searched(InGlossaryForms(text)),
                                                    true, true, wholeWords, false, true));
            }
        }
    }
    return 0;
}
