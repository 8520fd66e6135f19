#pragma once

#include <QString>
#include <QStringView>
#include <array>

struct sb_stemmer;

/// A Snowball stemmer of one language, compiled into the program (no file is read): the stem that a
/// word's plural, feminine and other inflected forms share with it ("créances" and "créance" give
/// "creanc"). One per search: it holds the words it is given, and overwrites them when it goes.
class Stemmer {
public:
    /// A stemmer of the Snowball algorithm named (as "french" or "italian"); one of an unknown name
    /// leaves every word as it is.
    explicit Stemmer(const char* algorithm);
    ~Stemmer();
    Stemmer(const Stemmer&) = delete;
    Stemmer& operator=(const Stemmer&) = delete;

    /// The stem of a lower-case word (accents kept, as the algorithm expects), with its accents then
    /// folded (ReplaceAccents). Valid until the next call. A word longer than kMaxWordUnits, or holding
    /// half a surrogate pair, is given back folded but not stemmed.
    QStringView stem(QStringView lowerWord);

    static constexpr int kMaxWordUnits = 40;

private:
    // UTF-8 takes at most three bytes per code unit; the stemmer's own buffer is grown to this once,
    // so that it is never moved (leaving a copy of a word behind) while it works.
    static constexpr int kMaxWordBytes = 3 * kMaxWordUnits;
    void overwriteOwnBuffer();

    sb_stemmer* m_stemmer = nullptr;
    std::array<unsigned char, kMaxWordBytes + 4> m_utf8{};
    QString m_stem;
};
