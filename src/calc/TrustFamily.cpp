#include "calc/TrustFamily.h"

#include "calc/CalcHelpers.h"
#include "calc/Descendants.h"
#include "text/Conversions.h"

namespace arbor7::trusts {

QString SignatureBlock(const QStringList& upperNames)
{
    QString text;
    for (qsizetype i = 0; i < upperNames.size(); ++i) {
        const QString& name = upperNames[i];
        if (name.isEmpty())
            continue;
        if (i > 0)
            text += QStringLiteral("\\par\\par\\tab\\ul\\tab\\ul0\\par\\tab ");
        text += QStringLiteral("\\b ") + name + QStringLiteral("\\b0 ");
    }
    return text;
}

void NamesAndSignatures(TAnswerList& p, int base, int captionSlot, int pluralTest, const char* plural,
    const char* singular, int upperNames, int signatureSlot)
{
    p.Put(captionSlot, QString::fromLatin1(p.Get(pluralTest).isEmpty() ? singular : plural));
    QStringList names;
    for (int i = 0; i < 5; ++i) {
        names << p.Get(base + 3 * i).toUpper();
        p.Put(upperNames + i, names.back());
    }
    p.Put(signatureSlot, SignatureBlock(names));
}

QString FamilyRecital(const TAnswer& answers, const QString& childrenList)
{
    const auto children = NamedChildren(answers);
    if (children.empty() && childrenList.isEmpty())
        return QStringLiteral("No child has been born to or adopted by the Trustor.");
    QString text = children.size() == 1 ? QStringLiteral("The only child born to or adopted by the Trustor is ")
                                        : QStringLiteral("The children born to or adopted by the Trustor are ");
    text += childrenList + QStringLiteral(".");
    QStringList deceased;
    for (const auto& c : children)
        if (c.Deceased)
            deceased << c.Name;
    if (!deceased.isEmpty())
        text += QStringLiteral(" ") + StripRtf(NameList(deceased, TListStyle::Bold))
            + (deceased.size() == 1 ? QStringLiteral(" has died.") : QStringLiteral(" have died."));
    return text + RecordedDescendantsSentences(answers);
}

void CommonSteps(TAnswerList& p, const TTrustLayout& l)
{
    SetDisplayCopy(p, 9, l.PlainTrustees);
    NamesAndSignatures(
        p, l.TrusteeBase, l.Caption, l.PluralTest, l.CaptionPlural, l.CaptionSingular, l.UpperNames, l.Signatures);
    if (l.Persons >= 0) {
        p.Put(l.Persons, QStringLiteral("persons"));
        p.Put(l.Their, QStringLiteral("their"));
    }
    const QString trustees = p.Get(l.PluralTest).isEmpty() ? QStringLiteral(" Trustee") : QStringLiteral(" Trustees");
    // Two grantors sign "as Grantors and": " as Grantor and " takes the plural before its " and ".
    QString role = QLatin1String(l.Role);
    const bool grantors = l.SecondGrantor >= 0 && !p.Get(l.SecondGrantor).isEmpty();
    if (grantors)
        role.replace(QStringLiteral(" and "), QStringLiteral("s and "));
    p.Put(
        kGrantorsResideSlot, grantors ? QStringLiteral("The Grantors reside") : QStringLiteral("The Grantor resides"));
    QString clause = l.BoldClause ? QStringLiteral("\\b ") + p.Get(4) + QStringLiteral("\\b0 ") + role + p.Get(9)
            + QStringLiteral("\\b0  as") + trustees
                                  : p.Get(4) + role + p.Get(9) + QStringLiteral(" as") + trustees;
    p.Put(l.Clause, clause);
    SetDisplayCopy(p, l.Clause, l.ClausePlain);
    UpperCaseInPlace(p, l.Upper1);
    UpperCaseInPlace(p, l.Upper2);
}

} // namespace arbor7::trusts
