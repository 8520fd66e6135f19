#include "search/NearTerms.h"

#include "glossary/GlossaryStore.h"
#include "text/EditDistance.h"
#include "text/Stemmer.h"
#include "text/TextOps.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

/// Added to the edits of a term near one word of a several-word text, which ranks it after the terms
/// near the whole text.
constexpr int kWordOnly = 3;

/// The edits a word of this many letters may hold: none under 5, one from 5, two from 9.
int editsAllowed(qsizetype length) {
    return length >= 9 ? 2 : length >= 5 ? 1 : 0;
}

/// Words held as texts of their own, wiped when the list is cleared or goes.
class WordList {
public:
    WordList() = default;
    ~WordList() { clear(); }
    WordList(const WordList&) = delete;
    WordList& operator=(const WordList&) = delete;

    void clear() {
        for (QString& w : m_words)
            WipeText(w);
        m_words.clear();
    }
    void add(QString word) { m_words.push_back(std::move(word)); }
    const std::vector<QString>& words() const { return m_words; }
    size_t size() const { return m_words.size(); }
    bool empty() const { return m_words.empty(); }
    const QString& operator[](size_t i) const { return m_words[i]; }

private:
    std::vector<QString> m_words;
};

/// The words of a text, lower case with accents kept: runs of letters, digits and marks; an
/// apostrophe ends the word it follows ("d'", "dell'"); every other character separates words, the
/// hyphen among them.
void splitWords(const QString& text, WordList& out) {
    QString forms = InGlossaryForms(text);
    QString lower = LowerCaseFull(forms);
    WipeText(forms);
    qsizetype start = -1;
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        const QChar c = i < lower.size() ? lower.at(i) : QChar(u' ');
        if (c.isLetterOrNumber() || c.isMark()) {
            if (start < 0)
                start = i;
            continue;
        }
        const bool apostrophe = c == u'\'' && start >= 0;
        if (start >= 0)
            out.add(lower.mid(start, i - start + (apostrophe ? 1 : 0)));
        start = -1;
    }
    WipeText(lower);
}

/// Each word through the accent table (lower case already).
void foldWords(const WordList& words, WordList& out) {
    for (const QString& w : words.words())
        out.add(ReplaceAccents(w));
}

/// The stems of the words from `from` on; a word that ends with an apostrophe is kept as it is, folded.
void stemWords(const WordList& words, size_t from, Stemmer& stemmer, WordList& out) {
    for (size_t i = from; i < words.size(); ++i) {
        if (words[i].endsWith(u'\''))
            out.add(ReplaceAccents(words[i]));
        else
            out.add(stemmer.stem(words[i]).toString());
    }
}

/// The words joined by single spaces.
QString joined(const WordList& words) {
    qsizetype length = 0;
    for (const QString& w : words.words())
        length += w.size() + 1;
    QString out;
    out.reserve(length);
    for (const QString& w : words.words()) {
        if (!out.isEmpty())
            out.append(QLatin1Char(' '));
        out.append(w);
    }
    return out;
}

/// Articles and prepositions that may lead a French or Italian text, folded; the elided ones end with
/// their apostrophe.
bool isLeadingArticle(const QString& word) {
    static const char16_t* const kArticles[] = {
        // French
        u"l'", u"d'", u"le", u"la", u"les", u"un", u"une", u"des", u"du", u"de", u"au", u"aux", u"a", u"en",
        // Italian
        u"il", u"lo", u"i", u"gli", u"uno", u"una", u"un'", u"del", u"dello", u"della", u"dei", u"degli",
        u"delle", u"dell'", u"al", u"allo", u"alla", u"ai", u"agli", u"alle", u"all'", u"di", u"da", u"dal",
        u"dalla", u"dall'", u"in", u"nel", u"nella", u"nell'", u"sul", u"sulla", u"sull'"};
    for (const char16_t* article : kArticles)
        if (QStringView(article) == word)
            return true;
    return false;
}

/// Whether `part` stands in `whole` as consecutive words.
bool holdsRun(const WordList& whole, const WordList& part) {
    if (part.empty() || part.size() > whole.size())
        return false;
    for (size_t at = 0; at + part.size() <= whole.size(); ++at) {
        size_t i = 0;
        while (i < part.size() && whole[at + i] == part[i])
            ++i;
        if (i == part.size())
            return true;
    }
    return false;
}

bool sameWords(const WordList& a, const WordList& b) {
    return a.words() == b.words();
}

/// The fewest edits with which the text's words from `from` on stand as consecutive words of the term,
/// each within the edits its own length allows; INT_MAX when they do not.
int fuzzyRun(const WordList& term, const WordList& text, size_t from) {
    const size_t n = text.size() - from;
    if (n == 0 || n > term.size())
        return INT_MAX;
    int best = INT_MAX;
    for (size_t at = 0; at + n <= term.size(); ++at) {
        int total = 0;
        for (size_t i = 0; i < n && total != INT_MAX; ++i) {
            const QString& w = text[from + i];
            const int k = editsAllowed(w.size());
            const int d = BoundedEditDistance(w, term[at + i], k);
            total = d > k ? INT_MAX : total + d;
        }
        best = std::min(best, total);
    }
    return best;
}

/// The searched text's words and forms, made once per search.
struct TextForms {
    WordList words;       ///< lower case, accents kept
    WordList folded;      ///< and folded
    size_t formsFrom = 0; ///< 1 when a leading article is left out of the forms
    WordList stemsA;      ///< stems of the words from formsFrom on, in language A
    WordList stemsB;      ///< in language B
    QString joined;       ///< the folded words joined by spaces
    bool hasLongWord = false;

    ~TextForms() { WipeText(joined); }
};

/// One term's words and forms.
struct TermForms {
    WordList words;
    WordList folded;
    WordList stems;
    QString joined;

    void make(const QString& term, Stemmer& stemmer) {
        splitWords(term, words);
        foldWords(words, folded);
        stemWords(words, 0, stemmer, stems);
        joined = ::joined(folded);
    }
    void clear() {
        words.clear();
        folded.clear();
        stems.clear();
        WipeText(joined);
    }
    ~TermForms() { WipeText(joined); }
};

struct Candidate {
    size_t entry;
    int score; ///< lower is better; a held term's length negated
};

/// How the steps find one entry: each a score, INT_MAX when the step does not find it.
struct EntryScores {
    int forms = INT_MAX;
    int held = INT_MAX;
    int typos = INT_MAX;
};

/// Step 1: 0 when the term's stems are the text's, in the primary column; 1 in the other; 2 when the
/// text's stems stand in the term; INT_MAX otherwise.
int formsScore(const TermForms& term, const WordList& textStems, bool primary) {
    if (textStems.empty() || !holdsRun(term.stems, textStems))
        return INT_MAX;
    return sameWords(term.stems, textStems) ? (primary ? 0 : 1) : 2;
}

/// Step 2: the term's length negated when the text holds it as whole words; INT_MAX otherwise.
int heldScore(const TermForms& term, const TextForms& text, int minLength) {
    if (term.joined.size() < minLength || !holdsRun(text.folded, term.folded))
        return INT_MAX;
    return -static_cast<int>(term.joined.size());
}

/// Step 3: the fewest edits between the term and the text, its words in a run of the term's words, or
/// (after those) one of its words; INT_MAX when none is within its bound.
int typosScore(const TermForms& term, const TextForms& text) {
    if (!text.hasLongWord || term.folded.empty())
        return INT_MAX;
    int best = fuzzyRun(term.folded, text.folded, text.formsFrom);
    const auto within = [&term](const QString& piece, int penalty, int& score) {
        const int k = editsAllowed(piece.size());
        const int d = k > 0 ? BoundedEditDistance(piece, term.joined, k) : k + 1;
        if (d <= k)
            score = std::min(score, d + penalty);
    };
    within(text.joined, 0, best);
    if (text.folded.size() > 1) {
        // A term near one word of the text comes after those near the whole text.
        for (const QString& w : text.folded.words())
            within(w, kWordOnly, best);
    }
    return best;
}

void scoreTerm(const TermForms& term, const TextForms& text, const WordList& textStems, bool primary,
               int minLength, bool needHeld, bool needTypos, EntryScores& scores) {
    scores.forms = std::min(scores.forms, formsScore(term, textStems, primary));
    if (needHeld)
        scores.held = std::min(scores.held, heldScore(term, text, minLength));
    if (needTypos)
        scores.typos = std::min(scores.typos, typosScore(term, text));
}

/// The searched text's words, their folded forms and their stems in either language.
void makeTextForms(const QString& searchedText, Stemmer& stemmerA, Stemmer& stemmerB, TextForms& text) {
    splitWords(searchedText, text.words);
    foldWords(text.words, text.folded);
    text.formsFrom = text.words.size() > 1 && isLeadingArticle(text.folded[0]) ? 1 : 0;
    stemWords(text.words, text.formsFrom, stemmerA, text.stemsA);
    stemWords(text.words, text.formsFrom, stemmerB, text.stemsB);
    text.joined = joined(text.folded);
    for (const QString& w : text.folded.words())
        text.hasLongWord = text.hasLongWord || editsAllowed(w.size()) > 0;
}

/// The entries each step finds, in table order.
struct StepCandidates {
    std::vector<Candidate> forms;
    std::vector<Candidate> held;
    std::vector<Candidate> typos;
};

/// The first step that found any entry, its candidates in list order (held terms longest first).
std::pair<NearStep, std::vector<Candidate>*> firstStepFound(StepCandidates& found) {
    if (!found.forms.empty())
        return {NearStep::Forms, &found.forms};
    if (!found.held.empty()) {
        std::stable_sort(found.held.begin(), found.held.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
        return {NearStep::HeldTerms, &found.held};
    }
    if (!found.typos.empty())
        return {NearStep::Typos, &found.typos};
    return {NearStep::None, nullptr};
}

/// The stemmers of the two languages, for one search.
struct Stemmers {
    Stemmer a;
    Stemmer b;
};

/// Files entry k under the first step that found it; when sameFormsOnly, only a term whose stems are
/// the text's.
void fileEntry(size_t k, const EntryScores& scores, bool sameFormsOnly, StepCandidates& found) {
    if (sameFormsOnly) {
        if (scores.forms <= 1)
            found.forms.push_back({k, scores.forms});
        return;
    }
    if (scores.forms != INT_MAX)
        found.forms.push_back({k, scores.forms});
    else if (scores.held != INT_MAX)
        found.held.push_back({k, scores.held});
    else if (scores.typos != INT_MAX)
        found.typos.push_back({k, scores.typos});
}

/// One walk over the glossary: each entry deciphered, its searched terms scored by the steps, and
/// wiped. A later step is scored only while the earlier ones have found nothing.
StepCandidates walkGlossary(const GlossaryStore& store, const SearchRequest& request, const TextForms& text,
                            Stemmers& stemmers, bool sameFormsOnly = false) {
    const bool ab = request.order == DisplayOrder::AB;
    const bool twoLanguages = request.numbOfLanguages == 2;
    const TDictionaryTable& primary = ab ? store.DictA : store.DictB;
    const TDictionaryTable& partner = ab ? store.DictB : store.DictA;
    const bool searchA = request.options.inLangA || !twoLanguages;
    const bool searchB = request.options.inLangB && twoLanguages;

    StepCandidates found;
    TermForms term;
    const auto score = [&](const QString& termText, Stemmer& stemmer, const WordList& textStems,
                           bool isPrimary, EntryScores& scores) {
        const bool needHeld = !sameFormsOnly && found.forms.empty();
        term.make(termText, stemmer);
        scoreTerm(term, text, textStems, isPrimary, request.minLength, needHeld,
                  needHeld && found.held.empty(), scores);
        term.clear();
    };
    for (qint32 k = 0; k < store.iNumbOfEntries; ++k) {
        const TDictionaryEntry& e = primary[size_t(k)];
        QString own = store.DecryptThis(e.LanguageA());
        QString paired =
            twoLanguages ? store.DecryptThis(partner[size_t(e.LanguageB())].LanguageA()) : QString();
        EntryScores scores;
        if (searchA)
            score(ab ? own : paired, stemmers.a, text.stemsA, ab, scores);
        if (searchB)
            score(ab ? paired : own, stemmers.b, text.stemsB, !ab, scores);
        WipeText(own);
        WipeText(paired);
        fileEntry(size_t(k), scores, sameFormsOnly, found);
    }
    return found;
}

/// The walk over the glossary for a searched text: its forms made with the request's stemmers, then
/// the steps scored (only the same-form step when sameFormsOnly). Nothing found for a text without words.
StepCandidates walkForText(const GlossaryStore& store, const QString& searchedText,
                           const SearchRequest& request, bool sameFormsOnly) {
    const QByteArray algorithmA = request.stemmerLangA.toLatin1();
    const QByteArray algorithmB = request.stemmerLangB.toLatin1();
    Stemmers stemmers{Stemmer(algorithmA.constData()), Stemmer(algorithmB.constData())};
    TextForms text;
    makeTextForms(searchedText, stemmers.a, stemmers.b, text);
    if (text.words.empty())
        return {};
    return walkGlossary(store, request, text, stemmers, sameFormsOnly);
}

} // namespace

NearTermsResult FindNearTerms(const GlossaryStore& store, const QString& searchedText,
                              const SearchRequest& request) {
    NearTermsResult result;
    StepCandidates found = walkForText(store, searchedText, request, false);
    const auto [step, candidates] = firstStepFound(found);
    if (!candidates)
        return result;
    result.step = step;
    const size_t most = size_t(std::max(request.maxResults, 0));
    result.limitReached = candidates->size() > most;
    candidates->resize(std::min(candidates->size(), most));
    int bestScore = INT_MAX;
    for (const Candidate& c : *candidates) {
        if (c.score < bestScore) {
            bestScore = c.score;
            result.bestRow = static_cast<int>(result.rows.size());
        }
        result.rows.push_back(RowOf(store, request.order, c.entry, request.numbOfLanguages));
    }
    return result;
}

std::vector<SameFormEntry> FindSameFormEntries(const GlossaryStore& store, const QString& searchedText,
                                               const SearchRequest& request) {
    std::vector<SameFormEntry> entries;
    const StepCandidates found = walkForText(store, searchedText, request, true);
    for (const Candidate& c : found.forms)
        entries.push_back({c.entry, c.score == 0});
    return entries;
}
