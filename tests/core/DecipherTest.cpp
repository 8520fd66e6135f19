#include "glossary/Decipher.h"
#include "contentbuild/Encipher.h"
#include "support/Fixtures.h"
#include "support/LibraryDecipher.h"

#include "support/Fixtures.h"

#include <cryptopp/aes.h>
#include <cryptopp/cast.h>
#include <cryptopp/modes.h>
#include <cryptopp/sha.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>

using namespace Qt::StringLiterals;
using CryptoPP::byte;

namespace {

QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}
const byte* bytes(const QByteArray& a) {
    return reinterpret_cast<const byte*>(a.constData());
}

// --- The published algorithms, through the library the program uses ---

struct CastVector {
    const char* name;
    const char* key;
    const char* cipher;
};

class Cast256Rfc2612 : public testing::TestWithParam<CastVector> {};

TEST_P(Cast256Rfc2612, EnciphersZeroBlock) {
    const QByteArray key = hex(GetParam().key);
    CryptoPP::CAST256::Encryption e(bytes(key), static_cast<size_t>(key.size()));
    byte block[16] = {};
    e.ProcessBlock(block);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(block), 16).toHex(), QByteArray(GetParam().cipher));
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, Cast256Rfc2612,
    testing::Values(CastVector{"key128", "2342bb9efa38542c0af75647f29f615d",
                               "c842a08972b43d20836c91d1b7530f6b"},
                    CastVector{"key192", "2342bb9efa38542cbed0ac83940ac298bac77a7717942863",
                               "1b386c0210dcadcbdd0e41aa08a7a7e8"},
                    CastVector{"key256", "2342bb9efa38542cbed0ac83940ac2988d7c47ce264908461cc1b5137ae6b604",
                               "4f6a2038286897b9c9870136553317fa"}),
    [](const auto& info) { return caseName(info); });

TEST(Cast256, A160BitKeyIsTheKeyExtendedWithZeroBits) {
    // RFC 2612 pads a short key with zero bits: a 160-bit key and the same key padded to 256 bits agree.
    const QByteArray key160 = hex("0123456789abcdef0123456789abcdef01234567");
    const QByteArray key256 = key160 + QByteArray(12, '\0');
    CryptoPP::CAST256::Encryption a(bytes(key160), 20), b(bytes(key256), 32);
    byte x[16] = {1, 2, 3}, y[16] = {1, 2, 3};
    a.ProcessBlock(x);
    b.ProcessBlock(y);
    EXPECT_EQ(0, std::memcmp(x, y, 16));
}

TEST(Sha1, Fips180Vector) {
    byte digest[20];
    CryptoPP::SHA1().CalculateDigest(digest, reinterpret_cast<const byte*>("abc"), 3);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(digest), 20).toHex(),
              "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Cfb8, Sp800_38aVectorThroughTheSameModeConstruction) {
    // NIST SP 800-38A F.3.7 (CFB8-AES128.Encrypt) and F.3.8 (Decrypt).
    const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172aae2d");
    const QByteArray cipher = hex("3b79424c9c0dd436bace9e0ed4586a4f32b9");
    CryptoPP::AES::Encryption aes(bytes(key), 16);

    QByteArray out(plain.size(), '\0');
    CryptoPP::CFB_Mode_ExternalCipher::Encryption enc(aes, bytes(iv), 1);
    enc.ProcessData(reinterpret_cast<byte*>(out.data()), bytes(plain), static_cast<size_t>(plain.size()));
    EXPECT_EQ(out.toHex(), cipher.toHex());

    CryptoPP::CFB_Mode_ExternalCipher::Decryption dec(aes, bytes(iv), 1);
    dec.ProcessData(reinterpret_cast<byte*>(out.data()), bytes(cipher), static_cast<size_t>(cipher.size()));
    EXPECT_EQ(out.toHex(), plain.toHex());
}

// --- The program's deciphering against an independent, step-by-step reading of the format ---

// Key = SHA-1 of the UTF-16LE pass phrase (20 bytes), IV = E(0), CFB with one byte of feedback.
QString referenceDecrypt(const QString& stored, const QString& contentKey, const QString& prefix) {
    const QString phrase = prefix + contentKey;
    QByteArray le;
    for (QChar c : phrase) {
        le.append(char(c.unicode() & 0xFF));
        le.append(char(c.unicode() >> 8));
    }
    byte digest[20];
    CryptoPP::SHA1().CalculateDigest(digest, bytes(le), static_cast<size_t>(le.size()));
    CryptoPP::CAST256::Encryption e(digest, 20);
    byte reg[16] = {};
    e.ProcessBlock(reg);

    const QByteArray data = QByteArray::fromBase64(stored.left(stored.size() / 4 * 4).toLatin1());
    const qsizetype n = data.size() / 2 * 2;
    QByteArray plain(n, '\0');
    for (qsizetype i = 0; i < n; ++i) {
        byte out[16];
        e.ProcessBlock(reg, out);
        const byte c = static_cast<byte>(data[i]);
        plain[i] = char(c ^ out[0]);
        std::memmove(reg, reg + 1, 15);
        reg[15] = c;
    }
    QString text;
    for (qsizetype i = 0; i < n; i += 2)
        text.append(QChar(char16_t(byte(plain[i]) | (byte(plain[i + 1]) << 8))));
    return text;
}

const QString kKey = u"K\u00e9y\u0000\u00ff0123"_s; // ten characters, Latin-1 range as a decoded key
const QString kPrefix = u"prefix-10!"_s;

TEST(DecryptThis, CipherModeAgreesWithTheReference) {
    for (const QString& text : {u"bilan"_s, u"chiffre d'affaires"_s, u"œuvres sociales"_s, u"a\r\nb"_s,
                                u"x"_s, u"\U0001F600 emoji"_s}) {
        const QString stored = EncryptThis(text, kKey, kPrefix);
        EXPECT_EQ(stored.size(), 4 * ((2 * text.size() + 2) / 3)) << "base64 of two bytes a code unit";
        EXPECT_EQ(referenceDecrypt(stored, kKey, kPrefix), text) << text.toStdString();
        EXPECT_EQ(DecryptThis(stored, kKey, kPrefix), text) << text.toStdString();
    }
}

TEST(DecryptThis, KnownAnswer) {
    // Fixed vector: any change of key derivation, initial vector, mode or byte order breaks it.
    const QString stored = u"1/0Uijs3hVr3hpcT/uXcdmirnn2OJsew/gf5SxsDEg5/KZQO"_s;
    EXPECT_EQ(DecryptThis(stored, kKey, kPrefix), u"chiffre d'affaires"_s);
    EXPECT_EQ(EncryptThis(u"chiffre d'affaires"_s, kKey, kPrefix), stored);
}

TEST(DecryptThis, EveryTextStartsFromTheSameVector) {
    // Two texts with the same beginning encipher to the same beginning: no state runs between calls.
    const QString a = EncryptThis(u"bon de commande"_s, kKey, kPrefix);
    const QString b = EncryptThis(u"bon de livraison"_s, kKey, kPrefix);
    EXPECT_EQ(a.left(8), b.left(8));
    const QString first = DecryptThis(a, kKey, kPrefix);
    DecryptThis(b, kKey, kPrefix);
    EXPECT_EQ(DecryptThis(a, kKey, kPrefix), first);
}

TEST(DecryptThis, KeyAndPrefixBothMatter) {
    const QString stored = EncryptThis(u"facture"_s, kKey, kPrefix);
    EXPECT_NE(DecryptThis(stored, kKey, u"prefix-11!"_s), u"facture"_s);
    EXPECT_NE(DecryptThis(stored, u"K\u00e9y\u0000\u00ff0124"_s, kPrefix), u"facture"_s);
}

TEST(DecryptThis, OddByteCountLosesTheLastByte) {
    // "YWJj" decodes to three bytes: one code unit survives, the third byte is dropped.
    EXPECT_EQ(DecryptThis(u"YWJj"_s, kKey, kPrefix).size(), 1);
    EXPECT_EQ(DecryptThis(u"YWJj"_s, kKey, kPrefix), referenceDecrypt(u"YWJj"_s, kKey, kPrefix));
}

TEST(DecryptThis, ShortAndEmptyTextsGiveEmptyText) {
    EXPECT_EQ(DecryptThis(QString(), kKey, kPrefix), QString());
    EXPECT_EQ(DecryptThis(u"YWJ"_s, kKey, kPrefix), QString()) << "no complete group of four";
    EXPECT_EQ(DecryptThis(QString(), QString(), kPrefix), QString());
}

TEST(DecryptThis, IgnoresCharactersAfterTheLastGroupOfFour) {
    const QString stored = EncryptThis(u"abc"_s, kKey, kPrefix);
    EXPECT_EQ(DecryptThis(stored + u"QQ"_s, kKey, kPrefix), u"abc"_s);
}

TEST(DecryptThis, DamagedTextNeverCrashes) {
    const QString damaged[] = {u"!!!!"_s,
                               u"ab=c"_s,
                               u"===="_s,
                               u"A===BBBB"_s,
                               u"\u00e9\u00e9\u00e9\u00e9"_s,
                               u"\U0001F600\U0001F600"_s,
                               QString(5000, QLatin1Char('/')),
                               u"AAAA\r\nAAAA"_s};
    for (const QString& s : damaged) {
        const QString out = DecryptThis(s, kKey, kPrefix);
        EXPECT_LE(out.size(), s.size()) << "never more text than the input could carry";
    }
}

struct StoredCase {
    const char* name;
    QString stored;
};

// The hand-written decoding and feedback loop read every stored text, well formed or not, exactly as
// the library's own base64 filter and CFB mode object do.
class DecryptThisAgreesWithTheLibrary : public testing::TestWithParam<StoredCase> {};

TEST_P(DecryptThisAgreesWithTheLibrary, OnTheSameStoredText) {
    const QString& stored = GetParam().stored;
    EXPECT_EQ(DecryptThis(stored, kKey, kPrefix), libraryDecrypt(stored, kKey, kPrefix));
}

QString longText() {
    QString t;
    for (int i = 0; i < 300; ++i)
        t.append(QChar(char16_t(0x20 + (i * 37) % 0x2F00)));
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecryptThisAgreesWithTheLibrary,
    testing::Values(StoredCase{"well formed term", EncryptThis(u"chiffre d'affaires"_s, kKey, kPrefix)},
                    StoredCase{"longer than the register slides", EncryptThis(longText(), kKey, kPrefix)},
                    StoredCase{"one whole run of 240 bytes",
                               EncryptThis(longText().left(120), kKey, kPrefix)},
                    StoredCase{"one unit past a whole run", EncryptThis(longText().left(121), kKey, kPrefix)},
                    StoredCase{"one padding character", u"YWJjZA=="_s},
                    StoredCase{"two padding characters", u"YWJjZGU="_s},
                    StoredCase{"padding in the middle", u"YW==JjZA"_s},
                    StoredCase{"only padding", u"========"_s},
                    StoredCase{"characters outside the alphabet", u"Y!W-J j\r\nZA.."_s},
                    StoredCase{"line breaks between groups", u"AAAA\r\nAAAABBBB"_s},
                    StoredCase{"latin-1 letters", u"\u00e9AAA\u00ffBBB"_s},
                    StoredCase{"beyond latin-1", u"\u0141AAA\U0001F600BB"_s},
                    StoredCase{"trailing partial group", u"YWJjZGVmQQ"_s},
                    StoredCase{"long run of one character", QString(5000, QLatin1Char('/'))}),
    [](const auto& info) { return caseName(info); });

TEST(DecryptThis, PlainModeTurnsCodesIntoLineBreaks) {
    EXPECT_EQ(DecryptThis(u"a#13#10b"_s, QString(), kPrefix), u"a\r\nb"_s);
    EXPECT_EQ(DecryptThis(u"#13#10#13#10"_s, QString(), kPrefix), u"\r\n\r\n"_s);
    EXPECT_EQ(DecryptThis(u"bilan"_s, QString(), kPrefix), u"bilan"_s);
    EXPECT_EQ(EncryptThis(u"a\r\nb"_s, QString(), kPrefix), u"a#13#10b"_s);
}

} // namespace
