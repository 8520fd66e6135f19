// The window as designed: its panes and own controls in creation order (which is the tab order), and
// the wiring of each pane's signals to the flows that cross panes. Start-up then adjusts the layout to
// the configuration (FormCreate).

#include "ui/TfMain.h"
#include "ui/panes/AboutPanel.h"
#include "ui/panes/NotesPanel.h"
#include "ui/panes/OptionsPanel.h"
#include "ui/panes/ResultsPane.h"
#include "ui/panes/SearchRow.h"
#include "ui/panes/StatusLine.h"
#include "ui/style/Skin.h"
#include "ui/style/SvgIcon.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ClickableWidgets.h"
#include "ui/widgets/ControlFactory.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

using controls::named;

void TfMain::createControls() {
    accessibility::installRoles();
    setObjectName(QStringLiteral("fMain"));
    accessibility::setRole(*this, accessibility::Role::Window);
    setWindowIcon(svgIcon(QStringLiteral(":/images/glossary.svg")));
    setFont(skin::windowFont());
    setFixedSize(m_clientWidth, m_clientHeight);
    // A fixed-size window: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Creation order is the tab order: results, search row, options, progress, About, notes.
    m_results = new ResultsPane(m_config.iNumbOfLanguages, this);
    m_search = new SearchRow(m_config.iMaxSearchTextLength, this);
    m_status = new StatusLine(this);
    m_options = new OptionsPanel(this);
    m_about = new AboutPanel(m_config.strMakerWebAddress, this);
    m_notes = new NotesPanel(m_config, this);

    lblCopyright = named(new QLabel(this), "lblCopyright");
    lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCopyright->setGeometry(742, 390, 57, 13);
    imgInfo = named(new SvgImage(QStringLiteral(":/images/info.svg"), this), "imgInfo");
    imgInfo->setGeometry(804, 389, 15, 15);
    imgInfo->setCursor(Qt::PointingHandCursor);
    imgInfo->setRole(accessibility::Role::Button);

    menuSystem = named(new QMenu(this), "menuSystem");
    miAbout = menuSystem->addAction(QString());
    miAbout->setObjectName(QStringLiteral("miAbout"));
    miClose = menuSystem->addAction(QString());
    miClose->setObjectName(QStringLiteral("miClose"));
    createShortcuts();
}

void TfMain::connectHandlers() {
    connect(m_search, &SearchRow::searchRequested, this, &TfMain::FullSearch);
    // Every change of the search text or of an option empties the count label at once.
    connect(m_search, &SearchRow::searchTextChanged, this, &TfMain::searchTextChanged);
    connect(m_search, &SearchRow::firstLetterTyped, this, &TfMain::firstLetterTyped);
    connect(m_search, &SearchRow::emptyBoxSettled, this, &TfMain::timerFirstLetterSearchTimer);
    connect(m_search, &SearchRow::rowSearchDue, this, &TfMain::rowSearchDue);
    connect(m_search, &SearchRow::displayOrderChanged, this, &TfMain::displayOrderClick);
    connect(m_search, &SearchRow::downPressed, m_results, &ResultsPane::enterFromSearchBox);
    connect(m_options, &OptionsPanel::optionChanged, this, &TfMain::forgetSearch);
    connect(m_options, &OptionsPanel::interfaceChosen, this, &TfMain::SetInterfaceLang);
    connect(m_options, &OptionsPanel::stayOnTopToggled, this, &TfMain::chkOnTopClick);
    connect(m_options, &OptionsPanel::announcement, m_status, &StatusLine::announce);
    connect(m_results, &ResultsPane::announcement, m_status, &StatusLine::announce);
    connect(m_results, &ResultsPane::rowSelected, this, &TfMain::GetNotes);
    connect(m_notes, &NotesPanel::entered, this, &TfMain::FormClick);
    connect(m_about, &AboutPanel::closeRequested, this, &TfMain::CloseAboutPanel);
    connect(m_about, &AboutPanel::linkHovered, this, [this] { setCursor(Qt::PointingHandCursor); });
    connect(m_about, &AboutPanel::backgroundHovered, this, [this] { unsetCursor(); });
    connect(imgInfo, &SvgImage::clicked, this, &TfMain::imgInfoClick);
    connect(miAbout, &QAction::triggered, this, &TfMain::miAboutClick);
    connect(miClose, &QAction::triggered, this, &TfMain::miCloseClick);
}
