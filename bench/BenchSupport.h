#pragma once

#include "glossary/GlossaryStore.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The product's glossary, loaded once for the whole run.
const GlossaryStore& productStore();

/// A store with the product's pairs repeated `copies` times (each copy's terms end in its number),
/// sorted, indexed and enciphered as the content compiler does; plain form when `plain`. Built in
/// the benchmark, not compiled: the cost of every listing can be watched as the entries grow.
std::unique_ptr<GlossaryStore> scaledStore(int copies, bool plain = false);

/// CPU time of the calling thread, in seconds: painting on the offscreen platform runs in it too.
double threadCpuSeconds();

/// Elapsed and thread CPU seconds added up over timed spans.
struct Tally {
    double wall = 0;
    double cpu = 0;
};

/// Adds the time from its making to its end to a tally.
class TallySpan {
public:
    explicit TallySpan(Tally& tally);
    ~TallySpan();
    TallySpan(const TallySpan&) = delete;
    TallySpan& operator=(const TallySpan&) = delete;

private:
    Tally& m_tally;
    std::chrono::steady_clock::time_point m_wallStart;
    double m_cpuStart;
};

/// Reports a tally per iteration as the counters "<name>_s" (elapsed) and "<name>_cpu_s" (CPU), which
/// a ratio names "benchmark:<name>_s". Two tallies taken in turn in the same iterations make a paired
/// measurement: a busy spell of the machine weighs on both sides alike.
void reportTally(benchmark::State& state, const std::string& name, const Tally& tally);

/// Runs `first` and `second` in turn, once each per iteration, and reports their tallies as
/// "<firstName>_s" and "<secondName>_s" (with their "_cpu_s" twins): a paired measurement.
template <class First, class Second>
void runInTurn(benchmark::State& state, const std::string& firstName, First first,
               const std::string& secondName, Second second) {
    Tally firstTally;
    Tally secondTally;
    for (auto _ : state) {
        {
            const TallySpan span(firstTally);
            first();
        }
        {
            const TallySpan span(secondTally);
            second();
        }
    }
    reportTally(state, firstName, firstTally);
    reportTally(state, secondName, secondTally);
}

/// One pass over every stored term of the product's glossary, deciphered by its store.
void decipherEveryTerm();

/// What a ratio's goal is judged on.
enum class Judged {
    ByCpuTime,      ///< the CPU time, steadier than the elapsed time on a busy machine
    ByInstructions, ///< the instructions counted under callgrind, which the machine's load does not move
};

/// One line of the ratio table: the sum of the numerators' mean times (or counters, named
/// "benchmark:counter", counted in seconds) over the sum of the
/// denominators', divided by `divisor` (the ratio of their sizes, for a cost per entry), beside the
/// goal it must stay under (0 for none).
struct Ratio {
    std::string label;
    std::vector<std::string> numerators;
    std::vector<std::string> denominators;
    double goal = 0;
    double divisor = 1;
    Judged judged = Judged::ByCpuTime;
};

/// The console report, keeping every benchmark's mean wall and CPU time per iteration, and its
/// counters, by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    /// True when the named time (a benchmark, or "benchmark:counter") was reported.
    bool reported(const std::string& name) const { return m_times.contains(name); }
    /// Sets the instructions of one pass of the named time, counted apart from the timed runs.
    void setInstructions(const std::string& name, double instructions) {
        m_times[name].instructions = instructions;
    }
    /// Prints each ratio, by wall time, CPU time and instructions, whose benchmarks all ran, with its
    /// goal and whether it is met; returns false when a goal is missed.
    bool printRatios(const std::vector<Ratio>& ratios) const;

private:
    struct Times {
        double wall = 0;         ///< seconds of elapsed time
        double cpu = 0;          ///< seconds of CPU time
        double instructions = 0; ///< instructions of one pass; 0 when not counted
    };
    std::map<std::string, Times> m_times;
};

/// Runs the benchmarks selected on the command line, then `afterRuns` (which may add instruction
/// counts), and prints the ratios.
int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                  const std::function<void(RatioReporter&)>& afterRuns = {});

/// Instructions counted under callgrind: runs `program` with `arguments` under
/// `valgrind --tool=callgrind --collect-atstart=no`, so that only what the program brackets with
/// CALLGRIND_TOGGLE_COLLECT is counted; returns the count, or a negative value when valgrind is
/// missing or the run failed.
double callgrindInstructions(const std::string& program, const std::vector<std::string>& arguments);
