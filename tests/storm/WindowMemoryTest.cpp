// What the real window leaves in memory: after full searches (with matches and with near terms) and a
// cleared search box, the process's memory (live and freed heap blocks alike) holds no term that the
// list does not show. Some terms are ordinary words that the interface texts and Qt hold anyway
// ("garantie", "fusion"); a window over a small fixture glossary shows which, and those cannot be told
// apart here.

#include "glossary/ContentModule.h"
#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"
#include "support/Fixtures.h"
#include "support/HeapScanner.h"
#include "ui/TfMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

namespace {

// A window shown, with its timers shortened and the start-up About panel closed by a click.
std::unique_ptr<TfMain> openWindow(const ProductConfig& config, const ContentModule& content) {
    auto window = std::make_unique<TfMain>(config, content);
    window->findChild<QTimer*>(QStringLiteral("timerFirstLetterSearch"))->setInterval(10);
    window->findChild<QTimer*>(QStringLiteral("timerListViewSearch"))->setInterval(10);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* about = window->findChild<QWidget*>(QStringLiteral("pAbout"));
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(about->width() - 4, 4));
    return window;
}

TEST(WindowMemory, HoldsNoTermBeyondTheShownRows) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed blocks out of use for a while, and with them the copies that Qt's
    // item views make of a row's text while painting it: terms shown earlier, which the program does
    // not own and cannot wipe. The scan runs in the ordinary build.
    GTEST_SKIP() << "freed blocks are quarantined under AddressSanitizer";
#endif
    heapscan::TermScanner scanner;
    {
        GlossaryStore store;
        store.LoadGlossary(thisProduct().contentKey(), productContent());
        for (const TDictionaryTable* table : {&store.DictA, &store.DictB}) {
            for (const TDictionaryEntry& e : *table) {
                QString term = store.DecryptThis(e.LanguageA());
                scanner.add(term);
            }
        }
    }
    {
        const auto content = fixtureContent(smallGlossary());
        auto baseline = openWindow(fixtureConfig(), *content);
    }
    const std::set<size_t> anyway = scanner.scan();
    auto window = openWindow(thisProduct(), productContent());
    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("EditSearch"));
    auto* list = window->findChild<QAbstractItemView*>(QStringLiteral("lvResults"));
    auto* count = window->findChild<QLabel*>(QStringLiteral("lblResultsCount"));

    // Matches, then near terms by typing error and by forms.
    for (const QString& text :
         {QStringLiteral("vente"), QStringLiteral("affranchisement"), QStringLiteral("marges brutes")}) {
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !count->text().isEmpty(); }));
        QTest::qWait(50);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::qWait(200); // the start letter is listed again
        QCoreApplication::processEvents();
    }

    std::set<QString> shown;
    const QAbstractItemModel* model = list->model();
    ASSERT_GT(model->rowCount(), 0);
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            shown.insert(model->index(r, c).data().toString());

    // A term counts as shown when a shown text holds it ("expédition" inside "avis d'expédition").
    auto onScreen = [&](size_t t) {
        const QString term = scanner.term(t);
        return std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(term); });
    };
    const std::set<size_t> found = scanner.scan();
    std::set<size_t> hidden;
    size_t visible = 0;
    for (size_t t : found) {
        if (onScreen(t))
            ++visible;
        else if (!anyway.count(t))
            hidden.insert(t);
    }
    std::printf(
        "window heap scan: %zu terms found in memory: %zu shown, %zu held anyway by the interface and "
        "Qt, %zu others\n",
        found.size(), visible, found.size() - visible - hidden.size(), hidden.size());
    EXPECT_TRUE(hidden.empty()) << hidden.size() << " terms not on screen are readable in memory:"
                                << heapscan::sample(scanner, hidden);
}

} // namespace
