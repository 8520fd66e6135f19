// Where the keyboard focus is shows on every control that takes it, in both interfaces: each control
// drawn focused and unfocused must differ by a ring that stands out from the colours around it.

#include "WindowFixture.h"

#include "ui/panes/ResultsView.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

struct Difference {
    int pixels = 0;      ///< pixels that changed
    int contrasting = 0; ///< of those, the ones that changed by 3:1 or more
};

Difference compare(const QImage& before, const QImage& after) {
    Difference d;
    if (before.size() != after.size())
        return d;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            if (a == b)
                continue;
            ++d.pixels;
            if (contrast(a, b) >= 3.0)
                ++d.contrasting;
        }
    return d;
}

class FocusVisibilityTest : public WindowTest {
protected:
    QImage drawn(QWidget* control) {
        QApplication::processEvents();
        return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(FocusVisibilityTest, EveryControlThatTakesTheFocusShowsItInBothInterfaces) {
    // The focus is given by the program, not by Tab: the ring must not wait for a keyboard move.
    const char* const controls[] = {
        "btnSearch1",       "rbDisplayOrder1",  "rbDisplayOrder2",  "chkWholeWordsOnly", "chkCaseSensitive",
        "chkIgnoreAccents", "chkSearchInLang1", "chkSearchInLang2", "rbIntLang1",        "rbIntLang2",
        "chkOnTop",         "lvResults",        "imgInfo"};
    open();
    type(u"b"_s); // the list shows the letter's rows, its first row current
    for (const char* radio : {"rbIntLang1", "rbIntLang2"}) {
        clickButton(control(radio));
        for (const char* name : controls) {
            SCOPED_TRACE(std::string(radio) + ": " + name);
            QWidget* c = control(name);
            if (!c->isVisible() || c->focusPolicy() == Qt::NoFocus)
                continue;
            control("EditSearch")->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(waitUntil([&] { return !c->hasFocus(); }));
            const QImage unfocused = drawn(c);
            c->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(waitUntil([&] { return c->hasFocus(); }));
            const Difference d = compare(unfocused, drawn(c));
            // A ring around even a small control changes a few dozen pixels.
            EXPECT_GE(d.pixels, 40) << "the focus barely shows";
            EXPECT_GE(d.contrasting, 40) << "the focus ring does not stand out (3:1) from what it covers";
        }
    }
}

TEST_F(FocusVisibilityTest, TheCurrentRowKeepsAWholeLineOfTextInsideItsRing) {
    // The ring (two pixels) lies inside the current row, above and below its text: accents over the
    // capitals and descenders must stay clear of it.
    constexpr int kRing = 2;
    open();
    type(u"e"_s);
    auto* list = control<ResultsView>("lvResults");
    list->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(selectedCaption(), u"École de commerce"_s);
    const QRect row = list->visualRect(list->model()->index(1, 0));
    const QFontMetrics metrics(list->font());
    const int ink =
        -metrics.tightBoundingRect(u"ÉÀÊ"_s).top() + metrics.tightBoundingRect(u"gjpqy"_s).bottom() + 1;
    EXPECT_GE(row.height() - 2 * kRing, std::max(ink, metrics.height()) + 2)
        << "no room inside the ring for the ink of a line and a pixel above and below it";

    // Just inside the ring, above and below the text, the row shows only the selection's colour.
    const QImage image = drawn(list->viewport());
    const QRgb selection = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    const int textWidth = QFontMetrics(list->font()).horizontalAdvance(selectedCaption());
    for (const int y : {row.top() + kRing, row.bottom() - kRing}) {
        int ink = 0;
        for (int x = row.left() + kRing; x < row.left() + textWidth; ++x)
            ink += image.pixel(x, y) != selection;
        EXPECT_EQ(ink, 0) << "the text reaches the ring at y " << y - row.top() << " of the row";
    }
}

} // namespace
