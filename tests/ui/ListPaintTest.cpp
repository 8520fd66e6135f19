// The list is painted once for each change a user waits for: a paint more is work the user waits
// through again, with nothing new to see. "Once" is what Qt needs for one plain repaint of the list,
// measured in the same test, so the tests count the program's repaints and not Qt's way of painting.

#include "WindowFixture.h"

#include "support/PaintCounter.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QtTest/QTest>

namespace {

class ListPaintTest : public WindowTest {
protected:
    void SetUp() override {
        open();
        settle();
        m_viewport = w->findChild<QAbstractItemView*>(QStringLiteral("lvResults"))->viewport();
        paints = std::make_unique<PaintCounter>(m_viewport);
    }
    /// Lets every pending event, timer and paint run.
    static void settle() { QTest::qWait(100); }
    /// The paints of one plain repaint request of the list, at least one.
    int onePaint() {
        paints->count = 0;
        m_viewport->update();
        settle();
        const int once = paints->count;
        paints->count = 0;
        EXPECT_GE(once, 1) << "the list is painted when asked";
        return once;
    }

    QWidget* m_viewport = nullptr;
    std::unique_ptr<PaintCounter> paints;
};

// Setting the widths of the columns the listing adds must not leave a repaint behind the first.
TEST_F(ListPaintTest, LetterListingPaintsTheListOnce) {
    const int once = onePaint();
    type("b");
    settle();
    EXPECT_EQ(captions(), QStringList({"bilan", "bon de commande", "bourse"}));
    EXPECT_GE(paints->count, 1) << "the new rows are shown";
    EXPECT_LE(paints->count, once);
}

// The search lets the list be painted at its two message pumps (the list greyed with its old rows,
// then greyed with the found rows) and when it enables the list again, and no more.
TEST_F(ListPaintTest, FullSearchPaintsTheListOnlyForItsPumpsAndItsReturn) {
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("EditSearch"));
    edit->setText(QStringLiteral("bilan"));
    settle();
    const int once = onePaint();
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(captions().size(), 1);
    EXPECT_GE(paints->count, 1) << "the found rows are shown";
    EXPECT_LE(paints->count, 3 * once);
}

} // namespace
