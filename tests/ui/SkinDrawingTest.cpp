// The window keeps pictures of the controls it draws and of the texts of the list's cells, so that a
// repaint copies them. What it shows must look as the style draws it directly, in every state, and a
// control whose state has changed must never be shown as it was.

#include "ui/panes/ResultsModel.h"
#include "ui/panes/ResultsView.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fusion with the window's one changed measure and without any picture kept.
class DirectStyle : public QProxyStyle {
public:
    DirectStyle() : QProxyStyle(QStyleFactory::create(u"Fusion"_s)) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_ScrollBarExtent ? 19 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QImage picture(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one colour channel between two pictures; 256 when their sizes differ.
// A picture copied over the background may round an edge pixel of a curve or a letter one step
// apart from the same pixel drawn straight onto it.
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

// Draws the widget as the window does, then with the direct style, and compares.
void expectDrawnAsTheStyleDoes(QWidget& widget, const char* state) {
    const QImage kept = picture(widget);
    DirectStyle direct;
    QStyle* own = widget.style();
    widget.setStyle(&direct);
    const QImage straight = picture(widget);
    widget.setStyle(own);
    EXPECT_LE(largestDifference(kept, straight), 2) << state;
}

struct ControlCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<void(QWidget&)> change; ///< a change of state after which the picture must differ
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

class SkinDrawingTest : public testing::TestWithParam<ControlCase> {};

TEST_P(SkinDrawingTest, LooksAsTheStyleDrawsItInEveryState) {
    const auto widget = GetParam().make();
    widget->resize(std::max(widget->sizeHint().width(), 160), std::max(widget->sizeHint().height(), 24));
    expectDrawnAsTheStyleDoes(*widget, "enabled");
    widget->setEnabled(false);
    expectDrawnAsTheStyleDoes(*widget, "disabled");
    widget->setEnabled(true);
    const QImage before = picture(*widget);
    GetParam().change(*widget);
    EXPECT_NE(picture(*widget), before) << "the changed control is not shown as it was";
    expectDrawnAsTheStyleDoes(*widget, "changed");
}

template <class W> std::function<std::unique_ptr<QWidget>()> titled(const QString& title) {
    return [title] { return std::make_unique<W>(title); };
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SkinDrawingTest,
    testing::Values(ControlCase{"check box", titled<QCheckBox>(u"Mots entiers uniquement"_s),
                                [](QWidget& w) { static_cast<QCheckBox&>(w).setChecked(true); }},
                    ControlCase{"radio button", titled<QRadioButton>(u"Italien-Français"_s),
                                [](QWidget& w) { static_cast<QRadioButton&>(w).setChecked(true); }},
                    ControlCase{"push button", titled<QPushButton>(u"Rechercher"_s),
                                [](QWidget& w) { static_cast<QPushButton&>(w).setText(u"Cerca"_s); }},
                    ControlCase{"group box", titled<QGroupBox>(u"Options de recherche"_s),
                                [](QWidget& w) { static_cast<QGroupBox&>(w).setTitle(u"Cerca in"_s); }},
                    ControlCase{"untitled group box", [] { return std::make_unique<QGroupBox>(); },
                                [](QWidget& w) { static_cast<QGroupBox&>(w).setCheckable(true); }},
                    ControlCase{"sunken panel",
                                [] {
                                    auto frame = std::make_unique<QFrame>();
                                    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
                                    return frame;
                                },
                                [](QWidget& w) { w.resize(w.width(), w.height() + 10); }},
                    ControlCase{"line edit", [] { return std::make_unique<QLineEdit>(u"commerce"_s); },
                                [](QWidget& w) { static_cast<QLineEdit&>(w).setText(u"vente"_s); }},
                    ControlCase{"scroll bar",
                                [] {
                                    auto bar = std::make_unique<QScrollBar>(Qt::Vertical);
                                    bar->setRange(0, 100);
                                    bar->setFixedSize(19, 200);
                                    return bar;
                                },
                                [](QWidget& w) { static_cast<QScrollBar&>(w).setValue(60); }}),
    [](const testing::TestParamInfo<ControlCase>& info) {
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
        QStyledItemDelegate plain;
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
