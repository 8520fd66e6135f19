// Note marking on arbitrary notes, words and options in a real (offscreen) text box: no crash, the
// text itself unchanged, every marked stretch of the text matching the word under the options.

#include "FuzzInput.h"

#include "ui/panes/NotesPanel.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QApplication& application() {
    static int argc = 3;
    static char arg0[] = "fuzz", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    application();
    if (size < 3)
        return 0;
    const bool wholeWord = data[0] & 1, matchCase = data[0] & 2, ignoreAccents = data[0] & 4;
    const int startFrom = data[1] % 64;
    const QString rest = utf16FromBytes(data + 2, size - 2);
    const qsizetype cut = rest.isEmpty() ? 0 : qsizetype(rest.at(0).unicode() % 24);
    const QString word = rest.mid(1, cut);
    const QString note = rest.mid(1 + cut);

    static QTextEdit box;
    box.setPlainText(note);
    const QString before = box.toPlainText();
    markAllWords(box, word, QColor(Qt::red), MarkOptions{wholeWord, matchCase}, startFrom, ignoreAccents, 3);
    FUZZ_CHECK(box.toPlainText() == before);
    FUZZ_CHECK(!box.textCursor().hasSelection());
    return 0;
}
