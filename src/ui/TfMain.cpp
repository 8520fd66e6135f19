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

// Whether the key types text into a text box: a printable character, without a modifier that makes
// it a command.
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 0x20 || text.front().unicode() == 0x7F)
        return false;
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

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
    forgetSearch();
    m_options->applyConfiguration(m_config);
    if (!platform::canStayOnTop())
        m_options->disableStayOnTop();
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
    // The interface starts in the desktop's language where it is the other interface's; nothing of
    // this choice is kept.
    if (desktopInterface() == Interface::B)
        m_options->chooseInterface(Interface::B);
}

Interface TfMain::desktopInterface() const {
    for (const QString& language : platform::desktopLanguages()) {
        if (language == m_config.intA.strToolkitLanguage)
            return Interface::A;
        if (language == m_config.intB.strToolkitLanguage)
            return Interface::B;
    }
    return Interface::A;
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

void TfMain::beginWork() {
    EnableControls(false);
    for (QShortcut* shortcut : m_shortcuts)
        shortcut->setEnabled(false);
}

void TfMain::endWork() {
    for (QShortcut* shortcut : m_shortcuts)
        shortcut->setEnabled(true);
    // Nothing under the About panel is enabled while it shows.
    if (!m_about->isVisible())
        EnableControls(true);
}

void TfMain::showSearch(SearchOutcome outcome) {
    WipeRows(outcome.rows);
    m_shownSearch = std::move(outcome);
    drawCountLabel();
}

void TfMain::forgetSearch() {
    m_shownSearch.reset();
    drawCountLabel();
}

void TfMain::drawCountLabel() {
    const InterfaceTable& T = m_interface == Interface::A ? m_config.intA : m_config.intB;
    m_status->setCountText(m_shownSearch ? CountLabelText(*m_shownSearch, T, m_config.wholeListMode())
                                         : QString());
}

void TfMain::FullSearch() {
    const SearchQuery query = m_search->query();
    SearchOptions options = m_options->searchOptions();
    const bool showProgress = m_config.blnNotesSearchProgress && options.inNotes;
    options.inNotes = m_config.blnSearchInNotes && options.inNotes;
    const SearchRequest request{.boxText = query.text,
                                .options = options,
                                .order = query.order,
                                .numbOfLanguages = m_config.iNumbOfLanguages,
                                .minLength = m_config.iMinSearchLength,
                                .maxResults = m_config.iMaxResults,
                                .stemmerLangA = m_config.strStemmerLangA,
                                .stemmerLangB = m_config.strStemmerLangB};
    if (SearchTooShort(request)) {
        platform::showMessage(this, strMsgMinLength);
        return;
    }
    beginWork();
    m_waitCursor.set();
    platform::pumpMessages();

    m_results->clear(true);
    m_listedRun.reset();
    m_notes->SetNotesText(QString(), QString());
    if (m_config.blnSearchInNotes) {
        m_notes->clearNote();
        forgetSearch();
        platform::pumpMessages();
    }

    std::function<void()> progressStep;
    if (showProgress) {
        m_status->startProgress();
        progressStep = [this] { m_status->stepProgress(); };
    }

    SearchOutcome outcome = SearchGlossary(m_store, request, progressStep);
    const int bestRow = outcome.bestRow;
    m_results->addRows(std::move(outcome.rows));
    if (outcome.limitReached) {
        m_waitCursor.restore();
        platform::showMessage(this, strMsgTooMany);
    }
    m_results->addColumns();
    const bool listed = outcome.count > 0;
    showSearch(outcome);
    if (bestRow >= 0)
        m_results->selectRow(bestRow);
    if (showProgress)
        m_status->stopProgress();
    if (listed) {
        m_results->setAllDataShown(false);
    } else if (m_config.wholeListMode()) {
        // The whole table again, under the no-match text.
        ShowAllData();
        showSearch(std::move(outcome));
    }

    m_waitCursor.restore();
    platform::pumpMessages();
    endWork();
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
    const QString letter = blnAppStart ? LeftChars(m_config.strStartLetter, 1) : runLetter(query.text);
    m_listedRun = letter;
    if (letter.isEmpty())
        return;
    const DisplayOrder order = query.order;
    const int numbOfFL = order == DisplayOrder::AB ? m_store.iNumbOfFLA : m_store.iNumbOfFLB;
    if (GetFirstLetterIndexPos(letter, numbOfFL) == -1)
        return;

    if (m_results->showRows(FirstLetterRows(m_store, order, letter, m_config.iNumbOfLanguages)))
        forgetSearch();
}

QString TfMain::runLetter(const QString& searchText) const {
    return LeftChars(firstLetterText(searchText, m_options->searchOptions().ignoreAccents), 1);
}

void TfMain::searchTextChanged() {
    forgetSearch();
    if (m_config.wholeListMode() || !m_listedRun)
        return;
    const QString text = m_search->query().text;
    if (text.size() >= 2 && runLetter(text) != *m_listedRun)
        FirstLetterSearch(false);
}

void TfMain::ShowAllData() {
    beginWork();
    m_listedRun.reset();
    m_waitCursor.set();
    platform::pumpMessages();

    m_results->clear(true);
    m_notes->SetNotesText(QString(), QString());
    m_results->showRows(AllRows(m_store, m_search->query().order, m_config.iNumbOfLanguages));

    m_waitCursor.restore();
    platform::pumpMessages();
    endWork();
    m_results->setAllDataShown(true);
    forgetSearch();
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

void TfMain::rowSearchDue() {
    // After a full search the selection is its best row, whatever the typing's pace was.
    if (!m_shownSearch)
        SearchListView(m_search->query().rowSearchText);
}

void TfMain::SearchListView(const QString& FindText) {
    // Passing over a row gives the focus back to the search box where it had left it; a match in row 0
    // leaves it alone. The caret and the selection stay where the user put them: the search runs
    // while the user edits the text.
    if (m_results->selectRowBeginningWith(FindText, m_options->searchOptions().ignoreAccents) &&
        !m_search->searchBoxHasFocus())
        m_search->focusSearchBox();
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
    if (m_shownSearch) {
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
    strMsgTooMany = T.strTooManyPrefix + QString::number(m_config.iMaxResults) + T.strTooManySuffix;
    m_columnNameA = texts.langAName;
    m_columnNameB = texts.langBName;
    nameColumns();
    m_interface = intLang;
    drawCountLabel();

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
    if (m_options->chosenInterface() == Interface::A)
        LoadIntLangA();
    else
        LoadIntLangB();
    m_options->swapLanguageRows();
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
        m_shortcuts.push_back(shortcut);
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
    // While the About panel shows, the panel or one of its controls holds the focus, and the keys they
    // do not take come here. Escape closes it as a click on it does. Enter, or a key that types text,
    // closes it too and goes to the search box, the typed text with it: nothing typed while the panel
    // shows at start-up is lost.
    if (m_about->isVisible()) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool types = typesText(*event);
        if (event->key() == Qt::Key_Escape || enter || types) {
            event->accept();
            CloseAboutPanel();
            if (types)
                m_search->typeIntoSearchBox(*event);
            return;
        }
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
