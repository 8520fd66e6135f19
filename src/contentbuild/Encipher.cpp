#include "contentbuild/Encipher.h"

#include "glossary/CallCipher.h"

#include <cryptopp/base64.h>
#include <cryptopp/filters.h>

#include <string>

using glossarycipher::byte;
using glossarycipher::CallCipher;
using glossarycipher::kLineBreak;
using glossarycipher::kLineBreakCode;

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
