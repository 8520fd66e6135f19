/*
 * Builds this product's configuration and derives the texts of one chosen interface from it.
 * thisProduct fills every field of a ProductConfig, unscrambling the content key and pass-phrase
 * prefix from their scrambled arrays and masks, and copies both interface tables in.
 * interfaceTexts then takes such a configuration and an interface, picking that interface's table
 * and the matching A or B fields.
 */
#include "product/ProductConfig.h"

#include "product/ContentSecrets.h"
#include "product/ProductVersion.h"
#include "text/TextOps.h"

#include <array>
#include <cstddef>

namespace {

// A scrambled secret as text: unscrambled into a local buffer that is wiped before it is left.
template <std::size_t N>
QString unscramble(const unsigned char (&scrambled)[N], const volatile unsigned char (&mask)[N]) {
    // Zero-filled and as long as the arrays; only the first N - 1 unscrambled bytes become text,
    // so the last byte never reaches the string.
    std::array<char, N> plain{};
    for (std::size_t i = 0; i < N; ++i)
        plain[i] = static_cast<char>(scrambled[i] ^ mask[i]);
    QString text = QString::fromUtf8(plain.data(), static_cast<qsizetype>(N - 1));
    // The QString holds its own copy of the decoded UTF-8, so the plain bytes can be wiped before
    // returning.
    WipeBytes(plain.data(), plain.size());
    return text;
}

} // namespace

ProductConfig thisProduct() {
    ProductConfig c;
    c.strContentKeyHex = unscramble(kContentKeyHexScrambled, kContentKeyHexMask);
    c.strLangBName_IntA = QStringLiteral("Italien");
    // Each interface's own language name and width sit in its table; here only the other
    // language's name, as that interface writes it, is given.
    c.iLangBNameWidth_IntA = 41;
    c.strLangAName_IntB = QStringLiteral("Francese");
    c.iLangANameWidth_IntB = 55;
    c.strAppID = QStringLiteral("Vartu005");
    c.strVersionSuffix = QStringLiteral(GLOSSARY_PRODUCT_VERSION_SUFFIX);
    c.strFamilyName_IntA = QStringLiteral("Glossaires bilingues");
    c.strFamilyName_IntB = QStringLiteral("Glossari bilingui");
    c.strProductTitle_IntA = QStringLiteral("Glossaire du commerce (italien-français)");
    c.strProductTitle_IntB = QStringLiteral("Glossario del commercio (francese-italiano)");
    c.strDescription_IntA =
        QStringLiteral("1348 termes du commerce et des affaires, en français et en italien, réunis par "
                       "l'équipe du Glossaire du commerce.");
    c.strDescription_IntB =
        QStringLiteral("1348 termini del commercio e degli affari, in francese e in italiano, raccolti dalla "
                       "squadra del Glossario del commercio.");
    c.iNumbOfLanguages = 2;
    c.blnFreeware = true;
    c.blnShowNotes = false;
    // Differs from strWildcard ("*"), so wholeListMode() is false and the list opens on this
    // letter, not the whole table.
    c.strStartLetter = QStringLiteral("a");
    c.blnShowIgnoreAccents = true;
    c.blnNotesAreDefinitions = true;
    c.blnSearchInNotes = false;
    c.blnKeepSearchInGroup = true;
    c.strRightsLine = QStringLiteral("© 2026 Glossaire du commerce");
    c.blnCompactLayout = false;
    c.iMaxResults = 2000;
    c.blnNotesSearchProgress = false;
    c.strStemmerLangA = QStringLiteral("french");
    c.strStemmerLangB = QStringLiteral("italian");

    c.strPassPhrasePrefix = unscramble(kPassPhrasePrefixScrambled, kPassPhrasePrefixMask);
    c.iMaxSearchTextLength = 40;
    c.iNotesEditWidth = 281;
    c.iNotesPanelWidth = 298;
    c.strVersion = QStringLiteral(GLOSSARY_PRODUCT_VERSION);
    c.strAboutSeparator = QStringLiteral(", ");
    // Sixty-one spaces written after each option group's title.
    c.strCaptionPadding = QString(61, QLatin1Char(' '));
    c.iMinSearchLength = 3;
    c.strWildcard = QStringLiteral("*");

    c.strAppTitle = QStringLiteral("Glossaire du commerce");
    c.strMakerWebAddress = QStringLiteral("https://glossaire-commerce.example.org/");
    c.strMakerName = QStringLiteral("Glossaire du commerce");
    c.strDesktopAppId = QStringLiteral(GLOSSARY_PRODUCT_APP_ID);

    // The tables are copied into the configuration, so a test can change a copy's texts without
    // touching the shared tables.
    c.intA = modIntLangA();
    c.intB = modIntLangB();
    return c;
}

InterfaceTexts interfaceTexts(const ProductConfig& config, Interface intLang) {
    const bool a = intLang == Interface::A;
    // Every interface-dependent field below follows the same choice between A and B.
    const InterfaceTable& T = a ? config.intA : config.intB;
    // For interface A the About line reads "Glossaires bilingues, Vartu005, Ver " followed by the
    // version and its suffix; with blnNotesAreDefinitions true the notes caption is the table's
    // strNotesDefinitions.
    return InterfaceTexts{
        .intLang = intLang,
        .table = T,
        .langAName = a ? config.intA.strOwnLangName : config.strLangAName_IntB,
        .langBName = a ? config.strLangBName_IntA : config.intB.strOwnLangName,
        .notesCaption = config.blnNotesAreDefinitions ? T.strNotesDefinitions : T.strNotesInfo,
        .productTitle = a ? config.strProductTitle_IntA : config.strProductTitle_IntB,
        .description = a ? config.strDescription_IntA : config.strDescription_IntB,
        .aboutIdLine = (a ? config.strFamilyName_IntA : config.strFamilyName_IntB) +
                       config.strAboutSeparator + config.strAppID + config.strAboutSeparator +
                       QStringLiteral("Ver ") + config.strVersion + config.strVersionSuffix,
        .captionPadding = config.strCaptionPadding,
        .freeware = config.blnFreeware,
        .makerName = config.strMakerName,
    };
}
