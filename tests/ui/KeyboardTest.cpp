// What a keyboard user meets around the About panel, the list and the searches: nothing typed at
// start-up is lost and the focus stays on what shows, Enter on a row keeps it, a key queued behind a
// search starts nothing inside it, and the interface starts in the desktop's language.

#include "WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

class KeyboardTest : public WindowTest {
protected:
    /// Each character pressed where the focus is at that moment, as a user types.
    static void typeWhereTheFocusIs(const QString& text) {
        for (const QChar ch : text) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << "no control holds the focus";
            QTest::keyClick(target, ch.toLatin1());
        }
    }
    static void pressWhereTheFocusIs(Qt::Key key) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no control holds the focus";
        QTest::keyClick(target, key);
    }
    QLineEdit* box() const { return control<QLineEdit>("EditSearch"); }
};

struct PanelTypingCase {
    const char* name;
    bool startUp;       ///< the panel of the first activation, else the one F1 opens
    const char* focus;  ///< the control of the panel Tab goes to before typing; nullptr: none
    QString typed;      ///< typed while the panel shows
    bool thenEnter;     ///< Enter after the text, in the search box
    QString countLabel; ///< after it all
};

class PanelTypingTest : public KeyboardTest, public ::testing::WithParamInterface<PanelTypingCase> {};

TEST_P(PanelTypingTest, AKeyThatTypesClosesTheAboutPanelAndGoesToTheSearchBox) {
    const PanelTypingCase& c = GetParam();
    ModalCloser messages;
    open(fixtureConfig(), smallGlossary(), /*closeAbout=*/!c.startUp);
    if (!c.startUp)
        pressWhereTheFocusIs(Qt::Key_F1);
    ASSERT_TRUE(control("pAbout")->isVisible());
    while (c.focus && QApplication::focusWidget() != control(c.focus)) {
        QWidget* before = QApplication::focusWidget();
        pressWhereTheFocusIs(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), before) << "Tab does not reach " << c.focus;
    }
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_FALSE(focus->visibleRegion().isEmpty())
        << focus->objectName().toStdString() << " holds the focus where it cannot be seen";

    if (c.typed.isEmpty())
        pressWhereTheFocusIs(Qt::Key_Return);
    else
        typeWhereTheFocusIs(c.typed);
    EXPECT_FALSE(control("pAbout")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), box());
    EXPECT_EQ(box()->text(), c.typed) << "nothing typed is lost";
    EXPECT_TRUE(box()->isEnabled());
    if (c.thenEnter)
        pressWhereTheFocusIs(Qt::Key_Return);
    EXPECT_EQ(countLabel(), c.countLabel);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u" | "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelTypingTest,
                         ::testing::Values(PanelTypingCase{"start_up_panel_typing_then_enter", true, nullptr,
                                                           u"bilan"_s, true, u"1 correspondance"_s},
                                           PanelTypingCase{"start_up_panel_enter_alone_only_closes", true,
                                                           nullptr, QString(), false, QString()},
                                           PanelTypingCase{"start_up_panel_typing_on_the_link", true,
                                                           "Image2", u"bon"_s, false, QString()},
                                           PanelTypingCase{"panel_of_f1_typing", false, nullptr, u"bon"_s,
                                                           false, QString()},
                                           PanelTypingCase{"panel_of_f1_typing_in_the_legal_text", false,
                                                           "memAboutExtraInfo", u"bon"_s, false, QString()}),
                         [](const auto& info) { return caseName(info); });

TEST_F(KeyboardTest, TheAboutPanelShowsTheFocusItHolds) {
    open(fixtureConfig(), smallGlossary(), /*closeAbout=*/false);
    QWidget* panel = control("pAbout");
    ASSERT_EQ(QApplication::focusWidget(), panel);
    QApplication::processEvents();
    // The panel's left edge, far from its controls' own rings.
    const auto edge = [panel] { return panel->grab().toImage().copy(0, 0, 4, panel->height()); };
    const QImage focused = edge();
    pressWhereTheFocusIs(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), panel);
    QApplication::processEvents();
    EXPECT_NE(edge(), focused) << "the panel looks the same with and without the focus";
}

TEST_F(KeyboardTest, TheLegalTextIsOutOfReachWhileItIsBelowThePanelsEdge) {
    open(fixtureConfig(), smallGlossary(), /*closeAbout=*/false);
    ASSERT_TRUE(control("pAbout")->isVisible());
    // Tab goes round the controls the panel shows; none of them is below its edge.
    for (int i = 0; i < 6; ++i) {
        pressWhereTheFocusIs(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_NE(focus, control("memAboutExtraInfo"));
        EXPECT_FALSE(focus->visibleRegion().isEmpty()) << focus->objectName().toStdString();
    }
}

TEST_F(KeyboardTest, EnterOnARowKeepsTheRowAndTheFocusAndElsewhereSearches) {
    ModalCloser messages;
    open();
    shortTimers();
    type(u"bon"_s);
    ASSERT_TRUE(waitUntil([&] { return !control<QTimer>("timerListViewSearch")->isActive(); }));
    ASSERT_EQ(selectedCaption(), u"bon de commande"_s);
    box()->setFocus();
    pressWhereTheFocusIs(Qt::Key_Down);
    pressWhereTheFocusIs(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), control("lvResults"));
    const QString row = selectedCaption();
    ASSERT_NE(row, u"bon de commande"_s);

    pressWhereTheFocusIs(Qt::Key_Return);
    pressWhereTheFocusIs(Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), control("lvResults"));
    EXPECT_EQ(selectedCaption(), row);
    EXPECT_EQ(countLabel(), QString()) << "no search ran";

    // The search button stays the default button for the rest of the window.
    control("chkCaseSensitive")->setFocus();
    pressWhereTheFocusIs(Qt::Key_Return);
    EXPECT_EQ(countLabel(), u"1 correspondance"_s);
    EXPECT_EQ(QApplication::focusWidget(), box());
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(KeyboardTest, AShortcutQueuedBehindASearchEnablesNothingUnderTheAboutPanel) {
    open();
    type(u"bilan"_s);
    // F1 comes while the search pumps its messages, its controls disabled.
    std::optional<bool> buttonEnabledWhenPressed;
    QTimer::singleShot(0, w.get(), [&] {
        buttonEnabledWhenPressed = control("btnSearch1")->isEnabled();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, Qt::Key_F1);
        QTest::keyClick(target, Qt::Key_F, Qt::ControlModifier);
    });
    QTest::keyClick(box(), Qt::Key_Return);
    ASSERT_EQ(buttonEnabledWhenPressed, std::optional<bool>(false))
        << "the keys did not come during the search";
    EXPECT_EQ(countLabel(), u"1 correspondance"_s);
    EXPECT_FALSE(control("pAbout")->isVisible() && box()->isEnabled())
        << "the About panel shows over enabled controls";
    EXPECT_FALSE(control("pAbout")->isVisible());
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), box());

    // After the search the window's shortcuts work again, and the panel disables what it covers.
    pressWhereTheFocusIs(Qt::Key_F1);
    EXPECT_TRUE(control("pAbout")->isVisible());
    EXPECT_FALSE(box()->isEnabled());
}

// The desktop's language as its environment says it, set for one window and put back afterwards.
struct DesktopLanguageCase {
    const char* name;
    const char* language; ///< LANGUAGE
    const char* lcAll;    ///< LC_ALL
    const char* lang;     ///< LANG
    bool italian;
};

class DesktopLanguageTest : public KeyboardTest, public ::testing::WithParamInterface<DesktopLanguageCase> {
protected:
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* variable : kVariables)
            m_saved.emplace_back(variable, qEnvironmentVariableIsSet(variable)
                                               ? std::optional<QByteArray>(qgetenv(variable))
                                               : std::nullopt);
    }
    void TearDown() override {
        for (const auto& [variable, value] : m_saved) {
            if (value)
                qputenv(variable, *value);
            else
                qunsetenv(variable);
        }
        KeyboardTest::TearDown();
    }
    static void set(const char* variable, const char* value) {
        if (*value)
            qputenv(variable, value);
        else
            qunsetenv(variable);
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> m_saved;
};

TEST_P(DesktopLanguageTest, TheInterfaceStartsInTheDesktopsLanguage) {
    const DesktopLanguageCase& c = GetParam();
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", "");
    set("LANG", c.lang);
    open();
    const ProductConfig& config = m_config;
    EXPECT_EQ(control<QRadioButton>("rbIntLang2")->isChecked(), c.italian);
    EXPECT_EQ(w->windowTitle(), c.italian ? config.strProductTitle_IntB : config.strProductTitle_IntA);
    EXPECT_EQ(control<QPushButton>("btnSearch1")->text(),
              c.italian ? config.intB.strSearchButton : config.intA.strSearchButton);
    // The interface's own language comes first among the languages to search in.
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang2")->y() < control<QCheckBox>("chkSearchInLang1")->y(),
              c.italian);
    type(u"bilan"_s);
    clickSearch();
    EXPECT_EQ(countLabel(), u"1 "_s + (c.italian ? config.intB.strMatchWord : config.intA.strMatchWord));

    // Nothing is kept: a French desktop starts the next window in French.
    set("LANGUAGE", "");
    set("LC_ALL", "");
    set("LANG", "fr_FR.UTF-8");
    open();
    EXPECT_TRUE(control<QRadioButton>("rbIntLang1")->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DesktopLanguageTest,
    ::testing::Values(DesktopLanguageCase{"italian_lang", "", "", "it_IT.UTF-8", true},
                      DesktopLanguageCase{"italian_first_in_language", "it:en", "", "en_GB.UTF-8", true},
                      DesktopLanguageCase{"italian_after_another_language", "de:it", "", "de_DE.UTF-8", true},
                      DesktopLanguageCase{"french_before_italian", "fr:it", "", "it_IT.UTF-8", false},
                      DesktopLanguageCase{"lc_all_before_lang", "", "it_CH.UTF-8", "fr_CH.UTF-8", true},
                      DesktopLanguageCase{"neither_language", "", "", "de_DE.UTF-8", false},
                      DesktopLanguageCase{"c_locale", "", "", "C.UTF-8", false}),
    [](const auto& info) { return caseName(info); });

} // namespace
