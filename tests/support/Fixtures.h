#pragma once

#include "glossary/ContentModule.h"
#include "product/ProductConfig.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

/// One pair of a fixture glossary; the pair identifier is its position in the list.
struct FixturePair {
    QString termA;
    QString termB;
    QString note = {};
    QString keyA = {}; ///< explicit first-letter key, else derived
    QString keyB = {};
};

/// The test key and pass phrase prefix (never the product's).
inline const QString kTestKeyHex = QStringLiteral("0123456789ABCDEF0A1B");
inline const QString kTestPrefix = QStringLiteral("test-prfx!");

/// This product's configuration with the test key: what a fixture content needs.
ProductConfig fixtureConfig();

/// A content module serving the pairs, sorted and indexed as the content compiler does, enciphered
/// under the test key (or plain when `plain`). Fails the current test on a malformed list.
std::unique_ptr<ContentModule> fixtureContent(const std::vector<FixturePair>& pairs, bool plain = false);

/// A small bilingual glossary with a digit key, accented keys, capitals, brackets and hyphens.
const std::vector<FixturePair>& smallGlossary();

/// A parameterised test's case name from a table row's name: every character that is not a letter
/// or digit becomes "_".
template <typename Info> std::string caseName(const Info& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')))
            ch = '_';
    return n;
}
