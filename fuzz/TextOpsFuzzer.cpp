// The text operations on arbitrary UTF-16 text, against their rules: folding follows the accent table
// as the rules write it, is idempotent and grows the text by exactly its count of æ and œ; lowering keeps
// the length; and a stricter option never lets a search match more.

#include "FuzzInput.h"

#include "support/TextRules.h"
#include "text/TextOps.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace {

bool matches(const QString& candidate, const QString& search, bool wholeWords, bool caseSensitive,
             bool ignoreAccents) {
    const QString needle = PrepareSearchText(search, wholeWords, caseSensitive, ignoreAccents);
    CandidatePreparer preparer(wholeWords, caseSensitive, ignoreAccents);
    return TextFinder(needle).foundIn(preparer.prepare({&candidate}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = utf16FromBytes(data, size);

    const QString folded = ReplaceAccents(text);
    QString expected;
    qsizetype ligatures = 0;
    for (const QChar c : text) {
        expected += rules::fold(c);
        ligatures += c.unicode() == u'æ' || c.unicode() == u'œ';
    }
    FUZZ_CHECK(folded == expected);
    FUZZ_CHECK(folded.size() == text.size() + ligatures);
    FUZZ_CHECK(ReplaceAccents(folded) == folded);

    const QString lowered = LowerCaseFull(text);
    FUZZ_CHECK(lowered.size() == text.size());
    FUZZ_CHECK(LowerCaseFull(lowered) == lowered);
    FUZZ_CHECK(LowerCaseAscii(text).size() == text.size());
    const QString trimmed = TrimText(text);
    FUZZ_CHECK(TrimText(trimmed) == trimmed);
    FUZZ_CHECK(RemoveBracketed(text).size() <= text.size());

    // The first code unit splits the rest into a candidate and a search text.
    if (text.isEmpty())
        return 0;
    const qsizetype cut = qsizetype(text.at(0).unicode() % (text.size()));
    const QString candidate = text.mid(1, cut);
    const QString search = text.mid(1 + cut);
    const int pos = TextPos(candidate, search);
    FUZZ_CHECK(pos >= 0 && pos <= candidate.size());
    FUZZ_CHECK((pos > 0) == rules::TextContains(candidate, search));
    if (pos > 0)
        FUZZ_CHECK(candidate.mid(pos - 1, search.size()) == search);

    for (const bool wholeWords : {false, true}) {
        for (const bool ignoreAccents : {false, true}) {
            // Case-sensitive is stricter than not.
            if (matches(candidate, search, wholeWords, true, ignoreAccents))
                FUZZ_CHECK(matches(candidate, search, wholeWords, false, ignoreAccents));
        }
        for (const bool caseSensitive : {false, true}) {
            // Keeping accents is stricter than ignoring them.
            if (matches(candidate, search, wholeWords, caseSensitive, false))
                FUZZ_CHECK(matches(candidate, search, wholeWords, caseSensitive, true));
        }
    }
    // Whole words is stricter than not, for a search text of one word (blanks, hyphens, underscores,
    // commas, brackets and semicolons are what the whole-word rule rewrites in the candidate).
    const bool oneWord = !search.isEmpty() && std::none_of(search.begin(), search.end(), [](QChar c) {
        return c == u' ' || c == u'-' || c == u'_' || c == u',' || c == u'(' || c == u')' || c == u';';
    });
    for (const bool caseSensitive : {false, true}) {
        for (const bool ignoreAccents : {false, true}) {
            if (oneWord && matches(candidate, search, true, caseSensitive, ignoreAccents))
                FUZZ_CHECK(matches(candidate, search, false, caseSensitive, ignoreAccents));
        }
    }

    // The full search's own path, one reused buffer and one skip table, agrees with the composed one,
    // for the candidate and the search text as two parts and each alone.
    const QString composed = QLatin1Char(' ') + candidate + QLatin1String("  ") + search + QLatin1Char(' ');
    for (int options = 0; options < 8; ++options) {
        const bool wholeWords = options & 1;
        const bool caseSensitive = options & 2;
        const bool ignoreAccents = options & 4;
        CandidatePreparer preparer(wholeWords, caseSensitive, ignoreAccents);
        FUZZ_CHECK(preparer.prepare({&candidate, &search}) ==
                   rules::PrepareCandidateText(composed, wholeWords, caseSensitive, ignoreAccents));
        const QString prepared = preparer.prepare({&candidate}).toString();
        FUZZ_CHECK(prepared == rules::PrepareCandidateText(QLatin1Char(' ') + candidate + QLatin1Char(' '),
                                                           wholeWords, caseSensitive, ignoreAccents));
        const QString needle = PrepareSearchText(search, wholeWords, caseSensitive, ignoreAccents);
        FUZZ_CHECK(TextFinder(needle).foundIn(prepared) == rules::TextContains(prepared, needle));
    }
    return 0;
}
