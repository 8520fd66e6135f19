// The list is painted once for each change a user waits for: a paint more is work the user waits
// through again, with nothing new to see.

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
        paints = std::make_unique<PaintCounter>(
            w->findChild<QAbstractItemView*>(QStringLiteral("lvResults"))->viewport());
    }
    /// Lets every pending event, timer and paint run.
    static void settle() { QTest::qWait(100); }

    std::unique_ptr<PaintCounter> paints;
};

// Setting the widths of the columns the listing adds must not leave a repaint behind the first.
TEST_F(ListPaintTest, LetterListingPaintsTheListOnce) {
    type("b");
    settle();
    EXPECT_EQ(captions(), QStringList({"bilan", "bon de commande", "bourse"}));
    EXPECT_EQ(paints->count, 1);
}

// The search pumps messages twice (the list greyed with its old rows, then greyed with the found
// rows) and then enables the list again: three paints, none more.
TEST_F(ListPaintTest, FullSearchPaintsTheListOnlyForItsPumpsAndItsReturn) {
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("EditSearch"));
    edit->setText(QStringLiteral("bilan"));
    settle();
    paints->count = 0;
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(captions().size(), 1);
    EXPECT_EQ(paints->count, 3);
}

} // namespace
