#include "PaneFixture.h"

#include "product/ProductConfig.h"
#include "support/Fixtures.h"
#include "ui/panes/AboutPanel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>

namespace {

class AboutPanelPane : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        config = fixtureConfig();
        panel = new AboutPanel(config.strMakerWebAddress, host());
        panel->retranslate(interfaceTexts(config, Interface::A));
        panel->place(QSize(827, 411), 20, AboutPanel::kTallHeight);
        showHost();
        panel->open(false);
    }

    ProductConfig config;
    AboutPanel* panel = nullptr;
};

struct CloseCase {
    const char* name;
    const char* control; ///< nullptr: the panel's own background
};

class AboutPanelClose : public AboutPanelPane, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutPanelClose, AClickAsksToCloseThePanel) {
    const CloseCase& c = GetParam();
    QSignalSpy close(panel, &AboutPanel::closeRequested);
    QWidget* target = c.control ? child(c.control) : panel;
    QTest::mouseClick(target, Qt::LeftButton, {}, c.control ? QPoint(4, 4) : QPoint(panel->width() - 4, 4));
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(panel->isVisible()) << "closing is the window's to do";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AboutPanelClose,
    ::testing::Values(CloseCase{"background", nullptr}, CloseCase{"title", "lblAboutTitle"},
                      CloseCase{"description", "lblAboutDesc"}, CloseCase{"id line", "lblAboutAppID"},
                      CloseCase{"developer label", "lblAboutDevBy"}, CloseCase{"product picture", "Image1"}),
    [](const auto& info) { return caseName(info); });

TEST_F(AboutPanelPane, OnlyATimedOpeningAsksToCloseByItself) {
    child<QTimer>("timerAbout")->setInterval(30);
    QSignalSpy close(panel, &AboutPanel::closeRequested);
    QTest::qWait(100);
    EXPECT_EQ(close.count(), 0) << "opened untimed";

    panel->dismiss();
    panel->open(true);
    EXPECT_TRUE(close.wait(1000));
    EXPECT_EQ(close.count(), 1);

    panel->dismiss();
    panel->open(true);
    panel->dismiss();
    QTest::qWait(100);
    EXPECT_EQ(close.count(), 1) << "dismissing stops the timer";
}

TEST_F(AboutPanelPane, ThePointerOverTheLogoOrTheBackgroundIsReported) {
    QSignalSpy link(panel, &AboutPanel::linkHovered);
    QSignalSpy background(panel, &AboutPanel::backgroundHovered);
    QTest::mouseMove(child("Image2"), QPoint(10, 10));
    EXPECT_TRUE(waitUntil([&] { return link.count() > 0; }));
    QTest::mouseMove(panel, QPoint(panel->width() - 4, 4));
    EXPECT_TRUE(waitUntil([&] { return background.count() > 0; }));
}

struct TermsCase {
    const char* name;
    bool freeware;
    bool termsShown;
};

class AboutPanelTerms : public AboutPanelPane, public ::testing::WithParamInterface<TermsCase> {};

TEST_P(AboutPanelTerms, WritesTheInterfaceTextsAndSpokenNames) {
    const TermsCase& c = GetParam();
    config.blnFreeware = c.freeware;
    for (const Interface intLang : {Interface::B, Interface::A}) {
        const InterfaceTexts texts = interfaceTexts(config, intLang);
        const InterfaceTable& T = texts.table;
        panel->retranslate(texts);
        EXPECT_EQ(child<QLabel>("lblAboutTitle")->text(), texts.productTitle);
        EXPECT_EQ(child<QLabel>("lblAboutAppID")->text(), texts.aboutIdLine);
        EXPECT_EQ(child<QLabel>("lblAboutDevBy")->text(), c.freeware ? T.strDevByFreeware : T.strDevBy);
        EXPECT_EQ(panel->memoText().startsWith(T.strTermsOfUse1), c.termsShown);
        EXPECT_TRUE(panel->memoText().endsWith(T.strWarranty2));
        EXPECT_EQ(panel->accessibleName(), T.strAccAboutPanel);
        // The logo is a link named by the maker, and the developer label is read with that name.
        EXPECT_EQ(child("Image2")->accessibleName(), config.strMakerName);
        EXPECT_EQ(child("Image2")->accessibleDescription(), T.strAccMakerPicture);
        EXPECT_EQ(child("Image2")->toolTip(), config.strMakerWebAddress);
        EXPECT_EQ(child("lblAboutDevBy")->accessibleName(),
                  child<QLabel>("lblAboutDevBy")->text() + u' ' + config.strMakerName);
        EXPECT_TRUE(child("lblAboutDesc")->accessibleName().isEmpty()) << "spoken by its text";
        EXPECT_EQ(child("scrAbout")->accessibleName(), T.strAccLegalScroll);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AboutPanelTerms,
                         ::testing::Values(TermsCase{"free software states no terms", true, false},
                                           TermsCase{"otherwise the terms come first", false, true}),
                         [](const auto& info) { return caseName(info); });

} // namespace
