#pragma once

// The window's rules, which keep it a set of rooms rather than one hall:
// - Each pane (SearchRow, OptionsPanel, ResultsPane, NotesPanel, AboutPanel) owns its controls, builds
//   them at their designed positions and keeps them private. It speaks outward through a few functions
//   that return values and through signals; its handlers keep the designed names of its controls.
// - No pane includes another pane or this header. A pane never reaches a control of another pane.
// - TfMain holds the glossary store, calls the listings, and runs the flows that cross panes under
//   their designed names (FullSearch, FirstLetterSearch, ShowAllData, SetInterfaceLang...). It changes
//   a pane only through that pane's functions, never through one of the pane's children.
// - Switching the interface happens in one place, loadInterface(), which hands each pane the interface's
//   texts (InterfaceTexts) through its retranslate(); each pane writes its captions there and says what a
//   screen reader speaks for each of its controls. Laying out is a call of its own.
// - The count label and the progress bar belong to StatusLine. TfMain's own controls are the ones no
//   pane holds: the rights line, the information picture and the window's system menu.
// docs/window-names.md maps every designed name to its file and symbol.

#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"
#include "search/FullSearch.h"
#include "search/Listing.h"
#include "ui/platform/Platform.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class AboutPanel;
class NotesPanel;
class OptionsPanel;
class QAction;
class QLabel;
class QMenu;
class QShortcut;
class ResultsPane;
class SearchRow;
class StatusLine;
class SvgImage;

/// The glossary's main window: one fixed-size window that lists, searches and shows the glossary of
/// the configuration it is given. Every control carries its designed name as object name.
class TfMain : public QWidget {
    Q_OBJECT
public:
    /// Builds the glossary from `content`, lays the window out for `config`, loads interface A and lists
    /// the start letter. `content` is read only during construction.
    TfMain(const ProductConfig& config, const ContentModule& content, QWidget* parent = nullptr);
    ~TfMain() override;
    TfMain(const TfMain&) = delete;
    TfMain& operator=(const TfMain&) = delete;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Start-up, activation, shutdown
    void createControls();
    void connectHandlers();
    void FormCreate();
    void applyCompactLayout();
    void FormActivate();
    void FormClick();
    void FormDestroy();
    void EnableControls(bool bAction);
    /// Around a long operation that pumps messages: the controls and the window's shortcuts are
    /// disabled while it runs, so that no key queued meanwhile starts another flow inside it.
    void beginWork();
    void endWork();
    void placeAnchoredControls();
    void placeAboutPanel(int height);

    // Searching and listing
    void FullSearch();
    void FirstLetterSearch(bool blnAppStart);
    int GetFirstLetterIndexPos(const QString& strLetter, int iNumbOfFL) const;
    void ShowAllData();
    /// The row search: selects the first row whose caption begins with FindText (the query's
    /// rowSearchText).
    void SearchListView(const QString& FindText);
    /// Keeps a full search's outcome (without its rows, which the list now holds) as the one shown,
    /// and draws the count label from it.
    void showSearch(SearchOutcome outcome);
    /// No full search is shown any more: the search text, an option or the listing changed.
    void forgetSearch();
    /// Every change of the search text: the shown search is forgotten, and text that no longer
    /// begins with the listed run's letter (pasted, dropped, its first letter corrected) lists that
    /// letter's run at once; the row search follows as it does for typed text.
    void searchTextChanged();
    /// The letter whose run FirstLetterSearch lists for this search text.
    QString runLetter(const QString& searchText) const;
    /// The count label drawn from the shown search in the current interface; empty when none is shown.
    void drawCountLabel();
    /// The row search timer came due: the row search, unless a full search has placed the selection.
    void rowSearchDue();
    void firstLetterTyped();
    void timerFirstLetterSearchTimer();
    void displayOrderClick();
    /// Names the list's columns by their languages, in the interface's language and display order.
    void nameColumns();
    void GetNotes();

    // Interface
    void LoadIntLangA();
    void LoadIntLangB();
    void loadInterface(Interface intLang);
    void SetInterfaceLang();
    /// The interface whose language the desktop wants first; A when it wants neither.
    Interface desktopInterface() const;

    // About panel and window options
    void LoadAboutPanel();
    void CloseAboutPanel();
    void imgInfoClick();
    void miAboutClick();
    void miCloseClick();
    void chkOnTopClick(bool onTop);

    // Keys of the whole window
    void createShortcuts();
    /// Ctrl+F: the search box, its text selected; F6 goes between the search box and the list.
    void focusSearchKey(bool toggle);
    void helpKey();
    /// The system menu at the window's top-left corner, as the keyboard opens it.
    void openSystemMenuFromKeyboard();

    ProductConfig m_config;
    GlossaryStore m_store;
    platform::WaitCursor m_waitCursor;
    int m_clientWidth = 827;
    int m_clientHeight = 411;
    bool blnFirstActivation = true; ///< until the end of the first activation
    QString strMsgMinLength;
    QString strMsgTooMany;
    QString m_columnNameA; ///< language A's name in the current interface
    QString m_columnNameB;
    Interface m_interface = Interface::A;
    /// The full search whose rows the list shows, until the text, an option or the listing changes.
    std::optional<SearchOutcome> m_shownSearch;

    ResultsPane* m_results = nullptr;
    SearchRow* m_search = nullptr;
    OptionsPanel* m_options = nullptr;
    NotesPanel* m_notes = nullptr;
    AboutPanel* m_about = nullptr;
    StatusLine* m_status = nullptr;
    QLabel* lblCopyright = nullptr;
    SvgImage* imgInfo = nullptr;
    QMenu* menuSystem = nullptr;
    QAction* miAbout = nullptr;
    QAction* miClose = nullptr;
    std::vector<QShortcut*> m_shortcuts;
    /// The letter whose run the list holds (a letter without entries leaves it empty); none while it
    /// holds a full search's rows or the whole table.
    std::optional<QString> m_listedRun;
};
