#pragma once

#include "glossary/ContentModule.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

class GlossaryStore;

/// One pair of the term list, as a person writes it (display texts).
struct TermPair {
    qint32 id = 0; ///< DEID: pair identifier and note index
    QString termA; ///< language-A term
    QString termB; ///< language-B term
    QString note;  ///< may be empty
    QString keyA;  ///< first-letter key of termA when given explicitly, else empty
    QString keyB;  ///< the same for termB
    int line = 0;  ///< line number in the source, 1-based
};

/// A fault found in a term list or in loaded content; line 0 when no single line is to blame.
struct TermListIssue {
    int line = 0;
    QString message;
};

struct ParsedTermList {
    std::vector<TermPair> pairs;
    std::vector<TermListIssue> issues;
};

/// The longest term, in UTF-16 code units, that a term list may hold (the list and the search box show
/// far less; the longest of this product is 59).
inline constexpr qsizetype kMaxTermLength = 100;

/// The largest term list, in bytes, that is read at all (this product's list is about 80 KB).
inline constexpr qsizetype kMaxTermListBytes = qsizetype(8) * 1024 * 1024;

/// A text as a message may echo it: control and invisible format characters written as \u{xxxx},
/// cut after `limit` code units with the full length named.
QString echoText(const QString& text, qsizetype limit = 40);

/// Reads a UTF-8 term list (see data/README.md). Never throws; every malformed line becomes an issue.
ParsedTermList parseTermList(const QByteArray& utf8);

/// The first-letter key a term gets when none is given: its first character lowered and, when that
/// gives a single letter, folded ("É" → "e", "ê" → "e", "œ" stays "œ"). Empty when the first
/// character is neither a letter nor a digit.
QString deriveKey(const QString& term);

/// Order of first-letter runs: digits first, then letters, an accented key right after its base letter.
bool keyLess(const QString& a, const QString& b);

/// Alphabetical order of terms inside one run: case and accents folded first, then code units.
bool termLess(const QString& a, const QString& b);

/// Display-text tables, sorted and linked, ready to be enciphered into a content module.
struct BuiltContent {
    struct Entry {
        QString term;
        qint32 pair = 0; ///< index of the partner in the other table
        QString key;
        qint32 id = 0;
        int line = 0; ///< line of the pair in the term list
    };
    struct Row {
        QString letter;
        qint32 position = 0;
    };
    std::vector<Entry> dictA;
    std::vector<Entry> dictB;
    std::vector<QString> notes; ///< indexed by id
    std::vector<Row> firstLettersA;
    std::vector<Row> firstLettersB;
};

/// Sorts and links the pairs. Adds an issue for every pair it cannot place (ids that do not run over
/// 0 to N-1, missing or unusable keys, repeated pairs) and returns nothing usable when there is any.
BuiltContent buildContent(const std::vector<TermPair>& pairs, std::vector<TermListIssue>& issues);

/// A content module that serves built tables, enciphered under the given key (empty: plain form).
std::unique_ptr<ContentModule> makeContentModule(const BuiltContent& content, const QString& strContentKey,
                                                 const QString& strPassPhrasePrefix);

/// Checks a loaded store against every invariant of loaded content: equal sizes, mutual pairing, pair
/// identifiers, unbroken runs in glossary order with one index row each, alphabetical order inside
/// runs, non-empty terms. Returns one issue per breach; when the content was built from a term list
/// (source), each breach of one entry carries that entry's line.
std::vector<TermListIssue> checkStore(const GlossaryStore& store, const BuiltContent* source = nullptr);
