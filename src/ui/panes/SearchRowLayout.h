#pragma once

#include "product/InterfaceTable.h"

#include <QRect>

struct ProductConfig;

/// Geometry of the search row (inside the search panel) for one interface.
struct SearchRowGeometry {
    QRect editSearch;
    QRect btnSearch1;
    QRect rbDisplayOrder1;
    QRect rbDisplayOrder2;
};

/// Lays out the search row from the list's width and the interface's name and button widths. The
/// search box keeps its designed left, top and height; the display order buttons are 25 pixels high.
/// In interface B the B - A button comes first.
SearchRowGeometry searchRowLayout(const ProductConfig& config, Interface intLang, int listWidth);
