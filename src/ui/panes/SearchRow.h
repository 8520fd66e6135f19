#pragma once

#include "search/Listing.h"
#include "ui/panes/SearchRowLayout.h"

#include <QFrame>
#include <QString>

struct InterfaceTable;
class QLineEdit;
class QPushButton;
class QTimer;
class SkinRadioButton;
class TextDropTarget;

/// The search row (pSearch): the search box with its drop target, the search button, the two display
/// order buttons and the two typing timers. It tells the window what the user typed, asked or dropped
/// and gives the search text and the display order; it never lists anything itself.
class SearchRow : public QFrame {
    Q_OBJECT
public:
    /// A row whose box takes at most maxTextLength characters, typed, pasted or dropped.
    SearchRow(int maxTextLength, QWidget* parent);

    /// The search box's text as it stands, untrimmed.
    QString searchText() const;
    DisplayOrder displayOrder() const;
    /// Whether a search may start now (the button is enabled).
    bool canSearch() const;

    /// Writes the interface's texts, lays the row out for the interface and the list's width, and
    /// orders the tab chain from left to right.
    void retranslate(const ProductConfig& config, Interface intLang, const InterfaceTable& T,
                     const QString& nameA, const QString& nameB, int listWidth);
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

Q_SIGNALS:
    /// The button was clicked or text was dropped on the box: run the full search.
    void searchRequested();
    /// The box's text changed; raised before any of the signals that the change leads to.
    void searchTextChanged();
    /// The trimmed text has just become one character long.
    void firstLetterTyped();
    /// The box stayed empty until the first-letter timer fired.
    void emptyBoxSettled();
    /// The row search timer fired; findText is the box's text lowered and trimmed.
    void rowSearchDue(const QString& findText);
    /// The other display order was chosen.
    void displayOrderChanged();
    /// The down arrow was pressed in the search box.
    void downPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditSearchxChange();
    void btnSearch1Click();
    void rbDisplayOrder1Click();
    void rbDisplayOrder2Click();
    void DropTextTarget1Drop();
    void timerFirstLetterSearchTimer();
    void timerListViewSearchTimer();

    int m_maxTextLength;
    QLineEdit* EditSearch;
    QPushButton* btnSearch1;
    SkinRadioButton* rbDisplayOrder1;
    SkinRadioButton* rbDisplayOrder2;
    TextDropTarget* DropTextTarget1;
    QTimer* timerFirstLetterSearch;
    QTimer* timerListViewSearch;
};
