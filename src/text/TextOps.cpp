#include "text/TextOps.h"

#include <algorithm>
#include <cstring>
#include <functional>

const char16_t* AccentReplacement(char16_t c) {
    switch (c) {
    case u'\u00C5': // Å
    case u'\u00C0': // À
        return u"A";
    case u'\u00E5': // å
    case u'\u00E2': // â
    case u'\u00E1': // á
    case u'\u00E0': // à
    case u'\u00E3': // ã
        return u"a";
    case u'\u00E7': // ç
        return u"c";
    case u'\u00C9': // É
    case u'\u00C8': // È
        return u"E";
    case u'\u00E8': // è
    case u'\u00E9': // é
    case u'\u00EA': // ê
    case u'\u00EB': // ë
        return u"e";
    case u'\u00CE': // Î
        return u"I";
    case u'\u00EE': // î
    case u'\u00EC': // ì
    case u'\u00ED': // í
    case u'\u00EF': // ï
        return u"i";
    case u'\u00F1': // ñ
        return u"n";
    case u'\u00F4': // ô
    case u'\u00F3': // ó
    case u'\u00F6': // ö
        return u"o";
    case u'\u00D9': // Ù
        return u"U";
    case u'\u00F9': // ù
    case u'\u00FB': // û
        return u"u";
    case u'\u00E6': // æ
        return u"ae";
    case u'\u0153': // œ
        return u"oe";
    case u'\u0161': // š
        return u"s";
    default:
        return nullptr;
    }
}

namespace {

// The lower case of one code unit. QChar::toLower is the simple (one-to-one) Unicode mapping, so the
// length is kept; surrogate halves map to themselves. It leaves U+0130, whose only lower case is two
// characters long, unchanged: that capital I with dot is lowered to a plain "i" here. Letters of
// the ASCII range, most of every text, are lowered without the Unicode tables.
char16_t lowerUnit(char16_t c) {
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return c == 0x0130 ? u'i' : QChar(c).toLower().unicode();
}

bool isBlank(QChar c) {
    return c.unicode() <= 0x20;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Lowers and folds a prepared text as the options say, wiping each intermediate text that it replaces.
QString foldCase(QString s, bool blnCaseSensitive, bool blnIgnoreAccents) {
    if (!blnCaseSensitive) {
        QString lowered = LowerCaseFull(s);
        WipeText(s);
        s = std::move(lowered);
    }
    if (blnIgnoreAccents) {
        QString folded = ReplaceAccents(s);
        WipeText(s);
        s = std::move(folded);
    }
    return s;
}

// With whole words, the units that end a word as a space does: "_", the brackets around a qualifier
// ("taxe (TVA)") and the semicolon between two senses.
bool isWordSeparator(char16_t c) {
    return c == u'_' || c == u'(' || c == u')' || c == u';';
}

// "-" always reads as a space (a hyphenated term and its spaced form are one); with whole words the
// word separators do too, and ", " becomes one space. In place: the text is copied once at most, and
// ", " shrinks it without a new buffer.
void replaceSeparators(QString& s, bool wholeWords) {
    if (s.contains(QLatin1Char('-')))
        s.replace(QLatin1Char('-'), QLatin1Char(' '));
    if (!wholeWords)
        return;
    for (QChar& c : s)
        if (isWordSeparator(c.unicode()))
            c = QLatin1Char(' ');
    if (s.contains(QStringLiteral(", ")))
        s.replace(QStringLiteral(", "), QStringLiteral(" "));
}

} // namespace

QString ReplaceAccents(const QString& strText) {
    // Untouched texts are returned as shared copies: most candidate texts have no accent at all.
    qsizetype first = 0;
    while (first < strText.size() && !AccentReplacement(strText.at(first).unicode()))
        ++first;
    if (first == strText.size())
        return strText;

    // Every replacement is at most two code units, so the text never outgrows this and no partly
    // folded copy is left behind by a reallocation.
    QString out;
    out.reserve(strText.size() * 2);
    out.append(QStringView(strText).left(first));
    for (qsizetype i = first; i < strText.size(); ++i) {
        const char16_t c = strText.at(i).unicode();
        if (const char16_t* r = AccentReplacement(c))
            out.append(QString::fromUtf16(r));
        else
            out.append(QChar(c));
    }
    return out;
}

int TextPos(const QString& strText, const QString& strFind) {
    if (strFind.isEmpty() || strText.isEmpty() || strFind.size() > strText.size())
        return 0;
    return static_cast<int>(strText.indexOf(strFind, 0, Qt::CaseSensitive)) + 1;
}

QString LeftChars(const QString& strText, std::uint16_t iCount) {
    return strText.left(iCount);
}

QString TrimText(const QString& strText) {
    qsizetype start = 0;
    qsizetype end = strText.size();
    while (start < end && isBlank(strText.at(start)))
        ++start;
    while (end > start && isBlank(strText.at(end - 1)))
        --end;
    return strText.mid(start, end - start);
}

QString LowerCaseFull(const QString& strText) {
    QString out = strText;
    for (QChar& c : out)
        c = QChar(lowerUnit(c.unicode()));
    return out;
}

QString LowerCaseAscii(const QString& strText) {
    QString out = strText;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + 32));
    }
    return out;
}

QString RemoveBracketed(const QString& strText) {
    const int p = TextPos(strText, QStringLiteral("("));
    if (p <= 1)
        return strText;
    return LeftChars(strText, static_cast<std::uint16_t>(p - 1));
}

QString CopiedTerm(const QString& strTerm) {
    return TrimText(RemoveBracketed(strTerm));
}

QString PrepareSearchText(const QString& strText, bool blnWholeWords, bool blnCaseSensitive,
                          bool blnIgnoreAccents) {
    QString forms = InGlossaryForms(strText);
    QString s;
    if (blnWholeWords) {
        s.reserve(strText.size() + 2);
        s.append(QLatin1Char(' ')).append(forms).append(QLatin1Char(' '));
        WipeText(forms);
    } else {
        s = std::move(forms);
    }
    // The candidates' separators, so that a text with a hyphen finds itself, with whole words too.
    replaceSeparators(s, blnWholeWords);
    return foldCase(std::move(s), blnCaseSensitive, blnIgnoreAccents);
}

QString FoldForComparison(const QString& strText) {
    QString s = InGlossaryForms(strText);
    replaceSeparators(s, true);
    return foldCase(std::move(s), false, true);
}

namespace {

void fillKept(void* data, int value, size_t length) {
    std::memset(data, value, length);
    // An empty statement that may read any memory through `data`: the stores above cannot be dropped
    // as dead, and the fill stays one block write instead of a volatile store per unit.
    asm volatile("" : : "r"(data) : "memory");
}

} // namespace

void WipeBytes(void* data, size_t length) {
    fillKept(data, 0xFF, length);
}

void WipeText(QString& text) {
    if (text.isDetached() && text.capacity() > 0)
        fillKept(text.data(), 0, size_t(text.capacity()) * sizeof(char16_t));
    text.clear();
}

TextFinder::TextFinder(QStringView strFind)
    : m_find(strFind.utf16(), size_t(strFind.size())), m_searcher(m_find.begin(), m_find.end()) {}

bool TextFinder::foundIn(QStringView strText) const {
    if (m_find.empty() || strText.isEmpty() || m_find.size() > size_t(strText.size()))
        return false;
    const std::u16string_view text(strText.utf16(), size_t(strText.size()));
    return std::search(text.begin(), text.end(), m_searcher) != text.end();
}

CandidatePreparer::CandidatePreparer(bool blnWholeWords, bool blnCaseSensitive, bool blnIgnoreAccents)
    : m_wholeWords(blnWholeWords), m_caseSensitive(blnCaseSensitive), m_ignoreAccents(blnIgnoreAccents) {
    m_buffer.resize(256);
}

CandidatePreparer::~CandidatePreparer() {
    WipeText(m_buffer);
}

namespace {

// Writes a candidate's units prepared under the search options into a buffer large enough for them.
class CandidateWriter {
public:
    CandidateWriter(char16_t* out, bool wholeWords, bool caseSensitive, bool ignoreAccents)
        : m_out(out), m_wholeWords(wholeWords), m_lower(!caseSensitive), m_fold(ignoreAccents) {}

    // "-" reads as a space; with whole words "_", "(", ")" and ";" too, then ", " as one space (the
    // comma is held back until the next unit shows whether a space follows it).
    void put(char16_t c) {
        if (c == u'-')
            c = u' ';
        if (!m_wholeWords) {
            putFolded(c);
            return;
        }
        if (isWordSeparator(c))
            c = u' ';
        if (m_pendingComma) {
            m_pendingComma = false;
            if (c == u' ') {
                putFolded(u' ');
                return;
            }
            putFolded(u',');
        }
        if (c == u',')
            m_pendingComma = true;
        else
            putFolded(c);
    }

    /// The number of units written, the comma held back included.
    qsizetype finish() {
        if (m_pendingComma)
            putFolded(u',');
        m_pendingComma = false;
        return m_length;
    }

private:
    // Lower case, then the accent table, one unit at a time as LowerCaseFull and ReplaceAccents do.
    void putFolded(char16_t c) {
        if (m_lower)
            c = lowerUnit(c);
        if (m_fold && c >= 0xC0) {
            if (const char16_t* r = AccentReplacement(c)) {
                while (*r)
                    m_out[m_length++] = *r++;
                return;
            }
        }
        m_out[m_length++] = c;
    }

    char16_t* m_out;
    qsizetype m_length = 0;
    bool m_wholeWords;
    bool m_lower;
    bool m_fold;
    bool m_pendingComma = false;
};

} // namespace

QStringView CandidatePreparer::prepare(std::initializer_list<const QString*> parts) {
    // Every unit gives at most two (an accent folded to two letters), and each part brings two spaces.
    qsizetype most = 0;
    for (const QString* part : parts)
        most += part ? 2 * (part->size() + 2) : 0;
    if (most > m_buffer.size()) {
        QString larger(most, Qt::Uninitialized);
        WipeText(m_buffer);
        m_buffer = std::move(larger);
    }
    CandidateWriter writer(reinterpret_cast<char16_t*>(m_buffer.data()), m_wholeWords, m_caseSensitive,
                           m_ignoreAccents);
    for (const QString* part : parts) {
        if (!part)
            continue;
        writer.put(u' ');
        for (const QChar c : *part)
            writer.put(c.unicode());
        writer.put(u' ');
    }
    return QStringView(m_buffer).left(writer.finish());
}

QString HexPairsToText(const QString& strHex) {
    QString out;
    out.reserve((strHex.size() + 1) / 2);
    for (qsizetype i = 0; i < strHex.size(); i += 2) {
        const int hi = hexDigit(strHex.at(i));
        int value = hi;
        if (i + 1 < strHex.size()) {
            const int lo = hexDigit(strHex.at(i + 1));
            value = (hi < 0 || lo < 0) ? -1 : hi * 16 + lo;
        }
        out.append(QChar(char16_t(value < 0 ? 0 : value)));
    }
    return out;
}

namespace {

// Line breaks, tabs and the other C0 and C1 controls, and the Unicode line and paragraph separators.
bool isIncomingControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// The no-break spaces that copying from French text brings, the figure space among them.
bool isNoBreakSpace(char16_t c) {
    return c == 0x00A0 || c == 0x202F || c == 0x2007;
}

bool isTypographicApostrophe(char16_t c) {
    return c == 0x2019 || c == 0x2018 || c == 0x02BC;
}

// The glossary's form of one code unit that is not a control character.
char16_t glossaryForm(char16_t c) {
    if (isNoBreakSpace(c))
        return u' ';
    if (isTypographicApostrophe(c))
        return u'\'';
    return c;
}

} // namespace

QString InGlossaryForms(const QString& strText) {
    qsizetype first = 0;
    while (first < strText.size() && glossaryForm(strText.at(first).unicode()) == strText.at(first).unicode())
        ++first;
    if (first == strText.size())
        return strText;
    QString out = strText;
    for (qsizetype i = first; i < out.size(); ++i)
        out[i] = QChar(glossaryForm(out.at(i).unicode()));
    return out;
}

QString SearchTextOf(const QString& strBoxText) {
    QString forms = InGlossaryForms(strBoxText);
    QString trimmed = TrimText(forms);
    WipeText(forms); // only when it is a copy of its own
    return trimmed;
}

QString NormaliseIncomingText(const QString& strText, int maxLength) {
    QString out;
    out.reserve(strText.size());
    const qsizetype n = strText.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = strText[i].unicode();
        if (isIncomingControl(c)) {
            // The run of controls swallows the spaces on both of its sides.
            while (!out.isEmpty() && out.back() == u' ')
                out.chop(1);
            while (i < n && (isIncomingControl(strText[i].unicode()) || strText[i] == u' ' ||
                             isNoBreakSpace(strText[i].unicode())))
                ++i;
            out += u' ';
            continue;
        }
        out += QChar(glossaryForm(c));
        ++i;
    }
    return CutWhole(out, maxLength);
}

QString CutWhole(const QString& strText, int maxUnits) {
    const qsizetype limit = std::max(maxUnits, 0);
    if (strText.size() <= limit)
        return strText;
    QString cut = strText.left(limit);
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}
