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
constexpr int kBirthLine = 44;
constexpr int kWitnessAddress[] = { 45, 46 }; // of the witnesses at 17 and 20, typed at 18 and 21
constexpr int kNotifyArticle = 47;
constexpr int kOtherDocumentsNumber = 48;
constexpr int kSigningDate = 49;
constexpr int kWitnessDate = 50;
// The persons to notify, two columns of the slots 3 to 6 and 7 to 10, filled in by the merge.
const char* const kNotify
    = "\\pard\\plain\\qj\\sa240\\sl276\\slmult1\\keepn\\f0\\fs24 \\b 6. Persons to Be Notified.\\b0  Before any "
      "life-sustaining treatment is withheld or withdrawn under this declaration, I direct my attending physician to "
      "make a reasonable effort to notify the following persons, in the order named, and to tell them of the "
      "decision:\\par"
      "\\pard\\plain\\ql\\li720\\keepn\\f0\\fs24\\tx5040\\b /*3/\\tab /*7/\\b0\\par"
      "\\pard\\plain\\ql\\li720\\keepn\\f0\\fs24\\tx5040 /*4/\\tab /*8/\\par"
      "\\pard\\plain\\ql\\li720\\keepn\\f0\\fs24\\tx5040 /*5/\\tab /*9/\\par"
      "\\pard\\plain\\ql\\li720\\sa240\\f0\\fs24\\tx5040 /*6/\\tab /*10/\\par";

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
    p.Put(kBirthLine, BirthDateLine(p.Get(2)));
    // A witness's address not typed in advance gets a line to write it on.
    for (int i = 0; i < 2; ++i) {
        const QString typed = p.Get(18 + 3 * i).trimmed();
        p.Put(kWitnessAddress[i], typed.isEmpty() ? QStringLiteral("_________________________________") : typed);
    }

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
    const bool married = !me.Get(personal::kSpouseName).isEmpty();
    const auto putSpouse = [&](int base) {
        CopyUnlessOverridden(p, base, me.Get(personal::kSpouseName));
        CopyUnlessOverridden(p, base + 1, me.Get(personal::kSpouseStreet));
        CopyUnlessOverridden(p, base + 2,
            addressLine(me.Get(personal::kSpouseCity), me.Get(personal::kSpouseState), me.Get(personal::kSpouseZip)));
        CopyUnlessOverridden(p, base + 3, me.Get(personal::kSpousePhone));
    };
    // The health-care agent decides with the physician, so is told first when the family does not include him or
    // her; the spouse, or else the oldest child of age, follows.
    const TAnswerList& health = answers.AnswerList(23);
    const QString agent = health.Get(5).trimmed();
    const int next = oldest < 0 ? -1 : NextOldestAdultChild(answers);
    const auto childName = [&](int row) {
        return row < 0 ? QString() : kids.Get(children::Slot(row, children::kName)).trimmed();
    };
    const bool agentIsFamily = agent.isEmpty() || agent == me.Get(personal::kSpouseName).trimmed()
        || agent == childName(oldest) || (!married && agent == childName(next));
    if (!agentIsFamily) {
        // The agent's address is one line on that page; its street goes above the rest, as for the family.
        const QString address = health.Get(7).trimmed();
        const qsizetype comma = address.indexOf(QStringLiteral(", "));
        CopyUnlessOverridden(p, 3, agent);
        CopyUnlessOverridden(p, 4, comma < 0 ? address : address.left(comma));
        CopyUnlessOverridden(p, 5, comma < 0 ? QString() : address.mid(comma + 2));
        CopyUnlessOverridden(p, 6, health.Get(41));
        if (married)
            putSpouse(7);
        else
            putChild(7, oldest);
    } else if (married) {
        putSpouse(3);
        putChild(7, oldest);
    } else {
        putChild(3, oldest);
        putChild(7, next);
    }

    // The limit of section 2133.06 on a pregnant declarant belongs only in a woman's declaration.
    p.Put(kPregnancy,
        IsChecked(me.Get(personal::kClientMale))
            ? QString()
            : QStringLiteral(" If I am pregnant, life-sustaining treatment shall not be withheld or withdrawn under "
                             "this declaration if doing so would end the pregnancy, unless my attending physician and "
                             "one other physician who has examined me determine, to a reasonable degree of medical "
                             "certainty, that the fetus would not be born alive."));

    // Nobody to notify: the article is left out rather than printed over an empty list.
    const bool anyone = !p.Get(3).trimmed().isEmpty() || !p.Get(7).trimmed().isEmpty();
    p.Put(kNotifyArticle, anyone ? QString::fromLatin1(kNotify) : QString());
    p.Put(kOtherDocumentsNumber, anyone ? QStringLiteral("7") : QStringLiteral("6"));

    p.Put(15, p.Get(0).toUpper());
    p.Put(25, p.Get(1));
    for (int s : { 17, 20, 23, 26 })
        UpperCaseInPlace(p, s);
    // Dated at the signing, as the notary's certificate is, unless typed.
    p.Put(kSigningDate, SigningDateOrLine(p.Get(13)));
    p.Put(kWitnessDate, SigningDateOrLine(p.Get(16)));
}

void PasteGlobals28(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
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
