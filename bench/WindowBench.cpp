// Speed of the window's own paths on the product's glossary: start-up to the first listed letter, a
// full search from the click to the filled list and count, and typing the first letter of the
// largest run. Runs on the offscreen platform.

#include "glossary/ContentModule.h"
#include "product/ProductConfig.h"
#include "ui/TfMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void BM_WindowStartUpToFirstLetter(benchmark::State& state) {
    const ProductConfig config = thisProduct();
    for (auto _ : state) {
        TfMain window(config, productContent());
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_WindowStartUpToFirstLetter)->Unit(benchmark::kMillisecond);

void BM_WindowFullSearchClick(benchmark::State& state) {
    TfMain window(thisProduct(), productContent());
    window.findChild<QLineEdit*>(QStringLiteral("EditSearch"))->setText(QStringLiteral("commerce"));
    auto* button = window.findChild<QPushButton*>(QStringLiteral("btnSearch1"));
    for (auto _ : state)
        button->click();
}
BENCHMARK(BM_WindowFullSearchClick)->Unit(benchmark::kMillisecond);

void BM_WindowTypeLetterOfLargestRun(benchmark::State& state) {
    TfMain window(thisProduct(), productContent());
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("EditSearch"));
    for (auto _ : state) {
        state.PauseTiming();
        box->blockSignals(true);
        box->clear();
        box->blockSignals(false);
        state.ResumeTiming();
        box->setText(QStringLiteral("p")); // the French run of "p": 158 entries
    }
}
BENCHMARK(BM_WindowTypeLetterOfLargestRun)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
