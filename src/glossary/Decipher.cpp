#include "glossary/Decipher.h"

#include <cryptopp/base64.h>
#include <cryptopp/cast.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <cryptopp/secblock.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <cstring>

namespace {

using CryptoPP::byte;

const QString kLineBreakCode = QStringLiteral("#13#10");
const QString kLineBreak = QStringLiteral("\r\n");

/// The UTF-16LE bytes of a text followed by a second one: two a code unit, low byte first, no
/// terminator or byte-order mark. Written straight into secure storage, so that the joined pass phrase
/// never exists as an unwiped temporary text.
CryptoPP::SecByteBlock utf16le(const QString& text, const QString& more = QString()) {
    CryptoPP::SecByteBlock bytes(static_cast<size_t>(text.size() + more.size()) * 2);
    size_t k = 0;
    for (const QString* part : {&text, &more}) {
        for (const QChar c : *part) {
            bytes[k++] = static_cast<byte>(c.unicode() & 0xFF);
            bytes[k++] = static_cast<byte>(c.unicode() >> 8);
        }
    }
    return bytes;
}

/// The keyed cipher and initial vector of one call. The pass phrase, its digest and the vector are
/// overwritten with 0xFF bytes as soon as they are no longer needed; the cipher's key schedule is
/// zeroed by its own secure storage when the object goes.
class CallCipher {
public:
    CallCipher(const QString& strContentKey, const QString& strPassPhrasePrefix) {
        CryptoPP::SecByteBlock bytes = utf16le(strPassPhrasePrefix, strContentKey);
        CryptoPP::SecByteBlock digest(CryptoPP::SHA1::DIGESTSIZE);
        CryptoPP::SHA1().CalculateDigest(digest, bytes, bytes.size());
        wipe(bytes);

        const size_t keyLength = std::min<size_t>(CryptoPP::CAST256::MAX_KEYLENGTH, digest.size());
        m_cipher.SetKey(digest, keyLength);
        std::memset(m_iv, 0, sizeof m_iv);
        m_cipher.ProcessBlock(m_iv);
        wipe(digest);
    }

    ~CallCipher() { std::memset(m_iv, 0xFF, sizeof m_iv); }

    CallCipher(const CallCipher&) = delete;
    CallCipher& operator=(const CallCipher&) = delete;

    void decipher(byte* data, size_t length) {
        CryptoPP::CFB_Mode_ExternalCipher::Decryption mode(m_cipher, m_iv, 1);
        mode.ProcessData(data, data, length);
    }

    void encipher(byte* data, size_t length) {
        CryptoPP::CFB_Mode_ExternalCipher::Encryption mode(m_cipher, m_iv, 1);
        mode.ProcessData(data, data, length);
    }

private:
    static void wipe(CryptoPP::SecByteBlock& block) { std::memset(block.data(), 0xFF, block.size()); }

    CryptoPP::CAST256::Encryption m_cipher;
    byte m_iv[CryptoPP::CAST256::BLOCKSIZE];
};

} // namespace

QString DecryptThis(const QString& anEncryptedString, const QString& strContentKey,
                    const QString& strPassPhrasePrefix) {
    if (strContentKey.isEmpty()) {
        QString out = anEncryptedString;
        out.replace(kLineBreakCode, kLineBreak);
        return out;
    }

    CallCipher cipher(strContentKey, strPassPhrasePrefix);

    // Only complete groups of four characters are decoded; characters past them are ignored.
    // Characters outside the alphabet (and any beyond Latin-1) are skipped by the decoder.
    const QByteArray encoded = anEncryptedString.left(anEncryptedString.size() / 4 * 4).toLatin1();
    std::string decoded;
    CryptoPP::StringSource(reinterpret_cast<const byte*>(encoded.constData()), encoded.size(), true,
                           new CryptoPP::Base64Decoder(new CryptoPP::StringSink(decoded)));

    const size_t units = decoded.size() / 2;
    if (units == 0)
        return QString();
    CryptoPP::SecByteBlock plain(reinterpret_cast<const byte*>(decoded.data()), units * 2);
    std::fill(decoded.begin(), decoded.end(), '\0');
    cipher.decipher(plain.data(), plain.size());

    QString out(static_cast<qsizetype>(units), Qt::Uninitialized);
    for (size_t i = 0; i < units; ++i)
        out[static_cast<qsizetype>(i)] = QChar(char16_t(plain[2 * i] | (plain[2 * i + 1] << 8)));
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
    CryptoPP::SecByteBlock bytes = utf16le(strText);
    cipher.encipher(bytes.data(), bytes.size());

    std::string encoded;
    CryptoPP::StringSource(bytes.data(), bytes.size(), true,
                           new CryptoPP::Base64Encoder(new CryptoPP::StringSink(encoded), false));
    return QString::fromLatin1(encoded);
}
