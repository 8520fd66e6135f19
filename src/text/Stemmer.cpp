#include "text/Stemmer.h"

#include "text/TextOps.h"

#include <libstemmer.h>

#include <cstring>

namespace {

// Writes one code point as UTF-8; returns the number of bytes written.
int putUtf8(char32_t c, unsigned char* out) {
    if (c < 0x80) {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
        out[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
    out[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return 4;
}

// Reads the code point that starts at in[i] and moves i past it.
char32_t readUtf8(const unsigned char* in, int length, int& i) {
    char32_t c = in[i];
    const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    static constexpr char32_t kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    c &= kLeadBits[extra];
    for (int k = 1; k <= extra && i + k < length; ++k)
        c = (c << 6) | (in[i + k] & 0x3F);
    i += extra + 1;
    return c;
}

// Appends one code point as UTF-16, through the accent table.
void appendFolded(char32_t c, QString& out) {
    if (c >= 0x10000) {
        out.append(QChar::highSurrogate(c));
        out.append(QChar::lowSurrogate(c));
    } else if (const char16_t* r = AccentReplacement(char16_t(c))) {
        out.append(QStringView(r));
    } else {
        out.append(QChar(char16_t(c)));
    }
}

// Appends the UTF-8 text to out as UTF-16, each unit through the accent table.
void appendFoldedUtf8(const unsigned char* in, int length, QString& out) {
    for (int i = 0; i < length;)
        appendFolded(readUtf8(in, length, i), out);
}

} // namespace

Stemmer::Stemmer(const char* algorithm) : m_stemmer(sb_stemmer_new(algorithm, "UTF_8")) {
    m_stem.reserve(2 * kMaxWordUnits + 8);
    overwriteOwnBuffer();
}

Stemmer::~Stemmer() {
    overwriteOwnBuffer();
    if (m_stemmer)
        sb_stemmer_delete(m_stemmer);
    WipeBytes(m_utf8.data(), m_utf8.size());
    WipeText(m_stem);
}

void Stemmer::overwriteOwnBuffer() {
    // A word of the greatest length, made of one letter: the stemmer copies it over whatever word
    // it held, and its buffer grows to this length at the first call and never again.
    if (!m_stemmer)
        return;
    std::memset(m_utf8.data(), 'x', kMaxWordBytes);
    sb_stemmer_stem(m_stemmer, m_utf8.data(), kMaxWordBytes);
}

QStringView Stemmer::stem(QStringView lowerWord) {
    m_stem.resize(0);
    int bytes = 0;
    bool encodable = m_stemmer && lowerWord.size() <= kMaxWordUnits;
    for (qsizetype i = 0; encodable && i < lowerWord.size(); ++i) {
        const QChar c = lowerWord[i];
        if (c.isHighSurrogate() && i + 1 < lowerWord.size() && lowerWord[i + 1].isLowSurrogate()) {
            bytes += putUtf8(QChar::surrogateToUcs4(c, lowerWord[i + 1]), m_utf8.data() + bytes);
            ++i;
        } else if (c.isSurrogate()) {
            encodable = false;
        } else {
            bytes += putUtf8(c.unicode(), m_utf8.data() + bytes);
        }
    }
    if (!encodable) {
        for (const QChar c : lowerWord) {
            const char16_t* r = AccentReplacement(c.unicode());
            r ? m_stem.append(QStringView(r)) : m_stem.append(c);
        }
        return m_stem;
    }
    const sb_symbol* stemmed = sb_stemmer_stem(m_stemmer, m_utf8.data(), bytes);
    if (stemmed)
        appendFoldedUtf8(stemmed, sb_stemmer_length(m_stemmer), m_stem);
    WipeBytes(m_utf8.data(), size_t(bytes));
    return m_stem;
}
