#include "calc/Springing.h"

#include "calc/CalcHelpers.h"

namespace arbor7 {

using namespace springing;

namespace {
// Section 1337.22's incapacity, in the document's words.
const char* const kIncapacity
    = "For this Power of Attorney to take effect, I am incapacitated when I am unable to manage my property or "
      "business affairs because of an "
      "impairment in my ability to receive and evaluate information or to make or communicate decisions, even with "
      "the use of technological assistance, or when I am missing, detained, including incarcerated, or outside the "
      "United States and unable to return. ";

// Whom section 1337.29(B) names when the principal names nobody, or the one named cannot or will not act.
const char* const kStatutory
    = "a licensed physician or licensed psychologist who states in a writing or other record that I am "
      "incapacitated, or, if I am missing, detained or outside the United States and unable to return, by an "
      "attorney at law, a judge or an appropriate governmental official in a writing or other record";
} // namespace

TEffectiveDate EffectiveDateOf(const TAnswerList& poa)
{
    TEffectiveDate when;
    when.onIncapacity = IsChecked(poa.Get(kOnIncapacityBox));
    if (!when.onIncapacity)
        return when;
    const QString person = poa.Get(kNamedPerson).trimmed();
    if (IsChecked(poa.Get(kNamedPersonBox))) {
        when.determiner = person;
        when.chosen = !person.isEmpty();
    } else {
        when.chosen = IsChecked(poa.Get(kPhysicianBox));
    }
    return when;
}

QString EffectiveNotice(const TEffectiveDate& when)
{
    if (!when.onIncapacity)
        return QStringLiteral("This power of attorney is effective when you sign it.");
    return QStringLiteral("This power of attorney does not take effect when you sign it. It becomes effective only "
                          "if you become incapacitated, as determined in writing by ")
        + (when.determiner.isEmpty() ? QStringLiteral("a physician or licensed psychologist") : when.determiner)
        + QStringLiteral(" or otherwise as it provides; until then your agent has no authority under it.");
}

QString EffectiveSentence(const TEffectiveDate& when)
{
    return when.onIncapacity ? QStringLiteral("This \\b Power of Attorney\\b0  becomes effective only upon my "
                                              "incapacity, determined as this article provides,")
                             : QStringLiteral("This \\b Power of Attorney\\b0  is effective when I sign it");
}

QString IncapacityParagraph(const TEffectiveDate& when)
{
    if (!when.onIncapacity)
        return {};
    QString who;
    if (when.determiner.isEmpty()) {
        who = QStringLiteral("My incapacity shall be determined by ") + QLatin1String(kStatutory)
            + QStringLiteral(", as section 1337.29 of the Ohio Revised Code provides. ");
    } else {
        who = QStringLiteral("I authorize ") + when.determiner
            + QStringLiteral(" to determine in a writing or other record that I am incapacitated. If ")
            + when.determiner + QStringLiteral(" is unable or unwilling to make that determination, it may be made by ")
            + QLatin1String(kStatutory)
            + QStringLiteral(", as section 1337.29 of the Ohio Revised Code provides. ")
            // A personal representative under 45 CFR 164.502(g) makes health-care decisions, which the one who
            // determines does not: what that person needs is the information, by authorization.
            + QStringLiteral("For that determination only, I authorize every health care provider to disclose to ")
            + when.determiner
            + QStringLiteral(" the information about my health that it requires and to discuss my condition with ")
            + when.determiner
            + QStringLiteral("; this is an authorization under 45 CFR 164.508, it ends when this \\b Power of "
                             "Attorney\\b0  ends, and information disclosed under it may be disclosed again and may "
                             "then no longer be protected by federal privacy law. ");
    }
    return QLatin1String(kIncapacity) + who
        + QStringLiteral(
            "A person who deals with my Attorney in Fact may rely on that written determination.\\par\\par ");
}

QString SpringingAcceptance(const TEffectiveDate& when, int agents)
{
    if (!when.onIncapacity)
        return {};
    return agents > 1 ? QStringLiteral(" Each of us understands that this \\b Power of Attorney\\b0  becomes effective "
                                       "only upon the Principal's incapacity, determined as it provides, and that "
                                       "none of us has authority under it until then.")
                      : QStringLiteral(" I understand that this \\b Power of Attorney\\b0  becomes effective only "
                                       "upon the Principal's incapacity, determined as it provides, and that I have "
                                       "no authority under it until then.");
}

QString SpringingCoverNote(const TAnswer& answers)
{
    const TEffectiveDate when = EffectiveDateOf(answers.AnswerList(29));
    if (!when.onIncapacity)
        return {};
    return QStringLiteral("effective only on the principal's incapacity, determined in writing by ")
        + (when.determiner.isEmpty() ? QStringLiteral("a physician or licensed psychologist") : when.determiner);
}

} // namespace arbor7
