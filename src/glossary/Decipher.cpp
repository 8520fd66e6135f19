#include "glossary/Decipher.h"

#include "glossary/CallCipher.h"
#include "text/TextOps.h"

#include <algorithm>
#include <array>

namespace {

using CryptoPP::byte;
using glossarycipher::CallCipher;
using glossarycipher::kLineBreak;
using glossarycipher::kLineBreakCode;

/// The 6-bit value of each base64 character of the standard alphabet; -1 for every other byte,
/// the "=" padding included, which the decoder skips.
constexpr std::array<signed char, 128> kSextets = [] {
    std::array<signed char, 128> t{};
    t.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    return t;
}();

int sextet(char16_t u) {
    return u < kSextets.size() ? kSextets[u] : -1;
}

/// Base64 decoding of the complete groups of four characters of a text, one byte at a time, without
/// a buffer: the bits of the alphabet characters form one stream, every other character is skipped,
/// and bits left over at the end that do not fill a byte are dropped.
class Base64Bytes {
public:
    explicit Base64Bytes(const QString& text)
        : m_next(text.constData()), m_end(text.constData() + text.size() / 4 * 4) {}

    /// Number of bytes the text decodes to.
    size_t count() const {
        size_t sextets = 0;
        for (const QChar* c = m_next; c != m_end; ++c)
            sextets += sextet(c->unicode()) >= 0 ? 1 : 0;
        return sextets * 6 / 8;
    }

    /// The next decoded byte; the caller asks for at most count() bytes.
    byte next() {
        while (m_bits < 8) {
            const int v = sextet((m_next++)->unicode());
            if (v >= 0) {
                m_acc = (m_acc << 6) | unsigned(v);
                m_bits += 6;
            }
        }
        m_bits -= 8;
        return static_cast<byte>(m_acc >> m_bits);
    }

private:
    const QChar* m_next;
    const QChar* m_end;
    unsigned m_acc = 0;
    int m_bits = 0;
};

} // namespace

QString DecryptThis(const QString& anEncryptedString, const QString& strContentKey,
                    const QString& strPassPhrasePrefix) {
    if (strContentKey.isEmpty()) {
        if (!anEncryptedString.contains(kLineBreakCode))
            return anEncryptedString;
        QString out = anEncryptedString;
        out.replace(kLineBreakCode, kLineBreak);
        return out;
    }

    CallCipher cipher(strContentKey, strPassPhrasePrefix);
    Base64Bytes input(anEncryptedString);
    // An odd last byte is dropped before deciphering.
    const qsizetype units = static_cast<qsizetype>(input.count() / 2);
    if (units == 0)
        return QString();

    QString out(units, Qt::Uninitialized);
    char16_t* unit = reinterpret_cast<char16_t*>(out.data());
    byte plain[CallCipher::kRun];
    for (size_t left = size_t(units) * 2; left > 0;) {
        const size_t n = std::min(left, CallCipher::kRun);
        byte* in = cipher.runInput();
        for (size_t i = 0; i < n; ++i)
            in[i] = input.next();
        cipher.decipherRun(n, plain);
        for (size_t i = 0; i < n; i += 2)
            *unit++ = char16_t(plain[i] | (plain[i + 1] << 8));
        left -= n;
    }
    WipeBytes(plain, sizeof plain);
    return out;
}
