#include "glossary/ContentModule.h"
#include "product/ProductConfig.h"
#include "ui/TfMain.h"
#include "ui/platform/Platform.h"
#include "ui/style/Skin.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const ProductConfig config = thisProduct();
    QGuiApplication::setDesktopFileName(config.strDesktopAppId);
    skin::applyApplicationSkin(app);
    platform::setApplicationTitle(config.strAppTitle);
    TfMain fMain(config, productContent());
    fMain.show();
    return QApplication::exec();
}
