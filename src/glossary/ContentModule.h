#pragma once

#include "glossary/DictionaryEntry.h"

#include <QString>
#include <vector>

using TDictionaryTable = std::vector<TDictionaryEntry>;
using TFirstLetterTable = std::vector<TFirstLetterPosition>;
using TNotesTable = std::vector<QString>;

/// A glossary's content in executable form. The fill operations write fixed slots: the caller sizes
/// every table from GetDictionarySizes before filling it.
class ContentModule {
public:
    virtual ~ContentModule() = default;
    virtual void GetDictionarySizes(qint32& iNumbOfEntries, qint32& iNumbOfFLA, qint32& iNumbOfFLB) const = 0;
    virtual void FillDictionaries(TDictionaryTable& DictA, TDictionaryTable& DictB,
                                  TNotesTable& NotesList) const = 0;
    virtual void FillFirstLettersA(TFirstLetterTable& FirstLettersA) const = 0;
    virtual void FillFirstLettersB(TFirstLetterTable& FirstLettersB) const = 0;
};

/// The content compiled into this product (generated from data/glossary.tsv at build time).
const ContentModule& productContent();
