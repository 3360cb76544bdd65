// The lenient conversions of typed entries: whatever the text, they return (never
// throw), numbers are finite, and the date helpers keep their promises.
#include "support/FuzzSupport.h"

#include "text/Amounts.h"
#include "text/Conversions.h"
#include "text/Cp1252.h"

#include <cmath>

using namespace arbor7;
using namespace arbor7::fuzz;

namespace {
void Check(const QString& s)
{
    const QString cleaned = RemoveCommasAndSigns(s);
    for (QChar c : { QChar(' '), QChar('$'), QChar('%'), QChar('('), QChar(')'), QChar(',') })
        FUZZ_REQUIRE(!cleaned.contains(c), cleaned);
    FUZZ_REQUIRE(cleaned.lastIndexOf('-') <= 0, cleaned);

    for (double v : { Str2Float_P(s), Str2Float_2(s), Str2Float_0(s) })
        FUZZ_REQUIRE(std::isfinite(v), s);
    const double whole = Str2Float_0(s);
    FUZZ_REQUIRE(whole == std::round(whole), s);
    (void)Str2Int(s);
    (void)NumberToWords(Str2Float_2(s));
    (void)Float2Dollar(Str2Float_2(s));

    const NormalizedDate normalized = NormalizeDate(s);
    FUZZ_REQUIRE(!s.isEmpty() || (normalized.accepted && normalized.text.isEmpty()), s);
    const QString converted = ConvertDate(s);
    FUZZ_REQUIRE(!ParseShortDate(s).isValid() ? converted == s : !converted.isEmpty(), s);
    const QDate date = Str2Date(s);
    FUZZ_REQUIRE(!date.isValid() || ParseShortDate(FormatShortDate(date)) == date, s);

    (void)StripRtf(s);
    FUZZ_REQUIRE(!JoinLines(s).contains(QStringLiteral("\r\n")), s);
    (void)TrimStr(s);
    (void)RemoveTrailingPeriod(s);
    (void)RemoveTrailingBackslash(s);
    (void)RemoveExtension(s);
    (void)FormatAmountText(s);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0; // a typed entry, not a document
    const QByteArray bytes = Bytes(data, size);
    Check(QString::fromUtf8(bytes));
    Check(DecodeCp1252(bytes.constData(), bytes.size()));
    TakeReportedCount();
    return 0;
}
