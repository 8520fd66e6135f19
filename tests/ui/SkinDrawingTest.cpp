// The skin is Fusion with the window's palette, fonts and scroll bar width, and a group box frame of its
// own that looks as Fusion's picture does. Every control shows where the keyboard focus is. The list's
// rows are drawn from layouts the list keeps, and must look as the style's own item drawing.

#include "ui/panes/ResultsModel.h"
#include "ui/panes/ResultsView.h"
#include "ui/style/Skin.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QImage picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one colour channel between two pictures; 256 when their sizes differ.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            most = std::max({most, std::abs(qRed(pa[x]) - qRed(pb[x])),
                             std::abs(qGreen(pa[x]) - qGreen(pb[x])), std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
        }
    }
    return most;
}

TEST(Skin, ScrollBarsAreAsWideAsTheLayoutExpects) {
    EXPECT_EQ(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent), 19);
}

TEST(Skin, WindowTextIsTahomaWhereTheBundledFontIsInstalled) {
    if (!QFile::exists(u"/usr/share/wine/fonts/tahoma.ttf"_s))
        GTEST_SKIP() << "fonts-wine is not installed";
    EXPECT_EQ(QFontInfo(skin::windowFont()).family(), u"Tahoma"_s);
    EXPECT_EQ(QFontInfo(skin::windowFont()).pixelSize(), 11);
    EXPECT_EQ(QFontInfo(skin::searchBoxFont()).pixelSize(), 13);
}

// The frame drawn by the skin is Fusion's picture, titled or not, but for the few pixels of its cut
// corners, a shade lighter; a frame missing or out of place differs by twice as much along its edges.
TEST(Skin, GroupBoxFramesLookAsFusionDrawsThem) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    for (const QString& title : {u"Options de recherche"_s, QString()}) {
        QGroupBox box(title);
        box.resize(152, 91);
        const QImage skinned = picture(box);
        box.setStyle(fusion.get());
        EXPECT_LE(largestDifference(skinned, picture(box)), 12) << (title.isEmpty() ? "untitled" : "titled");
    }
}

struct FocusCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.name;
}

class FocusTest : public testing::TestWithParam<FocusCase> {};

// A control that the Tab key has given the focus looks different from the same control without it.
TEST_P(FocusTest, FocusedControlIsShownAsFocused) {
    const auto widget = GetParam().make();
    widget->resize(std::max(widget->sizeHint().width(), 160), std::max(widget->sizeHint().height(), 24));
    widget->show();
    const QImage unfocused = picture(*widget);
    widget->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    QTest::keyClick(widget.get(), Qt::Key_Tab); // the focus shows once the keyboard moves it
    ASSERT_TRUE(widget->hasFocus());
    EXPECT_NE(picture(*widget), unfocused);
}

template <class W> std::function<std::unique_ptr<QWidget>()> titled(const QString& title) {
    return [title] { return std::make_unique<W>(title); };
}

INSTANTIATE_TEST_SUITE_P(
    Controls, FocusTest,
    testing::Values(FocusCase{"check box", titled<QCheckBox>(u"Mots entiers uniquement"_s)},
                    FocusCase{"radio button", titled<QRadioButton>(u"Italien-Français"_s)},
                    FocusCase{"push button", titled<QPushButton>(u"Rechercher"_s)},
                    FocusCase{"line edit", titled<QLineEdit>(u"commerce"_s)}),
    [](const testing::TestParamInfo<FocusCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The list's rows, drawn from their kept layouts, look as the style's own item drawing makes them:
// selected or not, enabled or not, and cut at the cell's edge when too long for it.
TEST(ResultRows, LookAsTheStyleDrawsItems) {
    ResultsView view(nullptr);
    ResultsModel model(&view);
    view.setModel(&model);
    model.appendRows(
        {{u"chiffre d'affaires"_s, u"fatturato"_s, 1},
         {u"œuvres sociales à l'étranger pour tout le personnel de l'entreprise"_s, u"opere"_s, 2},
         {u"bilan"_s, u"stato patrimoniale"_s, 3}});
    model.setColumns(2);
    view.header()->resizeSection(0, 150);
    view.header()->resizeSection(1, 150);
    view.resize(320, 120);
    view.selectRow(0);
    for (const bool enabled : {true, false}) {
        view.setEnabled(enabled);
        const QImage kept = picture(view);
        QAbstractItemDelegate* own = view.itemDelegate();
        // The style's own drawing, in rows of the same height.
        struct PlainDelegate : QStyledItemDelegate {
            QAbstractItemDelegate* rows = nullptr;
            QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
                return rows->sizeHint(option, index);
            }
        } plain;
        plain.rows = own;
        view.setItemDelegate(&plain);
        const QImage straight = picture(view);
        view.setItemDelegate(own);
        EXPECT_LE(largestDifference(kept, straight), 0) << (enabled ? "enabled" : "disabled");
    }
    // New rows in the same places are drawn with their own texts.
    const QImage before = picture(view);
    model.clear();
    model.appendRows({{u"vente"_s, u"vendita"_s, 4}, {u"achat"_s, u"acquisto"_s, 5}});
    model.setColumns(2);
    view.header()->resizeSection(0, 150);
    view.header()->resizeSection(1, 150);
    EXPECT_NE(picture(view), before);
    EXPECT_EQ(model.cellLayout(2, 0), nullptr) << "no layout beyond the rows";
}

} // namespace
