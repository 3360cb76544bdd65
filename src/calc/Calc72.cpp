// HIPAA authorization.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/PowerArticles.h"
#include "text/Conversions.h"

#include <QStringList>

namespace arbor7 {

void Calc72(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(72);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    CopyUnlessOverridden(p, 1, me.Get(personal::kClientName));
    CopyUnlessOverridden(p, 2, me.Get(1));
    // The date of birth as typed; the document spells it out as every other document does.
    CopyUnlessOverridden(p, 3, me.Get(personal::kClientBirthDate));
    p.Put(kBornPhraseSlot, BornPhrase(ConvertDate(p.Get(3))));

    // What the document needs in its own words: the other name, the recipients one to a line, and an
    // expiration, without which the authorization would not be valid.
    const QString other = p.Get(2).trimmed();
    p.Put(28, other.isEmpty() || other == p.Get(1).trimmed() ? QString() : QStringLiteral(", also known as ") + other);
    QStringList recipients;
    for (const QString& line : p.Get(4).split(QStringLiteral(" | ")))
        if (!line.trimmed().isEmpty())
            recipients << line.trimmed();
    p.Put(27,
        recipients.isEmpty() ? QStringLiteral("_________________________________")
                             : recipients.join(QStringLiteral("\\line ")));
    p.Put(31,
        recipients.size() == 1 ? QStringLiteral("the following person")
                               : QStringLiteral("each of the following persons, separately or together"));
    const QString ends = p.Get(5).trimmed();
    p.Put(26, ends.isEmpty() ? QStringLiteral("two years after my death") : ends);
    p.Put(29, p.Get(1).toUpper());
    // Dated by the patient at the signing unless typed.
    p.Put(30, SigningDateOrLine(p.Get(25)));
}

void PasteGlobals72(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 22, TGlobalSource::AttorneyName },
    };
    TAnswerList& p = answers.AnswerList(72);
    PasteGlobalsTable(p, globals, kTable);
    if (p.Get(23).isEmpty())
        p.Put(23,
            globals.BuildingDesignation + QStringLiteral(", ") + globals.StreetAddress + QStringLiteral(", ")
                + globals.CityStateZip);
}

} // namespace arbor7
