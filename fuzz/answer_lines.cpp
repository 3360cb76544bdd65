// The line reader and writer under the answer and settings files, on their own and fast:
// any bytes split into lines without a crash; the numbers read the way the files need them;
// lines written and read again come back unchanged, whatever their characters.
#include "support/FuzzSupport.h"

#include "answers/TextFile.h"

#include <QStringList>

using namespace arbor7;
using namespace arbor7::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    // Lines, and numbers between them as the answer file alternates them.
    TextLineReader in(bytes);
    QStringList lines;
    int numbers = 0;
    while (!in.AtEnd()) {
        const int before = in.LineNo();
        if (lines.size() % 3 == 2) {
            const auto n = (numbers++ % 2) ? in.ReadInt() : std::optional<int>(int(in.ReadReal().value_or(0)));
            (void)n;
            lines.append(QString());
        } else {
            lines.append(in.ReadLine());
        }
        FUZZ_REQUIRE(in.LineNo() >= before);
    }
    in.ReadLine();
    FUZZ_REQUIRE(in.RanOut() && in.LinesInFile() <= in.LineNo());

    // A text without line breaks survives the writer and the reader.
    QStringList texts;
    for (const QString& line : lines)
        texts.append(QString(line).remove(u'\r').remove(u'\n'));
    texts.append(QString::fromUtf8(bytes).remove(u'\r').remove(u'\n'));
    TextLineWriter out;
    for (const QString& text : texts)
        out.WriteLine(text);
    TextLineReader back(out.Bytes());
    for (const QString& text : texts) {
        const QString got = back.ReadLine();
        FUZZ_REQUIRE(got == text, "[" + text.left(200) + "] came back as [" + got.left(200) + "]");
    }
    FUZZ_REQUIRE(back.AtEnd() && !back.RanOut());
    return 0;
}
