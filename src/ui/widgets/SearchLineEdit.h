#pragma once

#include <QClipboard>
#include <QLineEdit>

/// The search box: a line edit that turns text from outside (the clipboard by shortcut or context menu,
/// the selection by middle click, an input method's commit) into the glossary's own forms before it
/// lands, and never lets the cut at the maximum length leave half a surrogate pair. Typed text is
/// inserted as typed.
class SearchLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent);

    /// Inserts the clipboard's text in its normalised form, replacing the selection, cut to the room left.
    void pasteNormalised(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    /// Code units that may still enter: the maximum length less the text that an insertion keeps.
    int room() const;
};
