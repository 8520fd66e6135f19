#pragma once

#include <QString>

// The matching rules written out from their statement, for tests and fuzz targets to compare the code
// under test with: nothing here calls it.
namespace rules {

/// The accent table: the replacement of one code unit, or the unit itself when the table has no row.
inline QString fold(QChar c) {
    static const struct {
        char16_t from;
        const char16_t* to;
    } kTable[] = {{u'Å', u"A"}, {u'À', u"A"}, {u'å', u"a"},  {u'â', u"a"},  {u'á', u"a"}, {u'à', u"a"},
                  {u'ã', u"a"}, {u'ç', u"c"}, {u'É', u"E"},  {u'È', u"E"},  {u'è', u"e"}, {u'é', u"e"},
                  {u'ê', u"e"}, {u'ë', u"e"}, {u'Î', u"I"},  {u'î', u"i"},  {u'ì', u"i"}, {u'í', u"i"},
                  {u'ï', u"i"}, {u'ñ', u"n"}, {u'ô', u"o"},  {u'ó', u"o"},  {u'ö', u"o"}, {u'Ù', u"U"},
                  {u'ù', u"u"}, {u'û', u"u"}, {u'æ', u"ae"}, {u'œ', u"oe"}, {u'š', u"s"}};
    for (const auto& row : kTable) {
        if (row.from == c.unicode())
            return QString::fromUtf16(row.to);
    }
    return QString(c);
}

/// Every code unit through the accent table.
inline QString fold(const QString& text) {
    QString out;
    for (const QChar c : text)
        out += fold(c);
    return out;
}

/// Lower case, one code unit for one: the simple Unicode mapping, with U+0130 lowered to "i".
inline QString lower(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        c = c.unicode() == 0x0130 ? QChar(u'i') : c.toLower();
    return out;
}

/// The text without the code units up to U+0020 at either end.
inline QString trim(const QString& text) {
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}

/// The text a full search looks for: trimmed, then without the characters other than letters and
/// digits at its ends, but for a bracket that the text closes or opens.
inline QString searched(const QString& text) {
    QString t = trim(text);
    while (!t.isEmpty() && !t.front().isLetterOrNumber()) {
        const QChar c = t.front();
        if ((c == u'(' && t.indexOf(u')', 1) > 0) || (c == u'[' && t.indexOf(u']', 1) > 0))
            break;
        t.remove(0, 1);
    }
    while (!t.isEmpty() && !t.back().isLetterOrNumber()) {
        const QChar c = t.back();
        const qsizetype last = t.size() - 1;
        if ((c == u')' && t.lastIndexOf(u'(', last - 1) >= 0 && last > 0) ||
            (c == u']' && t.lastIndexOf(u'[', last - 1) >= 0 && last > 0))
            break;
        t.chop(1);
    }
    return t;
}

/// Whether a full search for `search` (already trimmed) lists the row of these two terms.
inline bool fullSearchMatches(const QString& termA, const QString& termB, const QString& search, bool inA,
                              bool inB, bool wholeWords, bool caseSensitive, bool ignoreAccents) {
    QString candidate;
    if (inA)
        candidate += QLatin1Char(' ') + termA + QLatin1Char(' ');
    if (inB)
        candidate += QLatin1Char(' ') + termB + QLatin1Char(' ');
    QString needle = search;
    // A hyphen reads as a space; with whole words an underscore too, and a comma and space as one
    // space: on both sides alike.
    for (QString* side : {&candidate, &needle}) {
        side->replace(QLatin1Char('-'), QLatin1Char(' '));
        if (wholeWords) {
            side->replace(QLatin1Char('_'), QLatin1Char(' '));
            side->replace(QStringLiteral(", "), QStringLiteral(" "));
        }
    }
    if (wholeWords)
        needle = QLatin1Char(' ') + needle + QLatin1Char(' ');
    if (!caseSensitive) {
        candidate = lower(candidate);
        needle = lower(needle);
    }
    if (ignoreAccents) {
        candidate = fold(candidate);
        needle = fold(needle);
    }
    return !needle.isEmpty() && candidate.contains(needle);
}

} // namespace rules
