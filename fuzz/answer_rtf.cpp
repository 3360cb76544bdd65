// Answers against the document: whatever bytes an answer holds (and whatever other answers it
// names), the merged document keeps the template's brace balance and carries no control word
// that is neither the template's, the merge's own, nor formatting an answer may carry.
#include "support/FuzzSupport.h"

#include "assembly/AnswerRtf.h"
#include "assembly/Merge.h"

#include <QSet>

using namespace arbor7;
using namespace arbor7::fuzz;

namespace {

// Every sigil, a check box with its Wingdings entry, groups around placeholders.
const QString kTemplate = QStringLiteral(
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}{\\f2\\fnil Wingdings;}}\\f0\\fs22 "
    "{\\b /*1/} and /*2/\\par /#3/ /%4/ /@5/ /^6/ /<7/ /+8/ /&9/ /$10/\\par "
    "{\\i /*11/}{/*12/}\\par The end of the document.\\par}");

// The merge's own: the colour of an overridden answer and the check box's font, size and glyph.
const QSet<QString> kMergeWords = { "cf", "uc", "u", "f", "fs" };

// Control words as an RTF reader sees them; braces counted, escaped ones not.
struct Scan {
    qsizetype depth = 0;
    qsizetype lowest = 0;
    QSet<QString> words;
    QString unknown;
};

Scan scan(const QString& rtf, const QSet<QString>& known)
{
    Scan s;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const QChar c = rtf[i];
        if (c == u'{') {
            ++s.depth;
        } else if (c == u'}') {
            s.lowest = std::min(s.lowest, --s.depth);
        } else if (c == u'\\' && i + 1 < rtf.size()) {
            qsizetype k = i + 1;
            while (k < rtf.size() && rtf[k].isLetter() && rtf[k].unicode() < 0x80)
                ++k;
            if (k == i + 1) {
                ++i; // a control symbol: escaped text
                continue;
            }
            const QString word = rtf.mid(i + 1, k - i - 1);
            s.words.insert(word);
            if (!known.contains(word) && s.unknown.isEmpty())
                s.unknown = word + " in " + rtf.mid(std::max<qsizetype>(0, i - 40), 80);
            i = k - 1;
        }
    }
    return s;
}

QSet<QString> allowedWords()
{
    QSet<QString> known = scan(kTemplate, {}).words + kMergeWords;
    for (const char* w : { "b", "par", "pard", "plain", "tab", "tx", "ql", "qc", "qr", "qj", "keepn", "ul", "ulnone",
             "line", "pagebb", "ldblquote", "rdblquote", "sa", "sb", "sl", "slmult", "li", "ri", "fi" })
        known.insert(QString::fromLatin1(w));
    return known;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

// Input: NUL-separated answers for slots 1, 2, 3...; a leading "!" marks one overridden.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TAnswer answers;
    static const QSet<QString> known = allowedWords();
    static const Scan templateScan = scan(kTemplate, known);
    TAnswerList& list = answers.AnswerList(39);
    const QList<QByteArray> parts = Bytes(data, size).split('\0');
    int slot = 1;
    for (QByteArray part : parts) {
        if (slot > 13)
            break;
        const bool over = part.startsWith('!');
        if (over)
            part.remove(0, 1);
        list.Put(slot, QString::fromUtf8(part));
        list.GetObject(slot).OvRide = over;
        ++slot;
    }

    TMergeState& st = MergeState();
    st.CurrentFontSize = 0;
    st.DocumentText = kTemplate;
    TakeReportedCount();
    const bool merged = TransferAnswers(answers, 39, 0);
    TakeReportedCount();
    if (merged) {
        const Scan result = scan(st.DocumentText, known);
        FUZZ_REQUIRE(result.depth == templateScan.depth && result.lowest == templateScan.lowest,
            st.DocumentText.left(400));
        FUZZ_REQUIRE(result.unknown.isEmpty(), result.unknown);
        FUZZ_REQUIRE(st.DocumentText.endsWith(QStringLiteral("The end of the document.\\par}")), st.DocumentText.right(200));
    }

    for (int s = 1; s < slot; ++s) {
        list.Put(s, QString());
        list.GetObject(s).OvRide = false;
    }
    st.DocumentText.clear();
    return 0;
}
