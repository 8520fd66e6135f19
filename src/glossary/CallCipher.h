#pragma once

// The cipher of the stored texts, shared by the program's deciphering (glossary/Decipher.cpp) and the
// content build's enciphering (contentbuild/Encipher.cpp), so that both directions derive the key and
// the initial register the same way.

#include "text/TextOps.h"

#include <QLatin1StringView>
#include <QString>
#include <cryptopp/cast.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <cstring>

namespace glossarycipher {

using CryptoPP::byte;

/// What stands for a line break in the plain stored form (empty content key).
inline constexpr QLatin1StringView kLineBreakCode("#13#10");
inline constexpr QLatin1StringView kLineBreak("\r\n");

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

} // namespace glossarycipher
