#include "PaneFixture.h"

#include "product/ProductConfig.h"
#include "support/Fixtures.h"
#include "ui/panes/NotesPanel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTextEdit>

namespace {

class NotesPanelPane : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        config = fixtureConfig();
        config.blnShowNotes = true;
        panel = new NotesPanel(config, host());
        panel->retranslate(interfaceTexts(config, Interface::A));
        panel->show();
        showHost();
    }

    ProductConfig config;
    NotesPanel* panel = nullptr;
};

TEST_F(NotesPanelPane, TakingTheFocusRaisesEntered) {
    auto* box = child<QTextEdit>("reNotes");
    box->clearFocus(); // the shown host gave the panel's only focusable control the focus
    QSignalSpy entered(panel, &NotesPanel::entered);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(entered.count(), 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(entered.count(), 1) << "a click in the focused box is no entry";
}

TEST_F(NotesPanelPane, ShowsAndMarksTheNoteItIsGiven) {
    SearchOptions options;
    options.inNotes = true;
    panel->showNote(QStringLiteral("vente à terme, vente au comptant"), QStringLiteral("vente"), options,
                    QStringLiteral("vente"));
    auto* box = child<QTextEdit>("reNotes");
    EXPECT_EQ(box->toPlainText(), u"vente à terme, vente au comptant");
    QTextCursor second(box->document());
    second.setPosition(17);
    EXPECT_TRUE(second.charFormat().fontUnderline()) << "the second occurrence is marked";

    panel->SetNotesText(QString(), QString());
    EXPECT_TRUE(box->toPlainText().isEmpty()) << "an empty note empties the box";
}

TEST_F(NotesPanelPane, WritesTheInterfaceTextsAndSpokenNames) {
    for (const bool definitions : {true, false}) {
        config.blnNotesAreDefinitions = definitions;
        for (const Interface intLang : {Interface::B, Interface::A}) {
            const InterfaceTexts texts = interfaceTexts(config, intLang);
            const InterfaceTable& T = texts.table;
            panel->retranslate(texts);
            const QString& heading = definitions ? T.strNotesDefinitions : T.strNotesInfo;
            EXPECT_EQ(child<QLabel>("pNotesCaption")->text(), heading);
            EXPECT_EQ(panel->accessibleName(), heading);
            EXPECT_EQ(child("reNotes")->accessibleName(), heading);
            EXPECT_TRUE(child("pNotesCaption")->accessibleName().isEmpty()) << "spoken by its text";
            EXPECT_EQ(child("scrNotes")->accessibleName(), T.strAccNotesScroll);
            EXPECT_EQ(child("menuNotes")->accessibleName(), T.strAccNotesMenu);
        }
    }
}

} // namespace
