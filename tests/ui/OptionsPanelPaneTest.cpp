#include "PaneFixture.h"

#include "product/ProductConfig.h"
#include "support/Fixtures.h"
#include "ui/panes/OptionsPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

class OptionsPanelPane : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        panel = new OptionsPanel(host());
        config = fixtureConfig();
        config.blnShowNotes = true;
        config.blnSearchInNotes = true;
        panel->retranslate(interfaceTexts(config, Interface::A));
        panel->applyConfiguration(config);
        showHost();
    }

    OptionsPanel* panel = nullptr;
    ProductConfig config;
};

struct ClickCase {
    const char* name;
    const char* control;
    int optionChanges;
    int interfaceChoices;
    int onTopToggles;
    bool (*holds)(const OptionsPanel&); ///< the panel's values after the click
};

class OptionsPanelClick : public OptionsPanelPane, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(OptionsPanelClick, RaisesOnlyItsOwnSignal) {
    const ClickCase& c = GetParam();
    QSignalSpy option(panel, &OptionsPanel::optionChanged);
    QSignalSpy intf(panel, &OptionsPanel::interfaceChosen);
    QSignalSpy onTop(panel, &OptionsPanel::stayOnTopToggled);
    clickButton(child(c.control));
    EXPECT_EQ(option.count(), c.optionChanges);
    EXPECT_EQ(intf.count(), c.interfaceChoices);
    EXPECT_EQ(onTop.count(), c.onTopToggles);
    EXPECT_TRUE(c.holds(*panel));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionsPanelClick,
    ::testing::Values(ClickCase{"whole words", "chkWholeWordsOnly", 1, 0, 0,
                                [](const OptionsPanel& p) { return p.searchOptions().wholeWords; }},
                      ClickCase{"case", "chkCaseSensitive", 1, 0, 0,
                                [](const OptionsPanel& p) { return p.searchOptions().caseSensitive; }},
                      ClickCase{"accents ticked by the configuration, unticked", "chkIgnoreAccents", 1, 0, 0,
                                [](const OptionsPanel& p) { return !p.searchOptions().ignoreAccents; }},
                      ClickCase{"first language unticked", "chkSearchInLang1", 1, 0, 0,
                                [](const OptionsPanel& p) {
                                    return !p.searchOptions().inLangA && p.searchOptions().inLangB;
                                }},
                      ClickCase{"notes box, read only when a search starts", "chkSearchInNotes", 0, 0, 0,
                                [](const OptionsPanel& p) { return p.searchOptions().inNotes; }},
                      ClickCase{"the ticked interface again", "rbIntLang1", 0, 0, 0,
                                [](const OptionsPanel& p) { return p.chosenInterface() == Interface::A; }},
                      ClickCase{"the other interface", "rbIntLang2", 0, 1, 0,
                                [](const OptionsPanel& p) { return p.chosenInterface() == Interface::B; }},
                      ClickCase{"stay on top", "chkOnTop", 0, 0, 1,
                                [](const OptionsPanel&) { return true; }}),
    [](const auto& info) { return caseName(info); });

TEST_F(OptionsPanelPane, StayOnTopCarriesTheTick) {
    QSignalSpy onTop(panel, &OptionsPanel::stayOnTopToggled);
    clickButton(child("chkOnTop"));
    clickButton(child("chkOnTop"));
    ASSERT_EQ(onTop.count(), 2);
    EXPECT_TRUE(onTop.at(0).at(0).toBool());
    EXPECT_FALSE(onTop.at(1).at(0).toBool());
}

TEST_F(OptionsPanelPane, TheLastLanguageCannotBeUnticked) {
    clickButton(child("chkSearchInLang1"));
    QSignalSpy option(panel, &OptionsPanel::optionChanged);
    clickButton(child("chkSearchInLang2"));
    EXPECT_TRUE(panel->searchOptions().inLangA) << "unticking the other ticks this one";
    EXPECT_FALSE(panel->searchOptions().inLangB);
    EXPECT_GE(option.count(), 1);
}

TEST_F(OptionsPanelPane, TicksSetFromCodeRaiseTheSameSignals) {
    QSignalSpy option(panel, &OptionsPanel::optionChanged);
    QSignalSpy intf(panel, &OptionsPanel::interfaceChosen);
    child<QCheckBox>("chkCaseSensitive")->setChecked(true);
    child<QRadioButton>("rbIntLang2")->setChecked(true);
    EXPECT_EQ(option.count(), 1);
    EXPECT_EQ(intf.count(), 1);
}

TEST_F(OptionsPanelPane, WritesTheInterfaceTextsAndSpokenNames) {
    for (const Interface intLang : {Interface::B, Interface::A}) {
        const InterfaceTexts texts = interfaceTexts(config, intLang);
        const InterfaceTable& T = texts.table;
        panel->retranslate(texts);
        SCOPED_TRACE(intLang == Interface::A ? "interface A" : "interface B");
        EXPECT_EQ(child<QGroupBox>("gbSearchIn")->title(), T.strSearchInGroup + config.strCaptionPadding);
        EXPECT_EQ(child("gbSearchIn")->accessibleName(), T.strSearchInGroup) << "padding is not spoken";
        EXPECT_EQ(child<QCheckBox>("chkSearchInLang1")->text(), texts.langAName);
        EXPECT_EQ(child<QRadioButton>("rbIntLang2")->text(), texts.langBName);
        EXPECT_EQ(child<QCheckBox>("chkSearchInNotes")->text(), texts.notesCaption);
        EXPECT_EQ(panel->accessibleName(), T.strAccOptionsPane);
        EXPECT_TRUE(child("chkOnTop")->accessibleName().isEmpty()) << "spoken by its caption";
        EXPECT_EQ(child("chkOnTop")->accessibleDescription(), T.strAccOnTopDesc);
    }
}

// Where the window system cannot keep a window above the others (Wayland), the box is disabled and
// says why, in either interface, and no click changes the window.
TEST_F(OptionsPanelPane, StayOnTopUnavailableIsDisabledWithItsReason) {
    QSignalSpy onTop(panel, &OptionsPanel::stayOnTopToggled);
    panel->disableStayOnTop();
    auto* box = child<QCheckBox>("chkOnTop");
    for (const Interface intLang : {Interface::A, Interface::B, Interface::A}) {
        const InterfaceTexts texts = interfaceTexts(config, intLang);
        panel->retranslate(texts);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->text(), texts.table.strOnTop);
        EXPECT_EQ(box->accessibleDescription(), texts.table.strAccOnTopUnavailableDesc);
        EXPECT_EQ(box->toolTip(), texts.table.strAccOnTopUnavailableDesc);
    }
    clickButton(box);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(onTop.count(), 0);
    // Enabling the panel again around a search leaves the box disabled.
    panel->setEnabled(false);
    panel->setEnabled(true);
    EXPECT_FALSE(box->isEnabled());
}

} // namespace
