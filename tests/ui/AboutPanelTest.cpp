#include "WindowFixture.h"

#include "ui/panes/AboutPanel.h"
#include "ui/panes/ResultsView.h"
#include "ui/platform/Platform.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QWindow>
#include <QtTest/QTest>

/// Receives the addresses the window asks the desktop to open, instead of a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~UrlCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }
};

namespace {

class AboutTest : public WindowTest {
protected:
    void SetUp() override { open(fixtureConfig(), smallGlossary(), false); }
    int expectedTop(int height) const {
        const int caption = platform::captionHeight(w.get());
        return (w->height() + caption - height) / 2 - caption;
    }
    void expectWindowEnabled(bool enabled) {
        for (QWidget* c : {static_cast<QWidget*>(control<ResultsView>("lvResults")),
                           static_cast<QWidget*>(control<QLineEdit>("EditSearch")),
                           static_cast<QWidget*>(control<QPushButton>("btnSearch1")),
                           static_cast<QWidget*>(control<QCheckBox>("chkWholeWordsOnly")),
                           static_cast<QWidget*>(control("imgInfo"))})
            EXPECT_EQ(c->isEnabled(), enabled) << c->objectName().toStdString();
        EXPECT_EQ(control<QAction>("miAbout")->isEnabled(), enabled);
        EXPECT_TRUE(control<QAction>("miClose")->isEnabled());
    }
};

TEST_F(AboutTest, FirstActivationShowsTheShortPanelCentred) {
    EXPECT_TRUE(control("pAbout")->isVisible());
    EXPECT_EQ(control("pAbout")->geometry(), QRect((517 - 328) / 2, expectedTop(190), 328, 190));
    EXPECT_GT(control<QPlainTextEdit>("memAboutExtraInfo")->y(), control("pAbout")->height())
        << "the memo is outside the short panel";
    EXPECT_TRUE(control<QTimer>("timerAbout")->isActive());
    EXPECT_EQ(control<QTimer>("timerAbout")->interval(), 10000);
    expectWindowEnabled(false);
}

TEST_F(AboutTest, TheTimerClosesThePanelAndTheWindowWorksAgain) {
    control<QTimer>("timerAbout")->setInterval(30);
    ASSERT_TRUE(waitUntil([&] { return !control("pAbout")->isVisible(); }));
    EXPECT_FALSE(control<QTimer>("timerAbout")->isActive());
    expectWindowEnabled(true);
    EXPECT_TRUE(control<QLineEdit>("EditSearch")->hasFocus());
    EXPECT_EQ(control("pAbout")->geometry(), QRect((517 - 328) / 2, expectedTop(308), 328, 308));
}

TEST_F(AboutTest, ClosedByAClickTheTimerNoLongerRuns) {
    QTest::mouseClick(control<QLabel>("lblAboutTitle"), Qt::LeftButton);
    EXPECT_FALSE(control("pAbout")->isVisible());
    EXPECT_FALSE(control<QTimer>("timerAbout")->isActive());
    control<QAction>("miAbout")->trigger();
    EXPECT_TRUE(control("pAbout")->isVisible());
    EXPECT_EQ(control("pAbout")->height(), 308);
    EXPECT_FALSE(control<QTimer>("timerAbout")->isActive());
    expectWindowEnabled(false);
}

TEST_F(AboutTest, LaterActivationsDoNotShowThePanelAgain) {
    QTest::mouseClick(control("pAbout"), Qt::LeftButton, {}, QPoint(320, 4));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_FALSE(control("pAbout")->isVisible());
}

enum class Target {
    Title,
    Description,
    DevBy,
    AppID,
    Image1,
    Background,
    WindowBackground,
    Info,
    Memo,
    Image2
};

struct ClickCase {
    const char* name;
    Target target;
    bool closes;
};

class AboutClickTest : public AboutTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(AboutClickTest, NearlyEveryClickClosesThePanel) {
    const ClickCase& c = GetParam();
    UrlCatcher urls;
    QTest::mouseClick(control<QLabel>("lblAboutTitle"), Qt::LeftButton);
    QTest::mouseClick(control("imgInfo"), Qt::LeftButton);
    ASSERT_TRUE(control("pAbout")->isVisible());
    switch (c.target) {
    case Target::Title:
        QTest::mouseClick(control<QLabel>("lblAboutTitle"), Qt::LeftButton);
        break;
    case Target::Description:
        QTest::mouseClick(control<QLabel>("lblAboutDesc"), Qt::LeftButton);
        break;
    case Target::DevBy:
        QTest::mouseClick(control<QLabel>("lblAboutDevBy"), Qt::LeftButton);
        break;
    case Target::AppID:
        QTest::mouseClick(control<QLabel>("lblAboutAppID"), Qt::LeftButton);
        break;
    case Target::Image1:
        QTest::mouseClick(control("Image1"), Qt::LeftButton);
        break;
    case Target::Background:
        QTest::mouseClick(control("pAbout"), Qt::LeftButton, {}, QPoint(320, 190));
        break;
    case Target::WindowBackground:
        QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(3, 3));
        break;
    case Target::Info:
        QTest::mouseClick(control("imgInfo"), Qt::LeftButton);
        break;
    case Target::Memo:
        QTest::mouseClick(control<QPlainTextEdit>("memAboutExtraInfo")->viewport(), Qt::LeftButton);
        break;
    case Target::Image2:
        QTest::mouseClick(control("Image2"), Qt::LeftButton);
        break;
    }
    EXPECT_EQ(control("pAbout")->isVisible(), !c.closes);
    if (c.target == Target::Image2) {
        ASSERT_EQ(urls.opened.size(), 1);
        EXPECT_EQ(urls.opened[0], QUrl(m_config.strMakerWebAddress));
    } else {
        EXPECT_TRUE(urls.opened.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, AboutClickTest,
                         ::testing::Values(ClickCase{"title", Target::Title, true},
                                           ClickCase{"description", Target::Description, true},
                                           ClickCase{"developer_label", Target::DevBy, true},
                                           ClickCase{"application_id", Target::AppID, true},
                                           ClickCase{"picture", Target::Image1, true},
                                           ClickCase{"panel_background", Target::Background, true},
                                           ClickCase{"window_background", Target::WindowBackground, true},
                                           ClickCase{"information_picture", Target::Info, true},
                                           ClickCase{"memo_keeps_it_open", Target::Memo, false},
                                           ClickCase{"maker_logo_opens_the_web_page", Target::Image2, false}),
                         [](const auto& info) { return caseName(info); });

// The maker's link opens from the keyboard as from the mouse: it takes the focus with Tab, shows it,
// opens with Enter or Space, and a screen reader reads it as a link it can press.
TEST_F(AboutTest, TheMakersLinkTakesTheFocusShowsItAndOpensFromTheKeyboard) {
    UrlCatcher urls;
    QTest::mouseClick(control<QLabel>("lblAboutTitle"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_TRUE(control("pAbout")->isVisible());
    QWidget* link = control("Image2");
    QApplication::processEvents();
    const QImage unfocused = link->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link);
    QApplication::processEvents();
    EXPECT_NE(link->grab().toImage(), unfocused) << "the focus does not show on the link";

    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    ASSERT_EQ(urls.opened.size(), 2);
    EXPECT_EQ(urls.opened[1], QUrl(m_config.strMakerWebAddress));
    EXPECT_TRUE(control("pAbout")->isVisible()) << "the panel stays open";

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_EQ(face->text(QAccessible::Name), m_config.strMakerName);
    ASSERT_NE(face->actionInterface(), nullptr);
    ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(urls.opened.size(), 3);
    // The developer label is read with the maker's name, not followed by nothing.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(control("lblAboutDevBy"))
                    ->text(QAccessible::Name)
                    .endsWith(m_config.strMakerName));
}

TEST_F(AboutTest, InformationPictureOpensTheTallPanel) {
    QTest::mouseClick(control<QLabel>("lblAboutTitle"), Qt::LeftButton);
    QTest::mouseClick(control("imgInfo"), Qt::LeftButton);
    EXPECT_TRUE(control("pAbout")->isVisible());
    EXPECT_EQ(control("pAbout")->height(), 308);
    EXPECT_LT(control<QPlainTextEdit>("memAboutExtraInfo")->geometry().bottom(), control("pAbout")->height())
        << "the memo shows";
}

TEST_F(AboutTest, PointerBecomesAHandOverTheMakerLogoOnly) {
    QTest::mouseMove(control("Image2"), QPoint(5, 5));
    EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(control("pAbout"), QPoint(320, 180));
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(control("Image2"), QPoint(6, 6));
    QTest::mouseClick(control("Image1"), Qt::LeftButton);
    ASSERT_FALSE(control("pAbout")->isVisible());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AboutTest, StayOnTopSetsAndClearsTheWindowFlagInPlace) {
    QTest::mouseClick(control<QLabel>("lblAboutTitle"), Qt::LeftButton);
    const QRect before = w->geometry();
    // The window must not be hidden and shown again: that would take its focus away.
    struct HideCounter : QObject {
        int hides = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            hides += e->type() == QEvent::Hide;
            return false;
        }
    } counter;
    w->installEventFilter(&counter);
    clickButton(control<QCheckBox>("chkOnTop"));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_TRUE(w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry(), before);
    clickButton(control<QCheckBox>("chkOnTop"));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry(), before);
    EXPECT_EQ(counter.hides, 0);
    w->removeEventFilter(&counter);
}

TEST_F(AboutTest, SystemMenuOpensFromTheWindowBackgroundOrTheKeyboard) {
    QTest::mouseClick(control<QLabel>("lblAboutTitle"), Qt::LeftButton);
    auto rightClick = [&](QWidget* target, QPoint pos) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
    };
    rightClick(control<QCheckBox>("chkWholeWordsOnly"), QPoint(5, 5));
    EXPECT_FALSE(control<QMenu>("menuSystem")->isVisible()) << "a control's own right click stays its own";
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w.get(), &key);
    EXPECT_TRUE(control<QMenu>("menuSystem")->isVisible()) << "the keyboard's request reaches the window";
    control<QMenu>("menuSystem")->close();
    rightClick(w.get(), QPoint(2, 2));
    EXPECT_TRUE(control<QMenu>("menuSystem")->isVisible());
    control<QMenu>("menuSystem")->close();
}

TEST_F(AboutTest, CloseEntryClosesTheWindowEvenWhileThePanelIsShown) {
    control<QAction>("miClose")->trigger();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(AboutTest, NotesSearchProgressShowsItsColoursOnlyWhileSearching) {
    ProductConfig c = fixtureConfig();
    c.blnShowNotes = true;
    c.blnSearchInNotes = true;
    c.blnKeepSearchInGroup = false;
    c.blnNotesSearchProgress = true;
    open(c);
    ASSERT_TRUE(control<QCheckBox>("chkSearchInNotes")->isChecked());
    QColor seenBar;
    QColor seenBackground;
    bool seenVisible = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (control<QProgressBar>("progressSearch")->isVisible()) {
            seenVisible = true;
            seenBar = control<QProgressBar>("progressSearch")->palette().color(QPalette::Highlight);
            seenBackground = control<QProgressBar>("progressSearch")->palette().color(QPalette::Base);
        }
    });
    probe.start(0);
    type("col");
    clickSearch();
    probe.stop();
    EXPECT_TRUE(seenVisible);
    EXPECT_EQ(seenBar, QColor(210, 105, 30));
    EXPECT_EQ(seenBackground, QColor(211, 211, 211));
    EXPECT_FALSE(control<QProgressBar>("progressSearch")->isVisible());
    EXPECT_NE(control<QProgressBar>("progressSearch")->palette().color(QPalette::Highlight),
              QColor(210, 105, 30));
}

} // namespace

#include "AboutPanelTest.moc"
