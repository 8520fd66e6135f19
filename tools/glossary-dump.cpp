// glossary-dump: prints the compiled-in content, deciphered, one record a line, tab-separated:
//   A  index  DESortIndex  DEID  DELanguageB  term     (every entry of DictA)
//   B  ...                                             (every entry of DictB)
//   N  DEID  note                                      (every note)
//   FA row  FLetter  FIndexPosition                    (language A's first-letter index)
//   FB ...                                             (language B's)
// A line break inside a text is written \n and a tab \t.

#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"

#include <QTextStream>

namespace {
QString escaped(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return s;
}
} // namespace

int main() {
    GlossaryStore store;
    store.LoadGlossary(thisProduct().contentKey(), productContent());

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const QChar tab(u'\t');
    auto dict = [&](const char* tag, const TDictionaryTable& table) {
        for (size_t i = 0; i < table.size(); ++i) {
            const TDictionaryEntry& e = table[i];
            out << tag << tab << i << tab << e.SortIndex() << tab << e.ID() << tab << e.LanguageB() << tab
                << escaped(store.DecryptThis(e.LanguageA())) << '\n';
        }
    };
    dict("A", store.DictA);
    dict("B", store.DictB);
    for (size_t d = 0; d < store.NotesList.size(); ++d)
        out << "N" << tab << d << tab << escaped(store.DecryptThis(store.NotesList[d])) << '\n';
    auto index = [&](const char* tag, const TFirstLetterTable& table) {
        for (size_t r = 0; r < table.size(); ++r)
            out << tag << tab << r << tab << table[r].Letter() << tab << table[r].IndexPosition() << '\n';
    };
    index("FA", store.FirstLettersA);
    index("FB", store.FirstLettersB);
    return 0;
}
