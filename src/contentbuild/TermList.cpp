#include "contentbuild/TermList.h"

#include "contentbuild/Encipher.h"
#include "glossary/GlossaryStore.h"
#include "text/TextOps.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr int kMaxColumns = 6;

// Characters that a term may not hold: C0 and C1 controls, DEL, line and paragraph separators, and the
// bidirectional embeddings, overrides, isolates and marks, which change how the text around them reads.
bool isForbidden(char16_t u) {
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 ||
           (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F ||
           u == 0x061C;
}

bool hasBlankEdge(const QString& s) {
    auto blank = [](QChar c) { return c.unicode() <= 0x20 || c.isSpace(); };
    return !s.isEmpty() && (blank(s.front()) || blank(s.back()));
}

bool hasForbidden(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return isForbidden(c.unicode()); });
}

// Undoes the escapes \n (line break CR LF), \t and \\. Returns false on an unknown escape.
bool unescape(const QString& in, QString& out) {
    out.clear();
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in.at(i);
        if (c != QLatin1Char('\\')) {
            out.append(c);
            continue;
        }
        if (i + 1 >= in.size())
            return false;
        const QChar e = in.at(++i);
        if (e == QLatin1Char('n'))
            out.append(QStringLiteral("\r\n"));
        else if (e == QLatin1Char('t'))
            out.append(QLatin1Char('\t'));
        else if (e == QLatin1Char('\\'))
            out.append(QLatin1Char('\\'));
        else
            return false;
    }
    return true;
}

bool validKey(const QString& key) {
    return key.size() == 1 && (key.at(0).isDigit() || (key.at(0).isLetter() && key.at(0).isLower()));
}

QString collationKey(const QString& s) {
    return ReplaceAccents(LowerCaseFull(s));
}

// A text as messages echo it: quoted, control and invisible format characters written as \u{XXXX},
// cut to a readable length.
QString describeTerm(const QString& t) {
    return QLatin1Char('"') + echoText(t) + QLatin1Char('"');
}

// The pairs in one language's table order: by first-letter run, then alphabetically, then by id.
std::vector<const TermPair*> sortSide(const std::vector<TermPair>& pairs, bool sideA) {
    std::vector<const TermPair*> order;
    order.reserve(pairs.size());
    for (const TermPair& p : pairs)
        order.push_back(&p);
    auto keyOf = [sideA](const TermPair* p) { return sideA ? p->keyA : p->keyB; };
    auto termOf = [sideA](const TermPair* p) -> const QString& { return sideA ? p->termA : p->termB; };
    std::stable_sort(order.begin(), order.end(), [&](const TermPair* x, const TermPair* y) {
        const QString kx = keyOf(x), ky = keyOf(y);
        if (kx != ky)
            return keyLess(kx, ky);
        if (termLess(termOf(x), termOf(y)))
            return true;
        if (termLess(termOf(y), termOf(x)))
            return false;
        return x->id < y->id;
    });
    return order;
}

class BuiltContentModule final : public ContentModule {
public:
    BuiltContentModule(const BuiltContent& c, const QString& key, const QString& prefix) : m_content(c) {
        for (auto& e : m_content.dictA)
            e.term = EncryptThis(e.term, key, prefix);
        for (auto& e : m_content.dictB)
            e.term = EncryptThis(e.term, key, prefix);
        for (auto& n : m_content.notes)
            n = EncryptThis(n, key, prefix);
    }

    void GetDictionarySizes(qint32& n, qint32& fla, qint32& flb) const override {
        n = static_cast<qint32>(m_content.dictA.size());
        fla = static_cast<qint32>(m_content.firstLettersA.size());
        flb = static_cast<qint32>(m_content.firstLettersB.size());
    }

    void FillDictionaries(TDictionaryTable& DictA, TDictionaryTable& DictB,
                          TNotesTable& NotesList) const override {
        fill(DictA, m_content.dictA);
        fill(DictB, m_content.dictB);
        for (size_t i = 0; i < m_content.notes.size(); ++i)
            NotesList[i] = m_content.notes[i];
    }

    void FillFirstLettersA(TFirstLetterTable& t) const override { fill(t, m_content.firstLettersA); }
    void FillFirstLettersB(TFirstLetterTable& t) const override { fill(t, m_content.firstLettersB); }

private:
    static void fill(TDictionaryTable& table, const std::vector<BuiltContent::Entry>& entries) {
        for (size_t i = 0; i < entries.size(); ++i) {
            TDictionaryEntry e;
            e.SetValues(entries[i].term, entries[i].pair, entries[i].key, entries[i].id);
            table[i] = e;
        }
    }
    static void fill(TFirstLetterTable& table, const std::vector<BuiltContent::Row>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            TFirstLetterPosition r;
            r.SetValues(rows[i].letter, rows[i].position);
            table[i] = r;
        }
    }

    BuiltContent m_content;
};

} // namespace

QString deriveKey(const QString& term) {
    if (term.isEmpty())
        return QString();
    const QString lowered = LowerCaseFull(term.left(1));
    const QChar c = lowered.at(0);
    if (!(c.isLetter() || c.isDigit()))
        return QString();
    const QString folded = ReplaceAccents(lowered);
    return folded.size() == 1 ? folded : lowered;
}

bool keyLess(const QString& a, const QString& b) {
    const QString fa = ReplaceAccents(a), fb = ReplaceAccents(b);
    if (fa != fb)
        return fa < fb;
    return a < b;
}

bool termLess(const QString& a, const QString& b) {
    const QString ka = collationKey(a), kb = collationKey(b);
    if (ka != kb)
        return ka < kb;
    return a < b;
}

namespace {

const char* const kColumnNames[kMaxColumns] = {"id",   "language-A term", "language-B term",
                                               "note", "language-A key",  "language-B key"};

// Faults of the file as a whole, found before any line is read. True when the lines can be read.
bool checkWholeFile(const QByteArray& utf8, std::vector<TermListIssue>& issues) {
    if (utf8.size() > kMaxTermListBytes) {
        issues.push_back({0, QStringLiteral("the file holds %1 bytes; a term list may hold at most %2")
                                 .arg(utf8.size())
                                 .arg(kMaxTermListBytes)});
        return false;
    }
    const qsizetype firstCr = utf8.indexOf('\r');
    if (!utf8.contains('\n') && firstCr >= 0 && firstCr != utf8.size() - 1) {
        issues.push_back({0, QStringLiteral("the lines end in carriage returns only; save the file with "
                                            "LF or CR LF line ends")});
        return false;
    }
    return true;
}

bool checkId(const QString& idText, qint32& id) {
    bool ok = false;
    id = idText.toInt(&ok);
    const bool digitsOnly = !idText.isEmpty() && std::all_of(idText.begin(), idText.end(), [](QChar c) {
        return c.isDigit() && c.unicode() < 128;
    });
    return ok && digitsOnly;
}

// The faults of one term (column 1 or 2), unescaped; empty when it is sound.
QString termFault(const QString& t, const QString& name) {
    if (t.isEmpty())
        return QStringLiteral("the %1 is empty").arg(name);
    if (t.size() > kMaxTermLength)
        return QStringLiteral("the %1 %2 is %3 code units long; the limit is %4")
            .arg(name, describeTerm(t))
            .arg(t.size())
            .arg(kMaxTermLength);
    if (hasBlankEdge(t))
        return QStringLiteral("the %1 %2 begins or ends with a blank").arg(name, describeTerm(t));
    if (hasForbidden(t))
        return QStringLiteral("the %1 %2 holds a control character, line break or direction mark")
            .arg(name, describeTerm(t));
    return QString();
}

// The fault of a key column given for a term, empty when it is sound: one lower-case letter or digit,
// and, when the term's own key can be derived, that key or the term's lowered first character.
QString keyFault(const QString& key, const QString& term, const QString& name) {
    if (key.isEmpty())
        return QString();
    if (!validKey(key))
        return QStringLiteral("the %1 %2 must be one lower-case letter or digit")
            .arg(name, describeTerm(key));
    const QString derived = deriveKey(term);
    if (derived.isEmpty() || key == derived || key == LowerCaseFull(term.left(1)))
        return QString();
    return QStringLiteral("the %1 %2 does not match the term %3, whose key is %4 (a stray tab?)")
        .arg(name, describeTerm(key), describeTerm(term), describeTerm(derived));
}

// Reads the columns of one data line into a pair; every fault found is added to issues.
bool parseFields(const QStringList& fields, int lineNo, TermPair& p, std::vector<TermListIssue>& issues) {
    const size_t before = issues.size();
    auto fail = [&](const QString& message) { issues.push_back({lineNo, message}); };
    p.line = lineNo;
    if (!checkId(fields.at(0), p.id))
        fail(QStringLiteral("the id %1 is not a whole number").arg(describeTerm(fields.at(0))));

    QString values[kMaxColumns];
    bool readable[kMaxColumns] = {true, true, true, true, true, true};
    for (int c = 1; c < fields.size(); ++c) {
        const QString name = QLatin1String(kColumnNames[c]);
        readable[c] = false;
        if (hasForbidden(fields.at(c)))
            fail(QStringLiteral("the %1 %2 holds a control character or direction mark")
                     .arg(name, describeTerm(fields.at(c))));
        else if (!unescape(fields.at(c), values[c]))
            fail(QStringLiteral("the %1 has an unknown escape (use \\n, \\t or \\\\)").arg(name));
        else if (c <= 3 && values[c].contains(QLatin1String("#13#10")))
            fail(QStringLiteral("the %1 holds the stored line-break code \"#13#10\"").arg(name));
        else
            readable[c] = true;
    }
    for (int c = 1; c <= 2; ++c) {
        if (const QString f = termFault(values[c], QLatin1String(kColumnNames[c]));
            readable[c] && !f.isEmpty())
            fail(f);
    }
    for (int c = 4; c <= 5; ++c) {
        const QString f = keyFault(values[c], values[c - 3], QLatin1String(kColumnNames[c]));
        if (readable[c] && readable[c - 3] && !f.isEmpty())
            fail(f);
    }
    p.termA = values[1];
    p.termB = values[2];
    p.note = values[3];
    p.keyA = values[4];
    p.keyB = values[5];
    return issues.size() == before;
}

} // namespace

QString echoText(const QString& text, qsizetype limit) {
    QString out;
    const qsizetype shown = std::min(text.size(), limit);
    for (qsizetype i = 0; i < shown; ++i) {
        const char16_t u = text.at(i).unicode();
        if (isForbidden(u) || u == 0xFEFF || (u >= 0xD800 && u <= 0xDFFF))
            out += QStringLiteral("\\u{%1}").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out.append(QChar(u));
    }
    if (shown < text.size())
        out += QStringLiteral("… (%1 code units)").arg(text.size());
    return out;
}

ParsedTermList parseTermList(const QByteArray& utf8) {
    ParsedTermList out;
    if (!checkWholeFile(utf8, out.issues))
        return out;
    const QList<QByteArray> lines = utf8.split('\n');
    bool seenData = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNo = static_cast<int>(n) + 1;
        QByteArray raw = lines.at(n);
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (n == 0 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        if (raw.trimmed().isEmpty() || raw.startsWith('#'))
            continue;

        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(raw);
        if (decoder.hasError()) {
            out.issues.push_back({lineNo, QStringLiteral("not valid UTF-8")});
            continue;
        }
        const QStringList fields = text.split(QLatin1Char('\t'));
        const bool header = !seenData && fields.value(0) == QLatin1String("id");
        seenData = true;
        if (header)
            continue;
        if (fields.size() < 3 || fields.size() > kMaxColumns) {
            out.issues.push_back({lineNo, QStringLiteral("expected 3 to %1 tab-separated columns, found %2")
                                              .arg(kMaxColumns)
                                              .arg(fields.size())});
            continue;
        }
        TermPair p;
        if (parseFields(fields, lineNo, p, out.issues))
            out.pairs.push_back(p);
    }
    if (out.pairs.empty() && out.issues.empty())
        out.issues.push_back({0, QStringLiteral("the list holds no term pairs")});
    return out;
}

namespace {

// Ids that number the pairs 0 to n-1 once each, and no pair listed twice.
void checkPairIdentity(const TermPair& p, qint32 n, std::map<qint32, int>& idLine,
                       std::set<std::pair<QString, QString>>& seenPairs, std::vector<TermListIssue>& issues) {
    if (p.id < 0 || p.id >= n)
        issues.push_back({p.line, QStringLiteral("the id %1 is outside 0 to %2 (ids number the pairs from 0)")
                                      .arg(p.id)
                                      .arg(n - 1)});
    else if (auto [it, inserted] = idLine.emplace(p.id, p.line); !inserted)
        issues.push_back(
            {p.line, QStringLiteral("the id %1 is already used on line %2").arg(p.id).arg(it->second)});
    if (!seenPairs.emplace(p.termA, p.termB).second)
        issues.push_back({p.line, QStringLiteral("the pair %1 / %2 is listed twice")
                                      .arg(describeTerm(p.termA), describeTerm(p.termB))});
}

// Derives a key that the list leaves out; a term that gives none needs one in its key column.
void fillKey(QString& key, const QString& term, const QString& side, int line,
             std::vector<TermListIssue>& issues) {
    if (key.isEmpty())
        key = deriveKey(term);
    if (key.isEmpty())
        issues.push_back({line, QStringLiteral("no first-letter key can be derived from %1; give one in the "
                                               "%2 key column")
                                    .arg(describeTerm(term), side)});
}

} // namespace

BuiltContent buildContent(const std::vector<TermPair>& input, std::vector<TermListIssue>& issues) {
    const size_t issuesBefore = issues.size();
    std::vector<TermPair> pairs = input;
    const qint32 n = static_cast<qint32>(pairs.size());

    std::map<qint32, int> idLine;
    std::set<std::pair<QString, QString>> seenPairs;
    for (TermPair& p : pairs) {
        checkPairIdentity(p, n, idLine, seenPairs, issues);
        fillKey(p.keyA, p.termA, QStringLiteral("language-A"), p.line, issues);
        fillKey(p.keyB, p.termB, QStringLiteral("language-B"), p.line, issues);
    }
    if (issues.size() != issuesBefore)
        return {};

    BuiltContent out;
    out.notes.resize(static_cast<size_t>(n));
    const auto orderA = sortSide(pairs, true);
    const auto orderB = sortSide(pairs, false);
    std::map<qint32, qint32> indexA, indexB; // id -> index
    for (qint32 i = 0; i < n; ++i) {
        indexA[orderA[i]->id] = i;
        indexB[orderB[i]->id] = i;
    }
    auto side = [&](const std::vector<const TermPair*>& order, bool sideA,
                    std::vector<BuiltContent::Entry>& dict, std::vector<BuiltContent::Row>& rows) {
        for (qint32 i = 0; i < n; ++i) {
            const TermPair* p = order[i];
            BuiltContent::Entry e;
            e.term = sideA ? p->termA : p->termB;
            e.key = sideA ? p->keyA : p->keyB;
            e.id = p->id;
            e.line = p->line;
            e.pair = sideA ? indexB[p->id] : indexA[p->id];
            if (rows.empty() || rows.back().letter != e.key)
                rows.push_back({e.key, i});
            dict.push_back(e);
        }
    };
    side(orderA, true, out.dictA, out.firstLettersA);
    side(orderB, false, out.dictB, out.firstLettersB);
    for (const TermPair& p : pairs)
        out.notes[static_cast<size_t>(p.id)] = p.note;
    return out;
}

std::unique_ptr<ContentModule> makeContentModule(const BuiltContent& content, const QString& strContentKey,
                                                 const QString& strPassPhrasePrefix) {
    return std::make_unique<BuiltContentModule>(content, strContentKey, strPassPhrasePrefix);
}

namespace {

// One table of a loaded store with what checking it needs.
struct StoreSide {
    QString name;
    const TDictionaryTable& dict;
    const TDictionaryTable& other;
    const TFirstLetterTable& index;
    const std::vector<BuiltContent::Entry>* source; ///< the built entries, for their lines; may be null
};

class StoreChecker {
public:
    StoreChecker(const GlossaryStore& store, std::vector<TermListIssue>& issues)
        : m_store(store), m_issues(issues), m_n(store.iNumbOfEntries) {}

    void checkEntries(const StoreSide& s) {
        std::vector<bool> seenId(size_t(m_n), false), seenPair(size_t(m_n), false);
        for (qint32 i = 0; i < m_n; ++i)
            checkEntry(s, i, seenId, seenPair);
    }

    void checkRuns(const StoreSide& s) {
        size_t row = 0;
        for (qint32 i = 0; i < m_n; ++i) {
            const TDictionaryEntry& e = s.dict[size_t(i)];
            if (i > 0 && s.dict[size_t(i - 1)].SortIndex() == e.SortIndex())
                checkOrder(s, i);
            else
                checkRunStart(s, i, row++);
        }
        if (row != s.index.size())
            report(s, -1,
                   QStringLiteral("table %1: the index has %2 rows for %3 runs")
                       .arg(s.name)
                       .arg(s.index.size())
                       .arg(row));
    }

private:
    void report(const StoreSide& s, qint32 entry, const QString& message) {
        const int line =
            entry >= 0 && s.source && size_t(entry) < s.source->size() ? (*s.source)[size_t(entry)].line : 0;
        m_issues.push_back({line, message});
    }

    void checkEntry(const StoreSide& s, qint32 i, std::vector<bool>& seenId, std::vector<bool>& seenPair) {
        const TDictionaryEntry& e = s.dict[size_t(i)];
        const QString where = QStringLiteral("table %1, entry %2").arg(s.name).arg(i);
        if (e.ID() < 0 || e.ID() >= m_n || seenId[size_t(e.ID())])
            report(s, i,
                   where + QStringLiteral(": pair identifier %1 is out of range or repeated").arg(e.ID()));
        else
            seenId[size_t(e.ID())] = true;
        if (e.SortIndex().size() != 1)
            report(s, i, where + QStringLiteral(": the first-letter key is not one character"));
        if (m_store.DecryptThis(e.LanguageA()).isEmpty())
            report(s, i, where + QStringLiteral(": empty term"));
        if (e.LanguageB() < 0 || e.LanguageB() >= m_n || seenPair[size_t(e.LanguageB())]) {
            report(s, i,
                   where +
                       QStringLiteral(": partner index %1 is out of range or repeated").arg(e.LanguageB()));
            return;
        }
        seenPair[size_t(e.LanguageB())] = true;
        const TDictionaryEntry& p = s.other[size_t(e.LanguageB())];
        if (p.LanguageB() != i || p.ID() != e.ID())
            report(s, i,
                   where +
                       QStringLiteral(": its partner does not point back or has another pair identifier"));
    }

    void checkOrder(const StoreSide& s, qint32 i) {
        const QString prev = m_store.DecryptThis(s.dict[size_t(i - 1)].LanguageA());
        const QString cur = m_store.DecryptThis(s.dict[size_t(i)].LanguageA());
        if (termLess(cur, prev))
            report(s, i,
                   QStringLiteral("table %1, entry %2: %3 stands after %4 out of alphabetical order")
                       .arg(s.name)
                       .arg(i)
                       .arg(describeTerm(cur), describeTerm(prev)));
    }

    void checkRunStart(const StoreSide& s, qint32 i, size_t row) {
        const TDictionaryEntry& e = s.dict[size_t(i)];
        if (row >= s.index.size()) {
            report(s, i,
                   QStringLiteral("table %1: the run of %2 at %3 has no index row")
                       .arg(s.name, describeTerm(e.SortIndex()))
                       .arg(i));
            return;
        }
        const TFirstLetterPosition& r = s.index[row];
        if (r.Letter() != e.SortIndex() || r.IndexPosition() != i)
            report(s, i,
                   QStringLiteral("table %1: index row %2 (%3, %4) does not match the run of %5 at %6")
                       .arg(s.name)
                       .arg(row)
                       .arg(describeTerm(r.Letter()))
                       .arg(r.IndexPosition())
                       .arg(describeTerm(e.SortIndex()))
                       .arg(i));
        if (row > 0 && !keyLess(s.index[row - 1].Letter(), r.Letter()))
            report(s, i,
                   QStringLiteral("table %1: the run of %2 is out of glossary order or broken")
                       .arg(s.name, describeTerm(r.Letter())));
    }

    const GlossaryStore& m_store;
    std::vector<TermListIssue>& m_issues;
    qint32 m_n;
};

} // namespace

std::vector<TermListIssue> checkStore(const GlossaryStore& store, const BuiltContent* source) {
    std::vector<TermListIssue> issues;
    const size_t n = size_t(std::max(store.iNumbOfEntries, 0));
    if (store.DictA.size() != n || store.DictB.size() != n || store.NotesList.size() != n) {
        issues.push_back({0, QStringLiteral("tables of unequal length")});
        return issues;
    }
    if (store.FirstLettersA.size() != size_t(store.iNumbOfFLA) ||
        store.FirstLettersB.size() != size_t(store.iNumbOfFLB)) {
        issues.push_back({0, QStringLiteral("first-letter indexes of the wrong length")});
        return issues;
    }
    const StoreSide sides[] = {{QStringLiteral("A"), store.DictA, store.DictB, store.FirstLettersA,
                                source ? &source->dictA : nullptr},
                               {QStringLiteral("B"), store.DictB, store.DictA, store.FirstLettersB,
                                source ? &source->dictB : nullptr}};
    StoreChecker checker(store, issues);
    for (const StoreSide& s : sides) {
        checker.checkEntries(s);
        checker.checkRuns(s);
    }
    return issues;
}
