#include "LibraryDecipher.h"

#include <cryptopp/base64.h>
#include <cryptopp/cast.h>
#include <cryptopp/filters.h>
#include <cryptopp/modes.h>
#include <cryptopp/secblock.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <string>

using CryptoPP::byte;

// Built as the program once built it, so that the benchmarks can also weigh it as the earlier body.
QString libraryDecrypt(const QString& stored, const QString& contentKey, const QString& prefix) {
    const QString phrase = prefix + contentKey;
    CryptoPP::SecByteBlock le(static_cast<size_t>(phrase.size()) * 2);
    for (qsizetype i = 0; i < phrase.size(); ++i) {
        le[size_t(2 * i)] = static_cast<byte>(phrase.at(i).unicode() & 0xFF);
        le[size_t(2 * i + 1)] = static_cast<byte>(phrase.at(i).unicode() >> 8);
    }
    CryptoPP::SecByteBlock digest(CryptoPP::SHA1::DIGESTSIZE);
    CryptoPP::SHA1().CalculateDigest(digest, le, le.size());
    CryptoPP::CAST256::Encryption cipher(digest, digest.size());
    byte iv[CryptoPP::CAST256::BLOCKSIZE] = {};
    cipher.ProcessBlock(iv);

    // Only complete groups of four characters; anything beyond Latin-1 becomes '?', outside the alphabet.
    const QByteArray encoded = stored.left(stored.size() / 4 * 4).toLatin1();
    std::string decoded;
    CryptoPP::StringSource(reinterpret_cast<const byte*>(encoded.constData()), size_t(encoded.size()), true,
                           new CryptoPP::Base64Decoder(new CryptoPP::StringSink(decoded)));
    const size_t units = decoded.size() / 2;
    if (units == 0)
        return QString();
    CryptoPP::SecByteBlock plain(reinterpret_cast<const byte*>(decoded.data()), units * 2);
    std::fill(decoded.begin(), decoded.end(), '\0');
    CryptoPP::CFB_Mode_ExternalCipher::Decryption mode(cipher, iv, 1);
    mode.ProcessData(plain.data(), plain.data(), plain.size());

    QString text(static_cast<qsizetype>(units), Qt::Uninitialized);
    for (size_t i = 0; i < units; ++i)
        text[static_cast<qsizetype>(i)] = QChar(char16_t(plain[2 * i] | (plain[2 * i + 1] << 8)));
    return text;
}
