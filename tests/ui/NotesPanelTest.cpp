#include "WindowFixture.h"

#include "ui/panes/NotesPanel.h"
#include "ui/panes/ResultsView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest/QTest>

namespace {

QString heading(int n) {
    return "h" + QString(n - 1, QLatin1Char('x'));
}

// Notes for the marking and the headings; every term has its own first letter.
const std::vector<FixturePair>& notesGlossary() {
    static const std::vector<FixturePair> pairs = {
        {"aaa terme", "aaa termine", "un run aaaa au milieu, puis aaa seul"},
        {"été", "estate", "L'été passe, l'Été revient."},
        {"cæsar", "cesare", "cæsar et caesar"},
        {heading(35), "h35", "note 35"},
        {"i" + QString(35, QLatin1Char('x')), "h36", "note 36"},
        {"j" + QString(39, QLatin1Char('x')), "h40", "note 40"},
        {"k" + QString(40, QLatin1Char('x')), "h41", "note 41"},
        {"long", "lungo",
         QString(60, QLatin1Char('\n')).replace(QLatin1String("\n"), QLatin1String("ligne\n"))},
        {"vide", "vuoto", ""},
    };
    return pairs;
}

ProductConfig notesConfig(int languages) {
    ProductConfig c = fixtureConfig();
    c.blnShowNotes = true;
    c.blnSearchInNotes = true;
    c.iNumbOfLanguages = static_cast<std::uint8_t>(languages);
    return c;
}

class NotesTest : public WindowTest {
protected:
    void openWithNotes(int languages) { open(notesConfig(languages), notesGlossary()); }
    void list(const char* letter) {
        clearByKeys();
        type(QString::fromUtf8(letter));
    }
    void searchNotes(const QString& text) {
        if (!control<QCheckBox>("chkSearchInNotes")->isChecked())
            clickButton(control<QCheckBox>("chkSearchInNotes"));
        control<QLineEdit>("EditSearch")->setText(text);
        clickSearch();
    }
    bool underlined(int pos) const {
        QTextCursor c(control<QTextEdit>("reNotes")->document());
        c.setPosition(pos + 1);
        return c.charFormat().fontUnderline();
    }
    QString underlinedText() const {
        QString out;
        const QString text = control<QTextEdit>("reNotes")->toPlainText();
        for (int i = 0; i < text.size(); ++i)
            out += underlined(i) ? text[i] : QLatin1Char('.');
        return out;
    }
};

TEST_F(NotesTest, WithoutNotesPanelSelectingARowTouchesNothing) {
    open();
    EXPECT_FALSE(control("pNotes")->isVisible());
    control<ResultsView>("lvResults")->selectRow(1);
    EXPECT_TRUE(control<QTextEdit>("reNotes")->toPlainText().isEmpty());
}

TEST_F(NotesTest, TwoLanguagesShowTheNoteAlone) {
    openWithNotes(2);
    EXPECT_EQ(w->width(), 827);
    EXPECT_TRUE(control("pNotes")->isVisible());
    EXPECT_TRUE(control<QCheckBox>("chkSearchInNotes")->isVisible());
    EXPECT_FALSE(control<QCheckBox>("chkSearchInNotes")->isChecked())
        << "the group is kept, so the box starts unticked";
    EXPECT_EQ(control<QTextEdit>("reNotes")->toPlainText(), "un run aaaa au milieu, puis aaa seul");
    EXPECT_FALSE(control<QScrollBar>("scrNotes")->isVisible());
    EXPECT_EQ(control<QTextEdit>("reNotes")->width(), 298);
}

struct HeadingCase {
    const char* name;
    const char* letter;
    int length;
    int points;
};

class HeadingTest : public NotesTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, HeadingSizeFollowsItsLength) {
    const HeadingCase& c = GetParam();
    openWithNotes(1);
    list(c.letter);
    const QString term = captions().value(0);
    ASSERT_EQ(term.size(), c.length);
    EXPECT_EQ(control<QTextEdit>("reNotes")->toPlainText(), term + "\n\nnote " + QString::number(c.length));
    QTextCursor inHeading(control<QTextEdit>("reNotes")->document());
    inHeading.setPosition(1);
    const QTextCharFormat f = inHeading.charFormat();
    EXPECT_EQ(f.fontPointSize(), c.points);
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_FALSE(f.fontUnderline());
    EXPECT_FALSE(f.fontItalic());
    EXPECT_EQ(f.foreground().color(), QColor(139, 0, 0));
    QTextCursor inNote(control<QTextEdit>("reNotes")->document());
    inNote.setPosition(static_cast<int>(term.size()) + 4);
    EXPECT_NE(inNote.charFormat().fontWeight(), QFont::Bold) << "the note keeps the box's own font";
    EXPECT_EQ(control<QTextEdit>("reNotes")->textCursor().position(), 0);
    EXPECT_EQ(headingPointSize(c.length), c.points);
}

INSTANTIATE_TEST_SUITE_P(Lengths, HeadingTest,
                         ::testing::Values(HeadingCase{"thirty_five", "h", 35, 11},
                                           HeadingCase{"thirty_six", "i", 36, 10},
                                           HeadingCase{"forty", "j", 40, 10},
                                           HeadingCase{"forty_one", "k", 41, 8}),
                         [](const auto& info) { return caseName(info); });

TEST_F(NotesTest, OverlappingOccurrencesAreAllMarked) {
    openWithNotes(2);
    searchNotes("aaa");
    ASSERT_EQ(selectedCaption(), "aaa terme");
    EXPECT_EQ(underlinedText(), QString(".......aaaa.................aaa....."))
        << underlinedText().toStdString();
    QTextCursor c(control<QTextEdit>("reNotes")->document());
    c.setPosition(9);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(139, 0, 0));
    EXPECT_FALSE(control<QTextEdit>("reNotes")->textCursor().hasSelection());
    EXPECT_EQ(control<QTextEdit>("reNotes")->textCursor().position(),
              control<QTextEdit>("reNotes")->toPlainText().size());
}

TEST_F(NotesTest, WholeWordsMarkOnlyTheWordStandingAlone) {
    openWithNotes(2);
    clickButton(control<QCheckBox>("chkWholeWordsOnly"));
    searchNotes("aaa");
    EXPECT_EQ(underlinedText(), QString("............................aaa....."));
}

TEST_F(NotesTest, TheHeadingIsNeverMarked) {
    openWithNotes(1);
    searchNotes("aaa");
    ASSERT_EQ(selectedCaption(), "aaa terme");
    EXPECT_FALSE(underlined(0));
    EXPECT_TRUE(underlined(static_cast<int>(QString("aaa terme\n\nun run ").size())));
}

TEST_F(NotesTest, AccentsIgnoredMarkAccentedOccurrences) {
    openWithNotes(2);
    searchNotes("ete");
    ASSERT_EQ(selectedCaption(), "été");
    EXPECT_EQ(underlinedText(), QString("..été..........Été........."));
}

TEST_F(NotesTest, ALigatureCountsAsOneCharacterOfTheBox) {
    openWithNotes(2);
    searchNotes("caesar");
    ASSERT_EQ(selectedCaption(), "cæsar");
    EXPECT_EQ(underlinedText(), QString("cæsar....caesar"));
}

TEST_F(NotesTest, TooShortTextMarksNothing) {
    openWithNotes(2);
    clickButton(control<QCheckBox>("chkSearchInNotes"));
    list("a");
    control<QLineEdit>("EditSearch")->setText("  aa ");
    // Selecting the row again shows its note, marked with the search text of the moment.
    control<ResultsView>("lvResults")->clearSelection();
    control<ResultsView>("lvResults")->selectRow(0);
    ASSERT_EQ(selectedCaption(), "aaa terme");
    ASSERT_FALSE(control<QTextEdit>("reNotes")->toPlainText().isEmpty());
    EXPECT_EQ(underlinedText().count(QLatin1Char('.')), control<QTextEdit>("reNotes")->toPlainText().size());
}

TEST_F(NotesTest, LongNoteShowsTheScrollBarAndNarrowsTheBox) {
    openWithNotes(2);
    list("l");
    EXPECT_TRUE(control<QScrollBar>("scrNotes")->isVisible());
    EXPECT_EQ(control<QTextEdit>("reNotes")->width(), 281);
    list("a");
    EXPECT_FALSE(control<QScrollBar>("scrNotes")->isVisible());
    EXPECT_EQ(control<QTextEdit>("reNotes")->width(), 298);
}

TEST_F(NotesTest, AnEmptyNoteEmptiesTheBox) {
    openWithNotes(2);
    list("v");
    EXPECT_EQ(selectedCaption(), "vide");
    EXPECT_TRUE(control<QTextEdit>("reNotes")->toPlainText().isEmpty());
}

TEST_F(NotesTest, MenuOffersCopyOnlyForASelection) {
    openWithNotes(2);
    const QPoint inside(20, 10);
    QTest::mousePress(control<QTextEdit>("reNotes")->viewport(), Qt::RightButton, {}, inside);
    ASSERT_TRUE(control<QMenu>("menuNotes")->isVisible());
    EXPECT_FALSE(control<QAction>("miNotesCopy")->isEnabled());
    EXPECT_TRUE(control<QAction>("miSelectAll")->isEnabled());
    control<QMenu>("menuNotes")->close();
    QTest::mouseRelease(control<QTextEdit>("reNotes")->viewport(), Qt::RightButton, {}, inside);
    control<QAction>("miSelectAll")->trigger();
    QTest::mousePress(control<QTextEdit>("reNotes")->viewport(), Qt::RightButton, {}, inside);
    ASSERT_TRUE(control<QMenu>("menuNotes")->isVisible());
    EXPECT_TRUE(control<QAction>("miNotesCopy")->isEnabled());
    control<QMenu>("menuNotes")->close();
    QTest::mouseRelease(control<QTextEdit>("reNotes")->viewport(), Qt::RightButton, {}, inside);
    control<QAction>("miNotesCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "un run aaaa au milieu, puis aaa seul");

    list("v");
    QTest::mousePress(control<QTextEdit>("reNotes")->viewport(), Qt::RightButton, {}, inside);
    EXPECT_FALSE(control<QMenu>("menuNotes")->isVisible()) << "an empty box opens no menu";
    QTest::mouseRelease(control<QTextEdit>("reNotes")->viewport(), Qt::RightButton, {}, inside);
}

} // namespace
