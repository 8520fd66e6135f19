#pragma once

#include <QIcon>
#include <QString>

/// An icon drawn from an SVG resource at whatever size it is asked for, by the SVG renderer the
/// program already links: making it looks up and loads no icon-engine plugin, and the picture is read
/// when it is first drawn. The icon is null when the resource does not exist. The disabled and
/// selected forms are derived from the picture by the application's style, as for any icon.
QIcon svgIcon(const QString& resource);
