#pragma once

#include <QObject>
#include <QString>

class QWidget;

/// A source of plain Unicode text for drag and drop that offers the copy action only. It keeps no copy
/// of the text: the drag's own data holds it while the drag runs.
class TextDragSource : public QObject {
    Q_OBJECT
public:
    explicit TextDragSource(QObject* parent);

    /// Runs a whole drag of `text` from `source` and returns when it was dropped or cancelled.
    void execute(QWidget* source, const QString& text);

Q_SIGNALS:
    /// A drag of `text` is about to run.
    void dragStarted(const QString& text);
};

/// Makes a widget accept dropped plain text with the copy or the link action. The widget's own drop
/// handling is replaced: a drop only stores the text and raises dropped().
class TextDropTarget : public QObject {
    Q_OBJECT
public:
    TextDropTarget(QWidget* target, QObject* parent);

    /// The text of the last drop.
    const QString& text() const { return m_text; }

Q_SIGNALS:
    void dropped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
};
