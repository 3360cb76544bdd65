// Anatomical gift.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "text/Conversions.h"

namespace arbor7 {

void Calc12(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(12);
    CopyUnlessOverridden(p, 1, ClientName(answers));
    CopyUnlessOverridden(p, 11, ConvertDate(answers.Get(personal::kPage, personal::kClientBirthDate)));
    p.Put(kBornPhraseSlot, BornPhrase(p.Get(11)));
    // Parts not named yet leave a line to be completed by hand.
    const QString parts = p.Get(4).trimmed();
    p.Put(20, parts.isEmpty() ? QStringLiteral("_____________________________________________") : parts);
    const QString recipient = p.Get(10).trimmed();
    p.Put(21,
        recipient.isEmpty() ? QString()
                            : QStringLiteral("I make this gift to \\b ") + recipient
                + QStringLiteral("\\b0 , or to whoever may lawfully receive it if that recipient cannot accept it. "));
    p.Put(22, p.Get(1).toUpper());
    // A witness not yet named still gets a caption under the line.
    for (int slot : { 15, 16 })
        p.Put(slot + 8, p.Get(slot).trimmed().isEmpty() ? QStringLiteral("Witness") : p.Get(slot).toUpper());
}

void PasteGlobals12(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 12, TGlobalSource::Today },
        { 13, TGlobalSource::City },
        { 14, TGlobalSource::State },
    };
    PasteGlobalsTable(answers.AnswerList(12), globals, kTable);
}

} // namespace arbor7
