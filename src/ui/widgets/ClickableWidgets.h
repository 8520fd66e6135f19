#pragma once

#include "ui/widgets/Accessibility.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <array>

class QSvgRenderer;

/// A label that reports a click of the left button and every pointer move over it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// A picture drawn from an SVG resource at the widget's size, so it stays crisp at any screen scale.
/// Reports a click of the left button and every pointer move over it. Made pressable, it is a button
/// or a link of the keyboard too: it takes the focus, shows it with the focus ring, and Enter or Space
/// press it as a click does; screen readers read it by that role and press it by its action.
class SvgImage : public QWidget, public accessibility::Pressable {
    Q_OBJECT
public:
    SvgImage(const QString& resource, QWidget* parent);

    /// Makes the picture a button or a link (role Button or Link), or a plain picture (Picture).
    void setRole(accessibility::Role role);
    /// A click, whatever pressed it.
    void press() override;

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSvgRenderer* m_renderer;
    std::array<QPixmap, 2> m_drawn; ///< the image as last drawn disabled [0] and enabled [1]
};

/// A framed panel that reports clicks on its own background and pointer moves over it.
class ClickPanel : public QFrame {
    Q_OBJECT
public:
    explicit ClickPanel(QWidget* parent);

Q_SIGNALS:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
