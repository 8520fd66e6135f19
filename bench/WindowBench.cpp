// What a user waits for, with the window shown and its events drained: from a key press to the
// painted list (the largest letter run, a full search), and from process start to the first painted
// window. Each is set beside its floor measured in the same run: deciphering every term once, the
// same full search over a plain store, a bare tree view painting the same rows, a floor window with
// the window's controls and texts but no glossary. The full search and its floor are also counted in
// instructions under callgrind (this program runs itself there with --count-instructions=REGION).

#include "BenchSupport.h"
#include "glossary/ContentModule.h"
#include "product/ProductConfig.h"
#include "search/Listing.h"
#include "support/PaintCounter.h"
#include "ui/TfMain.h"
#include "ui/style/Skin.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

namespace {

using Clock = std::chrono::steady_clock;

/// CPU time of every finished child process so far, in seconds.
double childrenCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

/// Elapsed and CPU time of hand-timed regions, reported as the iteration time and the "cpu_s" counter.
class RegionTimer {
public:
    explicit RegionTimer(benchmark::State& state) : m_state(state) {}
    ~RegionTimer() {
        m_state.counters["cpu_s"] = benchmark::Counter(m_cpu, benchmark::Counter::kAvgIterations);
    }
    void start() {
        m_wallStart = Clock::now();
        m_cpuStart = threadCpuSeconds();
    }
    void stop() {
        m_cpu += threadCpuSeconds() - m_cpuStart;
        m_state.SetIterationTime(std::chrono::duration<double>(Clock::now() - m_wallStart).count());
    }

private:
    benchmark::State& m_state;
    Clock::time_point m_wallStart;
    double m_cpuStart = 0;
    double m_cpu = 0;
};

/// Runs every pending event until the counted widget has painted since `before` and nothing is left
/// to do: posted events, zero-time timers and the paints they cause.
void drainUntilPainted(const PaintCounter& paints, int before) {
    while (paints.count == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

/// Runs every pending event without waiting for a paint.
void drain() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

/// The product's window, shown and exposed, its start-up About panel closed by a click.
class ShownWindow {
public:
    ShownWindow() : m_window(thisProduct(), productContent()) {
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            qFatal("the window was never exposed");
        edit = m_window.findChild<QLineEdit*>(QStringLiteral("EditSearch"));
        list = m_window.findChild<QAbstractItemView*>(QStringLiteral("lvResults"));
        if (QWidget* about = m_window.findChild<QWidget*>(QStringLiteral("pAbout"));
            about && about->isVisible())
            QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(about->width() - 4, 4));
        drain();
        paints = std::make_unique<PaintCounter>(list->viewport());
    }

    /// The search box emptied without the listing its change would start.
    void clearSearchQuietly() { setSearchTextQuietly(QString()); }

    /// The search box holding `text` without the listing its change would start.
    void setSearchTextQuietly(const QString& text) {
        edit->blockSignals(true);
        edit->setText(text);
        edit->blockSignals(false);
    }

    /// A full search started by the Return key, with every event drained until the list has painted;
    /// returns the number of list paints it took.
    int searchToPaintedList() {
        const int before = paints->count;
        QTest::keyClick(edit, Qt::Key_Return);
        drainUntilPainted(*paints, before);
        return paints->count - before;
    }

    bool boxChecked(const char* name) const {
        const auto* box = m_window.findChild<QAbstractButton*>(QLatin1String(name));
        return box && box->isChecked();
    }

    QLineEdit* edit = nullptr;
    QAbstractItemView* list = nullptr;
    std::unique_ptr<PaintCounter> paints;

private:
    TfMain m_window;
};

// Made on first use, gone before the application: a window must not outlive it.
std::unique_ptr<ShownWindow> g_window;

ShownWindow& window() {
    if (!g_window)
        g_window = std::make_unique<ShownWindow>();
    return *g_window;
}

void BM_KeyToPaintedLetterListing(benchmark::State& state) {
    ShownWindow& w = window();
    int paints = 0;
    RegionTimer timer(state);
    for (auto _ : state) {
        w.clearSearchQuietly();
        drain();
        const int before = w.paints->count;
        timer.start();
        QTest::keyClick(w.edit, Qt::Key_P); // the French run of "p": 158 entries
        drainUntilPainted(*w.paints, before);
        timer.stop();
        paints += w.paints->count - before;
    }
    state.counters["list_paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeyToPaintedLetterListing)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KeyToPaintedFullSearch(benchmark::State& state) {
    ShownWindow& w = window();
    w.setSearchTextQuietly(QStringLiteral("commerce"));
    drain();
    int paints = 0;
    RegionTimer timer(state);
    for (auto _ : state) {
        timer.start();
        paints += w.searchToPaintedList();
        timer.stop();
    }
    state.counters["list_paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeyToPaintedFullSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

// A full search from its key to the painted list, and deciphering every term once, in turn: the goal's
// ratio is taken from this pairing.
void BM_FullSearchBesideDeciphering(benchmark::State& state) {
    ShownWindow& w = window();
    w.setSearchTextQuietly(QStringLiteral("commerce"));
    drain();
    runInTurn(
        state, "full_search", [&w] { w.searchToPaintedList(); }, "decipher_every_term", decipherEveryTerm);
}
BENCHMARK(BM_FullSearchBesideDeciphering)->Unit(benchmark::kMillisecond);

// A full search that matches nothing, to its painted list of near terms, and a full search with
// matches, in turn. The text is a term with one letter left out: the forms and the held terms find
// nothing, so every step of the near terms runs over every entry before the typing errors list it.
const QString kNoMatchText = QStringLiteral("affranchisement");

void BM_NoMatchBesideFullSearch(benchmark::State& state) {
    ShownWindow& w = window();
    runInTurn(
        state, "no_match_search",
        [&w] {
            w.setSearchTextQuietly(kNoMatchText);
            w.searchToPaintedList();
        },
        "full_search",
        [&w] {
            w.setSearchTextQuietly(QStringLiteral("commerce"));
            w.searchToPaintedList();
        });
}
BENCHMARK(BM_NoMatchBesideFullSearch)->Unit(benchmark::kMillisecond);

// --- Floors ---

void BM_DecipherEveryTerm(benchmark::State& state) {
    for (auto _ : state)
        decipherEveryTerm();
}
BENCHMARK(BM_DecipherEveryTerm)->Unit(benchmark::kMillisecond);

// The window's search, with its option boxes as they stand, over a store that needs no deciphering.
void BM_PlainFullSearch(benchmark::State& state) {
    static const std::unique_ptr<GlossaryStore> plain = scaledStore(1, true);
    const ShownWindow& w = window();
    SearchOptions options;
    options.wholeWords = w.boxChecked("chkWholeWordsOnly");
    options.caseSensitive = w.boxChecked("chkCaseSensitive");
    options.ignoreAccents = w.boxChecked("chkIgnoreAccents");
    options.inLangA = w.boxChecked("chkSearchInLang1");
    options.inLangB = w.boxChecked("chkSearchInLang2");
    const ProductConfig config = thisProduct();
    for (auto _ : state)
        benchmark::DoNotOptimize(FullSearchRows(*plain, QStringLiteral("commerce"), options, DisplayOrder::AB,
                                                config.iNumbOfLanguages, config.iMaxResults));
}
BENCHMARK(BM_PlainFullSearch)->Unit(benchmark::kMillisecond);

/// The least a two-column list needs: texts by row and column.
class BareRows : public QAbstractTableModel {
public:
    void setRows(std::vector<ResultRow> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        const ResultRow& r = m_rows[size_t(index.row())];
        return index.column() == 0 ? r.caption : r.subItem;
    }

private:
    std::vector<ResultRow> m_rows;
};

// Deciphering the rows of the largest run and painting them in a plain tree view of the list's size.
void BM_BareTreeViewLargestRun(benchmark::State& state) {
    const QSize size = window().list->size();
    QTreeView view;
    BareRows model;
    view.setModel(&model);
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setHeaderHidden(true);
    view.resize(size);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qFatal("the tree view was never exposed");
    PaintCounter paints(view.viewport());
    drain();
    RegionTimer timer(state);
    for (auto _ : state) {
        model.setRows({});
        drain();
        const int before = paints.count;
        timer.start();
        model.setRows(FirstLetterRows(productStore(), DisplayOrder::AB, QStringLiteral("p"), 2));
        view.setCurrentIndex(model.index(0, 0));
        drainUntilPainted(paints, before);
        timer.stop();
    }
}
BENCHMARK(BM_BareTreeViewLargestRun)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- Start-up: process start to the first painted window ---

/// Starts `program` with the first-paint probe loaded and returns the seconds from just before the
/// start to the paint it reports; a negative value when it reported none.
double secondsToFirstPaint(const QString& program) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(GLOSSARY_PROBE_PLUGIN_DIR));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("glossaryfirstpaint"));
    process.setProcessEnvironment(env);
    const auto start = Clock::now();
    process.start(program, {});
    if (!process.waitForFinished(30000))
        return -1;
    bool ok = false;
    const long long painted = process.readAllStandardOutput().trimmed().toLongLong(&ok);
    if (!ok)
        return -1;
    const Clock::time_point at{std::chrono::nanoseconds(painted)};
    return std::chrono::duration<double>(at - start).count();
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The program and the floor window started in turn, so that a busy moment of the machine weighs on
// both; the iteration's time is the program's, the counters hold the medians of both, which one
// start slowed by the machine does not move.
void BM_StartUpToFirstPaint(benchmark::State& state) {
    std::vector<double> program;
    std::vector<double> bare;
    std::vector<double> programCpu;
    std::vector<double> bareCpu;
    for (auto _ : state) {
        const double cpu0 = childrenCpuSeconds();
        const double p = secondsToFirstPaint(QStringLiteral(GLOSSARY_PROGRAM));
        const double cpu1 = childrenCpuSeconds();
        const double b = secondsToFirstPaint(QStringLiteral(GLOSSARY_FLOOR_WINDOW));
        if (p < 0 || b < 0) {
            state.SkipWithError("a program reported no first paint");
            break;
        }
        state.SetIterationTime(p);
        program.push_back(p);
        bare.push_back(b);
        programCpu.push_back(cpu1 - cpu0);
        bareCpu.push_back(childrenCpuSeconds() - cpu1);
    }
    state.counters["program_s"] = median(program);
    state.counters["floor_window_s"] = median(bare);
    // The CPU time of a whole run, start to exit: the programs quit right after their first paint.
    state.counters["program_cpu_s"] = median(programCpu);
    state.counters["floor_window_cpu_s"] = median(bareCpu);
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// --- Instructions: one pass of each side of the full search's goal, counted under callgrind ---

constexpr int kCountedPasses = 3;
const std::string kCountFlag = "--count-instructions=";

/// Runs `pass` once to warm up, then `kCountedPasses` times with callgrind's collection on.
template <class Pass> void countPasses(Pass pass) {
    pass();
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < kCountedPasses; ++i)
        pass();
    CALLGRIND_TOGGLE_COLLECT;
}

/// The counted side of a run under callgrind; false for an unknown region.
bool runCountedRegion(const std::string& region) {
    if (region == "full_search") {
        ShownWindow& w = window();
        w.setSearchTextQuietly(QStringLiteral("commerce"));
        drain();
        countPasses([&w] { w.searchToPaintedList(); });
        return true;
    }
    if (region == "decipher_every_term") {
        countPasses(decipherEveryTerm);
        return true;
    }
    if (region == "no_match_search") {
        ShownWindow& w = window();
        w.setSearchTextQuietly(kNoMatchText);
        drain();
        countPasses([&w] { w.searchToPaintedList(); });
        return true;
    }
    return false;
}

/// Counts each side of the full search's goal in its own run of this program under callgrind.
void countFullSearchInstructions(RatioReporter& reporter, const std::string& self) {
    if (!reporter.reported("BM_FullSearchBesideDeciphering:full_search_s") &&
        !reporter.reported("BM_NoMatchBesideFullSearch:full_search_s"))
        return;
    std::printf("counting instructions under callgrind (a minute or two)...\n");
    std::fflush(stdout);
    for (const std::string region : {"full_search", "decipher_every_term", "no_match_search"}) {
        const double count = callgrindInstructions(self, {kCountFlag + region});
        if (count > 0) {
            reporter.setInstructions("BM_FullSearchBesideDeciphering:" + region + "_s",
                                     count / kCountedPasses);
            reporter.setInstructions("BM_NoMatchBesideFullSearch:" + region + "_s", count / kCountedPasses);
        }
        std::printf("  %-22s %s\n", region.c_str(),
                    count > 0
                        ? (std::to_string(qint64(count / kCountedPasses)) + " instructions per pass").c_str()
                        : "not counted");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's own look, as its main() installs it: style, palette and fonts weigh on painting.
    skin::applyApplicationSkin(app);
    if (argc == 2 && std::string(argv[1]).starts_with(kCountFlag)) {
        const bool known = runCountedRegion(std::string(argv[1]).substr(kCountFlag.size()));
        g_window.reset();
        return known ? 0 : 2;
    }
    const std::vector<Ratio> ratios = {
        {.label = "full search, key to painted list / deciphering every term once, in turn (goal <= 1.25)",
         .numerators = {"BM_FullSearchBesideDeciphering:full_search_s"},
         .denominators = {"BM_FullSearchBesideDeciphering:decipher_every_term_s"},
         .goal = 1.25,
         .judged = Judged::ByInstructions},
        {.label =
             "full search without match, key to painted near terms / full search with matches (goal <= 2.5)",
         .numerators = {"BM_NoMatchBesideFullSearch:no_match_search_s"},
         .denominators = {"BM_NoMatchBesideFullSearch:full_search_s"},
         .goal = 2.5,
         .judged = Judged::ByInstructions},
        {"full search, key to painted list / the same search in plain mode",
         {"BM_KeyToPaintedFullSearch/manual_time"},
         {"BM_PlainFullSearch"}},
        {"letter listing (158 rows), key to painted list / bare tree view + deciphering (goal <= 1.5)",
         {"BM_KeyToPaintedLetterListing/manual_time"},
         {"BM_BareTreeViewLargestRun/manual_time"},
         1.5},
        {"start-up, process start to first painted window / floor window, no glossary (goal <= 1.2)",
         {"BM_StartUpToFirstPaint/iterations:20/manual_time:program_s"},
         {"BM_StartUpToFirstPaint/iterations:20/manual_time:floor_window_s"},
         1.2},
    };
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const int status = runWithRatios(argc, argv, ratios, [&self](RatioReporter& reporter) {
        g_window.reset();
        countFullSearchInstructions(reporter, self);
    });
    g_window.reset();
    return status;
}
