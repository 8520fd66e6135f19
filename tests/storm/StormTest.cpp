// A seeded storm of random use on the real window with this product's configuration and content:
// typing (surrogate pairs and combining marks included), pasting, dropping, clicking every control,
// switching options, display order and interface, opening and closing the About panel. After every
// step it checks what a user can see. The window is driven only through its controls, found by their
// object names. STORM_STEPS and STORM_SEED set the length and the seed of a run.

#include "glossary/ContentModule.h"
#include "product/ProductConfig.h"
#include "support/TextRules.h"
#include "text/Stemmer.h"
#include "ui/TfMain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The stems of a text's words (runs of letters, digits and marks, in lower case) in one language.
QStringList stemsOf(const QString& text, const char* language) {
    Stemmer stemmer(language);
    QStringList out;
    QString word;
    const QString lower = text.toLower();
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        const QChar c = i < lower.size() ? lower.at(i) : QChar(u' ');
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
            continue;
        }
        if (!word.isEmpty())
            out << stemmer.stem(word).toString();
        word.clear();
    }
    return out;
}

// Whether a listed term is the search text in another form (the singular of a plural, with or without a
// leading article), which a full search lists beside the terms that hold the text.
bool isSameForm(const QString& term, const QString& search, const char* language) {
    const QStringList termStems = stemsOf(term, language);
    const QStringList textStems = stemsOf(search, language);
    return !termStems.isEmpty() &&
           (termStems == textStems || (textStems.size() > 1 && termStems == textStems.mid(1)));
}

int envNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

class Storm : public testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<TfMain>(thisProduct(), productContent());
        // The window's own timers, shortened so that a step sees them run.
        timer("timerAbout")->setInterval(40);
        timer("timerFirstLetterSearch")->setInterval(8);
        timer("timerListViewSearch")->setInterval(6);
        m_edit = find<QLineEdit>("EditSearch");
        m_list = find<QAbstractItemView>("lvResults");
        m_count = find<QLabel>("lblResultsCount");
        // Message boxes (search text too short, too many matches) are accepted as they open.
        m_closer.setInterval(2);
        QObject::connect(&m_closer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        m_closer.start();
        QObject::connect(m_list->model(), &QAbstractItemModel::modelReset, [this] { ++m_resets; });
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void TearDown() override {
        m_closer.stop();
        m_window.reset();
    }

    template <typename T> T* find(const char* name) {
        T* widget = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTimer* timer(const char* name) { return find<QTimer>(name); }
    bool checked(const char* name) { return find<QAbstractButton>(name)->isChecked(); }

    QString randomText(int maxLength) {
        static const char16_t kPieces[] = {u'a', u'e', u'i', u'o', u'r', u's', u't', u'n', u'c', u'l',
                                           u'A', u'C', u'T', u' ', u'-', u'_', u',', u'(', u'é', u'è',
                                           u'à', u'ç', u'œ', u'æ', u'É', u'ì', u'ò', u'ù', u'*', u'\''};
        QString text;
        const int length = int(m_random.bounded(maxLength + 1));
        for (int i = 0; i < length; ++i) {
            const quint32 kind = m_random.bounded(20);
            if (kind == 0) {
                const char32_t astral = char32_t(0x10000 + m_random.bounded(0xFFFFF));
                text += QString::fromUcs4(&astral, 1); // a surrogate pair
            } else if (kind == 1) {
                text += QChar(char16_t(0x0300 + m_random.bounded(0x70))); // a combining mark
            } else if (kind == 2) {
                text += QChar(char16_t(0x20 + m_random.bounded(0xD7E0))); // anything below the surrogates
            } else {
                text += QChar(kPieces[m_random.bounded(quint32(std::size(kPieces)))]);
            }
        }
        return text;
    }

    void typeText(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString unit(text.at(i));
            if (text.at(i).isHighSurrogate() && i + 1 < text.size())
                unit += text.at(++i);
            if (unit.size() == 1 && unit.at(0).unicode() < 0x80 && unit.at(0).isLetter())
                QTest::keyClick(m_edit, unit.at(0).toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, m_edit, Qt::Key_unknown, unit, Qt::NoModifier);
        }
    }

    void dropText(const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPoint at = m_edit->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_edit, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_edit, &drop);
    }

    void click(const char* name) {
        auto* button = find<QWidget>(name);
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    void clickRow() {
        const int rows = m_list->model()->rowCount();
        if (rows == 0)
            return;
        const QModelIndex index = m_list->model()->index(int(m_random.bounded(quint32(rows))), 0);
        m_list->scrollTo(index);
        const QRect r = m_list->visualRect(index);
        if (r.isValid())
            QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, r.center());
    }

    void toggleAbout() {
        QWidget* about = find<QWidget>("pAbout");
        if (about->isVisible())
            QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(about->width() - 4, 4));
        else
            click("imgInfo");
    }

    /// A listed term as a translator may type or paste it without its matching: in the plural, with one
    /// letter dropped or two swapped, after an elided article, or inside a phrase.
    void pasteNearText() {
        const int rows = m_list->model()->rowCount();
        if (rows == 0)
            return;
        QString term = m_list->model()->index(int(m_random.bounded(quint32(rows))), 0).data().toString();
        const qsizetype at = qsizetype(m_random.bounded(quint32(std::max<qsizetype>(term.size() - 1, 1))));
        switch (m_random.bounded(5)) {
        case 0:
            term += QLatin1Char('s');
            break;
        case 1:
            term.remove(at, 1);
            break;
        case 2:
            if (at + 1 < term.size())
                std::swap(term[at], term[at + 1]);
            break;
        case 3:
            term = QStringLiteral("l\u2019") + term;
            break;
        default:
            term = QStringLiteral("la ") + term + QStringLiteral(" ci-jointe,");
        }
        QApplication::clipboard()->setText(term);
        m_edit->selectAll();
        QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    }

    /// One random step; true when it may have run a full search.
    bool step() {
        switch (m_random.bounded(24)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            typeText(randomText(3));
            return false;
        case 6:
        case 7:
            QTest::keyClick(m_edit, Qt::Key_Backspace);
            return false;
        case 8:
            m_edit->selectAll();
            QTest::keyClick(m_edit, Qt::Key_Delete);
            return false;
        case 9:
            QApplication::clipboard()->setText(randomText(50));
            QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
            return false;
        case 10:
            dropText(randomText(60));
            return true;
        case 11:
            QTest::keyClick(m_edit, Qt::Key_Return);
            return true;
        case 12:
            click("btnSearch1");
            return true;
        case 13: {
            static const char* const kBoxes[] = {"chkWholeWordsOnly", "chkCaseSensitive", "chkIgnoreAccents",
                                                 "chkSearchInLang1", "chkSearchInLang2"};
            click(kBoxes[m_random.bounded(quint32(std::size(kBoxes)))]);
            return false;
        }
        case 14:
            click(m_random.bounded(2) ? "rbDisplayOrder1" : "rbDisplayOrder2");
            return false;
        case 15:
            click(m_random.bounded(2) ? "rbIntLang1" : "rbIntLang2");
            return false;
        case 16:
        case 17:
            clickRow();
            return false;
        case 18:
            QTest::keyClick(m_list, m_random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
            return false;
        case 19:
            toggleAbout();
            return false;
        case 20:
            click("chkOnTop");
            return false;
        case 21:
            QTest::keyClick(m_list, Qt::Key_C, Qt::ControlModifier);
            return false;
        case 22:
            pasteNearText();
            QTest::keyClick(m_edit, Qt::Key_Return);
            return true;
        default:
            QTest::qWait(int(m_random.bounded(12)));
            return false;
        }
    }

    /// What the user sees must hold together; returns the number of checks made.
    int checkView(bool afterSearch, int stepNo) {
        int checks = 0;
        const QAbstractItemModel* model = m_list->model();
        const int rows = model->rowCount();
        const int columns = model->columnCount();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                EXPECT_FALSE(model->index(r, c).data().toString().isEmpty())
                    << "step " << stepNo << ": empty cell at row " << r << ", column " << c;
                ++checks;
            }
        }
        const QString label = m_count->text();
        if (label.isEmpty())
            return checks;
        // A count of matches begins with its number; a list of near terms says there is no match for the
        // quoted text, then how many near terms it lists.
        const bool near = !label.front().isDigit();
        const QString number = near ? label.mid(label.lastIndexOf(QLatin1Char('"')) + 1)
                                          .remove(QRegularExpression(QStringLiteral("[^0-9 ]")))
                                          .simplified()
                                          .section(QLatin1Char(' '), 0, 0)
                                    : label.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(number.toInt(), rows) << "step " << stepNo << ": the count reads \"" << label.toStdString()
                                        << "\" beside " << rows << " rows";
        ++checks;
        nearLists += near;
        if (!afterSearch || columns < 2 || near)
            return checks;
        // Every listed row matches the search text under the options it ran with.
        const QString search = rules::searched(m_edit->text());
        const bool orderAB = checked("rbDisplayOrder1");
        for (int r = 0; r < rows; ++r) {
            const QString caption = model->index(r, 0).data().toString();
            const QString partner = model->index(r, 1).data().toString();
            const bool match = rules::fullSearchMatches(
                orderAB ? caption : partner, orderAB ? partner : caption, search, checked("chkSearchInLang1"),
                checked("chkSearchInLang2"), checked("chkWholeWordsOnly"), checked("chkCaseSensitive"),
                checked("chkIgnoreAccents"));
            const QString& french = orderAB ? caption : partner;
            const QString& italian = orderAB ? partner : caption;
            const bool sameForm = (checked("chkSearchInLang1") && isSameForm(french, search, "french")) ||
                                  (checked("chkSearchInLang2") && isSameForm(italian, search, "italian"));
            EXPECT_TRUE(match || sameForm) << "step " << stepNo << ": row \"" << caption.toStdString()
                                           << "\" does not match \"" << search.toStdString() << "\"";
            ++checks;
        }
        return checks;
    }

    std::unique_ptr<TfMain> m_window;
    QLineEdit* m_edit = nullptr;
    QAbstractItemView* m_list = nullptr;
    QLabel* m_count = nullptr;
    QTimer m_closer;
    QRandomGenerator m_random;
    int m_resets = 0;  ///< times the list was emptied and filled again
    int nearLists = 0; ///< steps that showed near terms for a text without match
};

TEST_F(Storm, EveryStepLeavesAConsistentView) {
    const int steps = envNumber("STORM_STEPS", 3000);
    const quint32 seed = quint32(envNumber("STORM_SEED", 20261216));
    m_random.seed(seed);
    long checks = 0;
    int searches = 0;
    for (int i = 0; i < steps && !HasFailure(); ++i) {
        const int resetsBefore = m_resets;
        const bool mayHaveSearched = step();
        QCoreApplication::processEvents();
        // A search ran when the list was refilled and the count shows; a disabled button runs none.
        const bool searched = mayHaveSearched && m_resets != resetsBefore && !m_count->text().isEmpty();
        searches += searched;
        checks += checkView(searched, i);
    }
    std::printf(
        "storm: seed %u, %d steps, %d full searches listed, %d steps showing near terms, %ld checks\n", seed,
        steps, searches, nearLists, checks);
}

} // namespace
