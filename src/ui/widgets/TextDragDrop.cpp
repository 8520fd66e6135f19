#include "ui/widgets/TextDragDrop.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

TextDragSource::TextDragSource(QObject* parent) : QObject(parent) {}

void TextDragSource::execute(QWidget* source, const QString& text) {
    auto* drag = new QDrag(source); // the drag deletes itself once the operation has ended
    auto* data = new QMimeData;
    data->setText(text);
    drag->setMimeData(data);
    Q_EMIT dragStarted(text);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

namespace {

// The action that a drop on the target may use: copy when offered, else link, else none.
Qt::DropAction acceptedAction(const QDropEvent* event) {
    if (!event->mimeData() || !event->mimeData()->hasText())
        return Qt::IgnoreAction;
    const Qt::DropActions offered = event->possibleActions();
    if (offered & Qt::CopyAction)
        return Qt::CopyAction;
    if (offered & Qt::LinkAction)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

} // namespace

TextDropTarget::TextDropTarget(QWidget* target, QObject* parent) : QObject(parent) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool TextDropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const Qt::DropAction action = acceptedAction(drop);
        if (action == Qt::IgnoreAction) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(action);
        drop->accept();
        if (event->type() == QEvent::Drop) {
            m_text = drop->mimeData()->text();
            Q_EMIT dropped();
        }
        return true;
    }
    case QEvent::DragLeave:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
