#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;
class QScrollBar;
class QTextEdit;

/// The notes panel: a caption bar and the read-only note box with its scroll bar beside it. The box's
/// own bar stays hidden; scrNotes shows and drives it while the note is longer than the box.
class NotesPanel : public QFrame {
    Q_OBJECT
public:
    explicit NotesPanel(QWidget* parent);

    static constexpr int kCaptionHeight = 21;

    QLabel* caption;
    QTextEdit* reNotes;
    QScrollBar* scrNotes;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

/// Point size of a note's heading by its length: 11 up to 35 characters, 10 up to 40, 8 above.
int headingPointSize(int headingLength);

/// Number of lines the box displays at its current width, wrapped lines counted one by one and an empty
/// last line not counted.
int displayedLineCount(const QTextEdit& box);

/// Find options of the marking.
struct MarkOptions {
    bool wholeWord = false;
    bool matchCase = false;
};

/// Gives every occurrence of `word` in the box, from position `startFrom` on, the colour and the
/// underline; overlapping occurrences are all marked. With ignoreAccents the occurrences are found in
/// the folded text and mapped back to the characters they came from (a letter that folds to two counts
/// once). Words shorter than minLength mark nothing. Afterwards the caret is at the end, nothing selected.
void markAllWords(QTextEdit& box, const QString& word, const QColor& colour, const MarkOptions& options,
                  int startFrom, bool ignoreAccents, int minLength);
