// Renunciation of gift.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace arbor7 {

namespace {
constexpr int kPage = 27;
constexpr int kHowGiven = 340;
constexpr int kPartDisclaimed = 342;
constexpr int kPropertyBlock = 348;
constexpr int kWhatIsDisclaimed = 349;
// Land disclaimed comes from the real property worksheet, as on the deeds.
constexpr int kPrintedAddress = 350;
constexpr int kPrintedPrior = 351;
constexpr deed::TParcelSource kParcel { 343, 344, 345, 346, 347, -1, -1, kPrintedAddress, kPrintedPrior };
} // namespace

void Calc27(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const int n = CountedParties(p, 100, 10);
    SetDisplayCopy(p, 2, 30);
    p.Put(50, n == 1 ? QStringLiteral("renounces") : QStringLiteral("renounce"));
    p.Put(51, n == 1 ? QStringLiteral("conveys and transfers") : QStringLiteral("convey and transfer"));
    const int m = CountedParties(p, 130, 10);
    p.Put(20, m == 1 ? QStringLiteral("donor and maker") : QStringLiteral("donors and makers"));
    SetDisplayCopy(p, 11, 31);
    for (int i = 0; i < 10; ++i)
        p.Put(70 + i, p.Get(100 + 3 * i).toUpper());
    p.Put(21, DatedSignatureBlock(p, 70, 60));

    using deed::Pick;
    const deed::TParties disclaimants = deed::ReadParties(p, 100);
    p.Put(40, Pick(disclaimants, "Disclaimants", "Disclaimant", "Disclaimant", "Disclaimant"));
    p.Put(41, Pick(disclaimants, "DISCLAIMANTS", "DISCLAIMANT", "DISCLAIMANT", "DISCLAIMANT"));
    p.Put(42, Pick(disclaimants, "disclaim", "disclaims", "disclaims", "disclaims"));
    p.Put(43, Pick(disclaimants, "their", "his", "her", "its"));
    p.Put(44, Pick(disclaimants, "have", "has", "has", "has"));
    // The description stands as a paragraph of its own and ends as a sentence does.
    p.Put(45, deed::MemoLines(p.Get(8), QStringLiteral("; ")));
    EnsureFinalPeriod(p, 45);
    // The interest passes as though the disclaimants had died first; where it then goes is only recited.
    const QString passes = p.Get(322).trimmed();
    p.Put(47,
        passes.isEmpty() ? QString()
                         : QStringLiteral(" The /*40/ ")
                + Pick(disclaimants, "understand", "understands", "understands", "understands")
                + QStringLiteral(" that the interest will then pass to ") + passes + QStringLiteral("."));
    p.Put(48, deed::JoinNames(GroupNames(p, 100, 10)));
    // The deadline for a qualified disclaimer: nine months after the transfer that created the interest.
    // Read quietly: the date of the gift may also be written out ("upon her death").
    const QDate transfer = QDate::fromString(p.Get(9).trimmed(), QStringLiteral("M/d/yyyy"));
    p.Put(49,
        transfer.isValid() ? QStringLiteral(" (that is, on or before ")
                + QLocale::c().toString(transfer.addMonths(9), QStringLiteral("MMMM d, yyyy")) + QStringLiteral(")")
                           : QString());
    // A bequest is given by a testator under a will, an inheritance passes by intestacy, a gift is made by a
    // donor: the instrument named in slot 320 tells which.
    static const QRegularExpression will(QStringLiteral("\\bwill\\b"), QRegularExpression::CaseInsensitiveOption);
    const QString source = p.Get(320);
    p.Put(kHowGiven,
        source.contains(QLatin1String("intesta"), Qt::CaseInsensitive)
            ? QStringLiteral("which passed to the /*40/ by inheritance from /*11/, under ")
            : will.match(source).hasMatch()
            ? QStringLiteral("which was bequeathed to the /*40/ by /*11/, as ")
                + QString::fromLatin1(m == 1 ? "testator" : "testators") + QStringLiteral(", under ")
            : QStringLiteral("which was given to the /*40/ by /*11/, as /*20/ of the gift, under "));
    // A partial disclaimer says what it disclaims and that the disclaimant keeps the rest.
    const QString part = p.Get(kPartDisclaimed).trimmed();
    p.Put(kWhatIsDisclaimed,
        part.isEmpty() ? QStringLiteral(
            "The /*40/ /*42/ the whole of that interest, with all income from it and every power over it.")
                       : QStringLiteral("The /*40/ /*42/ ") + part
                + QStringLiteral(
                    " of that interest, with the income from that part and every power over it. The /*40/ ")
                + Pick(disclaimants, "keep", "keeps", "keeps", "keeps")
                + QStringLiteral(" the rest of the interest, which this disclaimer does not reach."));
    // Land disclaimed is described as a deed describes it, with its parcel number.
    deed::TakeParcel(p, answers, kParcel);
    EnsureFinalPeriod(p, kParcel.DescriptionSlot);
    const QString land = p.Get(kParcel.DescriptionSlot).trimmed();
    const QString county = p.Get(kParcel.CountySlot).trimmed();
    const QString number = p.Get(kParcel.ParcelNumberSlot).trimmed();
    p.Put(kPropertyBlock,
        land.isEmpty() ? QString()
                       : (county.isEmpty() ? land : deed::SituatedDescription({}, county, land))
                + (number.isEmpty() ? QString() : QStringLiteral("\\par Permanent Parcel Number: ") + number)
                + (p.Get(kPrintedAddress).isEmpty() ? QString()
                                                    : QStringLiteral("\\par Property Address: ") + p.Get(kPrintedAddress))
                + (p.Get(kPrintedPrior).isEmpty()
                        ? QString()
                        : QStringLiteral("\\par Prior Instrument Reference: ") + p.Get(kPrintedPrior))
                + QStringLiteral("\\par "));
    const QString deliverTo = p.Get(321).trimmed();
    // "Anna Novak, Executor of the estate" is set off by a comma before the sentence goes on.
    p.Put(52,
        deliverTo.isEmpty() ? QStringLiteral("the person who holds the interest or is to distribute it")
            : deliverTo.contains(QLatin1Char(',')) && !deliverTo.endsWith(QLatin1Char(','))
            ? deliverTo + QLatin1Char(',')
            : deliverTo);
    UpperCaseInPlace(p, 324);
    UpperCaseInPlace(p, 328);
    deed::DateToWriteIn(p, 325, 326, 327, 341);
}

void PasteGlobals27(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 4, TGlobalSource::PoliticalSubdivision },
        { 13, TGlobalSource::PoliticalSubdivision },
        { 5, TGlobalSource::City },
        { 14, TGlobalSource::City },
        { 6, TGlobalSource::County },
        { 15, TGlobalSource::County },
        { 7, TGlobalSource::State },
        { 16, TGlobalSource::State },
        { 10, TGlobalSource::BlankDay },
        { 22, TGlobalSource::AttorneyName },
        { 23, TGlobalSource::SupremeCtRegNo },
        { 24, TGlobalSource::BuildingDesignation },
        { 25, TGlobalSource::StreetAddress },
        { 26, TGlobalSource::CityStateZip },
        { 27, TGlobalSource::TelephoneFax },
        { 28, TGlobalSource::EMail },
        { 324, TGlobalSource::County, true },
        { 325, TGlobalSource::BlankDay },
        { 326, TGlobalSource::Month },
        { 327, TGlobalSource::Year },
        { 328, TGlobalSource::Notary, true },
    };
    TAnswerList& p = answers.AnswerList(kPage);
    // The date of signing is written when the disclaimant signs, not pasted ahead of it.
    PasteGlobalsTable(p, globals, kTable);
}

} // namespace arbor7
