#include "glossary/TermList.h"

#include "glossary/Decipher.h"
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

bool hasBlankEdge(const QString& s) {
    return !s.isEmpty() && (s.front().unicode() <= 0x20 || s.back().unicode() <= 0x20);
}

bool hasControl(const QString& s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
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

QString describeTerm(const QString& t) {
    return QLatin1Char('"') + t + QLatin1Char('"');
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

ParsedTermList parseTermList(const QByteArray& utf8) {
    ParsedTermList out;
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
        if (!seenData && fields.value(0) == QLatin1String("id")) {
            seenData = true; // header line
            continue;
        }
        seenData = true;
        if (fields.size() < 3 || fields.size() > kMaxColumns) {
            out.issues.push_back({lineNo, QStringLiteral("expected 3 to %1 tab-separated columns, found %2")
                                              .arg(kMaxColumns)
                                              .arg(fields.size())});
            continue;
        }

        TermPair p;
        p.line = lineNo;
        bool ok = false;
        const QString& idText = fields.at(0);
        p.id = idText.toInt(&ok);
        const bool idDigitsOnly = !idText.isEmpty() && std::all_of(idText.begin(), idText.end(), [](QChar c) {
            return c.isDigit() && c.unicode() < 128;
        });
        bool lineOk = true;
        auto fail = [&](const QString& message) {
            out.issues.push_back({lineNo, message});
            lineOk = false;
        };
        if (!ok || !idDigitsOnly)
            fail(QStringLiteral("the id %1 is not a whole number").arg(describeTerm(idText)));

        const char* names[] = {"id",   "language-A term", "language-B term",
                               "note", "language-A key",  "language-B key"};
        QString values[kMaxColumns];
        for (int c = 1; c < fields.size(); ++c) {
            if (!unescape(fields.at(c), values[c]))
                fail(QStringLiteral("the %1 has an unknown escape (use \\n, \\t or \\\\)")
                         .arg(QLatin1String(names[c])));
        }
        p.termA = values[1];
        p.termB = values[2];
        p.note = values[3];
        p.keyA = values[4];
        p.keyB = values[5];

        for (int c = 1; c <= 2; ++c) {
            const QString& t = values[c];
            const QString name = QLatin1String(names[c]);
            if (t.isEmpty())
                fail(QStringLiteral("the %1 is empty").arg(name));
            else if (hasBlankEdge(t))
                fail(QStringLiteral("the %1 %2 begins or ends with a blank").arg(name, describeTerm(t)));
            else if (hasControl(t))
                fail(QStringLiteral("the %1 %2 holds a control character or line break")
                         .arg(name, describeTerm(t)));
        }
        for (int c = 4; c <= 5; ++c) {
            if (!values[c].isEmpty() && !validKey(values[c]))
                fail(QStringLiteral("the %1 %2 must be one lower-case letter or digit")
                         .arg(QLatin1String(names[c]), describeTerm(values[c])));
        }
        if (lineOk)
            out.pairs.push_back(p);
    }
    return out;
}

BuiltContent buildContent(const std::vector<TermPair>& input, std::vector<TermListIssue>& issues) {
    const size_t issuesBefore = issues.size();
    std::vector<TermPair> pairs = input;
    const qint32 n = static_cast<qint32>(pairs.size());

    std::map<qint32, int> idLine;
    std::set<std::pair<QString, QString>> seenPairs;
    for (TermPair& p : pairs) {
        if (p.id < 0 || p.id >= n)
            issues.push_back(
                {p.line, QStringLiteral("the id %1 is outside 0 to %2 (ids number the pairs from 0)")
                             .arg(p.id)
                             .arg(n - 1)});
        else if (auto [it, inserted] = idLine.emplace(p.id, p.line); !inserted)
            issues.push_back(
                {p.line, QStringLiteral("the id %1 is already used on line %2").arg(p.id).arg(it->second)});
        if (!seenPairs.emplace(p.termA, p.termB).second)
            issues.push_back({p.line, QStringLiteral("the pair %1 / %2 is listed twice")
                                          .arg(describeTerm(p.termA), describeTerm(p.termB))});
        if (p.keyA.isEmpty())
            p.keyA = deriveKey(p.termA);
        if (p.keyB.isEmpty())
            p.keyB = deriveKey(p.termB);
        if (p.keyA.isEmpty())
            issues.push_back(
                {p.line, QStringLiteral("no first-letter key can be derived from %1; give one in the "
                                        "language-A key column")
                             .arg(describeTerm(p.termA))});
        if (p.keyB.isEmpty())
            issues.push_back(
                {p.line, QStringLiteral("no first-letter key can be derived from %1; give one in the "
                                        "language-B key column")
                             .arg(describeTerm(p.termB))});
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

std::vector<TermListIssue> checkStore(const GlossaryStore& store) {
    std::vector<TermListIssue> issues;
    auto report = [&](const QString& message) { issues.push_back({0, message}); };
    const qint32 n = store.iNumbOfEntries;
    if (store.DictA.size() != size_t(n) || store.DictB.size() != size_t(n) ||
        store.NotesList.size() != size_t(n)) {
        report(QStringLiteral("tables of unequal length"));
        return issues;
    }
    if (store.FirstLettersA.size() != size_t(store.iNumbOfFLA) ||
        store.FirstLettersB.size() != size_t(store.iNumbOfFLB)) {
        report(QStringLiteral("first-letter indexes of the wrong length"));
        return issues;
    }

    struct Side {
        const char* name;
        const TDictionaryTable& dict;
        const TDictionaryTable& other;
        const TFirstLetterTable& index;
    };
    const Side sides[] = {{"A", store.DictA, store.DictB, store.FirstLettersA},
                          {"B", store.DictB, store.DictA, store.FirstLettersB}};
    for (const Side& s : sides) {
        const QString name = QLatin1String(s.name);
        std::vector<bool> seenId(size_t(n), false), seenPair(size_t(n), false);
        for (qint32 i = 0; i < n; ++i) {
            const TDictionaryEntry& e = s.dict[size_t(i)];
            const QString where = QStringLiteral("table %1, entry %2").arg(name).arg(i);
            if (e.ID() < 0 || e.ID() >= n || seenId[size_t(e.ID())])
                report(where +
                       QStringLiteral(": pair identifier %1 is out of range or repeated").arg(e.ID()));
            else
                seenId[size_t(e.ID())] = true;
            if (e.LanguageB() < 0 || e.LanguageB() >= n || seenPair[size_t(e.LanguageB())]) {
                report(where +
                       QStringLiteral(": partner index %1 is out of range or repeated").arg(e.LanguageB()));
                continue;
            }
            seenPair[size_t(e.LanguageB())] = true;
            const TDictionaryEntry& p = s.other[size_t(e.LanguageB())];
            if (p.LanguageB() != i || p.ID() != e.ID())
                report(where +
                       QStringLiteral(": its partner does not point back or has another pair identifier"));
            if (e.SortIndex().size() != 1)
                report(where + QStringLiteral(": the first-letter key is not one character"));
            if (store.DecryptThis(e.LanguageA()).isEmpty())
                report(where + QStringLiteral(": empty term"));
        }

        // Runs, index rows and order.
        size_t row = 0;
        for (qint32 i = 0; i < n; ++i) {
            const TDictionaryEntry& e = s.dict[size_t(i)];
            const bool runStart = i == 0 || s.dict[size_t(i - 1)].SortIndex() != e.SortIndex();
            if (!runStart) {
                const QString prev = store.DecryptThis(s.dict[size_t(i - 1)].LanguageA());
                const QString cur = store.DecryptThis(e.LanguageA());
                if (termLess(cur, prev))
                    report(QStringLiteral(
                               "table %1, entry %2: \"%3\" stands after \"%4\" out of alphabetical order")
                               .arg(name)
                               .arg(i)
                               .arg(cur, prev));
                continue;
            }
            if (row >= s.index.size()) {
                report(QStringLiteral("table %1: the run of \"%2\" at %3 has no index row")
                           .arg(name, e.SortIndex())
                           .arg(i));
                continue;
            }
            const TFirstLetterPosition& r = s.index[row];
            if (r.Letter() != e.SortIndex() || r.IndexPosition() != i)
                report(QStringLiteral(
                           "table %1: index row %2 (\"%3\", %4) does not match the run of \"%5\" at %6")
                           .arg(name)
                           .arg(row)
                           .arg(r.Letter())
                           .arg(r.IndexPosition())
                           .arg(e.SortIndex())
                           .arg(i));
            if (row > 0 && !keyLess(s.index[row - 1].Letter(), r.Letter()))
                report(QStringLiteral("table %1: the run of \"%2\" is out of glossary order or broken")
                           .arg(name, r.Letter()));
            ++row;
        }
        if (row != s.index.size())
            report(QStringLiteral("table %1: the index has %2 rows for %3 runs")
                       .arg(name)
                       .arg(s.index.size())
                       .arg(row));
    }
    return issues;
}
