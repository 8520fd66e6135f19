#pragma once

struct InterfaceTable;
struct ProductConfig;
class QWidget;

/// Gives every named control under root the accessible name and description that a screen reader
/// speaks, in the language of `table`. Controls are found by object name, whichever pane owns them; a
/// control that shows its own caption keeps that caption as its name, so later captions are spoken as
/// they change. Call after the captions of the interface have been written.
void applyAccessibleNames(QWidget& root, const InterfaceTable& table, const ProductConfig& config);
