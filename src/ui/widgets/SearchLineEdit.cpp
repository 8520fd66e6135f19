#include "ui/widgets/SearchLineEdit.h"

#include "text/TextOps.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <memory>

SearchLineEdit::SearchLineEdit(QWidget* parent) : QLineEdit(parent) {}

int SearchLineEdit::room() const {
    return maxLength() - static_cast<int>(text().size()) + static_cast<int>(selectedText().size());
}

void SearchLineEdit::pasteNormalised(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    const QString incoming = QGuiApplication::clipboard()->text(mode);
    if (incoming.isEmpty())
        return;
    insert(NormaliseIncomingText(incoming, room()));
}

void SearchLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        event->accept();
        pasteNormalised();
        return;
    }
    // A typed character of two code units that does not fit whole is not typed at all.
    const QString typed = event->text();
    const bool printable =
        !typed.isEmpty() && typed.front().unicode() >= 0x20 && typed.front().unicode() != 0x7F;
    if (!isReadOnly() && printable && typed.size() > room()) {
        const QString cut = CutWhole(typed, room());
        if (cut.isEmpty()) {
            event->accept();
            return;
        }
        QKeyEvent shortened(event->type(), event->key(), event->modifiers(), cut, event->isAutoRepeat(),
                            static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&shortened);
        event->setAccepted(shortened.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The standard entry pastes the raw text: it is rerouted through the normalisation. It is known by
    // its connection to paste(), which holds whatever the entry's translated caption.
    for (QAction* action : menu->actions()) {
        const bool pastes = disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
                            disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        if (pastes)
            connect(action, &QAction::triggered, this, [this] { pasteNormalised(); });
    }
    menu->exec(event->globalPos());
    event->accept();
}

void SearchLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (rect().contains(event->position().toPoint()))
            pasteNormalised(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SearchLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The text a commit replaces counts as room, like a selection does for a paste.
    const int replaced = event->replacementLength();
    const QString commit = NormaliseIncomingText(event->commitString(), room() + std::max(replaced, 0));
    QInputMethodEvent normalised(event->preeditString(), event->attributes());
    normalised.setCommitString(commit, event->replacementStart(), replaced);
    QLineEdit::inputMethodEvent(&normalised);
    event->setAccepted(normalised.isAccepted());
}
