#pragma once

#include <QFont>

class QApplication;

// The window's look: Fusion with a calm palette of our own and Tahoma (or a metric-compatible
// replacement when Tahoma is not installed).
namespace skin {

/// Installs the style and the palette application-wide. Call once, after the QApplication exists.
void applyApplicationSkin(QApplication& app);

/// The window font: Tahoma 11 pixels high.
QFont windowFont();

/// The search box font: Tahoma 13 pixels high.
QFont searchBoxFont();

/// Family name used for Tahoma text on this machine.
QString tahomaFamily();

} // namespace skin
