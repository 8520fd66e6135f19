// The window as designed: every control with its designed position, size and initial state, and the
// wiring of each event to its handler. Start-up adjusts the layout to the configuration (FormCreate).

#include "ui/AboutPanel.h"
#include "ui/NotesPanel.h"
#include "ui/ResultsModel.h"
#include "ui/ResultsView.h"
#include "ui/TfMain.h"
#include "ui/platform/ClickableWidgets.h"
#include "ui/platform/SearchLineEdit.h"
#include "ui/platform/Skin.h"
#include "ui/platform/SkinControls.h"
#include "ui/platform/TextDragDrop.h"

#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

namespace {

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QTimer* makeTimer(QObject* owner, const char* name, int interval) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    return timer;
}

SkinCheckBox* makeCheckBox(QWidget* parent, const char* name, int top) {
    auto* box = named(new SkinCheckBox(parent), name);
    box->setGeometry(1, top, 148, 25);
    return box;
}

SkinRadioButton* makeRadio(QWidget* parent, const char* name, const QRect& geometry) {
    auto* button = named(new SkinRadioButton(parent), name);
    button->setGeometry(geometry);
    return button;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, int left) {
    auto* group = named(new QGroupBox(parent), name);
    group->setGeometry(left, 10, 152, 91);
    return group;
}

} // namespace

void TfMain::createControls() {
    setObjectName(QStringLiteral("fMain"));
    setWindowIcon(QIcon(QStringLiteral(":/images/glossary.svg")));
    setFont(skin::windowFont());
    setFixedSize(m_clientWidth, m_clientHeight);
    // A fixed-size window: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Creation order is the tab order: results, search row, options, progress, About, notes.
    pResults = named(new QWidget(this), "pResults");
    pResults->setGeometry(8, 8, 500, 198);
    m_model = new ResultsModel(this);
    lvResults = named(new ResultsView(pResults), "lvResults");
    lvResults->setModel(m_model);
    lvResults->setGeometry(0, 0, 500, 198);
    scrResults = lvResults->verticalScrollBar();
    scrResults->setObjectName(QStringLiteral("scrResults"));

    pSearch = named(new QFrame(this), "pSearch");
    pSearch->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pSearch->setGeometry(8, 212, 500, 35);
    EditSearch = named(new SearchLineEdit(pSearch), "EditSearch");
    EditSearch->setGeometry(3, 6, 121, 19);
    EditSearch->setFont(skin::searchBoxFont());
    {
        QPalette p = EditSearch->palette();
        p.setColor(QPalette::Text, Qt::black);
        EditSearch->setPalette(p);
    }
    EditSearch->setTextMargins(1, 0, 1, 0);
    btnSearch1 = named(new QPushButton(pSearch), "btnSearch1");
    btnSearch1->setGeometry(130, 2, 57, 19);
    btnSearch1->setDefault(true);
    rbDisplayOrder1 = makeRadio(pSearch, "rbDisplayOrder1", QRect(208, 5, 113, 25));
    rbDisplayOrder1->setChecked(true);
    rbDisplayOrder2 = makeRadio(pSearch, "rbDisplayOrder2", QRect(347, 5, 113, 25));

    lblResultsCount = named(new QLabel(this), "lblResultsCount");
    lblResultsCount->setGeometry(8, 249, 74, 13);
    progressSearch = named(new QProgressBar(this), "progressSearch");
    progressSearch->setGeometry(120, 248, 272, 17);
    progressSearch->setRange(0, 100);
    progressSearch->setTextVisible(false);
    progressSearch->hide();

    pOptions = named(new QFrame(this), "pOptions");
    pOptions->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pOptions->setGeometry(8, 266, 500, 112);
    gbSearchOptions = makeGroup(pOptions, "gbSearchOptions", 13);
    chkWholeWordsOnly = makeCheckBox(gbSearchOptions, "chkWholeWordsOnly", 20);
    chkCaseSensitive = makeCheckBox(gbSearchOptions, "chkCaseSensitive", 41);
    chkIgnoreAccents = makeCheckBox(gbSearchOptions, "chkIgnoreAccents", 62);
    chkIgnoreAccents->hide();
    gbSearchIn = makeGroup(pOptions, "gbSearchIn", 175);
    chkSearchInLang1 = makeCheckBox(gbSearchIn, "chkSearchInLang1", 20);
    chkSearchInLang1->setChecked(true);
    chkSearchInLang2 = makeCheckBox(gbSearchIn, "chkSearchInLang2", 41);
    chkSearchInLang2->setChecked(true);
    chkSearchInNotes = makeCheckBox(gbSearchIn, "chkSearchInNotes", 62);
    chkSearchInNotes->hide();
    gbInterface = makeGroup(pOptions, "gbInterface", 336);
    rbIntLang1 = makeRadio(gbInterface, "rbIntLang1", QRect(1, 20, 148, 25));
    rbIntLang1->setChecked(true);
    rbIntLang2 = makeRadio(gbInterface, "rbIntLang2", QRect(1, 41, 148, 25));
    chkOnTop = makeCheckBox(gbInterface, "chkOnTop", 62);

    pAbout = new AboutPanel(this);
    pAbout->setGeometry(472, 440, AboutPanel::kWidth, 313);
    lblAboutTitle = pAbout->lblAboutTitle;
    lblAboutDesc = pAbout->lblAboutDesc;
    lblAboutAppID = pAbout->lblAboutAppID;
    lblAboutDevBy = pAbout->lblAboutDevBy;
    Image1 = pAbout->Image1;
    Image2 = pAbout->Image2;
    memAboutExtraInfo = pAbout->memAboutExtraInfo;

    pNotes = new NotesPanel(this);
    pNotes->setGeometry(512, 8, 312, 370);
    reNotes = pNotes->reNotes;
    reNotes->setFont(skin::windowFont());
    scrNotes = pNotes->scrNotes;

    lblCopyright = named(new QLabel(this), "lblCopyright");
    lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCopyright->setGeometry(742, 390, 57, 13);
    imgInfo = named(new SvgImage(QStringLiteral(":/images/info.svg"), this), "imgInfo");
    imgInfo->setGeometry(804, 389, 15, 15);
    imgInfo->setCursor(Qt::PointingHandCursor);

    menuResults = named(new QMenu(this), "menuResults");
    miResultsCopy = menuResults->addAction(QString());
    miResultsCopy->setObjectName(QStringLiteral("miResultsCopy"));
    menuNotes = named(new QMenu(this), "menuNotes");
    miSelectAll = menuNotes->addAction(QString());
    miSelectAll->setObjectName(QStringLiteral("miSelectAll"));
    miNotesCopy = menuNotes->addAction(QString());
    miNotesCopy->setObjectName(QStringLiteral("miNotesCopy"));
    menuSystem = named(new QMenu(this), "menuSystem");
    miAbout = menuSystem->addAction(QString());
    miAbout->setObjectName(QStringLiteral("miAbout"));
    miClose = menuSystem->addAction(QString());
    miClose->setObjectName(QStringLiteral("miClose"));

    DropTextTarget1 = new TextDropTarget(EditSearch, this);
    DropTextTarget1->setObjectName(QStringLiteral("DropTextTarget1"));
    DropTextSource1 = new TextDragSource(this);
    DropTextSource1->setObjectName(QStringLiteral("DropTextSource1"));

    timerAbout = makeTimer(this, "timerAbout", 10000);
    timerFirstLetterSearch = makeTimer(this, "timerFirstLetterSearch", 500);
    timerListViewSearch = makeTimer(this, "timerListViewSearch", 400);
}

void TfMain::connectHandlers() {
    connect(EditSearch, &QLineEdit::textChanged, this, &TfMain::EditSearchxChange);
    connect(btnSearch1, &QPushButton::clicked, this, &TfMain::btnSearch1Click);
    connect(rbDisplayOrder1, &SkinRadioButton::Click, this, &TfMain::rbDisplayOrder1Click);
    connect(rbDisplayOrder2, &SkinRadioButton::Click, this, &TfMain::rbDisplayOrder2Click);
    connect(chkWholeWordsOnly, &SkinCheckBox::Click, this, &TfMain::chkWholeWordsOnlyClick);
    connect(chkCaseSensitive, &SkinCheckBox::Click, this, &TfMain::chkCaseSensitiveClick);
    connect(chkIgnoreAccents, &SkinCheckBox::Click, this, &TfMain::chkIgnoreAccentsClick);
    connect(chkSearchInLang1, &SkinCheckBox::Click, this, &TfMain::chkSearchInLang1Click);
    connect(chkSearchInLang2, &SkinCheckBox::Click, this, &TfMain::chkSearchInLang2Click);
    connect(rbIntLang1, &SkinRadioButton::Click, this, &TfMain::rbIntLang1Click);
    connect(rbIntLang2, &SkinRadioButton::Click, this, &TfMain::rbIntLang2Click);
    connect(chkOnTop, &SkinCheckBox::Click, this, &TfMain::chkOnTopClick);
    connect(lvResults, &ResultsView::mouseMoved, this, &TfMain::lvResultsMouseMove);
    connect(lvResults, &ResultsView::mouseDown, this, &TfMain::lvResultsMouseDown);
    connect(lvResults, &ResultsView::copyRequested, this, &TfMain::miResultsCopyClick);
    connect(lvResults->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfMain::lvResultsSelectItem);
    connect(miResultsCopy, &QAction::triggered, this, &TfMain::miResultsCopyClick);
    connect(miSelectAll, &QAction::triggered, this, &TfMain::miSelectAllClick);
    connect(miNotesCopy, &QAction::triggered, this, &TfMain::miNotesCopyClick);
    connect(miAbout, &QAction::triggered, this, &TfMain::miAboutClick);
    connect(miClose, &QAction::triggered, this, &TfMain::miCloseClick);
    connect(DropTextTarget1, &TextDropTarget::dropped, this, &TfMain::DropTextTarget1Drop);
    connect(imgInfo, &SvgImage::clicked, this, &TfMain::imgInfoClick);
    connect(pAbout, &ClickPanel::clicked, this, &TfMain::pAboutClick);
    connect(pAbout, &ClickPanel::mouseMoved, this, &TfMain::pAboutMouseMove);
    connect(Image1, &SvgImage::clicked, this, &TfMain::Image1Click);
    connect(Image2, &SvgImage::clicked, this, &TfMain::Image2Click);
    connect(Image2, &SvgImage::mouseMoved, this, &TfMain::Image2MouseMove);
    connect(lblAboutTitle, &ClickLabel::clicked, this, &TfMain::lblAboutTitleClick);
    connect(lblAboutDesc, &ClickLabel::clicked, this, &TfMain::lblAboutDescClick);
    connect(lblAboutDevBy, &ClickLabel::clicked, this, &TfMain::lblAboutDevByClick);
    connect(lblAboutAppID, &ClickLabel::clicked, this, &TfMain::lblAboutAppIDClick);
    connect(timerAbout, &QTimer::timeout, this, &TfMain::timerAboutTimer);
    connect(timerFirstLetterSearch, &QTimer::timeout, this, &TfMain::timerFirstLetterSearchTimer);
    connect(timerListViewSearch, &QTimer::timeout, this, &TfMain::timerListViewSearchTimer);
    EditSearch->installEventFilter(this);
    reNotes->installEventFilter(this);
    reNotes->viewport()->installEventFilter(this);
}
