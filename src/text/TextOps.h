#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

// Text operations shared by every search, listing and copy. A text is UTF-16; a character is one
// code unit; positions are 1-based. None of them fails: empty arguments give empty results.

/// Applies the 29-row accent table; every other character is kept. "æ" and "œ" become two letters.
QString ReplaceAccents(const QString& strText);

/// The accent table's replacement of one code unit (one or two units), or nullptr when it has no row.
const char16_t* AccentReplacement(char16_t c);

/// 1-based position of the first occurrence of strFind in strText; 0 when absent or strFind is empty.
int TextPos(const QString& strText, const QString& strFind);

/// The first iCount characters (the whole text when shorter).
QString LeftChars(const QString& strText, std::uint16_t iCount);

/// Drops every character <= U+0020 from the start, then from the end.
QString TrimText(const QString& strText);

/// Lower case for all scripts, one code unit in and one out (the length never changes).
QString LowerCaseFull(const QString& strText);

/// Lowers "A" to "Z" only.
QString LowerCaseAscii(const QString& strText);

/// The text cut before its first "(", unless there is none or the text begins with it.
QString RemoveBracketed(const QString& strText);

/// What copying or dragging a listed term gives: the term cut before its first "(" (RemoveBracketed),
/// without the blank that stood before the bracket, so that "franchigia (assicurazione)" gives
/// "franchigia".
QString CopiedTerm(const QString& strTerm);

/// The trimmed search text prepared for comparison under the three search options, in the glossary's
/// forms (InGlossaryForms), with the candidates' separator rule: "-" reads as a space, and with whole
/// words "_", "(", ")" and ";" too, and ", " as one space.
QString PrepareSearchText(const QString& strText, bool blnWholeWords, bool blnCaseSensitive,
                          bool blnIgnoreAccents);

/// The candidate texts of the full search, made and prepared for many entries in turn: " part1  part2 ... "
/// (each part between two spaces), in which "-" reads as a space, and with whole words "_", "(", ")"
/// and ";" too and ", " as one space; then lower case and accents as the options say. Written into one buffer
/// that is kept from one entry to the next and wiped when the preparer goes: no text is allocated per entry.
class CandidatePreparer {
public:
    CandidatePreparer(bool blnWholeWords, bool blnCaseSensitive, bool blnIgnoreAccents);
    ~CandidatePreparer();
    CandidatePreparer(const CandidatePreparer&) = delete;
    CandidatePreparer& operator=(const CandidatePreparer&) = delete;

    /// The prepared candidate of the given parts, in order; null parts are left out. Valid until the
    /// next call.
    QStringView prepare(std::initializer_list<const QString*> parts);

private:
    QString m_buffer;
    bool m_wholeWords;
    bool m_caseSensitive;
    bool m_ignoreAccents;
};

/// One prepared search text looked for in many texts: true when it stands in the text, never for an
/// empty search text.
/// Its skip table is built once, so each look costs about one step per search-text length of text.
class TextFinder {
public:
    explicit TextFinder(QStringView strFind);
    bool foundIn(QStringView strText) const;

private:
    std::u16string_view m_find;
    std::boyer_moore_horspool_searcher<std::u16string_view::const_iterator> m_searcher;
};

/// The text as the forgiving comparisons read it, whatever the options: in the glossary's forms, lower
/// case, accents folded, "-", "_", "(", ")" and ";" as spaces and ", " as one space.
QString FoldForComparison(const QString& strText);

/// Overwrites `length` bytes at `data` with 0xFF; the writes are kept even when the memory is about to
/// be given back.
void WipeBytes(void* data, size_t length);

/// Overwrites the text's own buffer with zeros when no other text shares it, then empties the text:
/// for texts that held deciphered terms, before their memory is given back.
void WipeText(QString& text);

/// The characters coded by the hexadecimal digit pairs of strHex (a lone last digit is read alone).
/// A pair that is not hexadecimal gives U+0000; the content key is checked when the program is built.
QString HexPairsToText(const QString& strHex);

/// The text with the glossary's own forms of two characters that keyboards and input methods give in
/// other forms: the typographic apostrophes U+2019, U+2018 and U+02BC become "'", and the no-break
/// spaces (U+00A0, U+202F, U+2007) become spaces. Every search passes its text through it, so a typed
/// text finds what the same text pasted finds. The length never changes.
QString InGlossaryForms(const QString& strText);

/// The search box's text as every search reads it: in the glossary's forms, then trimmed.
QString SearchTextOf(const QString& strBoxText);

/// Text arriving from outside (clipboard, drop, input method) in the glossary's own forms, cut to at most
/// maxLength code units: every run of control characters (line breaks, tabs, U+2028, U+2029 and the
/// rest), together with the spaces around it, becomes one space; no-break spaces become spaces; the
/// typographic apostrophes U+2019, U+2018 and U+02BC become "'". The cut never leaves half a surrogate
/// pair at its end; a negative maxLength counts as 0.
QString NormaliseIncomingText(const QString& strText, int maxLength);

/// The text cut to at most maxUnits UTF-16 code units, never leaving half of a surrogate pair at the
/// end; a negative maxUnits counts as 0.
QString CutWhole(const QString& strText, int maxUnits);
