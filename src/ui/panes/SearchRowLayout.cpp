#include "ui/panes/SearchRowLayout.h"

#include "product/ProductConfig.h"

namespace {
// Designed positions that the interfaces do not change.
constexpr int kEditLeft = 3, kEditTop = 6, kEditHeight = 19;
constexpr int kButtonTop = 2, kButtonHeight = 19;
constexpr int kOrderTop = 5, kOrderHeight = 25;
} // namespace

SearchRowGeometry searchRowLayout(const ProductConfig& config, Interface intLang, int listWidth) {
    SearchRowGeometry g;
    if (intLang == Interface::A) {
        const int nameA = config.intA.iOwnLangNameWidth;
        const int nameB = config.iLangBNameWidth_IntA;
        const int button = config.intA.iSearchButtonWidth;
        const int editWidth = config.iNumbOfLanguages == 1 ? listWidth - button - 10
                                                           : listWidth - (nameA + nameB) * 2 - button - 34;
        g.editSearch = QRect(kEditLeft, kEditTop, editWidth, kEditHeight);
        g.btnSearch1 = QRect(editWidth + 6, kButtonTop, button, kButtonHeight);
        const int orderWidth = nameA + nameB + 10;
        g.rbDisplayOrder1 = QRect(g.btnSearch1.x() + button + 4, kOrderTop, orderWidth, kOrderHeight);
        g.rbDisplayOrder2 = QRect(g.rbDisplayOrder1.x() + orderWidth, kOrderTop, orderWidth, kOrderHeight);
    } else {
        const int nameB = config.intB.iOwnLangNameWidth;
        const int nameA = config.iLangANameWidth_IntB;
        const int button = config.intB.iSearchButtonWidth;
        const int editWidth = listWidth - (nameB + nameA) * 2 - button - 34;
        g.editSearch = QRect(kEditLeft, kEditTop, editWidth, kEditHeight);
        g.btnSearch1 = QRect(editWidth + 6, kButtonTop, button, kButtonHeight);
        const int orderWidth = nameB + nameA + 10;
        g.rbDisplayOrder2 = QRect(g.btnSearch1.x() + button + 4, kOrderTop, orderWidth, kOrderHeight);
        g.rbDisplayOrder1 = QRect(g.rbDisplayOrder2.x() + orderWidth, kOrderTop, orderWidth, kOrderHeight);
    }
    return g;
}
