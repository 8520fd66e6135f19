// glossary-compiler: checks a term list and compiles it into a content module's C++ source.
//
//   glossary-compiler check TERMLIST
//   glossary-compiler compile TERMLIST OUTPUT.cpp [--plain | --key-hex HEX --prefix TEXT] [--function NAME]
//
// Every fault is reported as FILE:LINE: message; then the exit code is 1. Usage and file errors exit 2.
// Without key options the product's own content key is used (it is never printed).

#include "glossary/ContentWriter.h"
#include "glossary/GlossaryStore.h"
#include "glossary/TermList.h"
#include "product/ProductConfig.h"
#include "text/TextOps.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

int usage() {
    std::fputs("usage: glossary-compiler check TERMLIST\n"
               "       glossary-compiler compile TERMLIST OUTPUT.cpp [--plain | --key-hex HEX --prefix TEXT]"
               " [--function NAME]\n",
               stderr);
    return 2;
}

void report(const QString& file, const std::vector<TermListIssue>& issues) {
    for (const TermListIssue& i : issues) {
        const QString line = i.line > 0 ? QStringLiteral("%1:%2: %3\n").arg(file).arg(i.line).arg(i.message)
                                        : QStringLiteral("%1: %2\n").arg(file, i.message);
        std::fputs(line.toUtf8().constData(), stderr);
    }
}

struct Options {
    QString command, input, output, keyHex, prefix, function = QStringLiteral("productContent");
    bool plain = false, keyGiven = false;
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
            o.prefix = args.takeFirst();
        else if (a == QLatin1String("--function") && !args.isEmpty())
            o.function = args.takeFirst();
        else if (a.startsWith(QLatin1String("--")))
            return false;
        else
            positional << a;
    }
    if (o.command == QLatin1String("check") && positional.size() == 1) {
        o.input = positional[0];
        return !o.plain && !o.keyGiven;
    }
    if (o.command == QLatin1String("compile") && positional.size() == 2) {
        o.input = positional[0];
        o.output = positional[1];
        return !(o.plain && o.keyGiven);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o))
        return usage();

    QFile in(o.input);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read: %s\n", qPrintable(o.input), qPrintable(in.errorString()));
        return 2;
    }
    const QString name = QFileInfo(o.input).fileName();

    ProductConfig config = thisProduct();
    if (o.plain) {
        config.strContentKeyHex.clear();
    } else if (o.keyGiven) {
        config.strContentKeyHex = o.keyHex;
        config.strPassPhrasePrefix = o.prefix;
    }
    const QString key = HexPairsToText(config.strContentKeyHex);

    ParsedTermList parsed = parseTermList(in.readAll());
    std::vector<TermListIssue> issues = parsed.issues;
    BuiltContent built;
    if (issues.empty())
        built = buildContent(parsed.pairs, issues);
    if (issues.empty()) {
        // Load what would be compiled, through the cipher, and check it as the program will see it.
        auto module = makeContentModule(built, key, config.strPassPhrasePrefix);
        GlossaryStore store;
        store.LoadGlossary(config, *module);
        issues = checkStore(store);
    }
    if (!issues.empty()) {
        report(o.input, issues);
        return 1;
    }

    if (o.command == QLatin1String("check")) {
        std::printf("%s: %zu pairs, %zu + %zu first-letter rows: no faults\n", qPrintable(name),
                    built.dictA.size(), built.firstLettersA.size(), built.firstLettersB.size());
        return 0;
    }

    QSaveFile out(o.output);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write: %s\n", qPrintable(o.output), qPrintable(out.errorString()));
        return 2;
    }
    out.write(writeContentModule(built, key, config.strPassPhrasePrefix, o.function, name).toUtf8());
    if (!out.commit()) {
        std::fprintf(stderr, "%s: cannot write: %s\n", qPrintable(o.output), qPrintable(out.errorString()));
        return 2;
    }
    return 0;
}
