// Do not resuscitate identification.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/Calcs.h"
#include "text/Conversions.h"

#include <QStringList>

namespace arbor7 {

void Calc37(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(37);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    CopyUnlessOverridden(p, 3, me.Get(personal::kClientName));
    CopyUnlessOverridden(p, 4, me.Get(personal::kClientStreet));
    CopyUnlessOverridden(p, 5, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 6, me.Get(personal::kClientState));
    CopyUnlessOverridden(p, 7, me.Get(personal::kClientZip));
    CopyUnlessOverridden(p, 8, ConvertDate(me.Get(personal::kClientBirthDate)));
    CopyUnlessOverridden(p, 9, me.Get(personal::kClientMale));
    CopyUnlessOverridden(p, 10, me.Get(personal::kClientFemale));

    // What is not known yet prints as a line to complete by hand, never as a bare comma.
    const auto orLine = [&](int slot) {
        const QString text = p.Get(slot).trimmed();
        return text.isEmpty() ? QStringLiteral("____________________") : text;
    };
    p.Put(19, QStringLiteral("Signed at ") + orLine(17) + QStringLiteral(", ") + orLine(18) + QStringLiteral(", on ")
            + orLine(14) + QLatin1Char('.'));
    p.Put(20, orLine(11));
    p.Put(21, orLine(12));
    QStringList address;
    for (const QString& part : { p.Get(4).trimmed(), p.Get(5).trimmed(),
             (p.Get(6).trimmed() + QLatin1Char(' ') + p.Get(7).trimmed()).trimmed() })
        if (!part.isEmpty())
            address << part;
    p.Put(22, address.isEmpty() ? QStringLiteral("____________________") : address.join(QStringLiteral(", ")));
}

void PasteGlobals37(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 17, TGlobalSource::City },
        { 18, TGlobalSource::State },
    };
    PasteGlobalsTable(answers.AnswerList(37), globals, kTable);
}

} // namespace arbor7
