#include "ui/style/SvgIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& resource) : m_resource(resource) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // As large as fits, its proportions kept, in the middle of the rectangle.
        QSizeF size = renderer().defaultSize();
        size.scale(rect.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(QRectF(rect).center());
        renderer().render(painter, target);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paint(&painter, picture.rect(), mode, state);
        }
        if (mode == QIcon::Normal || mode == QIcon::Active || !QApplication::style())
            return picture;
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    QIconEngine* clone() const override { return new SvgIconEngine(m_resource); }
    QString key() const override { return QStringLiteral("SvgIconEngine"); }
    // Asked whenever the icon is set: answered from the resource's presence, so that the picture is
    // read only when it is first drawn.
    bool isNull() override { return !QFileInfo::exists(m_resource); }

private:
    /// The picture, read from the resource the first time it is needed and kept with the engine.
    QSvgRenderer& renderer() {
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_resource);
        return *m_renderer;
    }

    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

} // namespace

QIcon svgIcon(const QString& resource) {
    return QIcon(new SvgIconEngine(resource)); // the icon owns its engine
}
