#pragma once

#include "glossary/ContentModule.h"

#include <QString>
#include <vector>

struct ProductConfig;

/// The whole bilingual glossary in stored form, filled once by LoadGlossary and read-only afterwards
/// (except ResultIDs, which every listing replaces). Texts are deciphered on every use, never kept.
class GlossaryStore {
public:
    GlossaryStore() = default;
    ~GlossaryStore();
    GlossaryStore(const GlossaryStore&) = delete;
    GlossaryStore& operator=(const GlossaryStore&) = delete;

    /// Decodes the configured content key and fills every table from the content module.
    void LoadGlossary(const ProductConfig& config, const ContentModule& content);

    /// Display text of a stored term or note under this store's key.
    QString DecryptThis(const QString& anEncryptedString) const;

    /// Empties ResultIDs and gives it iNumbOfEntries zeros, as every listing does before adding rows.
    void resetResultIDs();

    TDictionaryTable DictA;
    TDictionaryTable DictB;
    TNotesTable NotesList;
    TFirstLetterTable FirstLettersA;
    TFirstLetterTable FirstLettersB;
    std::vector<qint32> ResultIDs;
    qint32 iNumbOfEntries = 0;
    qint32 iNumbOfFLA = 0;
    qint32 iNumbOfFLB = 0;
    QString strContentKey;

private:
    QString m_strPassPhrasePrefix;
};
