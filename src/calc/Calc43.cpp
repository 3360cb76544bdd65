// Revocation of trust.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DefaultFill.h"
#include "calc/RenamedParties.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 43;
constexpr int kTrustors = 70;
constexpr int kGroups = 10;
// The trustors' verb: slot 4 is the city of signing, which Paste Globals fills.
constexpr int kVerb = 39;
constexpr int kTrustees = 130;
constexpr int kTrusteeGroups = 7;
// The trustees' receipt: a line and a printed name for each trustee.
constexpr int kReceiptSigners = 963;
constexpr int kReceiptSignatures = 965;

QString ReceiptSigners(const TAnswerList& p)
{
    QStringList names = GroupNames(p, kTrustees, kTrusteeGroups);
    if (names.isEmpty())
        names << StripRtf(p.Get(9)).trimmed();
    const QString role = QStringLiteral(", ") + WordFor(TWord::Trustee, 1);
    // Every line and name but the last keeps with the next, so the receipt never splits across pages.
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\\par\\pard\\ql\\sb480\\keepn\\tx4680\\tab ") + kSignatureRule
                + (i + 1 < names.size() ? QStringLiteral("\\par\\pard\\ql\\keepn\\tx4680\\tab ")
                                        : QStringLiteral("\\par\\pard\\ql\\tx4680\\tab "));
        text += names[i].toUpper() + role;
    }
    return text;
}
} // namespace

void Calc43(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString client = me.Get(personal::kClientName);
    FollowRenamedParties(p, answers, { { kTrustors, kGroups, 1 }, { kTrustees, kTrusteeGroups, 9 } });

    if (const TDefaultFill fill { p, kTrustors, kGroups * kPartyStride }) {
        p.Put(kTrustors, client);
        p.Put(1, QStringLiteral("\\b ") + client + QStringLiteral("\\b0 "));
        PutPartyGender(p, kTrustors + 1, me.Get(personal::kClientMale), me.Get(personal::kClientFemale));
    }
    p.Put(50, client);

    const bool plural = !p.Get(kTrustors + 3).isEmpty();
    const QString g = p.Get(kTrustors + 1).toUpper();
    auto pick = [plural](const char* many, const char* one) { return QString::fromLatin1(plural ? many : one); };
    p.Put(2, pick("Trustors", "Trustor"));
    p.Put(kVerb, pick("do", "does"));
    p.Put(16, pick("TRUSTORS", "TRUSTOR"));
    if (plural) {
        p.Put(18, QStringLiteral("they are"));
        p.Put(19, QStringLiteral("their"));
    } else if (g == QLatin1String("M")) {
        p.Put(18, QStringLiteral("he is"));
        p.Put(19, QStringLiteral("his"));
    } else if (g == QLatin1String("F")) {
        p.Put(18, QStringLiteral("she is"));
        p.Put(19, QStringLiteral("her"));
    }
    // One trustor without a gender: the words stay as they were, for the user to fill.
    p.Put(32, pick("our", "my"));
    p.Put(33, pick("We", "I"));
    p.Put(35, pick("us", "me"));
    p.Put(36, pick("Trustors", "Trustor"));
    p.Put(37, pick("identities are", "identity is"));
    p.Put(38, pick("we", "I"));

    SetDisplayCopy(p, 9, 51);
    const bool pluralTrustees = !p.Get(133).isEmpty();
    p.Put(30, pluralTrustees ? QStringLiteral("are") : QStringLiteral("is"));
    p.Put(31, pluralTrustees ? QStringLiteral("Trustees") : QStringLiteral("Trustee"));
    p.Put(34, pluralTrustees ? QStringLiteral("Trustees") : QStringLiteral("Trustee"));
    p.Put(kReceiptSignatures, pluralTrustees ? QStringLiteral("The signatures") : QStringLiteral("The signature"));

    p.Put(17, p.Get(1));
    UpperCaseInPlace(p, 23);
    UpperCaseInPlace(p, 12); // the county of the acknowledgment's caption

    QStringList signers;
    for (int i = 0; i < kGroups; ++i) {
        const QString upper = p.Get(kTrustors + 3 * i).toUpper();
        p.Put(40 + i, upper);
        if (!upper.isEmpty())
            signers << upper;
    }
    // The first name sits at the tab stop like the names after it, under the line the template draws.
    // The names keep with their lines and with the receipt below.
    p.Put(199, QStringLiteral("\\pard\\ql\\keepn\\tx4680\\tab ") + SignatureBlock(signers, false));
    SetDisplayCopy(p, 17, 52);
    p.Put(kReceiptSigners, ReceiptSigners(p));
}

void PasteGlobals43(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 3, TGlobalSource::PoliticalSubdivision },
        { 4, TGlobalSource::City },
        { 5, TGlobalSource::County },
        { 10, TGlobalSource::PoliticalSubdivision },
        { 11, TGlobalSource::City },
        { 12, TGlobalSource::County },
        { 13, TGlobalSource::BlankDay },
        { 14, TGlobalSource::Month },
        { 15, TGlobalSource::Year },
        { 20, TGlobalSource::BlankDay },
        { 21, TGlobalSource::Month },
        { 22, TGlobalSource::Year },
        { 23, TGlobalSource::Notary },
        { 24, TGlobalSource::AttorneyName },
        { 25, TGlobalSource::BuildingDesignation },
        { 26, TGlobalSource::StreetAddress },
        { 27, TGlobalSource::CityStateZip },
        { 28, TGlobalSource::TelephoneFax },
        { 191, TGlobalSource::EMail },
        { 192, TGlobalSource::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
