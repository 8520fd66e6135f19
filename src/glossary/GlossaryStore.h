#pragma once

#include "glossary/ContentModule.h"
#include "product/ContentKey.h"

#include <QString>
#include <optional>
#include <vector>

/// The whole bilingual glossary in stored form, filled once by LoadGlossary and read-only afterwards.
/// Texts are deciphered on every use, never kept. What a view lists (its ResultIDs) is the view's own.
class GlossaryStore {
public:
    GlossaryStore() = default;
    ~GlossaryStore();
    GlossaryStore(const GlossaryStore&) = delete;
    GlossaryStore& operator=(const GlossaryStore&) = delete;

    /// Decodes the content key and fills every table from the content module.
    void LoadGlossary(const ContentKey& key, const ContentModule& content);

    /// Display text of a stored term or note under this store's key.
    QString DecryptThis(const QString& anEncryptedString) const;

    /// Deciphered note of the pair pairId; none when the glossary has no such pair.
    std::optional<QString> note(qint32 pairId) const;

    TDictionaryTable DictA;
    TDictionaryTable DictB;
    TNotesTable NotesList;
    TFirstLetterTable FirstLettersA;
    TFirstLetterTable FirstLettersB;
    qint32 iNumbOfEntries = 0;
    qint32 iNumbOfFLA = 0;
    qint32 iNumbOfFLB = 0;
    QString strContentKey;

private:
    QString m_strPassPhrasePrefix;
};
