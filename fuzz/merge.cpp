// The template merge: a template and a few answers (which may name each other and
// themselves) from the input. The merge ends, fails only with its message, leaves a
// document without placeholders alone, and keeps within its size limit.
#include "support/FuzzSupport.h"

#include "assembly/Merge.h"
#include "text/Cp1252.h"

#include <vector>

using namespace arbor7;
using namespace arbor7::fuzz;

namespace {
// Input: template text, then NUL-separated records "[!]slot=answer" ("!" sets the
// override flag) and optionally "p=page" for the page merged (default 15).
struct Input {
    QString document;
    int page = 15;
    std::vector<std::pair<int, QString>> answers;
    std::vector<int> overridden;
};

Input Parse(const QByteArray& bytes)
{
    Input in;
    const qsizetype split = bytes.indexOf('\0');
    in.document = DecodeCp1252(split < 0 ? bytes : bytes.left(split));
    if (split < 0)
        return in;
    for (const QByteArray& record : bytes.mid(split + 1).split('\0')) {
        const qsizetype eq = record.indexOf('=');
        if (eq < 0)
            continue;
        QByteArray key = record.left(eq);
        const bool flag = key.startsWith('!');
        if (flag)
            key.remove(0, 1);
        if (key == "p") {
            in.page = record.mid(eq + 1).toInt() % kPageCount;
            if (in.page < 0)
                in.page += kPageCount;
            continue;
        }
        bool ok = false;
        const int slot = key.toInt(&ok);
        if (!ok || slot < 0 || slot >= kSlotCount)
            continue;
        in.answers.emplace_back(slot, QString::fromUtf8(record.mid(eq + 1)));
        if (flag)
            in.overridden.push_back(slot);
    }
    return in;
}

// "$" placeholders take every code, known or not.
SlotFormatTable MakeSlotFormats()
{
    SlotFormatTable table {};
    for (int i = 0; i < kSlotFormatCount; ++i)
        table[size_t(i)] = i % 12 - 1;
    return table;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TAnswer answers; // made once; the slots set are cleared after each input
    static const SlotFormatTable slotFormats = MakeSlotFormats();
    const Input in = Parse(Bytes(data, size));
    TAnswerList& list = answers.AnswerList(in.page);
    for (const auto& [slot, text] : in.answers)
        list.Put(slot, text);
    for (int slot : in.overridden)
        list.GetObject(slot).OvRide = true;

    TMergeState& st = MergeState();
    st.CurrentFontSize = 0;
    st.SlotFormats = size % 2 ? &slotFormats : nullptr;
    st.DocumentText = in.document;
    TakeReportedCount();
    const bool merged = TransferAnswers(answers, in.page, 0);
    const int reported = TakeReportedCount();
    FUZZ_REQUIRE(merged || reported > 0);
    if (merged) {
        FUZZ_REQUIRE(in.document.contains(u'/') || st.DocumentText == in.document, st.DocumentText.left(200));
        FUZZ_REQUIRE(st.DocumentText.size() <= (qsizetype(1) << 25) + in.document.size());
    }

    for (const auto& [slot, text] : in.answers) {
        list.Put(slot, QString());
        list.GetObject(slot).OvRide = false;
    }
    st.DocumentText.clear();
    return 0;
}
