#include "BenchSupport.h"

#include "glossary/TermList.h"
#include "product/ProductConfig.h"

#include <algorithm>
#include <cstdio>

const GlossaryStore& productStore() {
    static const std::unique_ptr<GlossaryStore> store = [] {
        auto s = std::make_unique<GlossaryStore>();
        s->LoadGlossary(thisProduct(), productContent());
        return s;
    }();
    return *store;
}

std::unique_ptr<GlossaryStore> scaledStore(int copies, bool plain) {
    const GlossaryStore& product = productStore();
    std::vector<TermPair> pairs;
    pairs.reserve(product.DictA.size() * size_t(copies));
    for (int c = 0; c < copies; ++c) {
        const QString suffix = copies == 1 ? QString() : QStringLiteral(" %1").arg(c);
        for (const TDictionaryEntry& a : product.DictA) {
            const TDictionaryEntry& b = product.DictB[size_t(a.LanguageB())];
            TermPair p;
            p.id = a.ID() + c * product.iNumbOfEntries;
            p.termA = product.DecryptThis(a.LanguageA()) + suffix;
            p.termB = product.DecryptThis(b.LanguageA()) + suffix;
            p.note = product.DecryptThis(product.NotesList[size_t(a.ID())]);
            p.keyA = a.SortIndex();
            p.keyB = b.SortIndex();
            pairs.push_back(std::move(p));
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const TermPair& x, const TermPair& y) { return x.id < y.id; });
    std::vector<TermListIssue> issues;
    const BuiltContent built = buildContent(pairs, issues);
    const ProductConfig config = thisProduct();
    const auto module =
        makeContentModule(built, plain ? QString() : product.strContentKey, config.strPassPhrasePrefix);
    auto store = std::make_unique<GlossaryStore>();
    ProductConfig storeConfig = config;
    if (plain)
        storeConfig.strContentKeyHex.clear();
    store->LoadGlossary(storeConfig, *module);
    return store;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (!run.error_occurred && run.iterations > 0) {
            m_seconds[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters)
                m_seconds[run.benchmark_name() + ':' + name] = counter.value;
        }
}

bool RatioReporter::printRatios(const std::vector<Ratio>& ratios) const {
    const auto sum = [this](const std::vector<std::string>& names, double& total) {
        total = 0;
        for (const std::string& n : names) {
            const auto it = m_seconds.find(n);
            if (it == m_seconds.end())
                return false;
            total += it->second;
        }
        return true;
    };
    bool met = true;
    std::printf("\n%-78s %8s %6s\n", "ratio (mean wall time per iteration, this run)", "value", "goal");
    for (const Ratio& r : ratios) {
        double top = 0;
        double bottom = 0;
        if (!sum(r.numerators, top) || !sum(r.denominators, bottom) || bottom <= 0) {
            std::printf("%-78s %8s\n", r.label.c_str(), "not run");
            continue;
        }
        const double value = top / bottom / r.divisor;
        const bool ok = r.goal <= 0 || value <= r.goal;
        met = met && ok;
        if (r.goal > 0)
            std::printf("%-78s %8.3f %6.2f%s\n", r.label.c_str(), value, r.goal, ok ? "" : "  missed");
        else
            std::printf("%-78s %8.3f %6s\n", r.label.c_str(), value, "");
    }
    return met;
}

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(ratios);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
