// Affidavit of surviving tenant: after one survivorship tenant dies, the survivor swears to the death.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 44;
constexpr deed::TParcelSource kParcel { 301, 3, 6, 2, 302 };

// Who a tenant is: the client, the spouse, or a person typed on the page.
struct TTenantChoice {
    int ClientBox;
    int SpouseBox;
    int OtherBox;
    int OtherName;
    int OtherGender;
};
constexpr TTenantChoice kDeceasedChoice { 10, 11, 12, 13, 14 };
constexpr TTenantChoice kSurvivorChoice { 15, 16, 17, 18, 19 };

enum class TWho { Nobody, Client, Spouse, Other };

struct TTenant {
    TWho Who = TWho::Nobody;
    QString Name;
    QString Gender; // "M", "F" or empty
};

TWho Chosen(const TAnswerList& p, const TTenantChoice& c)
{
    if (IsChecked(p.Get(c.ClientBox)))
        return TWho::Client;
    if (IsChecked(p.Get(c.SpouseBox)))
        return TWho::Spouse;
    if (IsChecked(p.Get(c.OtherBox)))
        return TWho::Other;
    return TWho::Nobody;
}

TTenant Tenant(const TAnswer& answers, const TAnswerList& p, const TTenantChoice& c, TWho who)
{
    switch (who) {
    case TWho::Client:
        return { who, ClientName(answers).trimmed(), ClientGender(answers) };
    case TWho::Spouse:
        return { who, SpouseName(answers).trimmed(), SpouseGender(answers) };
    case TWho::Other: {
        const QString code = p.Get(c.OtherGender).trimmed().left(1).toUpper();
        return { who, p.Get(c.OtherName).trimmed(),
            code == QLatin1String("M") || code == QLatin1String("F") ? code : QString() };
    }
    case TWho::Nobody:
        break;
    }
    return {};
}

// Without a choice the survivor is the client, unless the client is the one who died.
TWho SurvivorByDefault(TWho deceased)
{
    return deceased == TWho::Client ? TWho::Spouse : TWho::Client;
}

// A person whose gender is not known is "he or she", never "it".
QString Possessive(const QString& gender)
{
    const auto set = gender.isEmpty() ? std::nullopt : PronounSet(gender, 1);
    return set ? set->Possessive : QStringLiteral("his or her");
}

QString Subject(const QString& gender)
{
    const auto set = gender.isEmpty() ? std::nullopt : PronounSet(gender, 1);
    return set ? set->Subject : QStringLiteral("he or she");
}

// The survivor and the deceased are husband and wife only when they are the client and the spouse.
QString Relationship(const TTenant& deceased, const TTenant& survivor)
{
    const bool couple = (deceased.Who == TWho::Client && survivor.Who == TWho::Spouse)
        || (deceased.Who == TWho::Spouse && survivor.Who == TWho::Client);
    if (!couple)
        return {};
    const QString word = deceased.Gender == QLatin1String("M") ? QStringLiteral("husband")
        : deceased.Gender == QLatin1String("F")                 ? QStringLiteral("wife")
                                                                : QStringLiteral("spouse");
    return QStringLiteral(", the Affiant's ") + word + QLatin1Char(',');
}

QString PersonAddress(const TAnswer& answers, TWho who)
{
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const auto address = [&](int street, int city, int state, int zip) {
        return JoinPresent({ me.Get(street).trimmed(),
            CityLine(me.Get(city).trimmed(), me.Get(state).trimmed(), me.Get(zip).trimmed()) });
    };
    const QString client = address(
        personal::kClientStreet, personal::kClientCity, personal::kClientState, personal::kClientZip);
    if (who == TWho::Client)
        return client;
    // A spouse with no address entered lives at the client's.
    if (who == TWho::Spouse)
        return me.Get(personal::kSpouseStreet).trimmed().isEmpty()
            ? client
            : address(personal::kSpouseStreet, personal::kSpouseCity, personal::kSpouseState, personal::kSpouseZip);
    return {};
}

// The estate-recovery answer for one person, or the three choices with a line each to mark by hand.
QString MedicaidStatus(const TAnswerList& p, int firstBox, const QString& who)
{
    if (IsChecked(p.Get(firstBox)))
        return who + QStringLiteral(" had been a Medicaid recipient");
    if (IsChecked(p.Get(firstBox + 1)))
        return who + QStringLiteral(" had never been a Medicaid recipient");
    if (IsChecked(p.Get(firstBox + 2)))
        return QStringLiteral("the Affiant does not know whether ") + who
            + QStringLiteral(" had ever been a Medicaid recipient");
    return who + QStringLiteral(" (mark one): ____ had been a Medicaid recipient; ____ had never been a Medicaid "
                                "recipient; ____ the Affiant does not know whether ")
        + who + QStringLiteral(" had ever been a Medicaid recipient");
}
} // namespace

void Calc44(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);

    const TWho deceasedWho = Chosen(p, kDeceasedChoice);
    const TTenant deceased = Tenant(answers, p, kDeceasedChoice, deceasedWho);
    const TWho survivorChosen = Chosen(p, kSurvivorChoice);
    const TTenant survivor = Tenant(answers, p, kSurvivorChoice,
        survivorChosen == TWho::Nobody ? SurvivorByDefault(deceasedWho) : survivorChosen);

    // The names as chosen, unless typed over as the deed spells them.
    CopyUnlessOverridden(p, 100, survivor.Name);
    const QString survivorName = p.Get(100).trimmed();
    p.Put(101, survivorName.toUpper());
    p.Put(102, survivor.Gender);
    p.Put(103, survivorName.isEmpty() ? QString() : QStringLiteral("\\b ") + survivorName + QStringLiteral("\\b0 "));
    // The same person on both sides would swear to a death of his or her own: no deceased tenant then.
    CopyUnlessOverridden(p, 104, deed::SameName(deceased.Name, survivor.Name) ? QString() : deceased.Name);
    p.Put(105, deceased.Gender);
    CopyUnlessOverridden(p, 20, PersonAddress(answers, survivor.Who));

    p.Put(110, Subject(survivor.Gender));
    p.Put(111, Possessive(deceased.Gender));
    p.Put(112, Subject(deceased.Gender));
    p.Put(113, Relationship(deceased, survivor));

    const QString date = p.Get(5).trimmed();
    p.Put(114, date.isEmpty() ? kBlankDay : ConvertDate(date));
    const QString deathCounty = p.Get(7).trimmed();
    const QString deathState = p.Get(8).trimmed();
    p.Put(115, (deathCounty.isEmpty() ? kBlankDay : deathCounty) + QStringLiteral(" County, ")
            + (deathState.isEmpty() ? QStringLiteral("Ohio") : deathState));

    deed::TakeParcel(p, answers, kParcel);
    EnsureFinalPeriod(p, 2);
    p.Put(116, deed::SituatedDescription({}, p.Get(6), p.Get(2)));
    const QString taxAddress = p.Get(29).trimmed();
    p.Put(117, taxAddress.isEmpty() ? p.Get(20).trimmed() : taxAddress);

    const QString deceasedWords = QStringLiteral("the deceased tenant");
    p.Put(118, MedicaidStatus(p, 21, deceasedWords));
    // The deceased's spouse counts for estate recovery only when that spouse died first.
    if (IsChecked(p.Get(24))) {
        const QString spouse = p.Get(28).trimmed();
        p.Put(119, QStringLiteral("The deceased tenant's spouse")
                + (spouse.isEmpty() ? QString() : QStringLiteral(", ") + spouse + QLatin1Char(','))
                + QStringLiteral(" died before the deceased tenant, and ")
                + MedicaidStatus(p, 25, QStringLiteral("that spouse")) + QLatin1Char('.'));
    } else {
        p.Put(119, QStringLiteral("No spouse of the deceased tenant died before the deceased tenant."));
    }

    UpperCaseInPlace(p, 1);
    UpperCaseInPlace(p, 50);
    deed::DateToWriteIn(p, 47, 48, 49, 320);
}

void PasteGlobals44(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    // The month and year stay blank: the affidavit is sworn after the death, on a day no one knows yet.
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 1, TGlobalSource::County, true },
        { 47, TGlobalSource::BlankDay },
        { 50, TGlobalSource::Notary, true },
        { 52, TGlobalSource::AttorneyName },
        { 53, TGlobalSource::BuildingDesignation },
        { 54, TGlobalSource::StreetAddress },
        { 55, TGlobalSource::CityStateZip },
        { 56, TGlobalSource::TelephoneFax },
        { 191, TGlobalSource::EMail },
        { 192, TGlobalSource::SupremeCtRegNo },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
