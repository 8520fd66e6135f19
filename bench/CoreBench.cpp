// Speed of deciphering, full search and first-letter listing, without a window: on the product's own
// glossary, against the library's filter chain that deciphering once went through, and on synthetic
// stores of ×1, ×10 and ×100 the product's entries to show that every cost grows with the entries.

#include "BenchSupport.h"
#include "contentbuild/Encipher.h"
#include "glossary/Decipher.h"
#include "product/ProductConfig.h"
#include "search/Listing.h"
#include "support/LibraryDecipher.h"

#include <map>

namespace {

// The display texts of every term, as a plain-mode store would hold them.
const std::vector<QString>& plainTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        for (const auto* table : {&productStore().DictA, &productStore().DictB})
            for (const TDictionaryEntry& e : *table)
                t.push_back(productStore().DecryptThis(e.LanguageA()));
        return t;
    }();
    return texts;
}

const GlossaryStore& scaled(int copies) {
    static std::map<int, std::unique_ptr<GlossaryStore>> stores;
    std::unique_ptr<GlossaryStore>& s = stores[copies];
    if (!s)
        s = scaledStore(copies);
    return *s;
}

SearchOptions searchOptions() {
    SearchOptions options;
    options.ignoreAccents = true;
    return options;
}

// The same pass through the library's base64 filter chain and CFB mode object, as deciphering did
// before it was written out by hand.
void decipherEveryTermThroughLibrary() {
    static const QString key = productStore().strContentKey;
    static const QString prefix = thisProduct().strPassPhrasePrefix;
    for (const auto* table : {&productStore().DictA, &productStore().DictB})
        for (const TDictionaryEntry& e : *table)
            benchmark::DoNotOptimize(libraryDecrypt(e.LanguageA(), key, prefix));
}

void BM_DecryptThis_12Units(benchmark::State& state) {
    const QString stored = EncryptThis(QStringLiteral("marchandises"), productStore().strContentKey,
                                       thisProduct().strPassPhrasePrefix);
    for (auto _ : state)
        benchmark::DoNotOptimize(productStore().DecryptThis(stored));
}
BENCHMARK(BM_DecryptThis_12Units);

void BM_DecipherEveryTerm(benchmark::State& state) {
    for (auto _ : state)
        decipherEveryTerm();
    state.counters["terms"] = 2.0 * productStore().iNumbOfEntries;
}
BENCHMARK(BM_DecipherEveryTerm)->Unit(benchmark::kMillisecond);

void BM_DecipherEveryTermThroughLibraryFilters(benchmark::State& state) {
    for (auto _ : state)
        decipherEveryTermThroughLibrary();
}
BENCHMARK(BM_DecipherEveryTermThroughLibraryFilters)->Unit(benchmark::kMillisecond);

// Both bodies in turn, one pass each per iteration: the goal's ratio is taken from this pairing.
void BM_DecipherBodiesInTurn(benchmark::State& state) {
    runInTurn(state, "by_hand", decipherEveryTerm, "library", decipherEveryTermThroughLibrary);
}
BENCHMARK(BM_DecipherBodiesInTurn)->Unit(benchmark::kMillisecond);

// The floor: the same pass over texts that need no deciphering (plain mode).
void BM_PlainPassEveryTerm(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& t : plainTexts())
            benchmark::DoNotOptimize(DecryptThis(t, QString(), QString()));
}
BENCHMARK(BM_PlainPassEveryTerm)->Unit(benchmark::kMillisecond);

void BM_FullSearchRows(benchmark::State& state) {
    SearchOptions options = searchOptions();
    options.wholeWords = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            FullSearchRows(productStore(), QStringLiteral("commerce"), options, DisplayOrder::AB, 2, 2000));
}
BENCHMARK(BM_FullSearchRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LargestFirstLetterRun(benchmark::State& state) {
    // The longest runs: "p" in French (158 entries), "s" in Italian (200 entries).
    const DisplayOrder order = state.range(0) == 0 ? DisplayOrder::AB : DisplayOrder::BA;
    const QString letter = order == DisplayOrder::AB ? QStringLiteral("p") : QStringLiteral("s");
    for (auto _ : state)
        benchmark::DoNotOptimize(FirstLetterRows(productStore(), order, letter, 2));
}
BENCHMARK(BM_LargestFirstLetterRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadGlossary(benchmark::State& state) {
    for (auto _ : state) {
        GlossaryStore s;
        s.LoadGlossary(thisProduct().contentKey(), productContent());
        benchmark::DoNotOptimize(s.DictA.data());
    }
}
BENCHMARK(BM_LoadGlossary)->Unit(benchmark::kMillisecond);

// --- Scaling: the product's pairs repeated, built in the benchmark ---

void BM_ScaledFullSearch(benchmark::State& state) {
    const GlossaryStore& store = scaled(int(state.range(0)));
    // Every copy holds the same matches: the limit is raised so that it never cuts the walk short.
    for (auto _ : state)
        benchmark::DoNotOptimize(FullSearchRows(store, QStringLiteral("commerce"), searchOptions(),
                                                DisplayOrder::AB, 2, store.iNumbOfEntries + 1));
    state.counters["entries"] = store.iNumbOfEntries;
}
BENCHMARK(BM_ScaledFullSearch)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ScaledLargestRun(benchmark::State& state) {
    const GlossaryStore& store = scaled(int(state.range(0)));
    std::vector<ResultRow> rows;
    for (auto _ : state) {
        rows = FirstLetterRows(store, DisplayOrder::AB, QStringLiteral("p"), 2);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_ScaledLargestRun)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const std::vector<Ratio> ratios = {
        {"deciphering every term: by hand / through the library's filters, in turn (goal <= 0.8)",
         {"BM_DecipherBodiesInTurn:by_hand_s"},
         {"BM_DecipherBodiesInTurn:library_s"},
         0.8},
        {"deciphering every term / plain pass over the same texts",
         {"BM_DecipherEveryTerm"},
         {"BM_PlainPassEveryTerm"}},
        {"full search per entry: x10 / x1 (1.0 is linear)",
         {"BM_ScaledFullSearch/10"},
         {"BM_ScaledFullSearch/1"},
         0,
         10},
        {"full search per entry: x100 / x1 (1.0 is linear)",
         {"BM_ScaledFullSearch/100"},
         {"BM_ScaledFullSearch/1"},
         0,
         100},
        {"largest letter run per row: x10 / x1 (1.0 is linear)",
         {"BM_ScaledLargestRun/10"},
         {"BM_ScaledLargestRun/1"},
         0,
         10},
        {"largest letter run per row: x100 / x1 (1.0 is linear)",
         {"BM_ScaledLargestRun/100"},
         {"BM_ScaledLargestRun/1"},
         0,
         100},
    };
    return runWithRatios(argc, argv, ratios);
}
