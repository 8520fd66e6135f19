// Deciphering of arbitrary stored texts under a key and in plain mode: no crash, no read past the
// text, and the length the stored form fixes.

#include "FuzzInput.h"

#include "contentbuild/Encipher.h"
#include "glossary/Decipher.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString stored = utf16FromBytes(data, size);
    static const QString key = QStringLiteral("\u004B\u007A\u002F\u0091\u003C\u00E0\u005D\u0068\u00A1\u00F3");
    static const QString prefix = QStringLiteral("fuzzprefix");

    const QString deciphered = DecryptThis(stored, key, prefix);
    // Four base64 characters give at most three bytes, so at most a code unit and a half.
    FUZZ_CHECK(deciphered.size() <= (stored.size() / 4) * 3 / 2);
    FUZZ_CHECK(DecryptThis(stored, key, prefix) == deciphered);

    // A text of the alphabet only round-trips through enciphering.
    const QString plain = DecryptThis(stored, QString(), prefix);
    FUZZ_CHECK(plain.size() <= stored.size());
    if (!stored.contains(QLatin1String("\r\n")) && !stored.contains(QLatin1String("#13#10"))) {
        const QString enciphered = EncryptThis(stored, key, prefix);
        FUZZ_CHECK(DecryptThis(enciphered, key, prefix) == stored);
    }
    return 0;
}
