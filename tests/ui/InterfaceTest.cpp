#include "WindowFixture.h"

#include "ui/panes/AboutPanel.h"
#include "ui/panes/ResultsView.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

namespace {

using InterfaceTest = WindowTest;

TEST_F(InterfaceTest, InterfaceBWritesEveryTextAndSwapsTheLanguageRows) {
    open();
    const ProductConfig& c = m_config;
    const QString pad(61, QLatin1Char(' '));
    clickButton(control<QRadioButton>("rbIntLang2"));
    EXPECT_EQ(w->windowTitle(), c.strProductTitle_IntB);
    EXPECT_EQ(QCoreApplication::applicationName(), c.strProductTitle_IntB);
    EXPECT_EQ(control<QPushButton>("btnSearch1")->text(), "Cercare");
    EXPECT_EQ(control<QGroupBox>("gbSearchIn")->title(), "Cercare in" + pad);
    EXPECT_EQ(control<QGroupBox>("gbSearchOptions")->title(), "Opzioni di ricerca" + pad);
    EXPECT_EQ(control<QGroupBox>("gbInterface")->title(), "Interfaccia" + pad);
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang1")->text(), "Francese");
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang2")->text(), "Italiano");
    EXPECT_EQ(control<QRadioButton>("rbDisplayOrder1")->text(), "Francese-Italiano");
    EXPECT_EQ(control<QRadioButton>("rbDisplayOrder2")->text(), "Italiano-Francese");
    EXPECT_EQ(control<QRadioButton>("rbIntLang1")->text(), "Francese");
    EXPECT_EQ(control<QRadioButton>("rbIntLang2")->text(), "Italiano");
    EXPECT_EQ(control<QCheckBox>("chkOnTop")->text(), "Sempre visibile");
    EXPECT_EQ(control<QCheckBox>("chkWholeWordsOnly")->text(), "Solo parole intere");
    EXPECT_EQ(control<QCheckBox>("chkCaseSensitive")->text(), "Rispettare le mai./min.");
    EXPECT_EQ(control<QCheckBox>("chkIgnoreAccents")->text(), "Ignorare gli accenti");
    EXPECT_EQ(control<QAction>("miResultsCopy")->text(), "Copiare");
    EXPECT_EQ(control<QAction>("miNotesCopy")->text(), "Copiare");
    EXPECT_EQ(control<QAction>("miSelectAll")->text(), "Selezionare tutto");
    EXPECT_EQ(control<QAction>("miAbout")->text(), "A proposito di...");
    EXPECT_EQ(control<QAction>("miClose")->text(), "Chiudere");
    EXPECT_EQ(control<QLabel>("lblAboutDevBy")->text(), "Software gratuito da:");
    EXPECT_EQ(control<QLabel>("lblAboutTitle")->text(), c.strProductTitle_IntB);
    EXPECT_EQ(control<QLabel>("lblAboutDesc")->text(), c.strDescription_IntB);
    EXPECT_EQ(control<QLabel>("lblAboutAppID")->text(), c.strFamilyName_IntB + ", Vartu005, Ver 2.0.07a");
    EXPECT_EQ(control<QLabel>("lblCopyright")->text(), c.strRightsLine);
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang2")->y(), 20) << "the interface's own language comes first";
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang1")->y(), 41);
    EXPECT_LT(control<QRadioButton>("rbDisplayOrder2")->x(), control<QRadioButton>("rbDisplayOrder1")->x());

    clickButton(control<QRadioButton>("rbIntLang1"));
    EXPECT_EQ(w->windowTitle(), c.strProductTitle_IntA);
    EXPECT_EQ(QCoreApplication::applicationName(), c.strProductTitle_IntA);
    EXPECT_EQ(control<QPushButton>("btnSearch1")->text(), "Rechercher");
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang1")->text(), "Français");
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang1")->y(), 20);
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang2")->y(), 41);
    EXPECT_EQ(control<QLineEdit>("EditSearch")->width(), 209);
    EXPECT_EQ(control<QRadioButton>("rbDisplayOrder1")->text(), "Français-Italien");
    EXPECT_EQ(control<QLabel>("lblAboutAppID")->text(), c.strFamilyName_IntA + ", Vartu005, Ver 2.0.07a");
    EXPECT_EQ(control<QLabel>("lblAboutDevBy")->text(), "Logiciel gratuit par :");
    EXPECT_EQ(control<QAction>("miAbout")->text(), "À propos de…");
}

TEST_F(InterfaceTest, ClickingTheTickedInterfaceButtonChangesNothing) {
    open();
    const int top1 = control<QCheckBox>("chkSearchInLang1")->y();
    clickButton(control<QRadioButton>("rbIntLang1"));
    EXPECT_EQ(control<QCheckBox>("chkSearchInLang1")->y(), top1) << "no reload, so no exchange of the rows";
}

struct RewordCase {
    const char* name;
    const char* search;
    bool wholeList;
    const char* labelA;
    const char* labelB;
};

class CountRewordTest : public WindowTest, public ::testing::WithParamInterface<RewordCase> {};

TEST_P(CountRewordTest, SwitchKeepsTheNumberAndChangesTheWords) {
    const RewordCase& c = GetParam();
    open(configWith(c.wholeList ? [](ProductConfig& p) { p.strStartLetter = p.strWildcard; }
                                : [](ProductConfig&) {}));
    type(QString::fromUtf8(c.search));
    clickSearch();
    const QStringList rows = captions();
    ASSERT_EQ(countLabel(), QString::fromUtf8(c.labelA));
    clickButton(control<QRadioButton>("rbIntLang2"));
    EXPECT_EQ(countLabel(), QString::fromUtf8(c.labelB));
    EXPECT_EQ(captions(), rows) << "a switch leaves the rows alone";
    EXPECT_EQ(control<QLineEdit>("EditSearch")->text(), QString::fromUtf8(c.search));
    clickButton(control<QRadioButton>("rbIntLang1"));
    EXPECT_EQ(countLabel(), QString::fromUtf8(c.labelA));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, CountRewordTest,
    ::testing::Values(RewordCase{"plural", "col", false, "3 correspondances", "3 concordanze"},
                      RewordCase{"singular", "bilan", false, "1 correspondance", "1 concordanza"},
                      RewordCase{"zero", "xyz", false, "0 correspondances", "0 concordanze"},
                      RewordCase{"no_match_keeps_the_quoted_text", "xyz", true,
                                 "Aucune correspondance pour \"xyz\"", "Nessuna concordanza per \"xyz\""},
                      RewordCase{"the users own words are not re_worded", "correspondance", true,
                                 "Aucune correspondance pour \"correspondance\"",
                                 "Nessuna concordanza per \"correspondance\""}),
    [](const auto& info) { return caseName(info); });

TEST_F(InterfaceTest, FreewareMemoHoldsTheWarrantyOnly) {
    open();
    const InterfaceTable& a = m_config.intA;
    EXPECT_EQ(aboutMemo(), a.strWarranty1 + a.strWarranty2);
    EXPECT_TRUE(control<QPlainTextEdit>("memAboutExtraInfo")
                    ->toPlainText()
                    .startsWith(QStringLiteral("ABSENCE DE GARANTIE\n\n")));
    clickButton(control<QRadioButton>("rbIntLang2"));
    const InterfaceTable& b = m_config.intB;
    EXPECT_EQ(aboutMemo(), b.strWarranty1 + b.strWarranty2);
}

TEST_F(InterfaceTest, NonFreewareMemoBeginsWithTheTermsOfUse) {
    open(configWith([](ProductConfig& c) { c.blnFreeware = false; }));
    const InterfaceTable& a = m_config.intA;
    EXPECT_EQ(control<QLabel>("lblAboutDevBy")->text(), "Développé par :");
    EXPECT_EQ(aboutMemo(),
              a.strTermsOfUse1 + a.strTermsOfUse2 + "\r\n\r\n" + a.strWarranty1 + a.strWarranty2);
    clickButton(control<QRadioButton>("rbIntLang2"));
    EXPECT_EQ(control<QLabel>("lblAboutDevBy")->text(), "Sviluppato da:");
}

// The program ticks a check box or a radio button and its click handler runs, as when the user clicks
// it: the window's own flows rely on it. setChecked stands here for the program's own ticking.
TEST_F(InterfaceTest, ControlsTickedByTheProgramRunTheirClickHandlers) {
    open();
    control<QRadioButton>("rbIntLang2")->setChecked(true);
    EXPECT_EQ(control<QPushButton>("btnSearch1")->text(), "Cercare") << "interface radio button";
    control<QRadioButton>("rbIntLang1")->setChecked(true);
    EXPECT_EQ(control<QPushButton>("btnSearch1")->text(), "Rechercher") << "interface radio button";

    type("col");
    clickSearch();
    control<QRadioButton>("rbDisplayOrder2")->setChecked(true);
    EXPECT_EQ(captions(), QStringList({"collo alto", "collo d'oca", "scuola di commercio"}))
        << "display order radio button";

    ASSERT_FALSE(countLabel().isEmpty());
    control<QCheckBox>("chkCaseSensitive")->setChecked(true);
    EXPECT_EQ(countLabel(), "") << "option check box, ticked";
    clickSearch();
    ASSERT_FALSE(countLabel().isEmpty());
    control<QCheckBox>("chkCaseSensitive")->setChecked(false);
    EXPECT_EQ(countLabel(), "") << "option check box, unticked";
}

} // namespace
