#pragma once

#include <QString>

/// Which interface is loaded: A (the first language's) or B.
enum class Interface { A, B };

/// One interface's texts: the same rows in both languages, used exactly as stored
/// (leading and trailing spaces and line breaks are part of each value).
struct InterfaceTable {
    QString strOwnLangName; ///< strLangAName_IntA in table A, strLangBName_IntB in table B
    int iOwnLangNameWidth;  ///< iLangANameWidth_IntA / iLangBNameWidth_IntB
    int iSearchButtonWidth; ///< iSearchButtonWidth_IntA / iSearchButtonWidth_IntB
    QString strSearchButton;
    QString strSearchInGroup;
    QString strSearchOptionsGroup;
    QString strNotesInfo;
    QString strNotesDefinitions;
    QString strWholeWordsOnly;
    QString strCaseSensitive;
    QString strIgnoreAccents;
    QString strCopy;
    QString strCopyTerm;        ///< the row menu's copy of the first column, whatever was pointed at
    QString strCopyTranslation; ///< the row menu's copy of the second column
    QString strMinLengthPrefix;
    QString strMinLengthSuffix;
    QString strMatchesWord;
    QString strMatchWord;
    QString strInterfaceGroup;
    QString strTermsOfUse1;
    QString strTermsOfUse2;
    QString strWarranty1;
    QString strWarranty2;
    QString strTooManyPrefix;
    QString strTooManySuffix;
    QString strNoMatchFor;
    /// After strNoMatchFor and the quoted text, before the number of near terms listed instead.
    QString strNearTermsPrefix;
    QString strNearTermWord;  ///< after the number 1
    QString strNearTermsWord; ///< after any other number

    // Texts that each interface's loading routine writes directly.
    QString strOnTop;
    QString strSelectAll;
    QString strAbout;
    QString strClose;
    QString strDevByFreeware;
    QString strDevBy;

    // Names and descriptions that a screen reader speaks for controls without a caption of their own,
    // and descriptions of controls whose caption alone says too little.
    QString strAccResultsPane;
    QString strAccResultsList;
    QString strAccResultsListDesc;
    QString strAccListScroll;
    QString strAccSearchPane;
    QString strAccSearchBox;
    QString strAccSearchBoxDesc;
    QString strAccSearchButtonDesc;
    QString strAccDisplayOrderDesc;
    QString strAccResultsCountDesc;
    QString strAccProgress;
    QString strAccOptionsPane;
    QString strAccSearchInLangDesc;
    QString strAccInterfaceLangDesc;
    QString strAccOnTopDesc;
    QString strAccOnTopUnavailableDesc; ///< why the stay-on-top option is disabled (Wayland)
    QString strAccNotesScroll;
    QString strAccAboutPanel;
    QString strAccAboutPanelDesc;
    QString strAccInfoPictureDesc;
    QString strAccProductPicture;
    QString strAccMakerPicture;
    QString strAccLegalText;
    QString strAccLegalScroll;
    QString strAccResultsMenu;
    QString strAccNotesMenu;
    QString strAccSystemMenu;
    /// Said when the program ticks a language to search in again, the language's name between them.
    QString strAccLangRetickedPrefix;
    QString strAccLangRetickedSuffix;
    /// Said once a row's text is on the clipboard.
    QString strAccCopied;
    /// The language of the toolkit's own texts under this interface (edit menus, standard dialogs),
    /// as an ISO 639-1 code.
    QString strToolkitLanguage;
};

/// The texts of the loaded interface as the panes write them: the interface's table and the product's
/// names and lines in that interface. Each pane's retranslate takes this one value.
struct InterfaceTexts {
    Interface intLang = Interface::A;
    InterfaceTable table;
    QString langAName;      ///< language A's name in this interface
    QString langBName;      ///< language B's name in this interface
    QString notesCaption;   ///< heads the notes: definitions or information, as the product says
    QString productTitle;   ///< the window's title and the About panel's
    QString description;    ///< the About panel's description
    QString aboutIdLine;    ///< family, application id and version, as the About panel shows them
    QString captionPadding; ///< written after each option group's title
    bool freeware = true;   ///< the About panel names the maker of free software and states no terms of use
    QString makerName;      ///< who made the program, as the About panel's developer line names them
};

/// Table A (French interface).
const InterfaceTable& modIntLangA();
/// Table B (Italian interface).
const InterfaceTable& modIntLangB();
