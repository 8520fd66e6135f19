#pragma once

#include "search/Listing.h"

#include <QColor>
#include <QFrame>
#include <QString>

struct InterfaceTexts;
struct ProductConfig;
class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QTextEdit;

/// Find options of the marking.
struct MarkOptions {
    bool wholeWord = false;
    bool matchCase = false;
};

/// The notes panel (pNotes): a caption bar, the read-only note box with its scroll bar beside it, and
/// the box's menu. The box's own bar stays hidden; scrNotes shows and drives it while the note is
/// longer than the box. A configuration without notes keeps the panel hidden and its box empty.
class NotesPanel : public QFrame {
    Q_OBJECT
public:
    NotesPanel(const ProductConfig& config, QWidget* parent);

    static constexpr int kCaptionHeight = 21;
    /// Colour of a single-language note's heading and of the marked words.
    static const QColor kMarkColour;

    /// Shows the note strTmp; a single-language glossary puts its term strItem above it as a heading.
    /// An empty note empties the box.
    void SetNotesText(const QString& strTmp, const QString& strItem);
    /// Shows the selected row's note (caption is the row's term); when options.inNotes is set, marks
    /// searchText in it as the options say, the heading of a single-language note left unmarked.
    void showNote(const QString& note, const QString& caption, const SearchOptions& options,
                  const QString& searchText);
    /// Empties the box, its format and scroll bar left as they are.
    void clearNote();
    /// Writes the interface's texts, the notes caption heading the panel, and what a screen reader says
    /// for the panel's controls.
    void retranslate(const InterfaceTexts& texts);
    /// Makes the panel and its box and bar `by` pixels lower (the compact layout).
    void shrinkHeight(int by);
    void setControlsEnabled(bool enabled);

Q_SIGNALS:
    /// The note box took the focus.
    void entered();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Marks every occurrence of TheWord in the note from iStartFrom on (see markAllWords).
    void MarkAllWords(const QString& TheWord, const QColor& Color, const MarkOptions& AOptions,
                      int iStartFrom, bool blnIgnoreAccents);
    void reNotesMouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void reNotesEnter();
    void miSelectAllClick();
    void miNotesCopyClick();

    bool m_showNotes;
    int m_numbOfLanguages;
    int m_minSearchLength;
    int m_notesEditWidth;
    int m_notesPanelWidth;
    QLabel* caption;
    QTextEdit* reNotes;
    QScrollBar* scrNotes;
    QMenu* menuNotes;
    QAction* miSelectAll;
    QAction* miNotesCopy;
};

/// Point size of a note's heading by its length: 11 up to 35 characters, 10 up to 40, 8 above.
int headingPointSize(int headingLength);

/// Number of lines the box displays at its current width, wrapped lines counted one by one and an empty
/// last line not counted.
int displayedLineCount(const QTextEdit& box);

/// Gives every occurrence of `word` in the box, from position `startFrom` on, the colour and the
/// underline; overlapping occurrences are all marked. With ignoreAccents the occurrences are found in
/// the folded text and mapped back to the characters they came from (a letter that folds to two counts
/// once). Words shorter than minLength mark nothing. Afterwards the caret is at the end, nothing selected.
void markAllWords(QTextEdit& box, const QString& word, const QColor& colour, const MarkOptions& options,
                  int startFrom, bool ignoreAccents, int minLength);
