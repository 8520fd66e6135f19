#include "ui/TfMain.h"

#include "text/TextOps.h"
#include "ui/panes/AboutPanel.h"
#include "ui/panes/NotesPanel.h"
#include "ui/panes/OptionsPanel.h"
#include "ui/panes/ResultsPane.h"
#include "ui/panes/SearchRow.h"
#include "ui/panes/SearchRowLayout.h"
#include "ui/panes/StatusLine.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ClickableWidgets.h"
#include "ui/widgets/ControlFactory.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <algorithm>
#include <optional>

namespace {

// Designed client area and the distances of the bottom-right controls to its edges.
constexpr int kDesignedWidth = 827;
constexpr int kDesignedHeight = 411;
constexpr int kCopyrightRightGap = kDesignedWidth - (742 + 57);
constexpr int kCopyrightBottomGap = kDesignedHeight - 390;
constexpr int kInfoRightGap = kDesignedWidth - 804;
constexpr int kInfoBottomGap = kDesignedHeight - 389;

} // namespace

TfMain::TfMain(const ProductConfig& config, const ContentModule& content, QWidget* parent)
    : QWidget(parent), m_config(config) {
    createControls();
    m_store.LoadGlossary(m_config.contentKey(), content);
    m_results->setEntryCount(m_store.iNumbOfEntries);
    connectHandlers();
    FormCreate();
}

TfMain::~TfMain() {
    FormDestroy();
}

void TfMain::FormCreate() {
    blnFirstActivation = true;
    m_results->hookList();
    const bool oneLanguage = m_config.iNumbOfLanguages == 1;
    m_results->setColumnWidths(oneLanguage ? 490 : 245, oneLanguage ? 0 : 255);
    if (m_config.blnCompactLayout)
        applyCompactLayout();
    m_status->alignUnder(m_search->geometry());

    LoadIntLangA();
    setCountLabel(QString());
    m_options->applyConfiguration(m_config);
    if (m_config.blnShowNotes)
        m_notes->show();
    else
        m_clientWidth -= m_config.iNotesPanelWidth + 12;
    if (oneLanguage)
        m_search->hideDisplayOrder();

    platform::setFixedWindowSize(this, QSize(m_clientWidth, m_clientHeight));
    platform::placeOnScreen(this);
    placeAnchoredControls();
    placeAboutPanel(AboutPanel::kShortHeight);

    FirstLetterSearch(true);
}

void TfMain::applyCompactLayout() {
    // The interface group moves under the search-in group; the panes give up one group's width.
    const OptionsPanel::Saving saving = m_options->applyCompactLayout(m_config);
    m_notes->shrinkHeight(saving.height);
    m_clientHeight -= saving.height;
    m_search->narrow(saving.width);
    m_results->narrow(saving.width);
    if (m_config.blnShowNotes)
        m_notes->move(m_notes->x() - saving.width, m_notes->y());
    m_clientWidth -= saving.width;
    if (m_config.iNumbOfLanguages == 1)
        m_results->setColumnWidths(340, 0);
}

void TfMain::FormActivate() {
    if (blnFirstActivation) {
        EnableControls(false);
        m_about->open(true);
    }
    blnFirstActivation = false;
}

void TfMain::FormClick() {
    if (m_about->isVisible())
        CloseAboutPanel();
}

void TfMain::FormDestroy() {
    m_results->unhookList();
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
    m_about->place(QSize(m_clientWidth, m_clientHeight), platform::captionHeight(this), height);
}

void TfMain::EnableControls(bool bAction) {
    m_results->setEnabled(bAction);
    m_search->setControlsEnabled(bAction);
    m_options->setEnabled(bAction);
    imgInfo->setEnabled(bAction);
    if (m_config.blnShowNotes)
        m_notes->setControlsEnabled(bAction);
    miAbout->setEnabled(bAction);
}

void TfMain::setCountLabel(const QString& text) {
    m_status->setCountText(text);
}

void TfMain::FullSearch() {
    const SearchQuery query = m_search->query();
    const QString& searchText = query.text;
    if (searchText.size() < m_config.iMinSearchLength) {
        platform::showMessage(this, strMsgMinLength);
        return;
    }
    EnableControls(false);
    m_waitCursor.set();
    platform::pumpMessages();

    m_results->clear(true);
    m_notes->SetNotesText(QString(), QString());
    if (m_config.blnSearchInNotes) {
        m_notes->clearNote();
        setCountLabel(QString());
        platform::pumpMessages();
    }

    SearchOptions options = m_options->searchOptions();
    const bool showProgress = m_config.blnNotesSearchProgress && options.inNotes;
    options.inNotes = m_config.blnSearchInNotes && options.inNotes;
    std::function<void()> progressStep;
    if (showProgress) {
        m_status->startProgress();
        progressStep = [this] { m_status->stepProgress(); };
    }

    FullSearchResult result = FullSearchRows(m_store, searchText, options, query.order,
                                             m_config.iNumbOfLanguages, m_config.iMaxResults, progressStep);
    const int count = static_cast<int>(result.rows.size());
    m_results->addRows(std::move(result.rows));
    if (result.limitReached) {
        m_waitCursor.restore();
        platform::showMessage(this, strMsgTooMany);
    }
    m_results->addColumns();
    setCountLabel(QString::number(count) + QLatin1Char(' ') + (count == 1 ? strWordMatch : strWordMatches));
    if (count > 0)
        m_results->selectRow(0);
    if (showProgress)
        m_status->stopProgress();
    if (count > 0) {
        m_results->setAllDataShown(false);
    } else if (m_config.wholeListMode()) {
        ShowAllData();
        setCountLabel(strMsgNoMatchFor + QStringLiteral(" \"") + searchText + QLatin1Char('"'));
    }

    m_waitCursor.restore();
    platform::pumpMessages();
    EnableControls(true);
    m_search->SetEditBoxFocus();
    // Said after the focus is back in the box, so that the box's own announcement does not cover it.
    m_status->announceCount();
}

int TfMain::GetFirstLetterIndexPos(const QString& strLetter, int iNumbOfFL) const {
    return ::GetFirstLetterIndexPos(m_store, m_search->query().order, strLetter, iNumbOfFL);
}

void TfMain::FirstLetterSearch(bool blnAppStart) {
    if (m_config.wholeListMode()) {
        if (!m_results->allDataShown())
            ShowAllData();
        return;
    }
    m_results->clear(false);
    m_notes->SetNotesText(QString(), QString());

    const SearchQuery query = m_search->query();
    const QString letterText = blnAppStart
                                   ? m_config.strStartLetter
                                   : firstLetterText(query.text, m_options->searchOptions().ignoreAccents);
    if (letterText.isEmpty())
        return;
    const QString letter = LeftChars(letterText, 1);
    const DisplayOrder order = query.order;
    const int numbOfFL = order == DisplayOrder::AB ? m_store.iNumbOfFLA : m_store.iNumbOfFLB;
    if (GetFirstLetterIndexPos(letter, numbOfFL) == -1)
        return;

    if (m_results->showRows(FirstLetterRows(m_store, order, letter, m_config.iNumbOfLanguages)))
        setCountLabel(QString());
}

void TfMain::ShowAllData() {
    EnableControls(false);
    m_waitCursor.set();
    platform::pumpMessages();

    m_results->clear(true);
    m_notes->SetNotesText(QString(), QString());
    m_results->showRows(AllRows(m_store, m_search->query().order, m_config.iNumbOfLanguages));

    m_waitCursor.restore();
    platform::pumpMessages();
    EnableControls(true);
    m_results->setAllDataShown(true);
    setCountLabel(QString());
    m_search->SetEditBoxFocus();
}

void TfMain::firstLetterTyped() {
    if (!m_config.wholeListMode())
        FirstLetterSearch(false);
    else
        SearchListView(m_search->query().rowSearchText);
}

void TfMain::timerFirstLetterSearchTimer() {
    if (!m_config.wholeListMode()) {
        FirstLetterSearch(true);
    } else if (m_results->rowCount() > 0) {
        if (!m_results->allDataShown())
            ShowAllData();
        m_results->selectRow(0);
        m_results->scrollToTop();
    }
}

void TfMain::SearchListView(const QString& FindText) {
    // Passing over a row gives the focus back to the search box; a match in row 0 leaves it alone.
    if (m_results->selectRowBeginningWith(FindText, m_options->searchOptions().ignoreAccents))
        m_search->SetEditBoxFocus();
}

void TfMain::nameColumns() {
    const bool ab = m_search->query().order == DisplayOrder::AB;
    if (m_config.iNumbOfLanguages == 1)
        m_results->setColumnNames(m_columnNameA, QString());
    else
        m_results->setColumnNames(ab ? m_columnNameA : m_columnNameB, ab ? m_columnNameB : m_columnNameA);
}

void TfMain::displayOrderClick() {
    nameColumns();
    m_results->setAllDataShown(false);
    if (!m_status->countText().isEmpty()) {
        FullSearch();
        return;
    }
    const SearchQuery query = m_search->query();
    if (query.text.isEmpty()) {
        FirstLetterSearch(true);
        return;
    }
    if (m_results->rowCount() == 0)
        return;
    FirstLetterSearch(false);
    if (query.text.size() > 1)
        SearchListView(query.rowSearchText);
}

void TfMain::GetNotes() {
    if (!m_config.blnShowNotes)
        return;
    const std::optional<QString> note = m_store.note(m_results->selectedId());
    if (!note)
        return;
    m_notes->showNote(*note, m_results->selectedCaption(), m_options->searchOptions(),
                      m_search->query().text);
}

void TfMain::LoadIntLangA() {
    loadInterface(Interface::A);
}
void TfMain::LoadIntLangB() {
    loadInterface(Interface::B);
}

void TfMain::loadInterface(Interface intLang) {
    const InterfaceTexts texts = interfaceTexts(m_config, intLang);
    const InterfaceTable& T = texts.table;

    m_search->retranslate(texts);
    m_search->layOut(searchRowLayout(m_config, intLang, m_results->listWidth()));
    m_options->retranslate(texts);
    m_results->retranslate(texts);
    m_status->retranslate(texts);
    m_notes->retranslate(texts);
    m_about->retranslate(texts);

    strMsgMinLength =
        T.strMinLengthPrefix + QString::number(m_config.iMinSearchLength) + T.strMinLengthSuffix;
    strWordMatches = T.strMatchesWord;
    strWordMatch = T.strMatchWord;
    strMsgTooMany = T.strTooManyPrefix + QString::number(m_config.iMaxResults) + T.strTooManySuffix;
    strMsgNoMatchFor = T.strNoMatchFor;
    m_columnNameA = texts.langAName;
    m_columnNameB = texts.langBName;
    nameColumns();

    platform::useToolkitLanguage(T.strToolkitLanguage);
    setWindowTitle(texts.productTitle);
    miAbout->setText(T.strAbout);
    miClose->setText(T.strClose);
    lblCopyright->setText(m_config.strRightsLine);
    placeAnchoredControls();
    // The rights line is spoken by its text.
    controls::setSpokenText(lblCopyright, QString());
    controls::setSpokenText(imgInfo, T.strAccAboutPanel, T.strAccInfoPictureDesc);
    controls::setSpokenText(menuSystem, T.strAccSystemMenu);
}

void TfMain::SetInterfaceLang() {
    const bool toA = m_options->chosenInterface() == Interface::A;
    const InterfaceTable& from = toA ? m_config.intB : m_config.intA;
    const InterfaceTable& to = toA ? m_config.intA : m_config.intB;
    if (toA)
        LoadIntLangA();
    else
        LoadIntLangB();
    m_options->swapLanguageRows();

    // The plural goes before the singular: one language's singular begins its plural.
    QString count = m_status->countText();
    count.replace(from.strNoMatchFor, to.strNoMatchFor, Qt::CaseInsensitive);
    count.replace(from.strMatchesWord, to.strMatchesWord, Qt::CaseInsensitive);
    count.replace(from.strMatchWord, to.strMatchWord, Qt::CaseInsensitive);
    setCountLabel(count);
    platform::setApplicationTitle(windowTitle());
}

void TfMain::LoadAboutPanel() {
    EnableControls(false);
    m_about->open(false);
}

void TfMain::CloseAboutPanel() {
    m_about->dismiss();
    EnableControls(true);
    unsetCursor();
    placeAboutPanel(AboutPanel::kTallHeight);
    m_search->focusSearchBox();
}

void TfMain::imgInfoClick() {
    if (m_about->isVisible())
        CloseAboutPanel();
    else
        LoadAboutPanel();
}

void TfMain::miAboutClick() {
    LoadAboutPanel();
}
void TfMain::miCloseClick() {
    close();
}

void TfMain::chkOnTopClick(bool onTop) {
    platform::setStayOnTop(this, onTop);
}

void TfMain::createShortcuts() {
    const auto bind = [this](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    bind(QKeySequence::Find, [this] { focusSearchKey(false); });
    bind(QKeySequence(Qt::Key_F6), [this] { focusSearchKey(true); });
    bind(QKeySequence::HelpContents, &TfMain::helpKey);
    bind(QKeySequence(Qt::ALT | Qt::Key_Space), &TfMain::openSystemMenuFromKeyboard);
}

void TfMain::focusSearchKey(bool toggle) {
    if (m_about->isVisible())
        CloseAboutPanel();
    if (toggle && m_search->searchBoxHasFocus() && m_results->rowCount() > 0)
        m_results->enterFromSearchBox();
    else
        m_search->focusSearchBoxSelected();
}

void TfMain::helpKey() {
    if (!m_about->isVisible())
        LoadAboutPanel();
}

void TfMain::openSystemMenuFromKeyboard() {
    menuSystem->popup(mapToGlobal(QPoint(0, 0)));
    // Opened from the keyboard, the menu starts on its first entry that can be chosen.
    menuSystem->setActiveAction(miAbout->isEnabled() ? miAbout : miClose);
}

bool TfMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QWidget::event(event);
        FormActivate();
        return handled;
    }
    return QWidget::event(event);
}

void TfMain::keyPressEvent(QKeyEvent* event) {
    // Escape closes the About panel as a click on it does; while it shows, no control holds the focus.
    if (event->key() == Qt::Key_Escape && m_about->isVisible()) {
        event->accept();
        CloseAboutPanel();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_search->canSearch()) {
        event->accept();
        FullSearch();
        return;
    }
    // Shift+F10 and the Menu key ask the focused control for its menu; one that has none passes the
    // request up to the window, which opens its system menu (contextMenuEvent).
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        event->accept();
        QWidget* target = focusWidget() ? focusWidget() : this;
        const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QCoreApplication::sendEvent(target, &request);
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
    // With the mouse, only a right click on the window's own background opens it; mouse requests
    // that controls pass up to the window do not. From the keyboard, a control without a menu of its
    // own leaves the request to the window.
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        openSystemMenuFromKeyboard();
    else if (childAt(event->pos()) == nullptr)
        menuSystem->popup(event->globalPos());
}
