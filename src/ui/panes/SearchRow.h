#pragma once

#include "search/Listing.h"

#include <QFrame>
#include <QString>

struct InterfaceTexts;
struct SearchRowGeometry;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTimer;
class QRadioButton;
class TextDropTarget;

/// What the search row holds, read in one piece: the box's text as searches read it (the only place
/// it is trimmed), the text the row search looks for, and the display order.
struct SearchQuery {
    QString text;          ///< the box's text in the glossary's forms, trimmed (SearchTextOf)
    QString rowSearchText; ///< text with "A" to "Z" lowered: what the row search looks for
    DisplayOrder order = DisplayOrder::AB;
};

/// The search row (pSearch): the search box with its drop target, the search button, the two display
/// order buttons and the two typing timers. It tells the window what the user typed, asked or dropped
/// and hands it the query; it never lists anything itself.
class SearchRow : public QFrame {
    Q_OBJECT
public:
    /// A row whose box takes at most maxTextLength characters, typed, pasted or dropped.
    SearchRow(int maxTextLength, QWidget* parent);

    SearchQuery query() const;
    /// Whether a search may start now (the button is enabled).
    bool canSearch() const;

    /// Writes the interface's texts and what a screen reader says for the row's controls.
    void retranslate(const InterfaceTexts& texts);
    /// Places the box, the button and the display order buttons; the tab order follows them from left
    /// to right.
    void layOut(const SearchRowGeometry& row);
    /// A single-language glossary has no display order to choose.
    void hideDisplayOrder();
    /// Narrows the row by `by` pixels (the compact layout).
    void narrow(int by);
    void setControlsEnabled(bool enabled);
    /// Focus to the search box, caret after the text, nothing selected.
    void SetEditBoxFocus();
    /// Focus to the search box, caret and selection left as they are.
    void focusSearchBox();
    /// Focus to the search box with its whole text selected, so that typing replaces it (Ctrl+F).
    void focusSearchBoxSelected();
    /// Whether the search box holds the keyboard focus.
    bool searchBoxHasFocus() const;
    /// Types the key's text into the search box, as if the key had been pressed there.
    void typeIntoSearchBox(const QKeyEvent& key);

Q_SIGNALS:
    /// The button was clicked or text was dropped on the box: run the full search.
    void searchRequested();
    /// The box's text changed; raised before any of the signals that the change leads to.
    void searchTextChanged();
    /// The trimmed text has just become one character long.
    void firstLetterTyped();
    /// The box stayed empty until the first-letter timer fired.
    void emptyBoxSettled();
    /// The row search timer fired: look for the query's rowSearchText in the list.
    void rowSearchDue();
    /// The other display order was chosen.
    void displayOrderChanged();
    /// The down arrow was pressed in the search box.
    void downPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditSearchxChange();
    void DropTextTarget1Drop();
    void timerFirstLetterSearchTimer();
    void timerListViewSearchTimer();

    int m_maxTextLength;
    QLineEdit* EditSearch;
    QPushButton* btnSearch1;
    QRadioButton* rbDisplayOrder1;
    QRadioButton* rbDisplayOrder2;
    TextDropTarget* DropTextTarget1;
    QTimer* timerFirstLetterSearch;
    QTimer* timerListViewSearch;
};
