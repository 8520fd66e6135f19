// glossary-compiler: checks a term list and compiles it into a content module's C++ source.
//
//   glossary-compiler check TERMLIST
//   glossary-compiler compile TERMLIST OUTPUT.cpp [--plain | --key-hex HEX --prefix TEXT] [--function NAME]
//   glossary-compiler keys [TERMS]
//
// Every fault is reported as FILE:LINE: message (the first 100, then their count); then the exit code is
// 1 and nothing is written. Usage, option and file errors exit 2. Without key options the product's own
// content key is used (it is never printed); plain output only with --plain.
//
// keys reads one term a line (UTF-8, from TERMS or standard input), optionally followed by a TAB and the
// term's first-letter key, and prints for each line, in input order, "RANK<TAB>KEY<TAB>FIRST<TAB>TERM":
// the term's place (0-based) in glossary order among the lines read, its key (the given one, or the one
// the compiler derives), and its first character lowered. The term-list tools take keys and order from
// here, so that the glossary's order has one owner.

#include "contentbuild/ContentWriter.h"
#include "contentbuild/TermList.h"
#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"
#include "text/TextOps.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

constexpr size_t kMaxMessages = 100;

int usage() {
    std::fputs("usage: glossary-compiler check TERMLIST\n"
               "       glossary-compiler compile TERMLIST OUTPUT.cpp [--plain | --key-hex HEX --prefix TEXT]"
               " [--function NAME]\n"
               "       glossary-compiler keys [TERMS]\n",
               stderr);
    return 2;
}

int refuse(const QString& message) {
    std::fprintf(stderr, "glossary-compiler: %s\n", message.toUtf8().constData());
    return 2;
}

// Prints the first kMaxMessages faults, then how many more there are, so that a huge bad file cannot
// flood the terminal.
void report(const QString& file, const std::vector<TermListIssue>& issues) {
    const QString shownFile = echoText(file, file.size());
    for (size_t k = 0; k < std::min(issues.size(), kMaxMessages); ++k) {
        const TermListIssue& i = issues[k];
        const QString line = i.line > 0
                                 ? QStringLiteral("%1:%2: %3\n").arg(shownFile).arg(i.line).arg(i.message)
                                 : QStringLiteral("%1: %2\n").arg(shownFile, i.message);
        std::fputs(line.toUtf8().constData(), stderr);
    }
    if (issues.size() > kMaxMessages)
        std::fprintf(stderr, "%s: %zu more faults not shown\n", shownFile.toUtf8().constData(),
                     issues.size() - kMaxMessages);
}

struct Options {
    QString command, input, output, keyHex, prefix, function = QStringLiteral("productContent");
    bool plain = false, keyGiven = false, prefixGiven = false;
};

bool parseArgs(int argc, char** argv, Options& o) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.isEmpty())
        return false;
    o.command = args.takeFirst();
    QStringList positional;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--plain"))
            o.plain = true;
        else if (a == QLatin1String("--key-hex") && !args.isEmpty())
            o.keyHex = args.takeFirst(), o.keyGiven = true;
        else if (a == QLatin1String("--prefix") && !args.isEmpty())
            o.prefix = args.takeFirst(), o.prefixGiven = true;
        else if (a == QLatin1String("--function") && !args.isEmpty())
            o.function = args.takeFirst();
        else if (a.startsWith(QLatin1String("--")))
            return false;
        else
            positional << a;
    }
    if (o.command == QLatin1String("check") && positional.size() == 1) {
        o.input = positional[0];
        return !o.plain && !o.keyGiven && !o.prefixGiven;
    }
    if (o.command == QLatin1String("keys") && positional.size() <= 1) {
        o.input = positional.value(0);
        return !o.plain && !o.keyGiven && !o.prefixGiven;
    }
    if (o.command == QLatin1String("compile") && positional.size() == 2) {
        o.input = positional[0];
        o.output = positional[1];
        return true;
    }
    return false;
}

bool isIdentifier(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QStringList keywords = {
        QStringLiteral("alignas"),  QStringLiteral("alignof"),   QStringLiteral("auto"),
        QStringLiteral("bool"),     QStringLiteral("break"),     QStringLiteral("case"),
        QStringLiteral("catch"),    QStringLiteral("char"),      QStringLiteral("class"),
        QStringLiteral("const"),    QStringLiteral("constexpr"), QStringLiteral("continue"),
        QStringLiteral("default"),  QStringLiteral("delete"),    QStringLiteral("do"),
        QStringLiteral("double"),   QStringLiteral("else"),      QStringLiteral("enum"),
        QStringLiteral("explicit"), QStringLiteral("extern"),    QStringLiteral("false"),
        QStringLiteral("float"),    QStringLiteral("for"),       QStringLiteral("friend"),
        QStringLiteral("goto"),     QStringLiteral("if"),        QStringLiteral("inline"),
        QStringLiteral("int"),      QStringLiteral("long"),      QStringLiteral("namespace"),
        QStringLiteral("new"),      QStringLiteral("nullptr"),   QStringLiteral("operator"),
        QStringLiteral("private"),  QStringLiteral("protected"), QStringLiteral("public"),
        QStringLiteral("return"),   QStringLiteral("short"),     QStringLiteral("signed"),
        QStringLiteral("sizeof"),   QStringLiteral("static"),    QStringLiteral("struct"),
        QStringLiteral("switch"),   QStringLiteral("template"),  QStringLiteral("this"),
        QStringLiteral("throw"),    QStringLiteral("true"),      QStringLiteral("try"),
        QStringLiteral("typedef"),  QStringLiteral("typename"),  QStringLiteral("union"),
        QStringLiteral("unsigned"), QStringLiteral("using"),     QStringLiteral("virtual"),
        QStringLiteral("void"),     QStringLiteral("volatile"),  QStringLiteral("while")};
    return pattern.match(name).hasMatch() && !keywords.contains(name);
}

bool isHexKey(const QString& hex) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9A-Fa-f]{2})+$"));
    return pattern.match(hex).hasMatch();
}

// The configuration to compile with, or a reason to refuse the options: enciphering needs a whole key
// of hexadecimal digit pairs and a prefix; plain output is given only when asked for by name.
QString chooseKey(const Options& o, ProductConfig& config) {
    if (o.plain && (o.keyGiven || o.prefixGiven))
        return QStringLiteral("--plain cannot be combined with --key-hex or --prefix");
    if (o.plain) {
        config.strContentKeyHex.clear();
        return QString();
    }
    if (o.keyGiven != o.prefixGiven)
        return QStringLiteral("--key-hex and --prefix go together");
    if (o.keyGiven) {
        config.strContentKeyHex = o.keyHex;
        config.strPassPhrasePrefix = o.prefix;
    }
    if (config.strContentKeyHex.isEmpty())
        return QStringLiteral("the content key is empty; ask for plain output with --plain");
    if (!isHexKey(config.strContentKeyHex))
        return QStringLiteral("the content key must be pairs of hexadecimal digits");
    if (config.strPassPhrasePrefix.isEmpty())
        return QStringLiteral("the pass-phrase prefix is empty");
    return QString();
}

struct KeyLine {
    QString term, key;
};

// The lines of a keys request: "TERM" or "TERM<TAB>KEY", the key derived when not given. Faults become
// issues with their line numbers.
std::vector<KeyLine> parseKeyLines(const QByteArray& data, std::vector<TermListIssue>& issues) {
    std::vector<KeyLine> lines;
    int number = 0;
    for (const QByteArray& raw : data.split('\n')) {
        ++number;
        QString text = QString::fromUtf8(raw);
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        if (text.isEmpty())
            continue;
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        KeyLine l{tab < 0 ? text : text.left(tab), tab < 0 ? QString() : text.mid(tab + 1)};
        if (l.key.isEmpty())
            l.key = deriveKey(l.term);
        if (l.key.isEmpty())
            issues.push_back(
                {number, QStringLiteral("no first-letter key can be derived from %1").arg(echoText(l.term))});
        lines.push_back(std::move(l));
    }
    return lines;
}

// The place of each line in glossary order: by first-letter run, then alphabetically.
std::vector<size_t> glossaryRanks(const std::vector<KeyLine>& lines) {
    std::vector<size_t> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        if (lines[x].key != lines[y].key)
            return keyLess(lines[x].key, lines[y].key);
        return termLess(lines[x].term, lines[y].term);
    });
    std::vector<size_t> rank(lines.size());
    for (size_t r = 0; r < order.size(); ++r)
        rank[order[r]] = r;
    return rank;
}

// The keys command: the first-letter key and glossary rank of each term read, for the term-list tools.
int printKeys(const QString& input) {
    QFile in;
    const bool opened = input.isEmpty() ? in.open(stdin, QIODevice::ReadOnly)
                                        : (in.setFileName(input), in.open(QIODevice::ReadOnly));
    if (!opened) {
        std::fprintf(stderr, "%s: cannot read: %s\n", qPrintable(echoText(input, input.size())),
                     qPrintable(in.errorString()));
        return 2;
    }
    // A pipe gives what it holds so far on each read: read until its end, no further than the limit.
    QByteArray data;
    while (data.size() <= kMaxTermListBytes) {
        const QByteArray part = in.read(kMaxTermListBytes + 1 - data.size());
        if (part.isEmpty())
            break;
        data += part;
    }
    std::vector<TermListIssue> issues;
    if (data.size() > kMaxTermListBytes)
        issues.push_back({0, QStringLiteral("more than %1 bytes").arg(kMaxTermListBytes)});
    const std::vector<KeyLine> lines = parseKeyLines(data, issues);
    if (!issues.empty()) {
        report(input.isEmpty() ? QStringLiteral("<stdin>") : input, issues);
        return 1;
    }
    const std::vector<size_t> rank = glossaryRanks(lines);
    QByteArray out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += QStringLiteral("%1\t%2\t%3\t%4\n")
                   .arg(rank[i])
                   .arg(lines[i].key, LowerCaseFull(lines[i].term.left(1)), lines[i].term)
                   .toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o))
        return usage();
    if (o.command == QLatin1String("keys"))
        return printKeys(o.input);
    if (!isIdentifier(o.function))
        return refuse(
            QStringLiteral("the function name \"%1\" is not a C++ identifier").arg(echoText(o.function)));
    ProductConfig config = thisProduct();
    if (const QString fault = chooseKey(o, config); !fault.isEmpty())
        return refuse(fault);

    QFile in(o.input);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read: %s\n", qPrintable(echoText(o.input, o.input.size())),
                     qPrintable(in.errorString()));
        return 2;
    }
    if (in.size() > kMaxTermListBytes) {
        report(o.input, {{0, QStringLiteral("the file holds %1 bytes; a term list may hold at most %2")
                                 .arg(in.size())
                                 .arg(kMaxTermListBytes)}});
        return 1;
    }
    const QString name = QFileInfo(o.input).fileName();
    const QString key = HexPairsToText(config.strContentKeyHex);

    ParsedTermList parsed = parseTermList(in.read(kMaxTermListBytes + 1));
    std::vector<TermListIssue> issues = parsed.issues;
    BuiltContent built;
    if (issues.empty())
        built = buildContent(parsed.pairs, issues);
    if (issues.empty()) {
        // Load what would be compiled, through the cipher, and check it as the program will see it.
        auto module = makeContentModule(built, key, config.strPassPhrasePrefix);
        GlossaryStore store;
        store.LoadGlossary(config.contentKey(), *module);
        issues = checkStore(store, &built);
    }
    if (!issues.empty()) {
        report(o.input, issues);
        return 1;
    }

    if (o.command == QLatin1String("check")) {
        std::printf("%s: %zu pairs, %zu + %zu first-letter rows: no faults\n",
                    qPrintable(echoText(name, name.size())), built.dictA.size(), built.firstLettersA.size(),
                    built.firstLettersB.size());
        return 0;
    }

    QSaveFile out(o.output);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write: %s\n", qPrintable(echoText(o.output, o.output.size())),
                     qPrintable(out.errorString()));
        return 2;
    }
    out.write(writeContentModule(built, key, config.strPassPhrasePrefix, o.function, name).toUtf8());
    if (!out.commit()) {
        std::fprintf(stderr, "%s: cannot write: %s\n", qPrintable(echoText(o.output, o.output.size())),
                     qPrintable(out.errorString()));
        return 2;
    }
    return 0;
}
