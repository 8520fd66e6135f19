// The content compiler run as its users run it: on small malformed term lists and with bad options,
// each refused with its message and exit code and with nothing written.

#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CompilerRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CompilerRun runCompiler(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(GLOSSARY_COMPILER), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString fixture(const char* name) {
    return QStringLiteral(GLOSSARY_FIXTURES "/malformed/") + QLatin1String(name);
}

struct RefusedList {
    const char* name;
    const char* file;
    const char* message; ///< what stderr must hold, after the fixture's own name
};

void PrintTo(const RefusedList& c, std::ostream* os) {
    *os << c.name;
}

class RefusedTermList : public testing::TestWithParam<RefusedList> {};

TEST_P(RefusedTermList, IsReportedAndNothingIsWritten) {
    const RefusedList& c = GetParam();
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("content.cpp"));
    const CompilerRun run = runCompiler({QStringLiteral("compile"), fixture(c.file), output});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.file) + QString::fromUtf8(c.message)))
        << run.err.left(2000).toStdString();
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_TRUE(run.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedTermList,
    testing::Values(
        RefusedList{"empty file", "empty.tsv", ": the list holds no term pairs"},
        RefusedList{"header only", "header-only.tsv", ": the list holds no term pairs"},
        RefusedList{"comments only", "comments-only.tsv", ": the list holds no term pairs"},
        RefusedList{"C1 control character", "c1-control.tsv",
                    ":2: the language-A term \"achat\\u{0085}\" holds"},
        RefusedList{"line separator", "line-separator.tsv",
                    ":2: the language-B term \"acqui\\u{2028}sto\" holds"},
        RefusedList{"paragraph separator", "paragraph-separator.tsv",
                    ":2: the language-A term \"achat\\u{2029}\" holds"},
        RefusedList{"bidirectional override", "bidi-override.tsv",
                    ":2: the language-A term \"ach\\u{202e}at\" holds"},
        RefusedList{"bidirectional isolate", "bidi-isolate.tsv",
                    ":2: the language-B term \"acq\\u{2066}uisto\\u{2069}\""},
        RefusedList{"leading no-break space", "leading-no-break-space.tsv",
                    ":2: the language-A term \"\u00a0achat\" begins or ends with a blank"},
        RefusedList{"trailing narrow no-break space", "trailing-no-break-space.tsv",
                    ":2: the language-B term \"acquisto\u202f\" begins or ends"},
        RefusedList{"stored line-break code", "stored-line-break-code.tsv",
                    ":2: the language-A term holds the stored line-break code"},
        RefusedList{"stray tab shifts a key into place", "stray-tab-key.tsv",
                    ":3: the language-A key \"z\" does not match the term \"bilan\""},
        RefusedList{"key of another letter", "key-of-other-letter.tsv",
                    ":2: the language-B key \"b\" does not match"},
        RefusedList{"term past the length limit", "term-too-long.tsv",
                    ":2: the language-A term \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa… (101 code units)\" "
                    "is 101 code units long; the limit is 100"},
        RefusedList{"carriage-return line ends", "carriage-return-only.tsv",
                    ": the lines end in carriage returns only"},
        RefusedList{"messages capped at one hundred", "many-faults.tsv", ": 50 more faults not shown"},
        RefusedList{"escape sequence echoed escaped", "control-in-echo.tsv",
                    ":2: the language-A term \"ach\\u{001b}[31mat\" holds"},
        RefusedList{"long field echoed cut", "long-echo.tsv",
                    ":2: the language-A term \"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb… (301 code units)\" "
                    "is 301 code units long"}),
    [](const auto& info) { return caseName(info); });

TEST(CompilerMessages, StopAtOneHundredLines) {
    const CompilerRun run = runCompiler({QStringLiteral("check"), fixture("many-faults.tsv")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 101);
}

struct RefusedOptions {
    const char* name;
    std::vector<const char*> args;
    const char* message;
};

void PrintTo(const RefusedOptions& c, std::ostream* os) {
    *os << c.name;
}

class RefusedCompilerOptions : public testing::TestWithParam<RefusedOptions> {};

TEST_P(RefusedCompilerOptions, ExitWithUsageErrorAndWriteNothing) {
    const RefusedOptions& c = GetParam();
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("content.cpp"));
    QStringList args = {QStringLiteral("compile"), fixture("good.tsv"), output};
    for (const char* a : c.args)
        args << QString::fromUtf8(a);
    const CompilerRun run = runCompiler(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedCompilerOptions,
    testing::Values(
        RefusedOptions{"empty key", {"--key-hex", "", "--prefix", "abc"}, "the content key is empty"},
        RefusedOptions{
            "odd number of digits", {"--key-hex", "4B7", "--prefix", "abc"}, "pairs of hexadecimal digits"},
        RefusedOptions{
            "non-hex digits", {"--key-hex", "ZZ", "--prefix", "abc"}, "pairs of hexadecimal digits"},
        RefusedOptions{"key without prefix", {"--key-hex", "4B7A"}, "--key-hex and --prefix go together"},
        RefusedOptions{"prefix without key", {"--prefix", "abc"}, "--key-hex and --prefix go together"},
        RefusedOptions{
            "empty prefix", {"--key-hex", "4B7A", "--prefix", ""}, "the pass-phrase prefix is empty"},
        RefusedOptions{
            "plain beside a key", {"--plain", "--key-hex", "4B7A", "--prefix", "abc"}, "cannot be combined"},
        RefusedOptions{
            "function name with a digit first", {"--function", "1content"}, "is not a C++ identifier"},
        RefusedOptions{
            "function name that injects code", {"--function", "f(); int x"}, "is not a C++ identifier"},
        RefusedOptions{
            "function name that is a keyword", {"--function", "class"}, "is not a C++ identifier"}),
    [](const auto& info) { return caseName(info); });

TEST(CompilerOutput, WritesASoundListPlainOrEnciphered) {
    QTemporaryDir dir;
    for (const QStringList& extra : {QStringList{QStringLiteral("--plain")},
                                     QStringList{QStringLiteral("--key-hex"), QStringLiteral("00ff"),
                                                 QStringLiteral("--prefix"), QStringLiteral("abc")},
                                     QStringList{}}) {
        const QString output = dir.filePath(QStringLiteral("content.cpp"));
        QFile::remove(output);
        const CompilerRun run =
            runCompiler(QStringList{QStringLiteral("compile"), fixture("good.tsv"), output} << extra);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(output)) << extra.join(QLatin1Char(' ')).toStdString();
    }
}

// A term list whose file name holds a line break, a quote and a backslash: the name reaches the
// generated code only inside an escaped literal, so it can add no line of code.
TEST(CompilerOutput, FileNameCannotInjectCode) {
    QTemporaryDir dir;
    const QString name = QStringLiteral("list\n#error injected \"x\\.tsv");
    ASSERT_TRUE(QFile::copy(fixture("good.tsv"), dir.filePath(name)));
    const QString output = dir.filePath(QStringLiteral("content.cpp"));
    const CompilerRun run =
        runCompiler({QStringLiteral("compile"), dir.filePath(name), output, QStringLiteral("--plain")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile f(output);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(source.contains(QStringLiteral("\n#error")));
    EXPECT_TRUE(source.contains(QStringLiteral(
        R"(constexpr const char16_t* kTermList = u"list\x000a" u"#error injected \x0022" u"x\x005c" u".tsv";)")));
}

// The keys command, which the term-list tools ask for first-letter keys and glossary order: given keys
// are kept, the others derived; ranks follow the runs (an accented key right after its base letter),
// then the folded alphabet; the lines come out in the order they went in.
TEST(CompilerKeys, DerivesKeysAndRanksInGlossaryOrder) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("terms.txt"));
    QFile f(input);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("vente\n\u00eatre pay\u00e9\t\u00ea\n\u00c9cart\n\u0153uvre\neuro\nachat\r\n"
                           "Zone franche\n4 P du marketing\n")
                .toUtf8());
    f.close();
    const CompilerRun run = runCompiler({QStringLiteral("keys"), input});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), QStringLiteral("6\tv\tv\tvente\n"
                                                    "4\t\u00ea\t\u00ea\t\u00eatre pay\u00e9\n"
                                                    "2\te\t\u00e9\t\u00c9cart\n"
                                                    "5\t\u0153\t\u0153\t\u0153uvre\n"
                                                    "3\te\te\teuro\n"
                                                    "1\ta\ta\tachat\n"
                                                    "7\tz\tz\tZone franche\n"
                                                    "0\t4\t4\t4 P du marketing\n")
                                         .toStdString());
}

TEST(CompilerKeys, TermWithoutAKeyIsReported) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("terms.txt"));
    QFile f(input);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("achat\n(parenth\xc3\xa8se)\n");
    f.close();
    const CompilerRun run = runCompiler({QStringLiteral("keys"), input});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("terms.txt:2: no first-letter key")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

} // namespace
