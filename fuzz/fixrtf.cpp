// Template repair: whatever the text, FixRtf ends; a second run changes nothing; it
// only ever takes characters out; braces keep their balance; a text without "/" is left alone; and the repaired
// text survives being written in the template's encoding and read again.
#include "support/FuzzSupport.h"

#include "assembly/Merge.h"
#include "assembly/TemplateMaintenance.h"

using namespace arbor7;
using namespace arbor7::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextEncoding encoding = TextEncoding::Cp1252;
    const QString document = JoinLinesCrLf(SplitLines(DecodeTemplateBytes(Bytes(data, size), &encoding)));
    const QString fixed = FixRtfText(document);
    FUZZ_REQUIRE(fixed.size() <= document.size());
    // A repair never opens or closes a group: the balance of braces, and how low it falls, stay.
    const BraceBalance before = BraceBalanceOf(document);
    const BraceBalance after = BraceBalanceOf(fixed);
    FUZZ_REQUIRE(before == after, "before: " + document.left(300) + "\nafter:  " + fixed.left(300));
    FUZZ_REQUIRE(document.contains(u'/') || fixed == document);
    const QString again = FixRtfText(fixed);
    FUZZ_REQUIRE(again == fixed, "first:  " + fixed.left(300) + "\nsecond: " + again.left(300));

    const QString written = JoinLinesCrLf(SplitLines(fixed));
    FUZZ_REQUIRE(DecodeTemplateBytes(EncodeTemplateText(written, encoding)) == written);
    return 0;
}
