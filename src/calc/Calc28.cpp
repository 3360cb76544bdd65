// Living will declaration.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 28;
const QString kTwoBlanks = QStringLiteral("  ");

// Empty when city, state and ZIP code are all empty.
QString addressLine(const QString& city, const QString& state, const QString& zip)
{
    if (city.isEmpty() && state.isEmpty() && zip.isEmpty())
        return {};
    return CityLine(city, state, zip, kTwoBlanks);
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

    CopyUnlessOverridden(p, 3, me.Get(personal::kSpouseName));
    CopyUnlessOverridden(p, 4, me.Get(personal::kSpouseStreet));
    CopyUnlessOverridden(
        p, 5, addressLine(me.Get(personal::kSpouseCity), me.Get(personal::kSpouseState), me.Get(personal::kSpouseZip)));
    CopyUnlessOverridden(p, 6, me.Get(personal::kSpousePhone));

    const int row = OldestAdultChild(answers);
    auto child = [&](int offset) { return row < 0 ? QString() : kids.Get(children::Slot(row, offset)); };
    CopyUnlessOverridden(p, 7, child(children::kName));
    CopyUnlessOverridden(p, 8, child(children::kStreet));
    CopyUnlessOverridden(p, 9, addressLine(child(children::kCity), child(children::kState), child(children::kZip)));
    CopyUnlessOverridden(p, 10, child(children::kPhone));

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
        { 24, TGlobalSource::Today },
        { 14, TGlobalSource::City },
        { 23, TGlobalSource::County },
        { 26, TGlobalSource::Notary },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
