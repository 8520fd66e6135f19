#include "ui/style/Skin.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The window is driven offscreen: no display is needed or used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    skin::applyApplicationSkin(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
