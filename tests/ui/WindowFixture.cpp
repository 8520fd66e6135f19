#include "WindowFixture.h"

#include "ui/panes/AboutPanel.h"
#include "ui/panes/ResultsPane.h"
#include "ui/panes/ResultsView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

ModalCloser::ModalCloser() {
    m_poll.setInterval(5);
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        titles << box->windowTitle();
        box->accept();
    });
    m_poll.start();
}

void WindowTest::open(const ProductConfig& config, const std::vector<FixturePair>& pairs, bool closeAbout) {
    w.reset();
    m_config = config;
    m_content = fixtureContent(pairs);
    w = std::make_unique<TfMain>(m_config, *m_content);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    if (closeAbout) {
        ASSERT_TRUE(control("pAbout")->isVisible());
        QTest::mouseClick(control("pAbout"), Qt::LeftButton, {}, QPoint(control("pAbout")->width() - 4, 4));
        ASSERT_FALSE(control("pAbout")->isVisible());
    }
}

void WindowTest::TearDown() {
    w.reset();
    m_content.reset();
}

void WindowTest::type(const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(control<QLineEdit>("EditSearch"), ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control<QLineEdit>("EditSearch"), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

void WindowTest::clearByKeys() {
    control<QLineEdit>("EditSearch")->selectAll();
    QTest::keyClick(control<QLineEdit>("EditSearch"), Qt::Key_Delete);
}

void WindowTest::clickSearch() {
    QTest::mouseClick(control<QPushButton>("btnSearch1"), Qt::LeftButton);
}

QStringList WindowTest::captions() const {
    QStringList out;
    const QAbstractItemModel* m = control<ResultsView>("lvResults")->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString();
    return out;
}

QStringList WindowTest::subItems() const {
    QStringList out;
    const QAbstractItemModel* m = control<ResultsView>("lvResults")->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 1).data().toString();
    return out;
}

int WindowTest::columnCount() const {
    return control<ResultsView>("lvResults")->model()->columnCount();
}

int WindowTest::selectedRow() const {
    return control<ResultsView>("lvResults")->itemIndex();
}

QString WindowTest::countLabel() const {
    return control<QLabel>("lblResultsCount")->text();
}

ProductConfig configWith(void (*change)(ProductConfig&)) {
    ProductConfig c = fixtureConfig();
    change(c);
    return c;
}

void clickButton(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

QString WindowTest::selectedCaption() const {
    const int r = selectedRow();
    return r < 0 ? QString() : control<ResultsView>("lvResults")->model()->index(r, 0).data().toString();
}

void WindowTest::shortTimers() {
    control<QTimer>("timerListViewSearch")->setInterval(60);
    control<QTimer>("timerFirstLetterSearch")->setInterval(80);
}

bool waitUntil(const std::function<bool()>& pred, int timeoutMs) {
    return QTest::qWaitFor(pred, timeoutMs);
}

std::vector<qint32> WindowTest::rowPairIds() const {
    auto* list = control<ResultsView>("lvResults");
    const auto* pane = control<ResultsPane>("pResults");
    const int selected = selectedRow();
    std::vector<qint32> ids;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        list->selectRow(r);
        ids.push_back(pane->selectedId());
    }
    if (selected >= 0)
        list->selectRow(selected);
    return ids;
}

bool WindowTest::allDataShown() const {
    return control<ResultsPane>("pResults")->allDataShown();
}

QString WindowTest::aboutMemo() const {
    return control<AboutPanel>("pAbout")->memoText();
}
