#include "ui/widgets/ClickableWidgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

namespace {

// A click is a left press followed by a release inside the widget.
bool isClickRelease(const QWidget* w, const QMouseEvent* event) {
    return event->button() == Qt::LeftButton && w->rect().contains(event->position().toPoint());
}

} // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (isClickRelease(this, event))
        Q_EMIT clicked();
}

SvgImage::SvgImage(const QString& resource, QWidget* parent)
    : QWidget(parent), m_renderer(new QSvgRenderer(resource, this)) {
    setMouseTracking(true);
    setRole(accessibility::Role::Picture);
}

void SvgImage::setRole(accessibility::Role role) {
    accessibility::setRole(*this, role);
    const bool pressable = role == accessibility::Role::Button || role == accessibility::Role::Link;
    setFocusPolicy(pressable ? Qt::StrongFocus : Qt::NoFocus);
}

void SvgImage::press() {
    if (isEnabled())
        Q_EMIT clicked();
}

void SvgImage::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->modifiers() == Qt::NoModifier &&
                          (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space || event->key() == Qt::Key_Select);
    if (pressKey && focusPolicy() != Qt::NoFocus) {
        event->accept();
        press();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SvgImage::paintEvent(QPaintEvent*) {
    // The image is drawn once for each state, size and pixel ratio and copied after that: the window
    // repaints it whenever its controls are disabled and enabled around a search.
    const bool enabled = isEnabled();
    const qreal ratio = devicePixelRatioF();
    QPixmap& drawn = m_drawn[enabled ? 1 : 0];
    if (drawn.isNull() || drawn.devicePixelRatio() != ratio ||
        drawn.deviceIndependentSize() != QSizeF(size())) {
        drawn = QPixmap(size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter image(&drawn);
        image.setRenderHint(QPainter::Antialiasing);
        if (!enabled)
            image.setOpacity(0.45);
        m_renderer->render(&image, QRectF(rect()));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn);
    if (hasFocus()) {
        // The ring every control of the window shows where the focus is.
        QStyleOptionFocusRect ring;
        ring.initFrom(this);
        ring.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
    }
}

void SvgImage::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void SvgImage::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (isClickRelease(this, event))
        Q_EMIT clicked();
}

void SvgImage::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mouseMoved();
}

void SvgImage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

ClickPanel::ClickPanel(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
}

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (isClickRelease(this, event))
        Q_EMIT clicked();
}

void ClickPanel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mouseMoved();
}
