#pragma once

#include <QString>
#include <QtGlobal>

/// One term of one language with the link to its translation. Created empty, filled by exactly one
/// SetValues call when the content is loaded, never changed afterwards.
class TDictionaryEntry {
public:
    void SetValues(const QString& LanguageA, qint32 LanguageB, const QString& SortIndex, qint32 ID) {
        DELanguageA = LanguageA;
        DELanguageB = LanguageB;
        DESortIndex = SortIndex;
        DEID = ID;
    }

    /// The entry's own term, in stored form.
    const QString& LanguageA() const { return DELanguageA; }
    /// Index of the paired entry in the other language's table.
    qint32 LanguageB() const { return DELanguageB; }
    /// One-character first-letter key.
    const QString& SortIndex() const { return DESortIndex; }
    /// Pair identifier: shared with the paired entry; index of the pair's note.
    qint32 ID() const { return DEID; }

private:
    QString DELanguageA;
    qint32 DELanguageB = 0;
    QString DESortIndex;
    qint32 DEID = 0;
};

/// One row of a first-letter index: a key and the index of its run's first entry.
class TFirstLetterPosition {
public:
    void SetValues(const QString& Letter, qint32 IndexPosition) {
        FLetter = Letter;
        FIndexPosition = IndexPosition;
    }

    const QString& Letter() const { return FLetter; }
    qint32 IndexPosition() const { return FIndexPosition; }

private:
    QString FLetter;
    qint32 FIndexPosition = 0;
};
