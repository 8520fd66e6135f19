// What a user waits for, with the window shown and its events drained: from a key press to the
// painted list (the largest letter run, a full search), and from process start to the first painted
// window. Each is set beside its floor measured in the same run: deciphering every term once, the
// same full search over a plain store, a bare tree view painting the same rows, a bare Qt window.

#include "BenchSupport.h"
#include "glossary/ContentModule.h"
#include "product/ProductConfig.h"
#include "search/Listing.h"
#include "ui/TfMain.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTreeView>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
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
    void clearSearchQuietly() {
        edit->blockSignals(true);
        edit->clear();
        edit->blockSignals(false);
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
    for (auto _ : state) {
        w.clearSearchQuietly();
        drain();
        const int before = w.paints->count;
        const auto start = Clock::now();
        QTest::keyClick(w.edit, Qt::Key_P); // the French run of "p": 158 entries
        drainUntilPainted(*w.paints, before);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        paints += w.paints->count - before;
    }
    state.counters["list_paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeyToPaintedLetterListing)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KeyToPaintedFullSearch(benchmark::State& state) {
    ShownWindow& w = window();
    w.clearSearchQuietly();
    w.edit->blockSignals(true);
    w.edit->setText(QStringLiteral("commerce"));
    w.edit->blockSignals(false);
    drain();
    int paints = 0;
    for (auto _ : state) {
        const int before = w.paints->count;
        const auto start = Clock::now();
        QTest::keyClick(w.edit, Qt::Key_Return);
        drainUntilPainted(*w.paints, before);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        paints += w.paints->count - before;
    }
    state.counters["list_paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeyToPaintedFullSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- Floors ---

void BM_DecipherEveryTerm(benchmark::State& state) {
    const GlossaryStore& store = productStore();
    for (auto _ : state)
        for (const auto* table : {&store.DictA, &store.DictB})
            for (const TDictionaryEntry& e : *table)
                benchmark::DoNotOptimize(store.DecryptThis(e.LanguageA()));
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
    for (auto _ : state) {
        model.setRows({});
        drain();
        const int before = paints.count;
        const auto start = Clock::now();
        model.setRows(FirstLetterRows(productStore(), DisplayOrder::AB, QStringLiteral("p"), 2));
        view.setCurrentIndex(model.index(0, 0));
        drainUntilPainted(paints, before);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_BareTreeViewLargestRun)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- Start-up: process start to the first painted window ---

/// Starts `program` with the first-paint probe switched on and returns the seconds from just before
/// the start to the paint it reports; a negative value when it reported none.
double secondsToFirstPaint(const QString& program) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GLOSSARY_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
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

// The program and the bare window started in turn, so that a busy moment of the machine weighs on
// both; the iteration's time is the program's, the counters hold both.
void BM_StartUpToFirstPaint(benchmark::State& state) {
    double program = 0;
    double bare = 0;
    for (auto _ : state) {
        const double p = secondsToFirstPaint(QStringLiteral(GLOSSARY_PROGRAM));
        const double b = secondsToFirstPaint(QStringLiteral(GLOSSARY_BARE_WINDOW));
        if (p < 0 || b < 0) {
            state.SkipWithError("a program reported no first paint");
            break;
        }
        state.SetIterationTime(p);
        program += p;
        bare += b;
    }
    state.counters["program_s"] = benchmark::Counter(program, benchmark::Counter::kAvgIterations);
    state.counters["bare_window_s"] = benchmark::Counter(bare, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<Ratio> ratios = {
        {"full search, key to painted list / deciphering every term once (goal <= 1.15)",
         {"BM_KeyToPaintedFullSearch/manual_time"},
         {"BM_DecipherEveryTerm"},
         1.15},
        {"full search, key to painted list / the same search in plain mode",
         {"BM_KeyToPaintedFullSearch/manual_time"},
         {"BM_PlainFullSearch"}},
        {"letter listing (158 rows), key to painted list / bare tree view + deciphering (goal <= 1.5)",
         {"BM_KeyToPaintedLetterListing/manual_time"},
         {"BM_BareTreeViewLargestRun/manual_time"},
         1.5},
        {"start-up, process start to first painted window / bare Qt window (goal <= 1.3)",
         {"BM_StartUpToFirstPaint/iterations:20/manual_time:program_s"},
         {"BM_StartUpToFirstPaint/iterations:20/manual_time:bare_window_s"},
         1.3},
    };
    const int status = runWithRatios(argc, argv, ratios);
    g_window.reset();
    return status;
}
