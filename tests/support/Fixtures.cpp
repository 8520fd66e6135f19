#include "support/Fixtures.h"

#include "contentbuild/TermList.h"
#include "text/TextOps.h"

#include <gtest/gtest.h>

ProductConfig fixtureConfig() {
    ProductConfig c = thisProduct();
    c.strContentKeyHex = kTestKeyHex;
    c.strPassPhrasePrefix = kTestPrefix;
    return c;
}

std::unique_ptr<ContentModule> fixtureContent(const std::vector<FixturePair>& pairs, bool plain) {
    std::vector<TermPair> list;
    for (size_t i = 0; i < pairs.size(); ++i) {
        TermPair p;
        p.id = static_cast<qint32>(i);
        p.termA = pairs[i].termA;
        p.termB = pairs[i].termB;
        p.note = pairs[i].note;
        p.keyA = pairs[i].keyA;
        p.keyB = pairs[i].keyB;
        p.line = static_cast<int>(i) + 1;
        list.push_back(p);
    }
    std::vector<TermListIssue> issues;
    const BuiltContent built = buildContent(list, issues);
    for (const TermListIssue& i : issues)
        ADD_FAILURE() << "fixture line " << i.line << ": " << i.message.toStdString();
    return makeContentModule(built, plain ? QString() : HexPairsToText(kTestKeyHex), kTestPrefix);
}

const std::vector<FixturePair>& smallGlossary() {
    static const std::vector<FixturePair> pairs = {
        {"4 P du marketing", "marketing mix"},
        {"achat", "acquisto"},
        {"acompte", "acconto"},
        {"action (titre)", "azione"},
        {"bilan", "bilancio"},
        {"bon de commande", "buono d'ordine"},
        {"bourse", "borsa"},
        {"col de cygne", "collo d'oca"},
        {"échéance", "scadenza"},
        {"École de commerce", "scuola di commercio"},
        {"entrepôt", "magazzino"},
        {"être en faillite", "fallire", "", "ê"},
        {"facture", "fattura"},
        {"haut-col", "collo alto"},
        {"œuvres sociales", "opere sociali"},
        {"offre", "offerta"},
        {"société anonyme", "società per azioni"},
        {"taux d'intérêt", "tasso d'interesse"},
        {"zone franche", "zona franca"},
    };
    return pairs;
}
