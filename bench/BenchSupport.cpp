#include "BenchSupport.h"

#include "contentbuild/TermList.h"
#include "product/ProductConfig.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

const GlossaryStore& productStore() {
    static const std::unique_ptr<GlossaryStore> store = [] {
        auto s = std::make_unique<GlossaryStore>();
        s->LoadGlossary(thisProduct().contentKey(), productContent());
        return s;
    }();
    return *store;
}

void decipherEveryTerm() {
    const GlossaryStore& store = productStore();
    for (const auto* table : {&store.DictA, &store.DictB})
        for (const TDictionaryEntry& e : *table)
            benchmark::DoNotOptimize(store.DecryptThis(e.LanguageA()));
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
    store->LoadGlossary(storeConfig.contentKey(), *module);
    return store;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

TallySpan::TallySpan(Tally& tally)
    : m_tally(tally), m_wallStart(std::chrono::steady_clock::now()), m_cpuStart(threadCpuSeconds()) {}

TallySpan::~TallySpan() {
    m_tally.cpu += threadCpuSeconds() - m_cpuStart;
    m_tally.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
}

void reportTally(benchmark::State& state, const std::string& name, const Tally& tally) {
    state.counters[name + "_s"] = benchmark::Counter(tally.wall, benchmark::Counter::kAvgIterations);
    state.counters[name + "_cpu_s"] = benchmark::Counter(tally.cpu, benchmark::Counter::kAvgIterations);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions, the median of a benchmark's repetitions stands for it; a single run stands
    // for itself.
    const bool repeated = std::any_of(runs.begin(), runs.end(), [](const Run& r) {
        return r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
    });
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations <= 0)
            continue;
        if (repeated != (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median"))
            continue;
        const std::string runName = run.run_name.str();
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        Times& t = m_times[runName];
        t.wall = run.GetAdjustedRealTime() / unit;
        t.cpu = run.GetAdjustedCPUTime() / unit;
        // Counters in seconds: "cpu_s" is the CPU time of a hand-timed region; "x_cpu_s" is the CPU
        // time that goes with the elapsed time "x_s".
        for (const auto& [name, counter] : run.counters) {
            const std::string cpuSuffix = "_cpu_s";
            if (name == "cpu_s")
                t.cpu = counter.value;
            else if (name.size() > cpuSuffix.size() && name.ends_with(cpuSuffix))
                m_times[runName + ':' + name.substr(0, name.size() - cpuSuffix.size()) + "_s"].cpu =
                    counter.value;
            else
                m_times[runName + ':' + name].wall = counter.value;
        }
    }
}

bool RatioReporter::printRatios(const std::vector<Ratio>& ratios) const {
    const auto sum = [this](const std::vector<std::string>& names, Times& total) {
        total = Times{};
        for (const std::string& n : names) {
            const auto it = m_times.find(n);
            if (it == m_times.end())
                return false;
            total.wall += it->second.wall;
            total.cpu += it->second.cpu;
            total.instructions += it->second.instructions;
        }
        return true;
    };
    bool met = true;
    std::printf("\n%-94s %7s %7s %7s %5s\n", "ratio (per iteration, median of the repetitions)", "wall",
                "cpu", "instr", "goal");
    for (const Ratio& r : ratios) {
        Times top;
        Times bottom;
        if (!sum(r.numerators, top) || !sum(r.denominators, bottom) || bottom.wall <= 0 || bottom.cpu <= 0) {
            std::printf("%-94s %7s\n", r.label.c_str(), "not run");
            continue;
        }
        const double wall = top.wall / bottom.wall / r.divisor;
        const double cpu = top.cpu / bottom.cpu / r.divisor;
        const bool counted = top.instructions > 0 && bottom.instructions > 0;
        const double instructions = counted ? top.instructions / bottom.instructions / r.divisor : 0;
        std::printf("%-94s %7.3f %7.3f", r.label.c_str(), wall, cpu);
        if (counted)
            std::printf(" %7.3f", instructions);
        else
            std::printf(" %7s", "-");
        if (r.goal > 0) {
            const bool byInstructions = r.judged == Judged::ByInstructions;
            if (byInstructions && !counted) {
                std::printf(" %5.2f  not judged (no instruction count: is valgrind installed?)\n", r.goal);
                met = false;
                continue;
            }
            const bool ok = (byInstructions ? instructions : cpu) <= r.goal;
            met = met && ok;
            std::printf(" %5.2f  %s by %s", r.goal, ok ? "met" : "missed", byInstructions ? "instr" : "cpu");
        }
        std::printf("\n");
    }
    std::printf(
        "wall: elapsed time; cpu: this process's CPU time (for start-up, the started programs' own);\n"
        "instr: instructions of one pass counted under callgrind, which the machine's load does not move.\n");
    return met;
}

double callgrindInstructions(const std::string& program, const std::vector<std::string>& arguments) {
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    QTemporaryDir dir;
    if (valgrind.isEmpty() || !dir.isValid())
        return -1;
    const QString out = dir.filePath(QStringLiteral("callgrind.out"));
    QStringList args = {QStringLiteral("--quiet"), QStringLiteral("--tool=callgrind"),
                        QStringLiteral("--collect-atstart=no"), QStringLiteral("--callgrind-out-file=") + out,
                        QString::fromStdString(program)};
    for (const std::string& a : arguments)
        args.append(QString::fromStdString(a));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(valgrind, args);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The first event is Ir, instructions read; "summary:" (older callgrind) or "totals:" holds it.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        for (const QByteArray& prefix : {QByteArrayLiteral("summary:"), QByteArrayLiteral("totals:")})
            if (line.startsWith(prefix)) {
                bool ok = false;
                const double count = line.mid(prefix.size()).trimmed().split(' ').front().toDouble(&ok);
                return ok ? count : -1;
            }
    }
    return -1;
}

int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                  const std::function<void(RatioReporter&)>& afterRuns) {
    // The benchmarks of a ratio run in turn, in random order, several times over, and each ratio is
    // taken between medians: a busy spell of the machine then weighs on both sides instead of one.
    // Flags given on the command line come after these and win.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=3";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleaving.data()});
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (afterRuns)
        afterRuns(reporter);
    reporter.printRatios(ratios);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
