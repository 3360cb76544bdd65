// Will with testamentary trust.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "calc/Wills.h"
#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 33;

QString itemHeading(int n)
{
    return QStringLiteral("Item ") + RomanNumeral(n);
}
} // namespace

void Calc33(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    constexpr auto kind = wills::TWillKind::Testamentary;

    wills::TestatorDefault(p, answers);
    SetDisplayCopy(p, 1, 0);
    p.Put(60, p.Get(0));
    wills::CopyPlace(p, answers);

    int item = 1;
    p.Put(5, wills::SpecificBequests(p, item, kind));
    wills::GuardianArticle(p, item, kind);

    // The trust articles follow the guardian article.
    p.Put(10, itemHeading(item));
    const QString spousePossessive = IsChecked(answers.Get(personal::kPage, personal::kSpouseMale))
        ? QStringLiteral("his")
        : QStringLiteral("her");
    p.Put(9, spousePossessive);
    p.Put(58, spousePossessive);
    p.Put(72, p.Get(59));
    p.Put(264, p.Get(59));
    p.Put(267, itemHeading(item + 1));
    if (p.Get(372).endsWith(QLatin1Char('.')))
        p.Put(372, p.Get(372).chopped(1));
    p.Put(270, itemHeading(item + 2));
    SetDisplayCopy(p, 271, 373);
    p.Put(374, p.Get(271));
    SetDisplayCopy(p, 374, 382);
    SetDisplayCopy(p, 375, 384);
    p.Put(268, itemHeading(item + 3));
    p.Put(269, itemHeading(item + 4));
    p.Put(272, itemHeading(item + 5));
    p.Put(73, itemHeading(item + 6));
    SetDisplayCopy(p, 67, 381);
    item += 7;

    wills::ExecutorDefault(p, answers);
    p.Put(414, itemHeading(item));
    wills::ExecutorWords(p, kind);
    p.Put(74, p.Get(11));
    p.Put(7, p.Get(70));
    wills::SuccessorExecutorWords(p);
    p.Put(32, p.Get(0).toUpper());
    p.Put(33, p.Get(0));
    wills::TestatorWords(p);
}

void PasteGlobals33(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    wills::PasteGlobals(answers.AnswerList(kPage), globals);
}

} // namespace arbor7
