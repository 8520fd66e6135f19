#pragma once

// Pane contract tests: one pane built alone in a plain host widget, without the window, driven by
// QTest events; what it tells the outside is read from its signals (QSignalSpy) and its value-returning
// functions.

#include "WindowFixture.h"

#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

/// A shown host widget that owns the pane under test.
class PaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_host = std::make_unique<QWidget>();
        m_host->resize(840, 420);
    }
    void TearDown() override { m_host.reset(); }

    /// Shows the host and waits until it can take events.
    void showHost() {
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    }

    /// The pane's child with this object name; fails the test when there is none.
    template <typename T = QWidget> T* child(const char* name) const {
        T* found = m_host->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }

    QWidget* host() const { return m_host.get(); }

private:
    std::unique_ptr<QWidget> m_host;
};
