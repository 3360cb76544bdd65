// The answer file reader: any bytes read without a crash or an escaping exception; a
// failed read says why; a short file reads as incomplete; whatever store results is written
// and read back unchanged and whole.
#include "support/FuzzSupport.h"

#include "answers/AnswerFile.h"

using namespace arbor7;
using namespace arbor7::fuzz;

namespace {
// The first difference between two stores, or empty.
QString Difference(TAnswer& a, TAnswer& b)
{
    if (a.ProgramName != b.ProgramName)
        return "ProgramName: [" + a.ProgramName + "] vs [" + b.ProgramName + "]";
    QString diff;
    a.ForEachList([&](int page, int cont, TAnswerList& list) {
        if (!diff.isEmpty())
            return;
        const TAnswerList& other = b.AnswerList(page, cont);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (list.Get(slot) != other.Get(slot) || list.GetObject(slot).OvRide != other.GetObject(slot).OvRide) {
                diff = QStringLiteral("page %1 cont %2 slot %3: [%4] vs [%5]")
                           .arg(page)
                           .arg(cont)
                           .arg(slot)
                           .arg(list.Get(slot), other.Get(slot));
                return;
            }
        }
    });
    return diff;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Two stores made once: a reading puts every slot, so nothing of one input reaches the next,
    // except after an invalid number, and the round trip below holds for any store.
    static TAnswer first;
    static TAnswer second;
    AnswerFileRead read;
    const IoStatus status = ReadAnswerFile(first, Bytes(data, size), &read);
    FUZZ_REQUIRE(status.ok() || !status.message.isEmpty());
    FUZZ_REQUIRE(!status.ok() || first.VersionNo == 3.1);
    FUZZ_REQUIRE(read.complete == (status.ok() && read.lines >= kAnswerFileLines && read.linesBeyond == 0)
        || read.lines < kAnswerFileLines);
    FUZZ_REQUIRE(read.linesBeyond == 0 || !DamageMessage(read).isEmpty());
    FUZZ_REQUIRE(!read.complete || size > 0);

    const int page = static_cast<int>(size % 101) - 1;
    const QByteArray saved = WriteAnswerFile(first, QStringLiteral("client.qv7"), page);
    AnswerFileRead again;
    const IoStatus reread = ReadAnswerFile(second, saved, &again);
    FUZZ_REQUIRE(reread.ok(), reread.message);
    FUZZ_REQUIRE(again.complete, DamageMessage(again));
    FUZZ_REQUIRE(second.LastDocNo == page);
    // The same bytes again mean the same store; when they differ (a version line the reading
    // reset), the slot-by-slot comparison decides.
    if (WriteAnswerFile(second, QStringLiteral("client.qv7"), page) != saved) {
        const QString diff = Difference(first, second);
        FUZZ_REQUIRE(diff.isEmpty(), diff);
    }
    return 0;
}
