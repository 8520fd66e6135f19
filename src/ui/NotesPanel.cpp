/*
 * Builds the notes panel: a caption bar, a read-only plain-text box with its own vertical bar
 * hidden, and an outside scroll bar tied to that hidden bar in both directions. Free helpers work
 * on such a box: a heading size chosen by length, a count of the lines shown after wrapping, and a
 * marking of every occurrence of a word. The marking can search a copy passed through
 * ReplaceAccents and map each hit back to the box's characters through a position table.
 */
#include "ui/NotesPanel.h"

#include "text/TextOps.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <memory>
#include <vector>

NotesPanel::NotesPanel(QWidget* parent)
    : QFrame(parent), caption(new QLabel(this)), reNotes(new QTextEdit(this)),
      scrNotes(new QScrollBar(this)) {
    setObjectName(QStringLiteral("pNotes"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    caption->setObjectName(QStringLiteral("pNotesCaption"));
    caption->setAutoFillBackground(true);
    caption->setBackgroundRole(QPalette::Mid);

    reNotes->setObjectName(QStringLiteral("reNotes"));
    reNotes->setReadOnly(true);
    reNotes->setAcceptRichText(false);
    reNotes->setLineWrapMode(QTextEdit::WidgetWidth);
    reNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    reNotes->setContextMenuPolicy(Qt::PreventContextMenu);
    QPalette p = reNotes->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    reNotes->setPalette(p);

    scrNotes->setObjectName(QStringLiteral("scrNotes"));
    scrNotes->setOrientation(Qt::Vertical);
    QScrollBar* inner = reNotes->verticalScrollBar();
    // Range and value follow the inner bar, and moving scrNotes moves the text; a setValue that
    // changes nothing emits nothing, so the two-way value link cannot loop.
    connect(inner, &QScrollBar::rangeChanged, scrNotes, &QScrollBar::setRange);
    connect(inner, &QScrollBar::valueChanged, scrNotes, &QScrollBar::setValue);
    connect(scrNotes, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);

    // The box and its bar sit below the caption bar; the window sets their widths.
    caption->setGeometry(0, 0, 312, kCaptionHeight);
    caption->setIndent(6);
    // With kCaptionHeight 21 the box starts at y 23 and is 344 high; the bar starts at y 21 and is
    // 348 high.
    reNotes->setGeometry(3, kCaptionHeight + 2, 281, 370 - kCaptionHeight - 5);
    scrNotes->setGeometry(285, kCaptionHeight, 19, 370 - kCaptionHeight - 1);
    hide();
}

void NotesPanel::resizeEvent(QResizeEvent* event) {
    // Only the caption follows the panel's width; the box and its bar keep their geometry.
    caption->resize(width(), kCaptionHeight);
    QFrame::resizeEvent(event);
}

// For example, a 36-character heading gets 10 points and a 41-character one gets 8.
int headingPointSize(int headingLength) {
    if (headingLength <= 35)
        return 11;
    if (headingLength <= 40)
        return 10;
    return 8;
}

int displayedLineCount(const QTextEdit& box) {
    // Laying out a clone at the box's inner width leaves the shown document's layout untouched.
    std::unique_ptr<QTextDocument> doc(box.document()->clone());
    doc->setTextWidth(box.width() - 2 * box.frameWidth());
    doc->documentLayout()->documentSize(); // lays the whole text out
    int lines = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // A block's length counts its separator, so a length of 1 or less on the last block is an
        // empty trailing line.
        const bool emptyLastLine = !b.next().isValid() && b.length() <= 1;
        if (!emptyLastLine && b.layout())
            lines += b.layout()->lineCount();
    }
    return lines;
}

void markAllWords(QTextEdit& box, const QString& word, const QColor& colour, const MarkOptions& options,
                  int startFrom, bool ignoreAccents, int minLength) {
    if (word.size() < minLength)
        return;
    QTextDocument::FindFlags flags;
    if (options.wholeWord)
        flags |= QTextDocument::FindWholeWords;
    if (options.matchCase)
        flags |= QTextDocument::FindCaseSensitively;

    // With accents ignored the search runs on a folded copy; foldedToBox maps each folded position to
    // the box position of the character it came from (one past the end maps to the text's length).
    const QString boxText = box.toPlainText();
    std::unique_ptr<QTextDocument> folded;
    std::vector<int> foldedToBox;
    QString needle = word;
    int from = startFrom;
    if (ignoreAccents) {
        QString foldedText;
        for (int i = 0; i < boxText.size(); ++i) {
            // A character that folds to two characters pushes its box index twice, so every folded
            // position has an entry.
            const QString f = ReplaceAccents(QString(boxText[i]));
            for (int j = 0; j < f.size(); ++j)
                foldedToBox.push_back(i);
            foldedText += f;
        }
        foldedToBox.push_back(static_cast<int>(boxText.size()));
        folded = std::make_unique<QTextDocument>();
        folded->setPlainText(foldedText);
        needle = ReplaceAccents(word);
        int f = 0;
        // The folded search starts at the first folded position that comes from box position
        // startFrom or later.
        while (f < static_cast<int>(foldedToBox.size()) - 1 && foldedToBox[size_t(f)] < startFrom)
            ++f;
        from = f;
    }
    const QTextDocument* searched = folded ? folded.get() : box.document();

    QTextCharFormat mark;
    mark.setForeground(colour);
    mark.setFontUnderline(true);
    mark.setFontWeight(QFont::Normal);
    mark.setFontItalic(false);
    mark.setFontStrikeOut(false);
    for (;;) {
        const QTextCursor found = searched->find(needle, from, flags);
        if (found.isNull())
            break;
        const int p = found.selectionStart();
        int start = p;
        int end = p + static_cast<int>(word.size());
        if (folded) {
            start = foldedToBox[size_t(p)];
            // The end maps the hit's last folded character back and adds one. A letter folded into
            // two characters is then marked once, as the single box character it came from.
            end = foldedToBox[size_t(found.selectionEnd() - 1)] + 1;
        }
        end = std::min(end, static_cast<int>(boxText.size()));
        QTextCursor select(box.document());
        select.setPosition(start);
        select.setPosition(end, QTextCursor::KeepAnchor);
        box.setTextCursor(select);
        select.mergeCharFormat(mark);
        // Restarting one position past the hit's start finds overlapping hits, e.g. "aa" in "aaa"
        // at 0 and 1.
        from = p + 1;
    }
    // The caret ends up at the end of the text with no selection left from the marking.
    QTextCursor atEnd(box.document());
    atEnd.movePosition(QTextCursor::End);
    box.setTextCursor(atEnd);
    box.ensureCursorVisible();
}
