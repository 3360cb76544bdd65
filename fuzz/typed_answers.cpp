// Text typed into a client's answers, control words, braces and placeholders included, reaches
// the documents as typed: typed as the client's name, it is found in the text of the will or
// trust as it was typed, and the document's groups stay balanced.
#include "support/FuzzSupport.h"

#include "BuildPaths.h"
#include "answers/AnswerFile.h"
#include "assembly/Document.h"
#include "assembly/Holes.h"
#include "assembly/Merge.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <memory>

using namespace arbor7;
using namespace arbor7::fuzz;

namespace {
// The page each input is printed on: will and trust pages that carry the client's name.
constexpr std::array kPages = { 15, 33, 36, 39 };

// What a name field can hold: one line, blanks folded, at most 120 characters.
QString typedText(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes).simplified();
    QString kept;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && !c.isSurrogate() && c.category() != QChar::Other_NotAssigned
            && c.category() != QChar::Other_PrivateUse && c.category() != QChar::Other_Format)
            kept += c;
    return kept.left(120).trimmed();
}

// Nesting of the document's groups, escaped braces aside.
bool balanced(const QByteArray& rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = (Setup(), true);
    (void)ready;
    if (size < 2)
        return 0;
    const int page = kPages[data[0] % kPages.size()];
    const QString typed = typedText(Bytes(data + 1, size - 1));
    // The calculations drop a name that is only punctuation or blanks; a letter keeps it a name.
    if (typed.isEmpty() || !std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isLetter(); }))
        return 0;

    static const QByteArray sample = [] {
        QByteArray bytes;
        (void)LoadWholeFile(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Lindqvist, Marta.qv7"), bytes);
        return bytes;
    }();
    auto answers = std::make_unique<TAnswer>();
    FUZZ_REQUIRE(ReadAnswerFile(*answers, sample).ok());
    answers->Put(2, 0, typed);
    answers->CalculatePage(page, 0);

    AssembleRequest request;
    request.page = page;
    request.templateDir = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates");
    request.quickPrint = true;
    const AssembleResult result = AssembleClientDocument(*answers, request);
    FUZZ_REQUIRE(result.ok(), result.message);
    FUZZ_REQUIRE(balanced(result.rtf));
    const QString text = RtfPlainText(QByteArrayView(result.rtf));
    FUZZ_REQUIRE(text.contains(typed), typed);
    (void)TakeReportedCount();
    return 0;
}
