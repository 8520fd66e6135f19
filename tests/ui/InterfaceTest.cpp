#include "WindowFixture.h"

#include "ui/AboutPanel.h"
#include "ui/ResultsView.h"
#include "ui/platform/SkinControls.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

using InterfaceTest = WindowTest;

TEST_F(InterfaceTest, InterfaceBWritesEveryTextAndSwapsTheLanguageRows) {
    open();
    const ProductConfig& c = w->config();
    const QString pad(61, QLatin1Char(' '));
    clickButton(w->rbIntLang2);
    EXPECT_EQ(w->windowTitle(), c.strProductTitle_IntB);
    EXPECT_EQ(platform::applicationTitle(), c.strProductTitle_IntB);
    EXPECT_EQ(w->btnSearch1->text(), "Cercare");
    EXPECT_EQ(w->gbSearchIn->title(), "Cercare in" + pad);
    EXPECT_EQ(w->gbSearchOptions->title(), "Opzioni di ricerca" + pad);
    EXPECT_EQ(w->gbInterface->title(), "Interfaccia" + pad);
    EXPECT_EQ(w->chkSearchInLang1->text(), "Francese");
    EXPECT_EQ(w->chkSearchInLang2->text(), "Italiano");
    EXPECT_EQ(w->rbDisplayOrder1->text(), "Francese-Italiano");
    EXPECT_EQ(w->rbDisplayOrder2->text(), "Italiano-Francese");
    EXPECT_EQ(w->rbIntLang1->text(), "Francese");
    EXPECT_EQ(w->rbIntLang2->text(), "Italiano");
    EXPECT_EQ(w->chkOnTop->text(), "Sempre visibile");
    EXPECT_EQ(w->chkWholeWordsOnly->text(), "Solo parole intere");
    EXPECT_EQ(w->chkCaseSensitive->text(), "Rispettare le mai./min.");
    EXPECT_EQ(w->chkIgnoreAccents->text(), "Ignorare gli accenti");
    EXPECT_EQ(w->miResultsCopy->text(), "Copiare");
    EXPECT_EQ(w->miNotesCopy->text(), "Copiare");
    EXPECT_EQ(w->miSelectAll->text(), "Selezionare tutto");
    EXPECT_EQ(w->miAbout->text(), "A proposito di...");
    EXPECT_EQ(w->miClose->text(), "Chiudere");
    EXPECT_EQ(w->lblAboutDevBy->text(), "Software gratuito da:");
    EXPECT_EQ(w->lblAboutTitle->text(), c.strProductTitle_IntB);
    EXPECT_EQ(w->lblAboutDesc->text(), c.strDescription_IntB);
    EXPECT_EQ(w->lblAboutAppID->text(), c.strFamilyName_IntB + ", Vartu005, Ver 2.0.07a");
    EXPECT_EQ(w->lblCopyright->text(), c.strRightsLine);
    EXPECT_EQ(w->strMsgTooMany, "Troppe concordanze. Solo le prime 2000 saranno mostrate.");
    EXPECT_EQ(w->chkSearchInLang2->y(), 20) << "the interface's own language comes first";
    EXPECT_EQ(w->chkSearchInLang1->y(), 41);
    EXPECT_LT(w->rbDisplayOrder2->x(), w->rbDisplayOrder1->x());

    clickButton(w->rbIntLang1);
    EXPECT_EQ(w->windowTitle(), c.strProductTitle_IntA);
    EXPECT_EQ(platform::applicationTitle(), c.strProductTitle_IntA);
    EXPECT_EQ(w->btnSearch1->text(), "Rechercher");
    EXPECT_EQ(w->chkSearchInLang1->text(), "Français");
    EXPECT_EQ(w->chkSearchInLang1->y(), 20);
    EXPECT_EQ(w->chkSearchInLang2->y(), 41);
    EXPECT_EQ(w->EditSearch->width(), 209);
    EXPECT_EQ(w->rbDisplayOrder1->text(), "Français-Italien");
    EXPECT_EQ(w->lblAboutAppID->text(), c.strFamilyName_IntA + ", Vartu005, Ver 2.0.07a");
    EXPECT_EQ(w->lblAboutDevBy->text(), "Logiciel gratuit par :");
}

TEST_F(InterfaceTest, ClickingTheTickedInterfaceButtonChangesNothing) {
    open();
    const int top1 = w->chkSearchInLang1->y();
    clickButton(w->rbIntLang1);
    EXPECT_EQ(w->chkSearchInLang1->y(), top1) << "no reload, so no exchange of the rows";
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
    clickButton(w->rbIntLang2);
    EXPECT_EQ(countLabel(), QString::fromUtf8(c.labelB));
    EXPECT_EQ(captions(), rows) << "a switch leaves the rows alone";
    EXPECT_EQ(w->EditSearch->text(), QString::fromUtf8(c.search));
    clickButton(w->rbIntLang1);
    EXPECT_EQ(countLabel(), QString::fromUtf8(c.labelA));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, CountRewordTest,
    ::testing::Values(RewordCase{"plural", "col", false, "3 corréspondances", "3 concordanze"},
                      RewordCase{"singular", "bilan", false, "1 corréspondance", "1 concordanza"},
                      RewordCase{"zero", "xyz", false, "0 corréspondances", "0 concordanze"},
                      RewordCase{"no_match_keeps_the_quoted_text", "xyz", true,
                                 "Aucune corréspondance pour \"xyz\"", "Nessuna concordanza per \"xyz\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterfaceTest, FreewareMemoHoldsTheWarrantyOnly) {
    open();
    const InterfaceTable& a = w->config().intA;
    EXPECT_EQ(w->aboutMemoText(), a.strWarranty1 + a.strWarranty2);
    EXPECT_TRUE(w->memAboutExtraInfo->toPlainText().startsWith(QStringLiteral("ABSENCE DE GARANTIE\n\n")));
    clickButton(w->rbIntLang2);
    const InterfaceTable& b = w->config().intB;
    EXPECT_EQ(w->aboutMemoText(), b.strWarranty1 + b.strWarranty2);
}

TEST_F(InterfaceTest, NonFreewareMemoBeginsWithTheTermsOfUse) {
    open(configWith([](ProductConfig& c) { c.blnFreeware = false; }));
    const InterfaceTable& a = w->config().intA;
    EXPECT_EQ(w->lblAboutDevBy->text(), "Développé par :");
    EXPECT_EQ(w->aboutMemoText(),
              a.strTermsOfUse1 + a.strTermsOfUse2 + "\r\n\r\n" + a.strWarranty1 + a.strWarranty2);
    clickButton(w->rbIntLang2);
    EXPECT_EQ(w->lblAboutDevBy->text(), "Sviluppato da:");
}

} // namespace
