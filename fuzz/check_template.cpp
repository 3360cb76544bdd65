// The template checker: any text is read to the end; every placeholder and problem it
// names lies inside the text; and after the repair it recommends, it finds nothing
// left that the repair would remove.
#include "support/FuzzSupport.h"

#include "assembly/Merge.h"
#include "assembly/TemplateMaintenance.h"
#include "cli/TemplateCheck.h"

using namespace arbor7;
using namespace arbor7::cli;
using namespace arbor7::fuzz;

namespace {
void CheckPositions(const QString& text, const TemplateReport& report)
{
    const qsizetype lines = SplitLines(text).size() + 1;
    auto inside = [&](const TextPosition& at) { return at.line >= 1 && at.line <= lines && at.column >= 1; };
    for (const FoundPlaceholder& p : report.placeholders) {
        FUZZ_REQUIRE(inside(p.at));
        FUZZ_REQUIRE(IsSigil(p.sigil));
        FUZZ_REQUIRE(p.slot >= 0 && p.slot < kSlotCount);
        FUZZ_REQUIRE(!p.text.isEmpty() && text.contains(p.text), p.text);
    }
    for (const TemplateIssue& issue : report.issues) {
        FUZZ_REQUIRE(inside(issue.at));
        FUZZ_REQUIRE(!issue.message.isEmpty());
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = DecodeTemplateBytes(Bytes(data, size));
    const TemplateReport report = CheckTemplate(text);
    CheckPositions(text, report);

    const QString fixed = FixRtfText(JoinLinesCrLf(SplitLines(text)));
    const TemplateReport after = CheckTemplate(fixed);
    CheckPositions(fixed, after);
    for (const TemplateIssue& issue : after.issues)
        FUZZ_REQUIRE(issue.problem != Problem::SplitRepairable, issue.message + "\n" + fixed.left(400));
    return 0;
}
