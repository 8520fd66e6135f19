// Speed of deciphering, full search and first-letter listing over the product's own glossary.

#include "glossary/Decipher.h"
#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"
#include "search/Listing.h"

#include <benchmark/benchmark.h>

namespace {

const GlossaryStore& store() {
    static GlossaryStore* s = [] {
        auto* st = new GlossaryStore;
        st->LoadGlossary(thisProduct(), productContent());
        return st;
    }();
    return *s;
}

// The display texts of every term, as a plain-mode store would hold them.
const std::vector<QString>& plainTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        for (const auto* table : {&store().DictA, &store().DictB})
            for (const TDictionaryEntry& e : *table)
                t.push_back(store().DecryptThis(e.LanguageA()));
        return t;
    }();
    return texts;
}

void BM_DecryptThis_12Units(benchmark::State& state) {
    const ProductConfig config = thisProduct();
    const QString stored =
        EncryptThis(QStringLiteral("marchandises"), store().strContentKey, config.strPassPhrasePrefix);
    for (auto _ : state)
        benchmark::DoNotOptimize(store().DecryptThis(stored));
}
BENCHMARK(BM_DecryptThis_12Units);

void BM_DecipherEveryTerm(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto* table : {&store().DictA, &store().DictB})
            for (const TDictionaryEntry& e : *table)
                benchmark::DoNotOptimize(store().DecryptThis(e.LanguageA()));
    }
    state.counters["terms"] = 2.0 * store().iNumbOfEntries;
}
BENCHMARK(BM_DecipherEveryTerm)->Unit(benchmark::kMillisecond);

// The floor: the same pass over texts that need no deciphering (plain mode).
void BM_PlainPassEveryTerm(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& t : plainTexts())
            benchmark::DoNotOptimize(DecryptThis(t, QString(), QString()));
}
BENCHMARK(BM_PlainPassEveryTerm)->Unit(benchmark::kMillisecond);

void BM_FullSearchRows(benchmark::State& state) {
    SearchOptions options;
    options.ignoreAccents = true;
    options.wholeWords = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FullSearchRows(store(), QStringLiteral("commerce"), options, DisplayOrder::AB, 2, 2000));
}
BENCHMARK(BM_FullSearchRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LargestFirstLetterRun(benchmark::State& state) {
    // The longest runs: "p" in French (158 entries), "s" in Italian (200 entries).
    const DisplayOrder order = state.range(0) == 0 ? DisplayOrder::AB : DisplayOrder::BA;
    const QString letter = order == DisplayOrder::AB ? QStringLiteral("p") : QStringLiteral("s");
    for (auto _ : state)
        benchmark::DoNotOptimize(FirstLetterRows(store(), order, letter, 2));
}
BENCHMARK(BM_LargestFirstLetterRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadGlossary(benchmark::State& state) {
    for (auto _ : state) {
        GlossaryStore s;
        s.LoadGlossary(thisProduct(), productContent());
        benchmark::DoNotOptimize(s.DictA.data());
    }
}
BENCHMARK(BM_LoadGlossary)->Unit(benchmark::kMillisecond);

} // namespace
