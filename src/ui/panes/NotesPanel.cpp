#include "ui/panes/NotesPanel.h"

#include "product/InterfaceTable.h"
#include "product/ProductConfig.h"
#include "text/TextOps.h"
#include "ui/platform/Platform.h"
#include "ui/style/Skin.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ControlFactory.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <memory>
#include <vector>

using controls::named;
using controls::setHeight;
using controls::setWidth;

const QColor NotesPanel::kMarkColour(139, 0, 0);

NotesPanel::NotesPanel(const ProductConfig& config, QWidget* parent)
    : QFrame(parent), m_showNotes(config.blnShowNotes), m_numbOfLanguages(config.iNumbOfLanguages),
      m_minSearchLength(config.iMinSearchLength), m_notesEditWidth(config.iNotesEditWidth),
      m_notesPanelWidth(config.iNotesPanelWidth), caption(named(new QLabel(this), "pNotesCaption")),
      reNotes(named(new QTextEdit(this), "reNotes")), scrNotes(named(new QScrollBar(this), "scrNotes")) {
    named(this, "pNotes");
    accessibility::setRole(*this, accessibility::Role::Pane);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    caption->setAutoFillBackground(true);
    caption->setBackgroundRole(QPalette::Mid);

    reNotes->setFont(skin::windowFont());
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

    scrNotes->setOrientation(Qt::Vertical);
    QScrollBar* inner = reNotes->verticalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, scrNotes, &QScrollBar::setRange);
    connect(inner, &QScrollBar::valueChanged, scrNotes, &QScrollBar::setValue);
    connect(scrNotes, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);

    // The box and its bar sit below the caption bar; the box is as wide as a note with a scroll bar.
    setGeometry(516, 8, 303, 370);
    caption->setGeometry(0, 0, 312, kCaptionHeight);
    caption->setIndent(6);
    reNotes->setGeometry(3, kCaptionHeight + 2, m_notesEditWidth, 370 - kCaptionHeight - 5);
    scrNotes->setGeometry(m_notesEditWidth + 5, kCaptionHeight, 19, 370 - kCaptionHeight - 1);

    menuNotes = named(new QMenu(this), "menuNotes");
    miSelectAll = menuNotes->addAction(QString());
    miSelectAll->setObjectName(QStringLiteral("miSelectAll"));
    miNotesCopy = menuNotes->addAction(QString());
    miNotesCopy->setObjectName(QStringLiteral("miNotesCopy"));
    connect(miSelectAll, &QAction::triggered, this, &NotesPanel::miSelectAllClick);
    connect(miNotesCopy, &QAction::triggered, this, &NotesPanel::miNotesCopyClick);
    reNotes->installEventFilter(this);
    reNotes->viewport()->installEventFilter(this);
    hide();
}

void NotesPanel::resizeEvent(QResizeEvent* event) {
    caption->resize(width(), kCaptionHeight);
    QFrame::resizeEvent(event);
}

bool NotesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == reNotes && event->type() == QEvent::FocusIn)
        reNotesEnter();
    if (watched == reNotes->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        reNotesMouseDown(mouse->button(), mouse->globalPosition().toPoint());
    }
    return QFrame::eventFilter(watched, event);
}

void NotesPanel::SetNotesText(const QString& strTmp, const QString& strItem) {
    if (!m_showNotes)
        return;
    if (strTmp.size() > 100)
        setWidth(reNotes, m_notesEditWidth);
    if (strTmp.isEmpty()) {
        // An empty note empties the box: the previous row's note must not stand beside this row.
        reNotes->clear();
        scrNotes->hide();
        setWidth(reNotes, m_notesPanelWidth);
        return;
    }
    // A new note starts in the box's own format, whatever the previous one left behind.
    reNotes->setCurrentCharFormat(QTextCharFormat());
    if (m_numbOfLanguages == 1) {
        reNotes->setPlainText(strItem + QStringLiteral("\n\n") + strTmp);
        QTextCursor heading(reNotes->document());
        heading.setPosition(0);
        heading.setPosition(static_cast<int>(strItem.size()), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(kMarkColour);
        format.setFontWeight(QFont::Bold);
        format.setFontItalic(false);
        format.setFontUnderline(false);
        format.setFontStrikeOut(false);
        format.setFontPointSize(headingPointSize(static_cast<int>(strItem.size())));
        heading.mergeCharFormat(format);
        QTextCursor start(reNotes->document());
        reNotes->setTextCursor(start);
        reNotes->ensureCursorVisible();
    } else {
        reNotes->setPlainText(strTmp);
    }
    const int lineHeight = QFontMetrics(font()).height();
    const bool longer = lineHeight * displayedLineCount(*reNotes) > reNotes->height();
    scrNotes->setVisible(longer);
    setWidth(reNotes, longer ? m_notesEditWidth : m_notesPanelWidth);
}

void NotesPanel::showNote(const QString& note, const QString& caption, const SearchOptions& options,
                          const QString& searchText) {
    SetNotesText(note, caption);
    if (!options.inNotes)
        return;
    const int start = m_numbOfLanguages == 1 ? static_cast<int>(caption.size()) + 1 : 0;
    MarkAllWords(searchText, kMarkColour,
                 MarkOptions{.wholeWord = options.wholeWords, .matchCase = options.caseSensitive}, start,
                 options.ignoreAccents);
}

void NotesPanel::clearNote() {
    reNotes->clear();
}

void NotesPanel::MarkAllWords(const QString& TheWord, const QColor& Color, const MarkOptions& AOptions,
                              int iStartFrom, bool blnIgnoreAccents) {
    markAllWords(*reNotes, TheWord, Color, AOptions, iStartFrom, blnIgnoreAccents, m_minSearchLength);
}

void NotesPanel::retranslate(const InterfaceTexts& texts) {
    const InterfaceTable& T = texts.table;
    caption->setText(texts.notesCaption);
    miNotesCopy->setText(T.strCopy);
    miSelectAll->setText(T.strSelectAll);
    controls::setSpokenText(this, texts.notesCaption);
    controls::setSpokenText(caption, QString());
    controls::setSpokenText(reNotes, texts.notesCaption);
    controls::setSpokenText(scrNotes, T.strAccNotesScroll);
    controls::setSpokenText(menuNotes, T.strAccNotesMenu);
}

void NotesPanel::shrinkHeight(int by) {
    for (QWidget* w :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(scrNotes), static_cast<QWidget*>(reNotes)})
        setHeight(w, w->height() - by);
}

void NotesPanel::setControlsEnabled(bool enabled) {
    setEnabled(enabled);
    scrNotes->setEnabled(enabled);
}

void NotesPanel::reNotesMouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::RightButton || reNotes->toPlainText().isEmpty())
        return;
    miNotesCopy->setEnabled(reNotes->textCursor().hasSelection());
    menuNotes->popup(globalPos);
}

void NotesPanel::reNotesEnter() {
    Q_EMIT entered();
}

void NotesPanel::miSelectAllClick() {
    reNotes->selectAll();
}

void NotesPanel::miNotesCopyClick() {
    platform::setClipboardText(QTextDocumentFragment(reNotes->textCursor()).toPlainText());
}

int headingPointSize(int headingLength) {
    if (headingLength <= 35)
        return 11;
    if (headingLength <= 40)
        return 10;
    return 8;
}

int displayedLineCount(const QTextEdit& box) {
    std::unique_ptr<QTextDocument> doc(box.document()->clone());
    doc->setTextWidth(box.width() - 2 * box.frameWidth());
    doc->documentLayout()->documentSize(); // lays the whole text out
    int lines = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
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
            end = foldedToBox[size_t(found.selectionEnd() - 1)] + 1;
        }
        end = std::min(end, static_cast<int>(boxText.size()));
        QTextCursor select(box.document());
        select.setPosition(start);
        select.setPosition(end, QTextCursor::KeepAnchor);
        box.setTextCursor(select);
        select.mergeCharFormat(mark);
        from = p + 1;
    }
    QTextCursor atEnd(box.document());
    atEnd.movePosition(QTextCursor::End);
    box.setTextCursor(atEnd);
    box.ensureCursorVisible();
}
