// Health care power of attorney.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/PowerArticles.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 23;
constexpr int kPregnancy = 57;
constexpr int kGuardianArticle = 58;
constexpr int kGeneralProvisions = 59;
constexpr int kBirthLine = 60;
constexpr int kRelationship = 61;
constexpr int kAgentName = 62;
constexpr int kRevocation = 63; // the revocation article's number
constexpr int kPregnancyNotice = 64;
constexpr int kSigningDate = 65;
constexpr int kWitnessDate = 66;
constexpr int kMailingAddress = 67;
const QString kDocument = QStringLiteral("Health Care Power of Attorney");

// Empty when city, state and ZIP code are all empty, so no lone comma is printed.
QString cityLine(const QString& city, const QString& state, const QString& zip)
{
    return AddressLine(city, state, zip);
}

QString joinAddress(const QString& street, const QString& line)
{
    if (street.isEmpty() || line.isEmpty())
        return street + line;
    return street + QStringLiteral(", ") + line;
}

QString childSlot(const TAnswer& answers, int row, int offset)
{
    return answers.Get(children::kPage, children::Slot(row, offset));
}

QString childCityLine(const TAnswer& answers, int row)
{
    return cityLine(childSlot(answers, row, children::kCity), childSlot(answers, row, children::kState),
        childSlot(answers, row, children::kZip));
}

// Name, street, address line and telephone of a proposed person into four guarded slots.
void putPerson(
    TAnswerList& p, int base, const QString& name, const QString& street, const QString& line, const QString& phone)
{
    CopyUnlessOverridden(p, base, name);
    CopyUnlessOverridden(p, base + 1, street);
    CopyUnlessOverridden(p, base + 2, line);
    CopyUnlessOverridden(p, base + 3, phone);
}

void putChild(TAnswerList& p, const TAnswer& answers, int base, int row)
{
    putPerson(p, base, childSlot(answers, row, children::kName), childSlot(answers, row, children::kStreet),
        childCityLine(answers, row), childSlot(answers, row, children::kPhone));
}

void clear(TAnswerList& p, int first, int last)
{
    for (int s = first; s <= last; ++s)
        p.Put(s, QString());
}
} // namespace

void Calc23(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString spouse = me.Get(personal::kSpouseName);
    const bool married = !spouse.isEmpty();
    const QString spouseLine
        = cityLine(me.Get(personal::kSpouseCity), me.Get(personal::kSpouseState), me.Get(personal::kSpouseZip));
    const int oldest = OldestAdultChild(answers);
    const int next = NextOldestAdultChild(answers);

    CopyUnlessOverridden(p, 1, me.Get(personal::kClientName));
    p.Put(21, p.Get(1).toUpper());
    p.Put(29, p.Get(1));
    p.Put(0, p.Get(29));
    CopyUnlessOverridden(p, 40, ConvertDate(me.Get(personal::kClientBirthDate)));
    CopyUnlessOverridden(p, 2, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 3, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 4, me.Get(personal::kClientCounty));
    p.Put(kBornPhraseSlot, BornPhrase(p.Get(40)));
    p.Put(kBirthLine, BirthDateLine(p.Get(40)));
    p.Put(kResidencePhraseSlot, ResidencePhrase(p.Get(2), p.Get(4), QStringLiteral("Ohio")));
    // Without a city the clause is left out, not printed around nothing; the check names the client's city.
    p.Put(kMailingAddress,
        p.Get(3).trimmed().isEmpty()
            ? QString()
            : QStringLiteral(", with my mailing address in ") + p.Get(3).trimmed() + QStringLiteral(", Ohio"));

    // Agent: the spouse, else the oldest child of age.
    if (married) {
        CopyUnlessOverridden(p, 5, spouse);
        CopyUnlessOverridden(p, 6, QStringLiteral("spouse"));
        CopyUnlessOverridden(p, 7, joinAddress(me.Get(personal::kSpouseStreet), spouseLine));
        CopyUnlessOverridden(p, 41, me.Get(personal::kSpousePhone));
    } else if (oldest >= 0) {
        CopyUnlessOverridden(p, 5, childSlot(answers, oldest, children::kName));
        if (IsChecked(answers.Get(children::kPage, children::MaleBox(oldest))))
            CopyUnlessOverridden(p, 6, QStringLiteral("son"));
        if (IsChecked(answers.Get(children::kPage, children::FemaleBox(oldest))))
            CopyUnlessOverridden(p, 6, QStringLiteral("daughter"));
        CopyUnlessOverridden(p, 7,
            joinAddress(childSlot(answers, oldest, children::kStreet), childCityLine(answers, oldest)));
        CopyUnlessOverridden(p, 41, childSlot(answers, oldest, children::kPhone));
    } else {
        for (int s : { 5, 6, 7, 41 })
            CopyUnlessOverridden(p, s, QString());
    }

    // Without a relationship the designation names the agent alone; without an agent it keeps a line to fill in,
    // and the hole check names the agent, instead of reading "I designate my ,".
    const QString relationship = p.Get(6).trimmed();
    p.Put(kRelationship, relationship.isEmpty() ? QString() : QStringLiteral(" my ") + relationship + QLatin1Char(','));
    p.Put(kAgentName,
        p.Get(5).trimmed().isEmpty() ? QStringLiteral("_________________________________") : p.Get(5).trimmed());

    // Alternates: the children of age, only when the spouse is the agent.
    putPerson(p, 11, QStringLiteral("Not designated at this time"), {}, {}, {});
    if (married && oldest >= 0)
        putChild(p, answers, 11, oldest);
    putPerson(p, 15, QStringLiteral("Not designated at this time"), {}, {}, {});
    if (married && oldest >= 0 && next >= 0)
        putChild(p, answers, 15, next);

    for (int s : { 23, 24, 25, 30 })
        UpperCaseInPlace(p, s);

    // An unchecked box clears its nominee whatever was typed; a checked box keeps overrides.
    if (IsChecked(p.Get(43)))
        putPerson(p, 44, spouse, me.Get(personal::kSpouseStreet), spouseLine, me.Get(personal::kSpousePhone));
    else
        clear(p, 44, 47);
    if (!IsChecked(p.Get(56)))
        clear(p, 50, 53);
    else if (oldest >= 0)
        putChild(p, answers, 50, oldest);
    else
        putPerson(p, 50, {}, {}, {}, {});

    const QString scope = GuardianScope(p.Get(48), p.Get(49));
    const QString alternateScope = GuardianScope(p.Get(54), p.Get(55));
    const QString guardian = PersonWithAddress(p.Get(44), p.Get(45), p.Get(46), p.Get(47));
    const QString alternate = IsChecked(p.Get(56)) ? PersonWithAddress(p.Get(50), p.Get(51), p.Get(52), p.Get(53))
                                                   : QString();
    const QString evenDate = OtherNominationOfEvenDate(answers, kPage);
    if (IsChecked(p.Get(42))) {
        p.Put(37, NoGuardianSentence(kDocument));
    } else if (!guardian.isEmpty()) {
        QString text = GuardianNominationSentence(scope, guardian, kDocument, evenDate);
        if (!alternate.isEmpty())
            // One run-in article like the others of this document: the successor follows in the same paragraph.
            text += QLatin1Char(' ') + SuccessorGuardianSentence(alternateScope, alternate);
        p.Put(37, text);
    } else if (!alternate.isEmpty()) {
        // No spouse to nominate: the alternate is the one nominee, not a successor to nobody.
        p.Put(37, GuardianNominationSentence(alternateScope, alternate, kDocument, evenDate));
    } else {
        // No choice, or nobody to name (the hole check says who is missing): the article is left out.
        p.Put(37, QString());
    }
    // The articles after the guardian's are numbered on without a gap.
    const bool guardianArticle = !p.Get(37).isEmpty();
    p.Put(kGuardianArticle,
        guardianArticle ? QStringLiteral("\\pard\\plain\\qj\\sa240\\sl276\\slmult1\\f0\\fs24 \\b 10. Nomination of "
                                         "Guardian.\\b0  ")
                + p.Get(37) + QStringLiteral("\\par ")
                        : QString());
    p.Put(kGeneralProvisions, guardianArticle ? QStringLiteral("11") : QStringLiteral("10"));
    p.Put(kRevocation, guardianArticle ? QStringLiteral("12") : QStringLiteral("11"));

    // The pregnancy limits of sections 1337.13 and 2133.06 concern only a woman's document.
    p.Put(kPregnancy,
        IsChecked(me.Get(personal::kClientMale))
            ? QString()
            : QStringLiteral("While I am pregnant, my agent shall not refuse or withdraw informed consent to health "
                             "care if doing so would end the pregnancy, unless the pregnancy or the health care would "
                             "pose a substantial risk to my life, or unless my attending physician and at least one "
                             "other physician who has examined me determine, to a reasonable degree of medical "
                             "certainty, that the fetus would not be born alive. "));

    // The notice, like the document, speaks of a pregnancy only to a woman.
    p.Put(kPregnancyNotice,
        IsChecked(me.Get(personal::kClientMale))
            ? QString()
            : QStringLiteral("If you are pregnant, your agent may not refuse or withdraw health care if doing so "
                             "would end the pregnancy, unless the pregnancy or the health care would pose a "
                             "substantial risk to your life or two physicians who examine you find that the fetus "
                             "would not be born alive. "));

    EnsureFinalPeriod(p, 35);

    // The dates of signing are written at the signing, as the notary's is, unless typed.
    p.Put(kSigningDate, SigningDateOrLine(p.Get(20)));
    p.Put(kWitnessDate, SigningDateOrLine(p.Get(22)));
}

void PasteGlobals23(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 19, TGlobalSource::City },
        { 25, TGlobalSource::County },
        { 26, TGlobalSource::BlankDay },
        { 27, TGlobalSource::Month },
        { 28, TGlobalSource::Year },
        { 30, TGlobalSource::Notary },
        { 31, TGlobalSource::AttorneyName },
        { 32, TGlobalSource::BuildingDesignation },
        { 33, TGlobalSource::StreetAddress },
        { 34, TGlobalSource::CityStateZip },
        { 36, TGlobalSource::TelephoneFax },
        { 191, TGlobalSource::EMail },
        { 192, TGlobalSource::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
