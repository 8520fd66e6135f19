#include "ui/platform/ClickableWidgets.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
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
}

void SvgImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.45);
    m_renderer->render(&painter, QRectF(rect()));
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
