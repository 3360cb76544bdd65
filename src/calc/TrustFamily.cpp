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
        // Each signer gets the room to sign that the template gives the first; the name before a further
        // line keeps with it, so a page never parts a signer's line from the block.
        if (i > 0)
            text += QStringLiteral(
                "\\keepn\\par\\pard\\plain\\ql\\keepn\\sb480\\f0\\fs24\\tx4680\\tx9360\\tab\\ul\\tab\\ul0\\par"
                "\\pard\\plain\\ql\\f0\\fs24\\tx4680\\tx9360\\tab ");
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

QString SuccessorTrusteeWords(const QString& successor, const QStringList& barred)
{
    const QString name = successor.trimmed();
    if (name.isEmpty())
        return {};
    for (const QString& b : barred)
        if (b.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return {};
    return QStringLiteral("\\b ") + name
        + QStringLiteral("\\b0  shall serve as successor Trustee; if that successor is not able and willing to serve, "
                         "or ceases to serve, ");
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
