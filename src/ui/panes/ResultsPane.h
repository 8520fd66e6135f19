#pragma once

#include "search/Listing.h"

#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

struct InterfaceTexts;
class QAction;
class QMenu;
class QScrollBar;
class ResultsModel;
class ResultsView;
class TextDragSource;

/// The result list (pResults): the list view, its rows, its menu and its drag source. A listing
/// empties it, adds rows, then adds the columns; the pane records each row's pair identifier and where
/// the pointer last stood, and gives the selected row and the text a copy or a drag takes.
class ResultsPane : public QWidget {
    Q_OBJECT
public:
    /// A pane for a glossary of one or two languages.
    ResultsPane(int numbOfLanguages, QWidget* parent);
    ~ResultsPane() override;
    ResultsPane(const ResultsPane&) = delete;
    ResultsPane& operator=(const ResultsPane&) = delete;

    /// The glossary's number of entries: ResultIDs holds that many identifiers.
    void setEntryCount(int entries);
    void setColumnWidths(int columnA, int columnB);
    /// Narrows the pane and its list by `by` pixels (the compact layout).
    void narrow(int by);
    /// Keeps the list's horizontal bar hidden whatever its columns' widths, until unhookList().
    void hookList();
    void unhookList();
    /// Writes the interface's texts and what a screen reader says for the pane's controls.
    void retranslate(const InterfaceTexts& texts);
    /// Names the columns for screen readers: the language of the first and of the second column.
    void setColumnNames(const QString& first, const QString& second);

    /// Removes every row and column and zeroes ResultIDs; keepWidth keeps the list's width as it was.
    void clear(bool keepWidth);
    /// Appends rows, recording each one's pair identifier at its index in ResultIDs.
    void addRows(std::vector<ResultRow> rows);
    /// Adds the columns (one per language), which shows the rows.
    void addColumns();
    /// Adds the rows and the columns and selects the first row; returns whether there was one.
    bool showRows(std::vector<ResultRow> rows);
    int rowCount() const;
    /// Selects row r alone and scrolls it into view.
    void selectRow(int r);
    void scrollToTop();
    /// The row search: selects the first row whose caption begins with findText (lowered and
    /// trimmed), compared as the incremental search does, and leaves the selection alone when none
    /// does. Returns whether the search passed over a row: the list has rows and the first does not
    /// match.
    bool selectRowBeginningWith(const QString& findText, bool ignoreAccents);
    /// Focus to the list, selecting the first row if none is selected (the down arrow in the search box).
    void enterFromSearchBox();
    int listWidth() const;

    /// Pair identifier of the selected row; -1 when no row is selected.
    qint32 selectedId() const;
    /// Caption of the selected row; empty when none is selected.
    QString selectedCaption() const;
    /// The text a copy or a drag of the selected row takes, as the pointer last stood over the list.
    QString pointedText() const;
    /// Whether the list holds the whole table in display order.
    bool allDataShown() const { return blnAllDataShown; }
    void setAllDataShown(bool shown) { blnAllDataShown = shown; }

Q_SIGNALS:
    /// The selection changed (a row selected, or none): lvResultsSelectItem.
    void rowSelected();
    /// Something the user did not see happen and a screen reader should say, in the interface's
    /// language: a row's text was copied.
    void announcement(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lvResultsMouseMove(const QPoint& pos, Qt::MouseButtons buttons);
    void lvResultsMouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void miResultsCopyClick();
    void miResultsCopyTermClick();
    void miResultsCopyTranslationClick();
    void lvResultsKeyboardMenu(const QPoint& globalPos);
    void ListViewWndProc();
    /// Puts text on the clipboard and confirms it to a screen reader.
    void copy(const QString& text);

    int m_numbOfLanguages;
    int m_entries = 0;
    ResultsModel* m_model;
    ResultsView* lvResults;
    QScrollBar* scrResults;
    QMenu* menuResults;
    QAction* miResultsCopy;
    QAction* miResultsCopyTerm;
    QAction* miResultsCopyTranslation;
    TextDragSource* DropTextSource1;
    std::vector<qint32> ResultIDs;
    bool blnAllDataShown = false;
    int iColumnWidthA = 245;
    int iColumnWidthB = 255;
    int iListMouseX = 1; ///< the pointer's last X over the list, in the list's client coordinates
    bool m_dragPending = false;
    QPoint m_dragStart;
    bool m_listHooked = false;
    QString m_copiedText;
};
