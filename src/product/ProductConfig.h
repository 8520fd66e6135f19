#pragma once

#include "product/ContentKey.h"
#include "product/InterfaceTable.h"

#include <QString>
#include <cstdint>

/// Everything that makes one product of the glossary family: feature switches, names, limits and
/// layout numbers. The program runs with thisProduct(); tests build any other member of the family by
/// changing fields of a copy. Field names are the product's own constant names.
struct ProductConfig {
    // --- modGlobal ---
    QString strContentKeyHex; ///< content key as hex digit pairs; empty selects plain content
    QString strLangBName_IntA;
    int iLangBNameWidth_IntA = 0;
    QString strLangAName_IntB;
    int iLangANameWidth_IntB = 0;
    QString strAppID;
    QString strVersionSuffix;
    QString strFamilyName_IntA;
    QString strFamilyName_IntB;
    QString strProductTitle_IntA;
    QString strProductTitle_IntB;
    QString strDescription_IntA;
    QString strDescription_IntB;
    std::uint8_t iNumbOfLanguages = 2; ///< 1 or 2
    bool blnFreeware = true;
    bool blnShowNotes = false;
    QString strStartLetter;
    bool blnShowIgnoreAccents = true;
    bool blnNotesAreDefinitions = true;
    bool blnSearchInNotes = false;
    bool blnKeepSearchInGroup = true;
    QString strRightsLine;
    bool blnCompactLayout = false;
    int iMaxResults = 2000;
    bool blnNotesSearchProgress = false;
    /// The Snowball algorithms that give the forms of each language's words, for near terms ("french",
    /// "italian"; an unknown or empty name gives none).
    QString strStemmerLangA;
    QString strStemmerLangB;

    // --- frmMain ---
    QString strPassPhrasePrefix; ///< first piece of the content pass phrase
    int iMaxSearchTextLength = 40;
    int iNotesEditWidth = 281;
    int iNotesPanelWidth = 298;
    QString strVersion;
    QString strAboutSeparator;
    QString strCaptionPadding;
    int iMinSearchLength = 3;
    QString strWildcard;

    // --- identity outside the block ---
    QString strAppTitle;        ///< application title set before the window exists
    QString strMakerWebAddress; ///< opened by the maker's logo in the About panel
    QString strMakerName;       ///< who made the program: what the maker's logo says to a screen reader
    QString strDesktopAppId;    ///< names the desktop entry, icon and metainfo the window belongs to

    // --- the two interface tables ---
    InterfaceTable intA;
    InterfaceTable intB;

    /// The content key and pass-phrase prefix, for the glossary store.
    ContentKey contentKey() const { return {strContentKeyHex, strPassPhrasePrefix}; }

    /// True when this configuration lists the whole table instead of one letter.
    bool wholeListMode() const { return strStartLetter == strWildcard; }
};

/// The texts of interface intLang for the product `config` describes.
InterfaceTexts interfaceTexts(const ProductConfig& config, Interface intLang);

/// This product's values: the French–Italian commerce and business glossary.
ProductConfig thisProduct();
