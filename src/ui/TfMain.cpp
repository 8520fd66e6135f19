#include "ui/TfMain.h"

#include "text/TextOps.h"
#include "ui/AboutPanel.h"
#include "ui/ResultsModel.h"
#include "ui/ResultsView.h"
#include "ui/platform/ClickableWidgets.h"
#include "ui/platform/SkinControls.h"
#include "ui/platform/TextDragDrop.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace {

// Designed client area and the distances of the bottom-right controls to its edges.
constexpr int kDesignedWidth = 827;
constexpr int kDesignedHeight = 411;
constexpr int kCopyrightRightGap = kDesignedWidth - (742 + 57);
constexpr int kCopyrightBottomGap = kDesignedHeight - 390;
constexpr int kInfoRightGap = kDesignedWidth - 804;
constexpr int kInfoBottomGap = kDesignedHeight - 389;
constexpr int kCountLabelMinWidth = 74;

const QColor kNoteMarkColour(139, 0, 0);

void setTop(QWidget* w, int top) {
    w->move(w->x(), top);
}
void setHeight(QWidget* w, int height) {
    w->resize(w->width(), height);
}
void setWidth(QWidget* w, int width) {
    w->resize(width, w->height());
}

} // namespace

TfMain::TfMain(const ProductConfig& config, const ContentModule& content, QWidget* parent)
    : QWidget(parent), m_config(config) {
    createControls();
    m_store.LoadGlossary(m_config, content);
    connectHandlers();
    FormCreate();
}

TfMain::~TfMain() {
    FormDestroy();
}

// ---------------------------------------------------------------------------------------------------
// Start-up, activation, shutdown

void TfMain::FormCreate() {
    blnFirstActivation = true;
    strIntNameA = m_config.intA.strOwnLangName;
    strIntNameB = m_config.intB.strOwnLangName;

    // The list keeps its horizontal bar hidden whatever its columns' widths.
    lvResults->installEventFilter(this);
    m_listHooked = true;

    pResults->setGeometry(8, pResults->y(), 500, pResults->height());
    lvResults->setGeometry(0, lvResults->y(), 500, lvResults->height());
    pNotes->setGeometry(516, pNotes->y(), 303, pNotes->height());
    setWidth(reNotes, m_config.iNotesEditWidth);
    scrNotes->setGeometry(reNotes->width() + 5, scrNotes->y(), 19, scrNotes->height());

    iColumnWidthA = m_config.iNumbOfLanguages == 1 ? 490 : 245;
    iColumnWidthB = m_config.iNumbOfLanguages == 1 ? 0 : 255;

    if (m_config.blnCompactLayout) {
        gbInterface->move(gbSearchIn->x(), gbInterface->y());
        if (m_config.blnKeepSearchInGroup) {
            setHeight(gbSearchIn, 43);
            setHeight(gbInterface, 43);
            setTop(gbInterface, gbSearchIn->y() + 48);
            setTop(chkSearchInNotes, 17);
            setTop(chkOnTop, 17);
        } else {
            gbSearchIn->hide();
            if (m_config.iNumbOfLanguages == 1) {
                setTop(chkOnTop, 17);
                setHeight(gbInterface, 70);
                setHeight(gbSearchOptions, 70);
                for (QWidget* w : {static_cast<QWidget*>(pOptions), static_cast<QWidget*>(pNotes),
                                   static_cast<QWidget*>(scrNotes), static_cast<QWidget*>(reNotes)})
                    setHeight(w, w->height() - 21);
                m_clientHeight -= 21;
            }
        }
        const int d = gbSearchOptions->width() + 8;
        for (QWidget* w : {static_cast<QWidget*>(pOptions), static_cast<QWidget*>(pSearch),
                           static_cast<QWidget*>(pResults), static_cast<QWidget*>(lvResults)})
            setWidth(w, w->width() - d);
        if (m_config.blnShowNotes)
            pNotes->move(pNotes->x() - d, pNotes->y());
        m_clientWidth -= d;
        if (m_config.iNumbOfLanguages == 1) {
            iColumnWidthA = 340;
            iColumnWidthB = 0;
        }
    }

    LoadIntLangA();
    setCountLabel(QString());
    iListMouseX = 1;

    if (m_config.blnShowIgnoreAccents) {
        chkIgnoreAccents->show();
        chkIgnoreAccents->setChecked(true);
    }
    if (m_config.blnShowNotes) {
        pNotes->show();
        if (m_config.blnSearchInNotes)
            chkSearchInNotes->show();
    } else {
        m_clientWidth -= m_config.iNotesPanelWidth + 12;
    }
    if (m_config.iNumbOfLanguages == 1) {
        for (QWidget* w : {static_cast<QWidget*>(chkSearchInLang1), static_cast<QWidget*>(chkSearchInLang2),
                           static_cast<QWidget*>(rbIntLang1), static_cast<QWidget*>(rbIntLang2),
                           static_cast<QWidget*>(rbDisplayOrder1), static_cast<QWidget*>(rbDisplayOrder2)})
            w->hide();
    }
    if (m_config.intA.strOwnLangName == m_config.strLangAName_IntB) {
        if (!m_config.blnCompactLayout)
            setTop(chkOnTop, rbIntLang1->y());
        rbIntLang1->hide();
        rbIntLang2->hide();
    }

    setFixedSize(m_clientWidth, m_clientHeight);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    placeAnchoredControls();
    placeAboutPanel(AboutPanel::kShortHeight);

    EditSearch->setMaxLength(m_config.iMaxSearchTextLength);
    FirstLetterSearch(true);
    progressSearch->setGeometry(pSearch->x(), progressSearch->y(), pSearch->width(),
                                progressSearch->height());
    if (m_config.blnSearchInNotes != m_config.blnKeepSearchInGroup)
        chkSearchInNotes->setChecked(true);
}

void TfMain::FormActivate() {
    if (blnFirstActivation) {
        LoadAboutPanel();
        timerAbout->start();
    }
    blnFirstActivation = false;
}

void TfMain::FormClick() {
    if (pAbout->isVisible())
        CloseAboutPanel();
}

void TfMain::FormDestroy() {
    if (m_listHooked) {
        lvResults->removeEventFilter(this);
        m_listHooked = false;
    }
}

void TfMain::ListViewWndProc() {
    if (lvResults->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        lvResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* bar = lvResults->horizontalScrollBar();
    if (bar->isVisible())
        bar->hide();
}

void TfMain::placeAnchoredControls() {
    // The rights line grows to the left so that the whole line shows; its right edge stays anchored.
    const int textWidth = QFontMetrics(lblCopyright->font()).horizontalAdvance(lblCopyright->text()) + 2;
    const int width = std::max(57, textWidth);
    const int right = m_clientWidth - kCopyrightRightGap;
    lblCopyright->setGeometry(right - width, m_clientHeight - kCopyrightBottomGap, width, 13);
    imgInfo->move(m_clientWidth - kInfoRightGap, m_clientHeight - kInfoBottomGap);
}

void TfMain::placeAboutPanel(int height) {
    // The caption counts in the window's height, as the window manager sees it; the panel sits that much
    // higher so that it looks centred under the caption.
    const int caption = captionHeight();
    const int outerHeight = m_clientHeight + caption;
    pAbout->setGeometry((m_clientWidth - AboutPanel::kWidth) / 2, (outerHeight - height) / 2 - caption,
                        AboutPanel::kWidth, height);
}

void TfMain::EnableControls(bool bAction) {
    for (QWidget* w :
         {static_cast<QWidget*>(pResults), static_cast<QWidget*>(pSearch), static_cast<QWidget*>(EditSearch),
          static_cast<QWidget*>(btnSearch1), static_cast<QWidget*>(pOptions), static_cast<QWidget*>(imgInfo)})
        w->setEnabled(bAction);
    if (m_config.blnShowNotes) {
        pNotes->setEnabled(bAction);
        scrNotes->setEnabled(bAction);
    }
    miAbout->setEnabled(bAction);
}

// ---------------------------------------------------------------------------------------------------
// The list

DisplayOrder TfMain::displayOrder() const {
    return rbDisplayOrder1->isChecked() ? DisplayOrder::AB : DisplayOrder::BA;
}

void TfMain::emptyList(bool keepWidth) {
    const int width = lvResults->width();
    m_model->clear();
    m_store.resetResultIDs();
    if (keepWidth)
        setWidth(lvResults, width);
}

void TfMain::addRows(std::vector<ResultRow> rows) {
    const size_t n = std::min(rows.size(), m_store.ResultIDs.size());
    for (size_t r = 0; r < n; ++r)
        m_store.ResultIDs[r] = rows[r].id;
    m_model->appendRows(std::move(rows));
}

void TfMain::addColumns() {
    m_model->setColumns(m_config.iNumbOfLanguages == 2 ? 2 : 1);
    // The new columns come with the list's pending layout and repaint: their widths need no repaint
    // of their own, which the tree view would run from a timer once the list is already painted.
    const QSignalBlocker quietHeader(lvResults->header());
    lvResults->setColumnWidth(0, iColumnWidthA);
    if (m_config.iNumbOfLanguages == 2)
        lvResults->setColumnWidth(1, iColumnWidthB);
}

void TfMain::setCountLabel(const QString& text) {
    lblResultsCount->setText(text);
    const int width = QFontMetrics(lblResultsCount->font()).horizontalAdvance(text) + 2;
    setWidth(lblResultsCount, std::clamp(width, kCountLabelMinWidth, pSearch->width()));
}

QString TfMain::pointedText() const {
    const int r = lvResults->itemIndex();
    if (r < 0 || r >= m_model->rows())
        return {};
    const ResultRow& row = m_model->row(r);
    // A single-language list has no second column: its term is taken wherever the pointer stood.
    const bool column2 = m_config.iNumbOfLanguages == 2 && iListMouseX > iColumnWidthA;
    return RemoveBracketed(column2 ? row.subItem : row.caption);
}

// ---------------------------------------------------------------------------------------------------
// Full search and listings

void TfMain::btnSearch1Click() {
    FullSearch();
}

void TfMain::FullSearch() {
    const QString searchText = TrimText(EditSearch->text());
    if (searchText.size() < m_config.iMinSearchLength) {
        platform::showMessage(this, strMsgMinLength);
        return;
    }
    EnableControls(false);
    m_waitCursor.set();
    platform::pumpMessages();

    emptyList(true);
    SetNotesText(QString(), QString());
    if (m_config.blnSearchInNotes) {
        reNotes->clear();
        setCountLabel(QString());
        platform::pumpMessages();
    }

    SearchOptions options;
    options.wholeWords = chkWholeWordsOnly->isChecked();
    options.caseSensitive = chkCaseSensitive->isChecked();
    options.ignoreAccents = chkIgnoreAccents->isChecked();
    options.inLangA = chkSearchInLang1->isChecked();
    options.inLangB = chkSearchInLang2->isChecked();
    options.inNotes = m_config.blnSearchInNotes && chkSearchInNotes->isChecked();

    const bool showProgress = m_config.blnNotesSearchProgress && chkSearchInNotes->isChecked();
    std::function<void()> progressStep;
    if (showProgress) {
        DisableThemesApp();
        progressSearch->setValue(0);
        progressSearch->show();
        progressStep = [this] {
            progressSearch->setValue(std::min(progressSearch->value() + 1, progressSearch->maximum()));
            platform::pumpMessages();
        };
    }

    FullSearchResult result = FullSearchRows(m_store, searchText, options, displayOrder(),
                                             m_config.iNumbOfLanguages, m_config.iMaxResults, progressStep);
    const int count = static_cast<int>(result.rows.size());
    addRows(std::move(result.rows));
    if (result.limitReached) {
        m_waitCursor.restore();
        platform::showMessage(this, strMsgTooMany);
    }
    addColumns();
    setCountLabel(QString::number(count) + QLatin1Char(' ') + (count == 1 ? strWordMatch : strWordMatches));
    if (count > 0)
        lvResults->selectRow(0);
    if (showProgress) {
        progressSearch->hide();
        EnableThemesApp();
    }
    if (count > 0) {
        blnAllDataShown = false;
    } else if (m_config.wholeListMode()) {
        ShowAllData();
        setCountLabel(strMsgNoMatchFor + QStringLiteral(" \"") + searchText + QLatin1Char('"'));
    }

    m_waitCursor.restore();
    platform::pumpMessages();
    EnableControls(true);
    SetEditBoxFocus();
}

int TfMain::GetFirstLetterIndexPos(const QString& strLetter, int iNumbOfFL) const {
    return ::GetFirstLetterIndexPos(m_store, displayOrder(), strLetter, iNumbOfFL);
}

void TfMain::FirstLetterSearch(bool blnAppStart) {
    if (m_config.wholeListMode()) {
        if (!blnAllDataShown)
            ShowAllData();
        return;
    }
    emptyList(false);
    SetNotesText(QString(), QString());

    const QString letterText = blnAppStart
                                   ? m_config.strStartLetter
                                   : firstLetterText(EditSearch->text(), chkIgnoreAccents->isChecked());
    if (letterText.isEmpty())
        return;
    const QString letter = LeftChars(letterText, 1);
    const DisplayOrder order = displayOrder();
    const int numbOfFL = order == DisplayOrder::AB ? m_store.iNumbOfFLA : m_store.iNumbOfFLB;
    if (GetFirstLetterIndexPos(letter, numbOfFL) == -1)
        return;

    std::vector<ResultRow> rows = FirstLetterRows(m_store, order, letter, m_config.iNumbOfLanguages);
    const bool any = !rows.empty();
    addRows(std::move(rows));
    addColumns();
    if (any) {
        lvResults->selectRow(0);
        setCountLabel(QString());
    }
}

void TfMain::ShowAllData() {
    EnableControls(false);
    m_waitCursor.set();
    platform::pumpMessages();

    emptyList(true);
    SetNotesText(QString(), QString());
    std::vector<ResultRow> rows = AllRows(m_store, displayOrder(), m_config.iNumbOfLanguages);
    const bool any = !rows.empty();
    addRows(std::move(rows));
    addColumns();
    if (any)
        lvResults->selectRow(0);

    m_waitCursor.restore();
    platform::pumpMessages();
    EnableControls(true);
    blnAllDataShown = true;
    setCountLabel(QString());
    SetEditBoxFocus();
}

void TfMain::timerFirstLetterSearchTimer() {
    if (TrimText(EditSearch->text()).isEmpty()) {
        if (!m_config.wholeListMode()) {
            FirstLetterSearch(true);
        } else if (m_model->rows() > 0) {
            if (!blnAllDataShown)
                ShowAllData();
            lvResults->selectRow(0);
            lvResults->scrollToTop();
        }
    }
    timerFirstLetterSearch->stop();
}

// ---------------------------------------------------------------------------------------------------
// Typing

void TfMain::EditSearchxChange() {
    setCountLabel(QString());
    const QString text = TrimText(EditSearch->text());
    if (text.isEmpty()) {
        platform::startUnlessRunning(*timerFirstLetterSearch);
    } else if (text.size() == 1) {
        if (!m_config.wholeListMode())
            FirstLetterSearch(false);
        else
            SearchListView(TrimText(LowerCaseAscii(EditSearch->text())));
    } else {
        platform::startUnlessRunning(*timerListViewSearch);
    }
}

void TfMain::timerListViewSearchTimer() {
    SearchListView(TrimText(LowerCaseAscii(EditSearch->text())));
    timerListViewSearch->stop();
}

void TfMain::SearchListView(const QString& FindText) {
    std::vector<QString> captions;
    captions.reserve(size_t(m_model->rows()));
    for (int r = 0; r < m_model->rows(); ++r)
        captions.push_back(m_model->row(r).caption);
    const int found = SearchCaptions(captions, FindText, chkIgnoreAccents->isChecked());
    // Passing over a row gives the focus back to the search box; a match in row 0 leaves it alone.
    if (found != 0 && !captions.empty())
        SetEditBoxFocus();
    if (found >= 0)
        lvResults->selectRow(found);
}

void TfMain::SetEditBoxFocus() {
    EditSearch->setFocus(Qt::OtherFocusReason);
    if (!EditSearch->text().isEmpty()) {
        EditSearch->deselect();
        EditSearch->setCursorPosition(static_cast<int>(EditSearch->text().size()));
    }
}

// ---------------------------------------------------------------------------------------------------
// Option boxes

void TfMain::chkWholeWordsOnlyClick() {
    setCountLabel(QString());
}
void TfMain::chkCaseSensitiveClick() {
    setCountLabel(QString());
}
void TfMain::chkIgnoreAccentsClick() {
    setCountLabel(QString());
}

void TfMain::chkSearchInLang1Click() {
    if (!chkSearchInLang1->isChecked() && !chkSearchInLang2->isChecked())
        chkSearchInLang2->setChecked(true);
    setCountLabel(QString());
}

void TfMain::chkSearchInLang2Click() {
    if (!chkSearchInLang1->isChecked() && !chkSearchInLang2->isChecked())
        chkSearchInLang1->setChecked(true);
    setCountLabel(QString());
}

// ---------------------------------------------------------------------------------------------------
// Interface language

void TfMain::LoadIntLangA() {
    loadInterface(Interface::A);
}
void TfMain::LoadIntLangB() {
    loadInterface(Interface::B);
}

void TfMain::loadInterface(Interface intLang) {
    const bool a = intLang == Interface::A;
    const InterfaceTable& T = a ? m_config.intA : m_config.intB;
    const QString nameA = a ? strIntNameA : m_config.strLangAName_IntB;
    const QString nameB = a ? m_config.strLangBName_IntA : strIntNameB;
    const QString hyphen = QStringLiteral("-");

    chkSearchInLang1->setText(nameA);
    chkSearchInLang2->setText(nameB);
    rbDisplayOrder1->setText(nameA + hyphen + nameB);
    rbDisplayOrder2->setText(nameB + hyphen + nameA);

    const SearchRowGeometry row = searchRowLayout(m_config, intLang, lvResults->width());
    EditSearch->setGeometry(row.editSearch);
    btnSearch1->setGeometry(row.btnSearch1);
    rbDisplayOrder1->setGeometry(row.rbDisplayOrder1);
    rbDisplayOrder2->setGeometry(row.rbDisplayOrder2);
    // Tab order follows the row from left to right.
    QWidget* left = a ? static_cast<QWidget*>(rbDisplayOrder1) : rbDisplayOrder2;
    QWidget* right = a ? static_cast<QWidget*>(rbDisplayOrder2) : rbDisplayOrder1;
    setTabOrder(btnSearch1, left);
    setTabOrder(left, right);

    rbIntLang1->setText(a ? m_config.intA.strOwnLangName : m_config.strLangAName_IntB);
    rbIntLang2->setText(a ? m_config.strLangBName_IntA : m_config.intB.strOwnLangName);
    btnSearch1->setText(T.strSearchButton);
    gbSearchIn->setTitle(T.strSearchInGroup + m_config.strCaptionPadding);
    gbSearchOptions->setTitle(T.strSearchOptionsGroup + m_config.strCaptionPadding);
    chkOnTop->setText(T.strOnTop);
    const QString& notesCaption = m_config.blnNotesAreDefinitions ? T.strNotesDefinitions : T.strNotesInfo;
    if (m_config.blnSearchInNotes)
        chkSearchInNotes->setText(notesCaption);
    pNotes->caption->setText(notesCaption);
    pNotes->caption->setAccessibleName(notesCaption);
    chkWholeWordsOnly->setText(T.strWholeWordsOnly);
    chkCaseSensitive->setText(T.strCaseSensitive);
    chkIgnoreAccents->setText(T.strIgnoreAccents);

    strMsgMinLength =
        T.strMinLengthPrefix + QString::number(m_config.iMinSearchLength) + T.strMinLengthSuffix;
    strWordMatches = T.strMatchesWord;
    strWordMatch = T.strMatchWord;
    strMsgTooMany = T.strTooManyPrefix + QString::number(m_config.iMaxResults) + T.strTooManySuffix;
    strMsgNoMatchFor = T.strNoMatchFor;

    const QString& title = a ? m_config.strProductTitle_IntA : m_config.strProductTitle_IntB;
    setWindowTitle(title);
    miResultsCopy->setText(T.strCopy);
    miNotesCopy->setText(T.strCopy);
    miSelectAll->setText(T.strSelectAll);
    gbInterface->setTitle(T.strInterfaceGroup + m_config.strCaptionPadding);
    miAbout->setText(T.strAbout);
    miClose->setText(T.strClose);
    lblAboutTitle->setText(title);
    lblAboutDesc->setText(a ? m_config.strDescription_IntA : m_config.strDescription_IntB);

    if (m_config.blnFreeware) {
        lblAboutDevBy->setText(T.strDevByFreeware);
        m_aboutMemoText.clear();
    } else {
        lblAboutDevBy->setText(T.strDevBy);
        m_aboutMemoText = T.strTermsOfUse1 + T.strTermsOfUse2 + QStringLiteral("\r\n\r\n");
    }
    m_aboutMemoText += T.strWarranty1 + T.strWarranty2;
    QString memo = m_aboutMemoText;
    memAboutExtraInfo->setPlainText(memo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    const QString& family = a ? m_config.strFamilyName_IntA : m_config.strFamilyName_IntB;
    lblAboutAppID->setText(family + m_config.strAboutSeparator + m_config.strAppID +
                           m_config.strAboutSeparator + QStringLiteral("Ver ") + m_config.strVersion +
                           m_config.strVersionSuffix);
    lblCopyright->setText(m_config.strRightsLine);
    placeAnchoredControls();

    // Screen readers name each control by what it shows.
    for (QWidget* w : {static_cast<QWidget*>(chkSearchInLang1), static_cast<QWidget*>(chkSearchInLang2),
                       static_cast<QWidget*>(rbDisplayOrder1), static_cast<QWidget*>(rbDisplayOrder2),
                       static_cast<QWidget*>(rbIntLang1), static_cast<QWidget*>(rbIntLang2),
                       static_cast<QWidget*>(btnSearch1), static_cast<QWidget*>(chkOnTop),
                       static_cast<QWidget*>(chkWholeWordsOnly), static_cast<QWidget*>(chkCaseSensitive),
                       static_cast<QWidget*>(chkIgnoreAccents), static_cast<QWidget*>(chkSearchInNotes)}) {
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            w->setAccessibleName(button->text());
    }
    gbSearchIn->setAccessibleName(T.strSearchInGroup);
    gbSearchOptions->setAccessibleName(T.strSearchOptionsGroup);
    gbInterface->setAccessibleName(T.strInterfaceGroup);
    EditSearch->setAccessibleName(T.strSearchButton);
    lvResults->setAccessibleName(title);
    imgInfo->setAccessibleName(T.strAbout);
    Image2->setAccessibleName(m_config.strMakerWebAddress);
    lblCopyright->setAccessibleName(m_config.strRightsLine);
    for (QLabel* label : {static_cast<QLabel*>(lblAboutTitle), static_cast<QLabel*>(lblAboutDesc),
                          static_cast<QLabel*>(lblAboutAppID), static_cast<QLabel*>(lblAboutDevBy)})
        label->setAccessibleName(label->text());
}

void TfMain::SetInterfaceLang() {
    const InterfaceTable& from = rbIntLang1->isChecked() ? m_config.intB : m_config.intA;
    const InterfaceTable& to = rbIntLang1->isChecked() ? m_config.intA : m_config.intB;
    if (rbIntLang1->isChecked())
        LoadIntLangA();
    else
        LoadIntLangB();
    const int top1 = chkSearchInLang1->y();
    setTop(chkSearchInLang1, chkSearchInLang2->y());
    setTop(chkSearchInLang2, top1);
    // The tab order follows the rows of the search-in group.
    if (chkSearchInLang1->y() < chkSearchInLang2->y())
        setTabOrder(chkSearchInLang1, chkSearchInLang2);
    else
        setTabOrder(chkSearchInLang2, chkSearchInLang1);

    // The plural goes before the singular: one language's singular begins its plural.
    QString count = lblResultsCount->text();
    count.replace(from.strNoMatchFor, to.strNoMatchFor, Qt::CaseInsensitive);
    count.replace(from.strMatchesWord, to.strMatchesWord, Qt::CaseInsensitive);
    count.replace(from.strMatchWord, to.strMatchWord, Qt::CaseInsensitive);
    setCountLabel(count);
    platform::setApplicationTitle(windowTitle());
}

void TfMain::rbIntLang1Click() {
    SetInterfaceLang();
}
void TfMain::rbIntLang2Click() {
    SetInterfaceLang();
}

// ---------------------------------------------------------------------------------------------------
// Result list: display order, copy, drag and drop

void TfMain::rbDisplayOrder1Click() {
    displayOrderClick();
}
void TfMain::rbDisplayOrder2Click() {
    displayOrderClick();
}

void TfMain::displayOrderClick() {
    blnAllDataShown = false;
    if (!lblResultsCount->text().isEmpty()) {
        FullSearch();
        return;
    }
    const QString t = TrimText(EditSearch->text());
    if (t.isEmpty()) {
        FirstLetterSearch(true);
        return;
    }
    if (m_model->rows() == 0)
        return;
    if (t.size() == 1) {
        FirstLetterSearch(false);
        return;
    }
    FirstLetterSearch(false);
    SearchListView(TrimText(LowerCaseAscii(EditSearch->text())));
}

void TfMain::lvResultsMouseMove(const QPoint& pos, Qt::MouseButtons buttons) {
    iListMouseX = pos.x();
    if (!m_dragPending)
        return;
    if (!(buttons & Qt::LeftButton)) {
        m_dragPending = false;
        return;
    }
    if ((pos - m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragPending = false;
    if (lvResults->itemIndex() >= 0)
        DropTextSource1->execute(lvResults, pointedText());
}

void TfMain::lvResultsMouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    m_dragPending = false;
    if (button == Qt::RightButton) {
        if (lvResults->itemIndex() >= 0)
            menuResults->popup(globalPos);
    } else if (button == Qt::LeftButton) {
        // The drag starts once the pointer has moved past the drag distance with the button held.
        if (lvResults->itemIndex() >= 0) {
            m_dragPending = true;
            m_dragStart = lvResults->viewport()->mapFromGlobal(globalPos);
        }
    }
}

void TfMain::miResultsCopyClick() {
    if (lvResults->itemIndex() < 0)
        return;
    platform::setClipboardText(pointedText());
}

void TfMain::DropTextTarget1Drop() {
    EditSearch->setText(platform::cutText(DropTextTarget1->text(), m_config.iMaxSearchTextLength));
    FullSearch();
}

// ---------------------------------------------------------------------------------------------------
// Notes

void TfMain::lvResultsSelectItem() {
    GetNotes();
}

void TfMain::GetNotes() {
    if (!m_config.blnShowNotes)
        return;
    const int r = lvResults->itemIndex();
    if (r < 0 || size_t(r) >= m_store.ResultIDs.size())
        return;
    const qint32 id = m_store.ResultIDs[size_t(r)];
    if (id < 0 || size_t(id) >= m_store.NotesList.size())
        return;
    const QString caption = r < m_model->rows() ? m_model->row(r).caption : QString();
    SetNotesText(m_store.DecryptThis(m_store.NotesList[size_t(id)]), caption);
    if (chkSearchInNotes->isChecked()) {
        MarkOptions options;
        options.wholeWord = chkWholeWordsOnly->isChecked();
        options.matchCase = chkCaseSensitive->isChecked();
        const int start = m_config.iNumbOfLanguages == 1 ? static_cast<int>(caption.size()) + 1 : 0;
        MarkAllWords(reNotes, TrimText(EditSearch->text()), kNoteMarkColour, options, start,
                     chkIgnoreAccents->isChecked());
    }
}

void TfMain::SetNotesText(const QString& strTmp, const QString& strItem) {
    if (!m_config.blnShowNotes)
        return;
    if (strTmp.size() > 100)
        setWidth(reNotes, m_config.iNotesEditWidth);
    if (strTmp.isEmpty()) {
        // An empty note empties the box: the previous row's note must not stand beside this row.
        reNotes->clear();
        scrNotes->hide();
        setWidth(reNotes, m_config.iNotesPanelWidth);
        return;
    }
    // A new note starts in the box's own format, whatever the previous one left behind.
    reNotes->setCurrentCharFormat(QTextCharFormat());
    if (m_config.iNumbOfLanguages == 1) {
        reNotes->setPlainText(strItem + QStringLiteral("\n\n") + strTmp);
        QTextCursor heading(reNotes->document());
        heading.setPosition(0);
        heading.setPosition(static_cast<int>(strItem.size()), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(kNoteMarkColour);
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
    if (lineHeight * displayedLineCount(*reNotes) > reNotes->height()) {
        scrNotes->show();
        setWidth(reNotes, m_config.iNotesEditWidth);
    } else {
        scrNotes->hide();
        setWidth(reNotes, m_config.iNotesPanelWidth);
    }
}

void TfMain::MarkAllWords(QTextEdit* RE, const QString& TheWord, const QColor& Color,
                          const MarkOptions& AOptions, int iStartFrom, bool blnIgnoreAccents) {
    markAllWords(*RE, TheWord, Color, AOptions, iStartFrom, blnIgnoreAccents, m_config.iMinSearchLength);
}

void TfMain::reNotesMouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::RightButton || reNotes->toPlainText().isEmpty())
        return;
    miNotesCopy->setEnabled(reNotes->textCursor().hasSelection());
    menuNotes->popup(globalPos);
}

void TfMain::reNotesEnter() {
    if (pAbout->isVisible())
        CloseAboutPanel();
}

void TfMain::miSelectAllClick() {
    reNotes->selectAll();
}

void TfMain::miNotesCopyClick() {
    platform::setClipboardText(QTextDocumentFragment(reNotes->textCursor()).toPlainText());
}

// ---------------------------------------------------------------------------------------------------
// About panel and window options

void TfMain::LoadAboutPanel() {
    EnableControls(false);
    pAbout->raise();
    pAbout->show();
}

void TfMain::CloseAboutPanel() {
    timerAbout->stop();
    pAbout->hide();
    EnableControls(true);
    unsetCursor();
    placeAboutPanel(AboutPanel::kTallHeight);
    EditSearch->setFocus(Qt::OtherFocusReason);
}

void TfMain::SHOpen(const QString& FileName, const QString& Parameters) {
    Q_UNUSED(Parameters);
    platform::shellOpen(FileName);
}

void TfMain::DisableThemesApp() {
    platform::setSearchProgressColours(progressSearch, true);
}
void TfMain::EnableThemesApp() {
    platform::setSearchProgressColours(progressSearch, false);
}

void TfMain::miAboutClick() {
    LoadAboutPanel();
}
void TfMain::miCloseClick() {
    close();
}

void TfMain::imgInfoClick() {
    if (pAbout->isVisible())
        CloseAboutPanel();
    else
        LoadAboutPanel();
}

void TfMain::timerAboutTimer() {
    CloseAboutPanel();
}
void TfMain::pAboutClick() {
    CloseAboutPanel();
}
void TfMain::pAboutMouseMove() {
    unsetCursor();
}
void TfMain::Image1Click() {
    CloseAboutPanel();
}
void TfMain::Image2Click() {
    SHOpen(m_config.strMakerWebAddress, QString());
}
void TfMain::Image2MouseMove() {
    setCursor(Qt::PointingHandCursor);
}
void TfMain::lblAboutTitleClick() {
    CloseAboutPanel();
}
void TfMain::lblAboutDescClick() {
    CloseAboutPanel();
}
void TfMain::lblAboutDevByClick() {
    CloseAboutPanel();
}
void TfMain::lblAboutAppIDClick() {
    CloseAboutPanel();
}

void TfMain::chkOnTopClick() {
    platform::setStayOnTop(this, chkOnTop->isChecked());
}

// ---------------------------------------------------------------------------------------------------
// Events

bool TfMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QWidget::event(event);
        FormActivate();
        return handled;
    }
    return QWidget::event(event);
}

bool TfMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvResults) {
        ListViewWndProc();
        return false;
    }
    if (watched == EditSearch && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier) {
            lvResults->setFocus(Qt::TabFocusReason);
            if (lvResults->itemIndex() < 0 && m_model->rows() > 0)
                lvResults->selectRow(0);
            return true;
        }
    }
    if (watched == reNotes && event->type() == QEvent::FocusIn)
        reNotesEnter();
    if (watched == reNotes->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        reNotesMouseDown(mouse->button(), mouse->globalPosition().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

void TfMain::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && btnSearch1->isEnabled()) {
        event->accept();
        btnSearch1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfMain::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TfMain::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        FormClick();
}

void TfMain::contextMenuEvent(QContextMenuEvent* event) {
    // Only a right click on the window's own background opens it; requests that controls pass up
    // to the window, and the keyboard's menu key, do not.
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos()) == nullptr)
        menuSystem->popup(event->globalPos());
}
