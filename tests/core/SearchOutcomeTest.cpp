// The full search as a value: what a search text lists, which row it selects and what the count label
// says, on a small glossary made to show each rule.

#include "glossary/GlossaryStore.h"
#include "product/InterfaceTable.h"
#include "search/FullSearch.h"
#include "support/Fixtures.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Readable values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// Prints a list as its items joined by " | " inside brackets.
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(u" | "_s).toStdString() << ']';
}

namespace {

// Built once on first use and kept for the program's life; the pairs are in French alphabetical
// order. Several terms extend a shorter one, such as "commande" and "commande ferme", so the
// selection rules can be told apart.
const std::vector<FixturePair>& searchGlossary() {
    static const std::vector<FixturePair> pairs = {
        {u"acompte"_s, u"acconto"_s},
        {u"acompte versé"_s, u"acconto versato"_s},
        {u"amortissement"_s, u"ammortamento"_s},
        {u"amortissement dégressif"_s, u"ammortamento decrescente"_s},
        {u"annotation"_s, u"annotazione"_s},
        {u"arrière-boutique"_s, u"retrobottega"_s},
        {u"bon de commande"_s, u"buono d'ordine"_s},
        {u"commande"_s, u"ordine"_s},
        {u"commande ferme"_s, u"ordine fermo"_s},
        {u"commerçant"_s, u"commerciante"_s},
        {u"créance"_s, u"credito"_s},
        {u"créance douteuse"_s, u"credito dubbio"_s},
        {u"facture"_s, u"fattura"_s},
        {u"facture pro forma"_s, u"fattura proforma"_s},
        {u"nota bene"_s, u"nota bene"_s},
        {u"note de débit"_s, u"nota di addebito"_s},
        {u"porte-conteneurs"_s, u"nave portacontainer"_s},
        {u"remarque"_s, u"nota"_s},
        {u"taux d'intérêt"_s, u"tasso d'interesse"_s},
        {u"vente à crédit"_s, u"vendita a credito"_s},
    };
    return pairs;
}

// Fixture for SearchGlossary, the whole search from the typed text to a SearchOutcome, on the
// glossary above.
class SearchOutcomeTest : public testing::Test {
protected:
    void SetUp() override {
        m_content = fixtureContent(searchGlossary());
        m_store.LoadGlossary(fixtureConfig().contentKey(), *m_content);
    }
    // Accents are always ignored here, and every other request field keeps its default, including
    // the row limit.
    SearchOutcome search(const QString& text, bool wholeWords = false,
                         DisplayOrder order = DisplayOrder::AB) {
        SearchRequest request;
        request.boxText = text;
        request.options.ignoreAccents = true;
        request.options.wholeWords = wholeWords;
        request.order = order;
        return SearchGlossary(m_store, request);
    }
    static QStringList captions(const SearchOutcome& o) {
        QStringList out;
        for (const ResultRow& r : o.rows)
            out << r.caption;
        return out;
    }
    // Returns an empty string when no row is selected or bestRow falls outside the rows, so an
    // empty expected selection covers outcomes with no rows.
    static QString selected(const SearchOutcome& o) {
        return o.bestRow >= 0 && size_t(o.bestRow) < o.rows.size() ? o.rows[size_t(o.bestRow)].caption
                                                                   : QString();
    }

    std::unique_ptr<ContentModule> m_content;
    GlossaryStore m_store;
};

// One match case: the typed text, whether whole words are on, the expected captions in table
// order, and the caption expected to be selected.
struct MatchRow {
    const char* name;
    QString text;
    bool wholeWords;
    QStringList rows;
    QString selected;
};

void PrintTo(const MatchRow& c, std::ostream* os) {
    *os << c.name;
}

class MatchTable : public SearchOutcomeTest, public testing::WithParamInterface<MatchRow> {};

// A match outcome's count is the number of rows listed.
TEST_P(MatchTable, ListsTheMatchesInTableOrderAndSelectsTheBestRow) {
    const MatchRow& c = GetParam();
    const SearchOutcome o = search(c.text, c.wholeWords);
    EXPECT_EQ(o.kind, SearchKind::Matches);
    EXPECT_EQ(captions(o), c.rows);
    EXPECT_EQ(o.count, c.rows.size());
    EXPECT_EQ(selected(o), c.selected);
}

// Spaces and hyphens stand for each other, and trailing commas, full stops and « » quotes are not
// searched. The best row is, in turn, the caption equal to the text, then the row whose
// translation equals it ("nota" selects "remarque"), then the first caption beginning with it,
// then the first row holding it as whole words ("crédit" lists "créance" through its translation
// "credito" but selects "vente à crédit"), else row 0. An equal translation wins even when it
// comes after a row that only holds the text.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchTable,
    testing::Values(
        MatchRow{"space for a hyphen",
                 u"arrière boutique"_s,
                 false,
                 {u"arrière-boutique"_s},
                 u"arrière-boutique"_s},
        MatchRow{"space for a hyphen with whole words",
                 u"arriere boutique"_s,
                 true,
                 {u"arrière-boutique"_s},
                 u"arrière-boutique"_s},
        MatchRow{"hyphenated text finds itself with whole words",
                 u"porte-conteneurs"_s,
                 true,
                 {u"porte-conteneurs"_s},
                 u"porte-conteneurs"_s},
        MatchRow{
            "hyphen for a space", u"commande-ferme"_s, false, {u"commande ferme"_s}, u"commande ferme"_s},
        MatchRow{"trailing comma is not searched",
                 u"facture,"_s,
                 true,
                 {u"facture"_s, u"facture pro forma"_s},
                 u"facture"_s},
        MatchRow{"trailing full stop is not searched",
                 u"crédit."_s,
                 true,
                 {u"vente à crédit"_s},
                 u"vente à crédit"_s},
        MatchRow{"French quotation marks are not searched",
                 u"« facture »"_s,
                 false,
                 {u"facture"_s, u"facture pro forma"_s},
                 u"facture"_s},
        MatchRow{"typographic apostrophe",
                 u"taux d\u2019intérêt"_s,
                 true,
                 {u"taux d'intérêt"_s},
                 u"taux d'intérêt"_s},
        MatchRow{"capitals without accents",
                 u"CREANCE"_s,
                 false,
                 {u"créance"_s, u"créance douteuse"_s},
                 u"créance"_s},
        MatchRow{"the term equal to the text is selected",
                 u"commande"_s,
                 false,
                 {u"bon de commande"_s, u"commande"_s, u"commande ferme"_s},
                 u"commande"_s},
        MatchRow{"the translation equal to the text is selected next",
                 u"nota"_s,
                 false,
                 {u"annotation"_s, u"nota bene"_s, u"note de débit"_s, u"remarque"_s},
                 u"remarque"_s},
        MatchRow{"else the first caption beginning with the text",
                 u"comm"_s,
                 false,
                 {u"bon de commande"_s, u"commande"_s, u"commande ferme"_s, u"commerçant"_s},
                 u"commande"_s},
        MatchRow{"an equal translation wins over an earlier row holding the text",
                 u"ordine"_s,
                 false,
                 {u"bon de commande"_s, u"commande"_s, u"commande ferme"_s},
                 u"commande"_s},
        MatchRow{"else the first row holding it as whole words",
                 u"crédit"_s,
                 false,
                 {u"créance"_s, u"créance douteuse"_s, u"vente à crédit"_s},
                 u"vente à crédit"_s},
        MatchRow{"else row 0",
                 u"ment"_s,
                 false,
                 {u"amortissement"_s, u"amortissement dégressif"_s},
                 u"amortissement"_s}),
    [](const auto& info) { return caseName(info); });

// One near-terms case: the typed text, the step expected to produce the list, the listed captions
// and the selected one.
struct NearRow {
    const char* name;
    QString text;
    NearStep step;
    QStringList rows;
    QString selected;
};

void PrintTo(const NearRow& c, std::ostream* os) {
    *os << c.name;
}

class NearTable : public SearchOutcomeTest, public testing::WithParamInterface<NearRow> {};

// An empty list must come with kind None, and nearStep names the first step that found anything.
TEST_P(NearTable, ListsTheNearTermsOfTheFirstStepThatFindsAny) {
    const NearRow& c = GetParam();
    const SearchOutcome o = search(c.text);
    EXPECT_EQ(o.kind, c.rows.isEmpty() ? SearchKind::None : SearchKind::NearTerms);
    EXPECT_EQ(o.nearStep, c.step);
    EXPECT_EQ(captions(o), c.rows);
    EXPECT_EQ(selected(o), c.selected);
}

// The steps are tried in order: Forms drops one article or elided article and reduces plurals and
// feminines; HeldTerms lists the terms a phrase holds, longest first; Typos allows a left-out,
// swapped or added letter or a missing space. A phrase holding a term stops at HeldTerms before
// any typo is tried. Nine letters allow two edits, and words under five letters allow none.
// Dropping only one article makes "la la facture" a HeldTerms case.
INSTANTIATE_TEST_SUITE_P(
    Table, NearTable,
    testing::Values(
        NearRow{
            "plural", u"créances"_s, NearStep::Forms, {u"créance"_s, u"créance douteuse"_s}, u"créance"_s},
        NearRow{"plural without accents",
                u"CREANCES"_s,
                NearStep::Forms,
                {u"créance"_s, u"créance douteuse"_s},
                u"créance"_s},
        NearRow{"feminine", u"commerçante"_s, NearStep::Forms, {u"commerçant"_s}, u"commerçant"_s},
        NearRow{"feminine plural inside a term",
                u"commandes fermes"_s,
                NearStep::Forms,
                {u"commande ferme"_s},
                u"commande ferme"_s},
        NearRow{"article and plural",
                u"les factures"_s,
                NearStep::Forms,
                {u"facture"_s, u"facture pro forma"_s},
                u"facture"_s},
        NearRow{"elided article",
                u"l'acompte versé"_s,
                NearStep::Forms,
                {u"acompte versé"_s},
                u"acompte versé"_s},
        NearRow{"Italian elided preposition selects the equal translation",
                u"dell’ordine"_s,
                NearStep::Forms,
                {u"bon de commande"_s, u"commande"_s, u"commande ferme"_s},
                u"commande"_s},
        NearRow{"only one article is left out",
                u"la la facture"_s,
                NearStep::HeldTerms,
                {u"facture"_s},
                u"facture"_s},
        NearRow{"pasted phrase lists the terms it holds, longest first",
                u"la facture pro forma ci-jointe"_s,
                NearStep::HeldTerms,
                {u"facture pro forma"_s, u"facture"_s},
                u"facture pro forma"_s},
        NearRow{"one letter left out",
                u"amortisement"_s,
                NearStep::Typos,
                {u"amortissement"_s, u"amortissement dégressif"_s},
                u"amortissement"_s},
        NearRow{"two letters swapped", u"remarqeu"_s, NearStep::Typos, {u"remarque"_s}, u"remarque"_s},
        NearRow{"a missing space",
                u"arrièreboutique"_s,
                NearStep::Typos,
                {u"arrière-boutique"_s},
                u"arrière-boutique"_s},
        NearRow{"a phrase holding a term lists it before any typo",
                u"commande ferne"_s,
                NearStep::HeldTerms,
                {u"commande"_s},
                u"commande"_s},
        NearRow{"a typo in one word of a phrase selects the term of the whole phrase",
                u"comande ferme"_s,
                NearStep::Typos,
                {u"commande"_s, u"commande ferme"_s},
                u"commande ferme"_s},
        NearRow{"two edits from nine letters",
                u"amortisemant"_s,
                NearStep::Typos,
                {u"amortissement"_s, u"amortissement dégressif"_s},
                u"amortissement"_s},
        NearRow{"words under five letters allow no edit", u"notx"_s, NearStep::None, {}, QString()},
        NearRow{"nothing near", u"xyzzy"_s, NearStep::None, {}, QString()}),
    [](const auto& info) { return caseName(info); });

// With language A off, the Italian typo "fattrua" finds the "fattura" pairs under their French
// captions. With only language A on, nothing near is found in French and the kind is None.
TEST_F(SearchOutcomeTest, NearTermsSearchOnlyTheLanguagesAsked) {
    SearchRequest request;
    request.boxText = u"fattrua"_s;
    request.options.inLangA = false;
    EXPECT_EQ(captions(SearchGlossary(m_store, request)),
              QStringList({u"facture"_s, u"facture pro forma"_s}));
    request.options.inLangA = true;
    request.options.inLangB = false;
    EXPECT_EQ(SearchGlossary(m_store, request).kind, SearchKind::None);
}

// The row limit also cuts a near-terms list: "factures" reduces to "facture", and the limit of one
// drops "facture pro forma".
TEST_F(SearchOutcomeTest, NearTermsKeepTheRowLimit) {
    SearchRequest request;
    request.boxText = u"factures"_s;
    request.maxResults = 1;
    const SearchOutcome o = SearchGlossary(m_store, request);
    EXPECT_EQ(o.kind, SearchKind::NearTerms);
    EXPECT_EQ(captions(o), QStringList{u"facture"_s});
    EXPECT_TRUE(o.limitReached);
}

// A plural or a feminine that matches inside longer terms: the term it is a form of is listed with them,
// in its place in the table, and selected.
class SameFormTest : public SearchOutcomeTest {
protected:
    // Replaces the base glossary with one where some plurals and feminines appear only inside
    // longer terms and a stem is shared across the two languages.
    void SetUp() override {
        static const std::vector<FixturePair> pairs = {
            {u"créance"_s, u"credito"_s},
            {u"créance douteuse"_s, u"credito dubbio"_s},
            {u"état des créances"_s, u"stato passivo"_s},
            {u"commerçant"_s, u"commerciante"_s},
            {u"commerçante établie"_s, u"commerciante affermata"_s},
            {u"vérification des créances"_s, u"accertamento del passivo"_s},
            {u"crédits d'impôt"_s, u"crediti d'imposta"_s},
            {u"crédit"_s, u"credito"_s},
            {u"créditer"_s, u"accreditare"_s},
        };
        m_content = fixtureContent(pairs);
        m_store.LoadGlossary(fixtureConfig().contentKey(), *m_content);
    }
};

// One case: text, whole-word flag, display order, the expected captions and the selected one.
struct SameFormRow {
    const char* name;
    QString text;
    bool wholeWords;
    DisplayOrder order;
    QStringList rows;
    QString selected;
};

void PrintTo(const SameFormRow& c, std::ostream* os) {
    *os << c.name;
}

class SameFormTable : public SameFormTest, public testing::WithParamInterface<SameFormRow> {};

// A form that matches inside longer terms still counts as a match outcome, with the count equal to
// the rows listed.
TEST_P(SameFormTable, ListsTheTermTheTextIsAFormOfAndSelectsIt) {
    const SameFormRow& c = GetParam();
    const SearchOutcome o = search(c.text, c.wholeWords, c.order);
    EXPECT_EQ(o.kind, SearchKind::Matches);
    EXPECT_EQ(captions(o), c.rows);
    EXPECT_EQ(o.count, c.rows.size());
    EXPECT_EQ(selected(o), c.selected);
}

// "créances" matches only inside the two longer terms, and "créance" is added in its table place
// and selected; "créance douteuse" does not hold the plural and stays out. When the text is itself
// a listed term, nothing is added. For "crediti", the selection is the row whose Italian
// translation is the singular "credito", taken first in table order. In B - A order two captions
// read "credito" because two pairs share that translation.
INSTANTIATE_TEST_SUITE_P(
    Table, SameFormTable,
    testing::Values(SameFormRow{"a plural found only inside longer terms lists its singular, in table order",
                                u"créances"_s,
                                false,
                                DisplayOrder::AB,
                                {u"créance"_s, u"état des créances"_s, u"vérification des créances"_s},
                                u"créance"_s},
                    SameFormRow{"the same with whole words",
                                u"creances"_s,
                                true,
                                DisplayOrder::AB,
                                {u"créance"_s, u"état des créances"_s, u"vérification des créances"_s},
                                u"créance"_s},
                    SameFormRow{"a feminine lists its masculine",
                                u"commerçante"_s,
                                false,
                                DisplayOrder::AB,
                                {u"commerçant"_s, u"commerçante établie"_s},
                                u"commerçant"_s},
                    SameFormRow{"a text that is a listed term adds nothing",
                                u"créance"_s,
                                false,
                                DisplayOrder::AB,
                                {u"créance"_s, u"créance douteuse"_s, u"état des créances"_s,
                                 u"vérification des créances"_s},
                                u"créance"_s},
                    SameFormRow{
                        "an Italian plural selects its Italian singular, not a French word of the same stem",
                        u"crediti"_s,
                        false,
                        DisplayOrder::AB,
                        {u"créance"_s, u"crédit"_s, u"créditer"_s, u"crédits d'impôt"_s},
                        u"créance"_s},
                    SameFormRow{"an Italian plural in the other order",
                                u"crediti"_s,
                                false,
                                DisplayOrder::BA,
                                {u"accreditare"_s, u"crediti d'imposta"_s, u"credito"_s, u"credito"_s},
                                u"credito"_s}),
    [](const auto& info) { return caseName(info); });

// A name of a term includes a bracketed abbreviation, an item after a comma in a bracket and a
// sense after a semicolon. A bracketed qualifier word is not a name, so "assicurazione" falls back
// to the first row holding it as a word. "tva" selects row 4 rather than row 0 or row 3.
TEST(BestRow, TakesAnAbbreviationOrASenseForTheTermsName) {
    const std::vector<ResultRow> rows = {
        {u"autoliquidation (TVA)"_s, u"inversione contabile (reverse charge)"_s, 0},
        {u"bon de livraison"_s, u"bolla di consegna (documento di trasporto, DDT)"_s, 1},
        {u"franchise"_s, u"franchigia (assicurazione, dogana); franchising (distribuzione)"_s, 2},
        {u"numéro de TVA"_s, u"partita IVA"_s, 3},
        {u"taxe sur la valeur ajoutée (TVA)"_s, u"imposta sul valore aggiunto (IVA)"_s, 4},
    };
    const struct {
        const char* name;
        QString text;
        int row;
    } cases[] = {
        {"an abbreviation in brackets, not a qualifier", u"tva"_s, 4},
        {"an abbreviation of the translation", u"IVA"_s, 4},
        {"an abbreviation of the item before it", u"DDT"_s, 1},
        {"the term before its bracket", u"franchigia"_s, 2},
        {"a second sense", u"franchising"_s, 2},
        {"a qualifier is not a name", u"assicurazione"_s, 2},
        {"nothing of the kind: the first row holding it as a word", u"reverse"_s, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BestRow(rows, c.text), c.row) << c.name;
}

// A caption equal to the text wins over an earlier row whose translation is equal, and the
// comparison ignores case. When no rule applies the result is 0, and with no rows it is -1.
TEST_F(SearchOutcomeTest, BestRowLooksAtTheCaptionFirstThenTheOtherTerm) {
    const std::vector<ResultRow> rows = {{u"nota bene"_s, u"nota bene"_s, 0},
                                         {u"remarque"_s, u"nota"_s, 1},
                                         {u"nota"_s, u"annotazione"_s, 2},
                                         {u"x"_s, u"y"_s, 3}};
    EXPECT_EQ(BestRow(rows, u"NOTA"_s), 2) << "a caption equal to the text wins over an equal translation";
    EXPECT_EQ(BestRow({rows[0], rows[1], rows[3]}, u"nota"_s), 1);
    EXPECT_EQ(BestRow({rows[3]}, u"nota"_s), 0);
    EXPECT_EQ(BestRow({}, u"nota"_s), -1);
}

// In B - A order the captions are Italian, and the equal caption "ordine" is selected by the same
// rule.
TEST_F(SearchOutcomeTest, TheOrderChangesTheCaptionsNotTheRule) {
    const SearchOutcome o = search(u"ordine"_s, false, DisplayOrder::BA);
    EXPECT_EQ(captions(o), (QStringList{u"buono d'ordine"_s, u"ordine"_s, u"ordine fermo"_s}));
    EXPECT_EQ(selected(o), u"ordine"_s);
}

// A text too short to search, with a name for its generated test.
struct ShortRow {
    const char* name;
    QString text;
};

void PrintTo(const ShortRow& c, std::ostream* os) {
    *os << c.name;
}

class TooShortTable : public SearchOutcomeTest, public testing::WithParamInterface<ShortRow> {};

// A too-short text lists nothing and selects no row.
TEST_P(TooShortTable, SearchesNothing) {
    const SearchOutcome o = search(GetParam().text);
    EXPECT_EQ(o.kind, SearchKind::TooShort);
    EXPECT_TRUE(o.rows.empty());
    EXPECT_EQ(o.bestRow, -1);
}

// The length is counted after spaces and punctuation are cut: two letters are too short, while
// "com" elsewhere is searched.
INSTANTIATE_TEST_SUITE_P(Table, TooShortTable,
                         testing::Values(ShortRow{"two letters", u"  ab  "_s},
                                         ShortRow{"two letters once punctuation is cut", u"ab."_s},
                                         ShortRow{"punctuation only", u"«...»"_s},
                                         ShortRow{"empty", QString()}),
                         [](const auto& info) { return caseName(info); });

// Surrounding spaces, quotes and commas are cut, but a bracket that closes inside the text is
// kept. An unmatched opening bracket and a trailing apostrophe are cut, while an elided apostrophe
// inside the text, digits, capitals and a combining accent stay.
TEST_F(SearchOutcomeTest, SearchedTextKeepsBracketsThatCloseInside) {
    EXPECT_EQ(SearchedTextOf(u" « action (titre) », "_s), u"action (titre)"_s);
    EXPECT_EQ(SearchedTextOf(u"(titre) x"_s), u"(titre) x"_s);
    EXPECT_EQ(SearchedTextOf(u"(titre"_s), u"titre"_s);
    EXPECT_EQ(SearchedTextOf(u"l'acompte'"_s), u"l'acompte"_s);
    EXPECT_EQ(SearchedTextOf(u"4 P"_s), u"4 P"_s);
    EXPECT_EQ(SearchedTextOf(u"cafe\u0301."_s), u"cafe\u0301"_s) << "a combining accent is no punctuation";
}

// When matches exceed the limit the kind becomes TooMany, and the count reports the limit, not the
// number of matches.
TEST_F(SearchOutcomeTest, TheLimitCutsTheListAndSaysSo) {
    SearchRequest request;
    request.boxText = u"com"_s;
    request.maxResults = 2;
    const SearchOutcome o = SearchGlossary(m_store, request);
    EXPECT_EQ(o.kind, SearchKind::TooMany);
    EXPECT_TRUE(o.limitReached);
    EXPECT_EQ(o.count, 2);
}

// --- The count label, drawn from the outcome in either interface ---

SearchOutcome outcomeOf(SearchKind kind, int count, const QString& text) {
    // Builds an outcome with no rows, so the label tests depend only on kind, count and searched
    // text.
    SearchOutcome o;
    o.kind = kind;
    o.count = count;
    o.searchedText = text;
    return o;
}

// The first interface table draws French labels and the second Italian ones. TooMany shows its
// count as Matches does. With the last argument false a None outcome reads as a zero count; with
// it true it quotes the text and says there is no match.
TEST(CountLabelText, CountsMatchesInEitherInterface) {
    EXPECT_EQ(CountLabelText(outcomeOf(SearchKind::Matches, 1, u"bilan"_s), modIntLangA(), false),
              u"1 correspondance"_s);
    EXPECT_EQ(CountLabelText(outcomeOf(SearchKind::Matches, 12, u"bilan"_s), modIntLangB(), false),
              u"12 concordanze"_s);
    EXPECT_EQ(CountLabelText(outcomeOf(SearchKind::TooMany, 2000, u"a"_s), modIntLangA(), false),
              u"2000 correspondances"_s);
    EXPECT_EQ(CountLabelText(outcomeOf(SearchKind::None, 0, u"xyz"_s), modIntLangA(), false),
              u"0 correspondances"_s);
    EXPECT_EQ(CountLabelText(outcomeOf(SearchKind::None, 0, u"xyz"_s), modIntLangB(), true),
              u"Nessuna concordanza per \"xyz\""_s);
}

// A near-terms label says there is no match for the quoted text and counts the near terms, in
// singular or plural; the French form puts a space before the semicolon. In both interfaces and
// for one or two terms it differs from a match label and does not start with the number.
TEST(CountLabelText, NearTermsSayThereIsNoMatchAndHowManyAreListed) {
    EXPECT_EQ(CountLabelText(outcomeOf(SearchKind::NearTerms, 3, u"créances"_s), modIntLangA(), false),
              u"Aucune correspondance pour \"créances\" ; 3 termes proches"_s);
    EXPECT_EQ(CountLabelText(outcomeOf(SearchKind::NearTerms, 1, u"crediti"_s), modIntLangB(), false),
              u"Nessuna concordanza per \"crediti\"; 1 termine simile"_s);
    for (const InterfaceTable* T : {&modIntLangA(), &modIntLangB()}) {
        for (const int n : {1, 2}) {
            const QString near = CountLabelText(outcomeOf(SearchKind::NearTerms, n, u"vendite"_s), *T, false);
            EXPECT_NE(near, CountLabelText(outcomeOf(SearchKind::Matches, n, u"vendite"_s), *T, false));
            EXPECT_FALSE(near.startsWith(QString::number(n))) << "a near-term list is no count of matches";
        }
    }
}

TEST(CountLabelText, QuotesTheUsersTextAsItIs) {
    // The user's own words are never re-worded, whatever interface draws them.
    const SearchOutcome o = outcomeOf(SearchKind::NearTerms, 2, u"correspondance"_s);
    // "correspondance" is the French interface's own word for a match, yet the Italian label
    // quotes it unchanged.
    EXPECT_EQ(CountLabelText(o, modIntLangB(), false),
              u"Nessuna concordanza per \"correspondance\"; 2 termini simili"_s);
}

} // namespace
