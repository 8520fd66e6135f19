// The term list reader, the content building, the store check and the content writer on arbitrary
// bytes: none may crash, and a list that is accepted must load into a store that passes its check.

#include "FuzzInput.h"

#include "contentbuild/ContentWriter.h"
#include "contentbuild/TermList.h"
#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ParsedTermList parsed =
        parseTermList(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const TermListIssue& issue : parsed.issues)
        FUZZ_CHECK(!issue.message.isEmpty() && issue.line >= 0);
    if (!parsed.issues.empty())
        return 0;
    FUZZ_CHECK(!parsed.pairs.empty());
    std::vector<TermListIssue> issues;
    const BuiltContent built = buildContent(parsed.pairs, issues);
    if (!issues.empty())
        return 0;
    FUZZ_CHECK(built.dictA.size() == parsed.pairs.size() && built.dictB.size() == parsed.pairs.size());

    ProductConfig config = thisProduct();
    config.strContentKeyHex.clear();
    const auto module = makeContentModule(built, QString(), QString());
    GlossaryStore store;
    store.LoadGlossary(config.contentKey(), *module);
    const auto breaches = checkStore(store, &built);
    FUZZ_CHECK(breaches.empty());

    const QString source = writeContentModule(
        built, QString(), QString(), QStringLiteral("fuzzContent"),
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(std::min<std::size_t>(size, 64))));
    // Whatever the texts and the name, the generated code holds the writer's own directives and no
    // stray one: as many as with a plain name.
    const QString plain = writeContentModule(built, QString(), QString(), QStringLiteral("fuzzContent"),
                                             QStringLiteral("list.tsv"));
    FUZZ_CHECK(source.count(QStringLiteral("\n#")) == plain.count(QStringLiteral("\n#")));
    return 0;
}
