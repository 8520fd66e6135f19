#include "ui/panes/AccessibleNames.h"

#include "product/ProductConfig.h"

#include <QWidget>
#include <initializer_list>

namespace {

struct AccessibleText {
    const char* objectName;
    QString name;        ///< empty: the control's own caption is its name
    QString description; ///< empty: none
};

void apply(QWidget& root, const AccessibleText& entry) {
    auto* control = root.findChild<QWidget*>(QLatin1String(entry.objectName));
    if (!control)
        return; // this member of the product family has no such control
    control->setAccessibleName(entry.name);
    control->setAccessibleDescription(entry.description);
}

} // namespace

void applyAccessibleNames(QWidget& root, const InterfaceTable& t, const ProductConfig& config) {
    const QString& notes = config.blnNotesAreDefinitions ? t.strNotesDefinitions : t.strNotesInfo;
    const QString caption; // the control's own caption
    const QString none;
    for (const AccessibleText& entry : std::initializer_list<AccessibleText>{
             {"pResults", t.strAccResultsPane, none},
             {"lvResults", t.strAccResultsList, t.strAccResultsListDesc},
             {"scrResults", t.strAccListScroll, none},
             {"pSearch", t.strAccSearchPane, none},
             {"EditSearch", t.strAccSearchBox, t.strAccSearchBoxDesc},
             {"btnSearch1", caption, t.strAccSearchButtonDesc},
             {"rbDisplayOrder1", caption, t.strAccDisplayOrderDesc},
             {"rbDisplayOrder2", caption, t.strAccDisplayOrderDesc},
             {"lblResultsCount", caption, t.strAccResultsCountDesc},
             {"progressSearch", t.strAccProgress, none},
             {"pOptions", t.strAccOptionsPane, none},
             {"gbSearchOptions", t.strSearchOptionsGroup, none},
             {"chkWholeWordsOnly", caption, none},
             {"chkCaseSensitive", caption, none},
             {"chkIgnoreAccents", t.strIgnoreAccents, none},
             {"gbSearchIn", t.strSearchInGroup, none},
             {"chkSearchInLang1", caption, t.strAccSearchInLangDesc},
             {"chkSearchInLang2", caption, t.strAccSearchInLangDesc},
             {"chkSearchInNotes", notes, none},
             {"gbInterface", t.strInterfaceGroup, none},
             {"rbIntLang1", caption, t.strAccInterfaceLangDesc},
             {"rbIntLang2", caption, t.strAccInterfaceLangDesc},
             {"chkOnTop", caption, t.strAccOnTopDesc},
             {"pNotes", notes, none},
             {"pNotesCaption", caption, none},
             {"reNotes", notes, none},
             {"scrNotes", t.strAccNotesScroll, none},
             {"pAbout", t.strAccAboutPanel, t.strAccAboutPanelDesc},
             {"lblAboutTitle", caption, none},
             {"lblAboutDesc", caption, none},
             {"lblAboutAppID", caption, none},
             {"lblAboutDevBy", caption, none},
             {"Image1", t.strAccProductPicture, none},
             {"Image2", t.strAccMakerPicture, config.strMakerWebAddress},
             {"memAboutExtraInfo", t.strAccLegalText, none},
             {"scrAbout", t.strAccLegalScroll, none},
             {"lblCopyright", caption, none},
             {"imgInfo", t.strAccAboutPanel, t.strAccInfoPictureDesc},
             {"menuResults", t.strAccResultsMenu, none},
             {"menuNotes", t.strAccNotesMenu, none},
             {"menuSystem", t.strAccSystemMenu, none},
         })
        apply(root, entry);
}
