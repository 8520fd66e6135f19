#include "ui/style/Skin.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The window is driven offscreen: no display is needed or used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window starts in the desktop's language: the tests start it in the first interface, as a
    // desktop in neither of its languages does, and set the language themselves where it matters.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(variable);
    qputenv("LANG", "C.UTF-8");
    QApplication app(argc, argv);
    skin::applyApplicationSkin(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
