// The start-up floor: a window with the program's controls, in its places, with its texts (the French
// interface's, as the program starts) and its size, built from Qt's own widgets, in Qt's default look,
// and with no glossary: its list stays empty. What the program takes beyond it at start-up is its
// own: the glossary loaded and the start letter listed, the skin, the panes and their layout.

#include "product/InterfaceTable.h"
#include "product/ProductConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgWidget>
#include <QTreeWidget>

namespace {

template <class W> W* place(W* widget, const QRect& geometry) {
    widget->setGeometry(geometry);
    return widget;
}

QGroupBox* optionGroup(QWidget* parent, const QString& title, int left) {
    return place(new QGroupBox(title, parent), QRect(left, 10, 152, 91));
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* l = place(new QLabel(text, parent), geometry);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const ProductConfig config = thisProduct();
    const InterfaceTable& T = modIntLangA();
    const QString langA = T.strOwnLangName;
    const QString langB = config.strLangBName_IntA;

    QWidget window;
    window.setWindowTitle(config.strAppTitle);
    window.setFixedSize(517, 411);

    auto* list = place(new QTreeWidget(&window), QRect(8, 8, 500, 198));
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* searchRow = place(new QFrame(&window), QRect(8, 212, 500, 35));
    searchRow->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    place(new QLineEdit(searchRow), QRect(3, 6, 209, 19))->setMaxLength(config.iMaxSearchTextLength);
    place(new QPushButton(T.strSearchButton, searchRow), QRect(215, 2, 73, 19))->setDefault(true);
    place(new QRadioButton(langA + QLatin1Char('-') + langB, searchRow), QRect(292, 5, 102, 25))
        ->setChecked(true);
    place(new QRadioButton(langB + QLatin1Char('-') + langA, searchRow), QRect(394, 5, 102, 25));
    place(new QLabel(&window), QRect(8, 249, 74, 13));
    place(new QProgressBar(&window), QRect(8, 248, 500, 17))->hide();

    auto* options = place(new QFrame(&window), QRect(8, 266, 500, 112));
    options->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QGroupBox* searchOptions = optionGroup(options, T.strSearchOptionsGroup, 13);
    place(new QCheckBox(T.strWholeWordsOnly, searchOptions), QRect(1, 20, 148, 25));
    place(new QCheckBox(T.strCaseSensitive, searchOptions), QRect(1, 41, 148, 25));
    place(new QCheckBox(T.strIgnoreAccents, searchOptions), QRect(1, 62, 148, 25))->setChecked(true);
    QGroupBox* searchIn = optionGroup(options, T.strSearchInGroup, 175);
    place(new QCheckBox(langA, searchIn), QRect(1, 20, 148, 25))->setChecked(true);
    place(new QCheckBox(langB, searchIn), QRect(1, 41, 148, 25))->setChecked(true);
    QGroupBox* interface = optionGroup(options, T.strInterfaceGroup, 336);
    place(new QRadioButton(langA, interface), QRect(1, 20, 148, 25))->setChecked(true);
    place(new QRadioButton(langB, interface), QRect(1, 41, 148, 25));
    place(new QCheckBox(T.strOnTop, interface), QRect(1, 62, 148, 25));

    auto* copyright = place(new QLabel(config.strRightsLine, &window), QRect(333, 390, 156, 13));
    copyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(new QSvgWidget(QStringLiteral(":/images/info.svg"), &window), QRect(494, 389, 15, 15));

    // The About panel, open at start-up as the program's is.
    auto* about = place(new QFrame(&window), QRect(94, 98, 328, 190));
    about->setFrameStyle(QFrame::Panel | QFrame::Raised);
    about->setLineWidth(2);
    about->setAutoFillBackground(true);
    QLabel* title = label(about, config.strProductTitle_IntA, QRect(10, 10, 308, 22));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    label(about, config.strDescription_IntA, QRect(10, 38, 308, 42));
    label(about,
          config.strFamilyName_IntA + config.strAboutSeparator + config.strAppID + config.strAboutSeparator +
              QStringLiteral("Ver ") + config.strVersion + config.strVersionSuffix,
          QRect(10, 88, 308, 14));
    label(about, config.blnFreeware ? T.strDevByFreeware : T.strDevBy, QRect(84, 124, 136, 28));
    place(new QSvgWidget(QStringLiteral(":/images/glossary.svg"), about), QRect(10, 110, 64, 64));
    place(new QSvgWidget(QStringLiteral(":/images/maker.svg"), about), QRect(226, 120, 88, 36));
    auto* memo = place(new QPlainTextEdit(T.strWarranty1 + T.strWarranty2, about), QRect(10, 200, 308, 98));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    window.show();
    return QApplication::exec();
}
