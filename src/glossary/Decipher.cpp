#include "glossary/Decipher.h"

#include "text/TextOps.h"

#include <cryptopp/base64.h>
#include <cryptopp/cast.h>
#include <cryptopp/filters.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

using CryptoPP::byte;

const QString kLineBreakCode = QStringLiteral("#13#10");
const QString kLineBreak = QStringLiteral("\r\n");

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

/// The keyed cipher and feedback register of one call: CAST-256 keyed by SHA-1 of the UTF-16LE pass
/// phrase, in CFB-8 mode from the encipherment of the zero block. The pass phrase is hashed a few code
/// units at a time from the two texts and is never assembled; its bytes, the digest, the keystream
/// and the register are overwritten with 0xFF bytes; the key schedule is wiped by the cipher's own
/// secure storage when the object goes. Nothing is allocated on the heap.
class CallCipher {
public:
    CallCipher(const QString& strContentKey, const QString& strPassPhrasePrefix) {
        CryptoPP::SHA1 sha;
        hashUtf16le(sha, strPassPhrasePrefix);
        hashUtf16le(sha, strContentKey);
        byte digest[CryptoPP::SHA1::DIGESTSIZE];
        sha.Final(digest);

        const size_t keyLength = std::min<size_t>(CryptoPP::CAST256::MAX_KEYLENGTH, sizeof digest);
        m_cipher.SetKey(digest, keyLength);
        WipeBytes(digest, sizeof digest);
        std::memset(m_window, 0, kBlock);
        m_cipher.ProcessBlock(m_window);
    }

    ~CallCipher() {
        WipeBytes(m_window, sizeof m_window);
        WipeBytes(m_keystream, sizeof m_keystream);
    }

    CallCipher(const CallCipher&) = delete;
    CallCipher& operator=(const CallCipher&) = delete;

    /// Room for up to kRun ciphertext bytes right behind the register, for decipherRun().
    static constexpr size_t kRun = 240;
    static_assert(kRun % 2 == 0, "a run holds whole UTF-16 code units");
    byte* runInput() { return m_window + kBlock; }

    /// Deciphers the `n` ciphertext bytes the caller placed at runInput() into `plain`. Every
    /// register of the run is in memory before the first block is enciphered, so no block waits for
    /// the byte fed back by the one before it. Not mixed with encipher() on the same object.
    void decipherRun(size_t n, byte* plain) {
        for (size_t i = 0; i < n; ++i) {
            m_cipher.ProcessBlock(m_window + i, m_keystream);
            plain[i] = m_window[kBlock + i] ^ m_keystream[0];
        }
        std::memmove(m_window, m_window + n, kBlock);
    }

    /// The ciphertext byte of the next plain byte.
    byte encipher(byte p) {
        const byte c = p ^ keystreamByte();
        push(c);
        return c;
    }

private:
    static constexpr size_t kBlock = CryptoPP::CAST256::BLOCKSIZE;
    // The register is the kBlock bytes from m_start: ciphertext bytes are appended behind it, so
    // feeding one byte back moves the start instead of shifting the register.
    static constexpr size_t kSlide = 240;

    static void hashUtf16le(CryptoPP::SHA1& sha, const QString& text) {
        byte bytes[32];
        const QChar* c = text.constData();
        for (qsizetype left = text.size(); left > 0;) {
            const qsizetype n = std::min<qsizetype>(left, sizeof bytes / 2);
            for (qsizetype i = 0; i < n; ++i, ++c) {
                bytes[2 * i] = static_cast<byte>(c->unicode() & 0xFF);
                bytes[2 * i + 1] = static_cast<byte>(c->unicode() >> 8);
            }
            sha.Update(bytes, static_cast<size_t>(2 * n));
            left -= n;
        }
        WipeBytes(bytes, sizeof bytes);
    }

    byte keystreamByte() {
        m_cipher.ProcessBlock(m_window + m_start, m_keystream);
        return m_keystream[0];
    }

    void push(byte c) {
        m_window[m_start + kBlock] = c;
        if (++m_start == kSlide) {
            std::memmove(m_window, m_window + kSlide, kBlock);
            m_start = 0;
        }
    }

    CryptoPP::CAST256::Encryption m_cipher;
    byte m_window[kSlide + kBlock];
    static_assert(kRun <= kSlide, "a run fits behind the register");
    byte m_keystream[kBlock];
    size_t m_start = 0;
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

QString EncryptThis(const QString& strText, const QString& strContentKey,
                    const QString& strPassPhrasePrefix) {
    if (strContentKey.isEmpty()) {
        QString out = strText;
        out.replace(kLineBreak, kLineBreakCode);
        return out;
    }

    CallCipher cipher(strContentKey, strPassPhrasePrefix);
    std::string enciphered(static_cast<size_t>(strText.size()) * 2, '\0');
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const char16_t u = strText.at(i).unicode();
        enciphered[size_t(2 * i)] = static_cast<char>(cipher.encipher(static_cast<byte>(u & 0xFF)));
        enciphered[size_t(2 * i + 1)] = static_cast<char>(cipher.encipher(static_cast<byte>(u >> 8)));
    }

    std::string encoded;
    const CryptoPP::StringSource source(
        enciphered, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(encoded), false));
    return QString::fromLatin1(encoded);
}
