#pragma once

#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"
#include "search/Listing.h"
#include "ui/NotesPanel.h"
#include "ui/SearchRowLayout.h"
#include "ui/platform/Platform.h"

#include <QPoint>
#include <QString>
#include <QWidget>

class AboutPanel;
class ClickLabel;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QTimer;
class ResultsModel;
class ResultsView;
class SkinCheckBox;
class SkinRadioButton;
class SvgImage;
class TextDragSource;
class TextDropTarget;

/// The glossary's main window: one fixed-size window that lists, searches and shows the glossary of
/// the configuration it is given. Every control carries its name as object name.
class TfMain : public QWidget {
    Q_OBJECT
public:
    /// Builds the glossary from `content`, lays the window out for `config`, loads interface A and lists
    /// the start letter. `content` is read only during construction.
    TfMain(const ProductConfig& config, const ContentModule& content, QWidget* parent = nullptr);
    ~TfMain() override;
    TfMain(const TfMain&) = delete;
    TfMain& operator=(const TfMain&) = delete;

    const ProductConfig& config() const { return m_config; }
    const GlossaryStore& store() const { return m_store; }
    /// The rows the list holds, shown or not.
    const ResultsModel& results() const { return *m_model; }
    /// The text a copy or a drag of the selected row takes, as the pointer last stood over the list.
    QString pointedText() const;
    /// The About memo's text exactly as composed, line breaks as CR LF.
    const QString& aboutMemoText() const { return m_aboutMemoText; }
    /// Height of a window caption as the window's style reports it.
    int captionHeight() const { return platform::captionHeight(this); }

    // --- Controls ---
    QWidget* pResults = nullptr;
    ResultsView* lvResults = nullptr;
    QScrollBar* scrResults = nullptr;
    QFrame* pSearch = nullptr;
    QLineEdit* EditSearch = nullptr;
    QPushButton* btnSearch1 = nullptr;
    SkinRadioButton* rbDisplayOrder1 = nullptr;
    SkinRadioButton* rbDisplayOrder2 = nullptr;
    QLabel* lblResultsCount = nullptr;
    QProgressBar* progressSearch = nullptr;
    QFrame* pOptions = nullptr;
    QGroupBox* gbSearchOptions = nullptr;
    SkinCheckBox* chkWholeWordsOnly = nullptr;
    SkinCheckBox* chkCaseSensitive = nullptr;
    SkinCheckBox* chkIgnoreAccents = nullptr;
    QGroupBox* gbSearchIn = nullptr;
    SkinCheckBox* chkSearchInLang1 = nullptr;
    SkinCheckBox* chkSearchInLang2 = nullptr;
    SkinCheckBox* chkSearchInNotes = nullptr;
    QGroupBox* gbInterface = nullptr;
    SkinRadioButton* rbIntLang1 = nullptr;
    SkinRadioButton* rbIntLang2 = nullptr;
    SkinCheckBox* chkOnTop = nullptr;
    NotesPanel* pNotes = nullptr;
    QTextEdit* reNotes = nullptr;
    QScrollBar* scrNotes = nullptr;
    AboutPanel* pAbout = nullptr;
    ClickLabel* lblAboutTitle = nullptr;
    ClickLabel* lblAboutDesc = nullptr;
    ClickLabel* lblAboutAppID = nullptr;
    ClickLabel* lblAboutDevBy = nullptr;
    SvgImage* Image1 = nullptr;
    SvgImage* Image2 = nullptr;
    QPlainTextEdit* memAboutExtraInfo = nullptr;
    QLabel* lblCopyright = nullptr;
    SvgImage* imgInfo = nullptr;
    QMenu* menuResults = nullptr;
    QAction* miResultsCopy = nullptr;
    QMenu* menuNotes = nullptr;
    QAction* miSelectAll = nullptr;
    QAction* miNotesCopy = nullptr;
    QMenu* menuSystem = nullptr;
    QAction* miAbout = nullptr;
    QAction* miClose = nullptr;
    TextDropTarget* DropTextTarget1 = nullptr;
    TextDragSource* DropTextSource1 = nullptr;
    QTimer* timerAbout = nullptr;
    QTimer* timerFirstLetterSearch = nullptr;
    QTimer* timerListViewSearch = nullptr;

    // --- Window state ---
    bool blnAllDataShown = false;   ///< the list shows the whole table in display order
    bool blnFirstActivation = true; ///< until the end of the first activation
    int iColumnWidthA = 245;
    int iColumnWidthB = 255;
    int iListMouseX = 1; ///< the pointer's last X over the list, in the list's client coordinates
    QString strIntNameA;
    QString strIntNameB;
    QString strMsgMinLength;
    QString strWordMatches;
    QString strWordMatch;
    QString strMsgTooMany;
    QString strMsgNoMatchFor;

    // --- Searching and listing ---
    void FullSearch();
    void FirstLetterSearch(bool blnAppStart);
    int GetFirstLetterIndexPos(const QString& strLetter, int iNumbOfFL) const;
    void ShowAllData();
    /// Selects the first row whose caption begins with FindText (already lowered and trimmed).
    void SearchListView(const QString& FindText);
    void SetEditBoxFocus();
    void EnableControls(bool bAction);

    // --- Interface ---
    void LoadIntLangA();
    void LoadIntLangB();
    void SetInterfaceLang();

    // --- Notes ---
    void GetNotes();
    void SetNotesText(const QString& strTmp, const QString& strItem);
    void MarkAllWords(QTextEdit* RE, const QString& TheWord, const QColor& Color, const MarkOptions& AOptions,
                      int iStartFrom, bool blnIgnoreAccents);

    // --- About panel and window options ---
    void LoadAboutPanel();
    void CloseAboutPanel();
    void SHOpen(const QString& FileName, const QString& Parameters);
    void DisableThemesApp();
    void EnableThemesApp();

    // --- Handlers ---
    void FormCreate();
    void FormActivate();
    void FormClick();
    void FormDestroy();
    void EditSearchxChange();
    void btnSearch1Click();
    void chkWholeWordsOnlyClick();
    void chkCaseSensitiveClick();
    void chkIgnoreAccentsClick();
    void chkSearchInLang1Click();
    void chkSearchInLang2Click();
    void rbDisplayOrder1Click();
    void rbDisplayOrder2Click();
    void rbIntLang1Click();
    void rbIntLang2Click();
    void timerFirstLetterSearchTimer();
    void timerListViewSearchTimer();
    void lvResultsMouseMove(const QPoint& pos, Qt::MouseButtons buttons);
    void lvResultsMouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void lvResultsSelectItem();
    void miResultsCopyClick();
    void DropTextTarget1Drop();
    void reNotesMouseDown(Qt::MouseButton button, const QPoint& globalPos);
    void reNotesEnter();
    void miSelectAllClick();
    void miNotesCopyClick();
    void miAboutClick();
    void miCloseClick();
    void imgInfoClick();
    void timerAboutTimer();
    void pAboutClick();
    void pAboutMouseMove();
    void Image1Click();
    void Image2Click();
    void Image2MouseMove();
    void lblAboutTitleClick();
    void lblAboutDescClick();
    void lblAboutDevByClick();
    void lblAboutAppIDClick();
    void chkOnTopClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void loadInterface(Interface intLang);
    void placeAnchoredControls();
    void placeAboutPanel(int height);
    void setCountLabel(const QString& text);
    DisplayOrder displayOrder() const;
    void emptyList(bool keepWidth);
    void addRows(std::vector<ResultRow> rows);
    void addColumns();
    void displayOrderClick();
    void ListViewWndProc();

    ProductConfig m_config;
    GlossaryStore m_store;
    ResultsModel* m_model = nullptr;
    platform::WaitCursor m_waitCursor;
    int m_clientWidth = 827;
    int m_clientHeight = 411;
    QString m_aboutMemoText;
    bool m_dragPending = false;
    QPoint m_dragStart;
    bool m_listHooked = false;
};
