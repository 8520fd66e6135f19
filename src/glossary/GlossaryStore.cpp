#include "glossary/GlossaryStore.h"

#include "glossary/Decipher.h"
#include "text/TextOps.h"

GlossaryStore::~GlossaryStore() {
    WipeText(strContentKey);
    WipeText(m_strPassPhrasePrefix);
}

void GlossaryStore::LoadGlossary(const ContentKey& key, const ContentModule& content) {
    WipeText(strContentKey);
    WipeText(m_strPassPhrasePrefix);
    strContentKey = key.strContentKeyHex.isEmpty() ? QString() : HexPairsToText(key.strContentKeyHex);
    // A buffer of its own, not shared with the configuration, so that the wipe at the end reaches it.
    m_strPassPhrasePrefix = QString(key.strPassPhrasePrefix.constData(), key.strPassPhrasePrefix.size());

    content.GetDictionarySizes(iNumbOfEntries, iNumbOfFLA, iNumbOfFLB);
    DictA.assign(static_cast<size_t>(iNumbOfEntries), TDictionaryEntry{});
    DictB.assign(static_cast<size_t>(iNumbOfEntries), TDictionaryEntry{});
    NotesList.assign(static_cast<size_t>(iNumbOfEntries), QString());
    content.FillDictionaries(DictA, DictB, NotesList);

    FirstLettersA.assign(static_cast<size_t>(iNumbOfFLA), TFirstLetterPosition{});
    FirstLettersB.assign(static_cast<size_t>(iNumbOfFLB), TFirstLetterPosition{});
    content.FillFirstLettersA(FirstLettersA);
    content.FillFirstLettersB(FirstLettersB);
}

QString GlossaryStore::DecryptThis(const QString& anEncryptedString) const {
    return ::DecryptThis(anEncryptedString, strContentKey, m_strPassPhrasePrefix);
}

std::optional<QString> GlossaryStore::note(qint32 pairId) const {
    if (pairId < 0 || size_t(pairId) >= NotesList.size())
        return std::nullopt;
    return DecryptThis(NotesList[size_t(pairId)]);
}
