#pragma once

#include "support/Fixtures.h"
#include "ui/TfMain.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << p.x() << ',' << p.y();
}

/// Clicks a check box or radio button on its caption, where a user clicks it.
void clickButton(QWidget* button);

/// Accepts every modal message box that opens while it lives, recording its text and title.
class ModalCloser {
public:
    ModalCloser();
    QStringList texts;
    QStringList titles;

private:
    QTimer m_poll;
};

/// A window on a fixture glossary, shown, activated, and with the start-up About panel closed by a
/// click (unless asked to keep it).
class WindowTest : public ::testing::Test {
protected:
    void open(const ProductConfig& config, const std::vector<FixturePair>& pairs = smallGlossary(),
              bool closeAbout = true);
    void open() { open(fixtureConfig()); }
    void TearDown() override;

    /// Types text into the search box, key by key.
    void type(const QString& text);
    /// Selects the whole search text and deletes it with one key.
    void clearByKeys();
    /// Runs the full search as a click on the search button does.
    void clickSearch();

    /// Captions (column 1) of the rows the list shows.
    QStringList captions() const;
    /// Texts of column 2 of the rows the list shows.
    QStringList subItems() const;
    int columnCount() const;
    /// Caption of the selected row; empty when none is selected.
    QString selectedCaption() const;
    /// Shortens the typing timers so that tests need not wait half a second.
    void shortTimers();
    int selectedRow() const;
    QString countLabel() const;

    /// The window's control or object with this object name; fails the test when there is none.
    template <typename T = QWidget> T* control(const char* name) const {
        T* found = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }
    /// The pair identifier of each listed row, as the pane gives it for the selected row: each row is
    /// selected in turn, then the selection is put back.
    std::vector<qint32> rowPairIds() const;
    /// Whether the list holds the whole table in display order.
    bool allDataShown() const;
    /// The About memo's text as composed, line breaks as CR LF.
    QString aboutMemo() const;

    /// The configuration the window was opened with.
    ProductConfig m_config;
    std::unique_ptr<ContentModule> m_content;
    std::unique_ptr<TfMain> w;
};

/// Processes events until pred holds or timeoutMs passed; returns pred's last value.
bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 2000);

/// A configuration of the family, derived from the fixture configuration.
ProductConfig configWith(void (*change)(ProductConfig&));
