// Living will declaration.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/PowerArticles.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 28;
constexpr int kPregnancy = 40;

// One blank before the ZIP code; empty when city, state and ZIP code are all empty.
QString addressLine(const QString& city, const QString& state, const QString& zip)
{
    return AddressLine(city, state, zip);
}
} // namespace

void Calc28(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const TAnswerList& kids = answers.AnswerList(children::kPage);

    CopyUnlessOverridden(p, 0, me.Get(personal::kClientName));
    p.Put(1, p.Get(0));
    CopyUnlessOverridden(p, 2, ConvertDate(me.Get(personal::kClientBirthDate)));
    p.Put(kBornPhraseSlot, BornPhrase(p.Get(2)));

    // The spouse first, then the oldest child of age; without a spouse the two oldest children of age, so that the
    // first of the two columns is never left empty beside a name.
    const auto putChild = [&](int base, int row) {
        auto child = [&](int offset) { return row < 0 ? QString() : kids.Get(children::Slot(row, offset)); };
        CopyUnlessOverridden(p, base, child(children::kName));
        CopyUnlessOverridden(p, base + 1, child(children::kStreet));
        CopyUnlessOverridden(
            p, base + 2, addressLine(child(children::kCity), child(children::kState), child(children::kZip)));
        CopyUnlessOverridden(p, base + 3, child(children::kPhone));
    };
    const int oldest = OldestAdultChild(answers);
    if (!me.Get(personal::kSpouseName).isEmpty()) {
        CopyUnlessOverridden(p, 3, me.Get(personal::kSpouseName));
        CopyUnlessOverridden(p, 4, me.Get(personal::kSpouseStreet));
        CopyUnlessOverridden(p, 5,
            addressLine(me.Get(personal::kSpouseCity), me.Get(personal::kSpouseState), me.Get(personal::kSpouseZip)));
        CopyUnlessOverridden(p, 6, me.Get(personal::kSpousePhone));
        putChild(7, oldest);
    } else {
        putChild(3, oldest);
        putChild(7, oldest < 0 ? -1 : NextOldestAdultChild(answers));
    }

    // The limit of section 2133.06 on a pregnant declarant belongs only in a woman's declaration.
    p.Put(kPregnancy,
        IsChecked(me.Get(personal::kClientMale))
            ? QString()
            : QStringLiteral(" If I am pregnant, life-sustaining treatment shall not be withheld or withdrawn under "
                             "this declaration if doing so would end the pregnancy, unless my attending physician and "
                             "one other physician who has examined me determine, to a reasonable degree of medical "
                             "certainty, that the fetus would not be born alive."));

    p.Put(15, p.Get(0).toUpper());
    p.Put(25, p.Get(1));
    for (int s : { 17, 20, 23, 26 })
        UpperCaseInPlace(p, s);
}

void PasteGlobals28(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 13, TGlobalSource::Today },
        { 16, TGlobalSource::Today },
        // The notary writes the day of the acknowledgment, as on the other documents.
        { 41, TGlobalSource::BlankDay },
        { 42, TGlobalSource::Month },
        { 43, TGlobalSource::Year },
        { 14, TGlobalSource::City },
        { 23, TGlobalSource::County },
        { 26, TGlobalSource::Notary },
        { 31, TGlobalSource::AttorneyName },
        { 32, TGlobalSource::SupremeCtRegNo },
        { 33, TGlobalSource::TelephoneFax },
        { 34, TGlobalSource::BuildingDesignation },
        { 35, TGlobalSource::StreetAddress },
        { 36, TGlobalSource::CityStateZip },
        { 37, TGlobalSource::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
