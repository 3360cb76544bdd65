// Transfer on death designation affidavit.
#include "answers/Answers.h"
#include "calc/DefaultFill.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

#include <QRegularExpression>

#include <algorithm>

namespace arbor7 {

namespace {
constexpr int kPage = 21;

// "married to Ana Petrova" names the spouse; "married" alone does not.
QString SpouseNamedIn(const QString& status)
{
    static const QRegularExpression marriedTo(
        QStringLiteral("\\bmarried to\\s+([^,;]+)"), QRegularExpression::CaseInsensitiveOption);
    QString name = marriedTo.match(status).captured(1).trimmed();
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name.trimmed();
}
constexpr int kAffiants = 200;
constexpr int kBeneficiaries = 230;
constexpr int kGroups = 10;
constexpr int kDowerBox = 69;
constexpr int kSpouseBold = 41;
constexpr int kSpouseDisplay = 58;
constexpr int kMaritalStatus = 43;
constexpr int kJuratSpouse = 44;
constexpr int kJuratAffiants = 300;
// A married owner whose spouse makes no dower statement: the hole check names it.
constexpr int kDowerHole = 305;
constexpr int kUponDeath = 306;
// Until when the designation may be changed: each owner's own interest until that owner's death.
constexpr int kRevocableUntil = 314;
constexpr int kContingentParagraph = 308;
constexpr int kContingent = 260;
// Married owners whose spouses nobody names: the hole check names them.
constexpr int kUnnamedSpouse = 312;
constexpr int kPerStirpes = 261;
// Owners whose marital status neither the owners' list nor the worksheets give: the hole check names them.
constexpr int kUnknownStatus = 313;

// Owners hold with survivorship when they are husband and wife holding together, when their own statuses say
// so ("joint tenants with right of survivorship"), or when a survivorship deed of the parcel made them its
// grantees.
bool HoldWithSurvivorship(const TAnswer& answers, const TAnswerList& p, const QStringList& owners, int row)
{
    if (owners.size() == 2) {
        const QString spouse = deed::WorksheetSpouseOf(answers, owners[0]).Name;
        const QString named = SpouseNamedIn(p.Get(kAffiants + 2));
        if (deed::SameName(spouse.isEmpty() ? named : spouse, owners[1]))
            return true;
    }
    for (int g : NamedGroups(p, kAffiants, kGroups))
        if (p.Get(kAffiants + 3 * g + 2).contains(QLatin1String("survivorship"), Qt::CaseInsensitive))
            return true;
    if (row < 0)
        return false;
    // The warranty deed of the parcel conveys with survivorship to several grantees who are no trustees.
    const TAnswerList& deed = answers.AnswerList(kWarrantyDeedPage, row);
    const QStringList grantees = GroupNames(deed, deed::kGrantees, deed::kGroups);
    if (grantees.size() < 2 || deed::TakeAsTrustees(deed.Get(25)))
        return false;
    return std::all_of(owners.begin(), owners.end(), [&](const QString& o) { return deed::NamedAmong(o, grantees); });
}

// An owner's marital status as the worksheets give it, for the client and the spouse; empty for anyone else.
QString WorksheetMaritalStatus(const TAnswer& answers, const QString& owner)
{
    const bool client = deed::SameName(owner, ClientName(answers));
    if (!client && !deed::SameName(owner, SpouseName(answers)))
        return {};
    if (!SpouseName(answers).trimmed().isEmpty())
        return QStringLiteral("married");
    if (IsChecked(answers.Get(personal::kPage, personal::kWidowed)))
        return QStringLiteral("widowed and not remarried");
    if (IsChecked(answers.Get(personal::kPage, personal::kDivorced)))
        return QStringLiteral("divorced and not remarried");
    return QStringLiteral("unmarried");
}
// The property is the parcel of the real property worksheet that the deeds convey.
// Address and prior instrument reference typed on the page (older files) win over the worksheet's.
constexpr deed::TParcelSource kParcel { 301, 8, 11, 12, 302, 9, 10, 309, 310 };
} // namespace

void Calc21(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& personalList = answers.AnswerList(personal::kPage);
    const QString client = ClientName(answers);

    if (const TDefaultFill fill { p, kAffiants, kGroups * kPartyStride }) {
        p.Put(kAffiants, client);
        p.Put(100, StripRtf(p.Get(kAffiants)));
        p.Put(2, QStringLiteral("\\b ") + client + QStringLiteral("\\b0 "));
        PutPartyGender(
            p, kAffiants + 1, personalList.Get(personal::kClientMale), personalList.Get(personal::kClientFemale));
    }

    const bool plural = !p.Get(kAffiants + 3).isEmpty();
    const QString gender = p.Get(kAffiants + 1).toUpper();
    auto pick = [plural](const char* many, const char* one) { return QString::fromLatin1(plural ? many : one); };
    p.Put(3, pick("depose and say", "deposes and says"));
    p.Put(4, pick("Affiants are", "Affiant is"));
    p.Put(7, pick("owners", "owner"));
    for (int slot : { 14, 16, 22, 40 })
        p.Put(slot, pick("Affiants", "Affiant"));
    p.Put(17, pick("designate", "designates"));
    if (plural) {
        p.Put(19, QStringLiteral("them"));
        p.Put(23, QStringLiteral("their"));
    } else {
        const bool male = gender == QLatin1String("M");
        const bool female = gender == QLatin1String("F");
        p.Put(19, male ? QStringLiteral("him") : female ? QStringLiteral("her") : QStringLiteral("them"));
        p.Put(23, male ? QStringLiteral("his") : female ? QStringLiteral("her") : QStringLiteral("its"));
    }
    p.Put(42, pick("AFFIANTS", "AFFIANT"));

    const bool pluralBeneficiaries = !p.Get(kBeneficiaries + 3).isEmpty();
    p.Put(20, pluralBeneficiaries ? QStringLiteral("beneficiaries") : QStringLiteral("beneficiary"));
    p.Put(56, pluralBeneficiaries ? QStringLiteral("designations") : QStringLiteral("designation"));

    SetDisplayCopy(p, 5, 197);
    UpperCaseInPlace(p, 1);
    const int row = deed::TakeParcel(p, answers, kParcel);
    p.Put(311, deed::AddressLine(p.Get(kParcel.PrintedAddressSlot)));
    EnsureFinalPeriod(p, 12);
    p.Put(303, deed::SituatedDescription({}, p.Get(11), p.Get(12)));

    // Each married owner's spouse states that his or her dower rights are subordinate, named as the spouse of
    // that owner: owners married to each other each state it for the other. An owner's spouse is the
    // worksheet's marriage, or the one the owner's marital status names ("married to Ana Petrova"); an
    // overridden name stands for the first spouse who owns no share.
    const QStringList owners = GroupNames(p, kAffiants, kGroups);
    struct TStatement {
        QString Spouse;
        QString Owner;
        QString Gender;
    };
    std::vector<TStatement> statements;
    QStringList outsideSpouses;
    QStringList marriedOwners;
    for (int g : NamedGroups(p, kAffiants, kGroups)) {
        const QString owner = p.Get(kAffiants + 3 * g).trimmed();
        const QString status = p.Get(kAffiants + 3 * g + 2);
        deed::TSpouse spouse = deed::WorksheetSpouseOf(answers, owner);
        // A spouse the worksheets do not know takes the gender the owner's row implies, as on the deeds.
        if (spouse.Name.isEmpty()) {
            const QString ownerGender = p.Get(kAffiants + 3 * g + 1).trimmed().toUpper();
            spouse = { SpouseNamedIn(status),
                ownerGender == QLatin1String("M")       ? QStringLiteral("F")
                    : ownerGender == QLatin1String("F") ? QStringLiteral("M")
                                                        : QString() };
        }
        if (spouse.Name.isEmpty()) {
            if (deed::SaysMarried(status))
                marriedOwners << owner;
            continue;
        }
        if (!deed::NamedAmong(spouse.Name, owners) && !deed::NamedAmong(spouse.Name, outsideSpouses))
            outsideSpouses << spouse.Name;
        statements.push_back({ spouse.Name, owner, spouse.Gender });
        marriedOwners << owner;
    }
    if (!IsOverridden(p, kSpouseDisplay)) {
        p.Put(kSpouseBold,
            outsideSpouses.isEmpty() ? QString()
                                     : QStringLiteral("\\b ") + deed::JoinNames(outsideSpouses) + QStringLiteral("\\b0 "));
        SetDisplayCopy(p, kSpouseBold, kSpouseDisplay);
    } else {
        p.Put(kSpouseBold, QStringLiteral("\\b ") + p.Get(kSpouseDisplay) + QStringLiteral("\\b0 "));
        const QString typed = p.Get(kSpouseDisplay).trimmed();
        const QString replaced = outsideSpouses.value(0);
        if (!typed.isEmpty()) {
            for (TStatement& st : statements)
                if (!replaced.isEmpty() && deed::SameName(st.Spouse, replaced))
                    st = { typed, st.Owner, QString() };
            // An owner married by the owners' list alone: the typed name is that owner's spouse.
            if (replaced.isEmpty() && statements.empty() && !marriedOwners.isEmpty())
                statements.push_back({ typed, marriedOwners.first(), QString() });
            if (replaced.isEmpty())
                outsideSpouses = QStringList { typed };
            else
                outsideSpouses[0] = typed;
        }
    }

    // The statements follow the box; a married owner whose spouse makes none is a hole of the affidavit.
    const bool dower = IsChecked(p.Get(kDowerBox)) && !statements.empty();
    QStringList sentences;
    for (const TStatement& st : statements)
        sentences << QStringLiteral("\\b ") + st.Spouse + QStringLiteral("\\b0 , the spouse of ") + st.Owner
                + QStringLiteral(", states that ")
                + (st.Gender.isEmpty() ? QStringLiteral("the spouse's") : deed::PossessiveOf(st.Gender))
                + QStringLiteral(" dower rights are subordinate to the vesting of title to the real property in the "
                                 "transfer on death /*20/ named herein.");
    if (dower) {
        p.Put(39, QStringLiteral("4.\\tab ") + sentences.join(QLatin1Char(' ')) + QStringLiteral("\\par\\par "));
        p.Put(59, QStringLiteral("5."));
    } else {
        p.Put(39, QString());
        p.Put(59, QStringLiteral("4."));
    }
    p.Put(kDowerHole, IsChecked(p.Get(kDowerBox)) ? QString() : marriedOwners.join(QStringLiteral(", ")));
    // A married owner whose spouse nobody names cannot have the statement made, box or not.
    QStringList unnamed;
    for (const QString& owner : marriedOwners)
        if (std::none_of(statements.begin(), statements.end(), [&](const TStatement& st) { return st.Owner == owner; }))
            unnamed << owner;
    p.Put(kUnnamedSpouse, unnamed.join(QStringLiteral(", ")));
    // Survivorship tenants designate for the time when none of them is left; other owners each designate
    // their own interest, which passes at their own death.
    const bool survivorship = plural && HoldWithSurvivorship(answers, p, owners, row);
    p.Put(kUponDeath,
        !plural            ? p.Get(23) + QStringLiteral(" death")
            : survivorship ? QStringLiteral("the death of the last survivor of them")
                           : QStringLiteral("the death of each Affiant, as to that Affiant's interest"));
    p.Put(kRevocableUntil,
        plural && !survivorship ? QStringLiteral("the death of the owner whose interest it concerns")
                                : p.Get(kUponDeath));

    UpperCaseInPlace(p, 48);
    deed::DateToWriteIn(p, 45, 46, 47, 307);

    // Each spouse who is no affiant signs and swears too; a spouse who is an affiant already does.
    QStringList spouseSigners;
    if (dower)
        for (const QString& spouse : outsideSpouses)
            if (!spouse.trimmed().isEmpty() && !deed::NamedAmong(spouse, owners))
                spouseSigners << spouse.trimmed();
    QStringList boldSpouses;
    for (const QString& spouse : spouseSigners)
        boldSpouses << QStringLiteral("\\b ") + spouse + QStringLiteral("\\b0 ");
    CopyUnlessOverridden(p, kJuratSpouse,
        spouseSigners.isEmpty() ? QString()
            : QStringLiteral(" and by ")
                + (boldSpouses.size() < 2 ? boldSpouses.value(0)
                                          : boldSpouses.mid(0, boldSpouses.size() - 1).join(QStringLiteral(", "))
                                + QStringLiteral(" and ") + boldSpouses.last()));
    // The jurat names the affiants without the marital status the owners' list carries.
    p.Put(kJuratAffiants, deed::JoinNames(GroupNames(p, kAffiants, kGroups)));

    // Every owner who is a person has the marital status stated: as typed, else as the worksheets give it; an owner whose status
    // nobody gives is a blank to fill in, and a hole.
    QStringList statuses;
    QStringList unknownStatus;
    for (int g : NamedGroups(p, kAffiants, kGroups)) {
        const QString owner = p.Get(kAffiants + 3 * g).trimmed();
        QString status = p.Get(kAffiants + 3 * g + 2).trimmed();
        // A company has no marital status.
        if (status.isEmpty() && deed::IsCompany(answers, p, kAffiants, g))
            continue;
        if (status.isEmpty())
            status = WorksheetMaritalStatus(answers, owner);
        if (status.isEmpty()) {
            unknownStatus << owner;
            status = QStringLiteral("______________________");
        }
        statuses << owner + QStringLiteral(", ") + status;
    }
    p.Put(kUnknownStatus, unknownStatus.join(QStringLiteral(", ")));
    CopyUnlessOverridden(p, kMaritalStatus,
        statuses.isEmpty()
            ? QString()
            : QString::fromLatin1(plural ? " The marital status of each Affiant" : " The marital status of the Affiant")
                + QStringLiteral(" is as follows: ") + statuses.join(QStringLiteral("; ")) + QStringLiteral("."));
    int next = 0;
    for (int i = 0; i < kGroups; ++i) {
        const QString name = p.Get(kAffiants + 3 * i).toUpper();
        p.Put(131 + i, name);
    }
    // The spouses' names fill the first empty name slots after the owners'.
    for (const QString& spouse : spouseSigners) {
        while (next < kGroups && !p.Get(131 + next).isEmpty())
            ++next;
        if (next < kGroups)
            p.Put(131 + next, spouse.toUpper());
    }

    // A spouse who is no owner says beneath the line in what capacity the spouse signs.
    // Under a heading of their own: they swear to the dower statement, they are no owners.
    QString block = SignatureBlock(owners, false);
    if (!spouseSigners.isEmpty())
        block += QStringLiteral("\\par\\par\\tab \\b ")
            + QString::fromLatin1(spouseSigners.size() > 1 ? "SPOUSES SUBORDINATING DOWER:" : "SPOUSE SUBORDINATING DOWER:")
            + QStringLiteral("\\b0 ");
    for (const QString& spouse : spouseSigners)
        block += QStringLiteral("\\par\\par\\tab \\b0 ") + kSignatureRule + QStringLiteral("\\par\\tab ")
            + UpperCaseText(spouse) + QStringLiteral("\\par\\tab subordinating dower rights");
    p.Put(199, block);

    for (int s = 0; s < 30; ++s)
        p.Put(101 + s, p.Get(kBeneficiaries + s));

    std::vector<QStringList> rows;
    for (int g : NamedGroups(p, kBeneficiaries, kGroups)) {
        const int b = kBeneficiaries + 3 * g;
        rows.push_back({ p.Get(b), p.Get(b + 1), p.Get(b + 2) });
    }
    p.Put(198, TabbedListing(rows));
    // Long names (a trustee and the trust) do not fit a table: each beneficiary gets a paragraph of its own.
    QStringList entries;
    for (const QStringList& row : rows) {
        QStringList terms;
        for (int i : { 1, 2 })
            if (!row[i].trimmed().isEmpty())
                terms << row[i].trimmed();
        entries << QStringLiteral("\\b ") + row[0].trimmed() + QStringLiteral("\\b0 ")
                + (terms.isEmpty() ? QString() : QStringLiteral("\\par ") + terms.join(QStringLiteral(", ")));
    }
    p.Put(304, entries.join(QStringLiteral("\\par\\par ")));

    // Who takes the share of a beneficiary who does not survive the owners: that beneficiary's descendants per
    // stirpes, the contingent beneficiary, or the descendants and, failing them, the contingent beneficiary.
    const QString contingent = p.Get(kContingent).trimmed();
    const bool perStirpes = IsChecked(p.Get(kPerStirpes));
    QString takers
        = perStirpes ? QStringLiteral("to that beneficiary's lineal descendants who survive, per stirpes") : QString();
    if (!contingent.isEmpty())
        takers += (perStirpes ? QStringLiteral(", or, if none of them survives, to \\b ") : QStringLiteral("to \\b "))
            + contingent + QStringLiteral("\\b0 , as contingent beneficiary");
    p.Put(kContingentParagraph,
        takers.isEmpty() || rows.empty() ? QString()
                                         : QStringLiteral("If a beneficiary named above does not survive ")
                + (!plural             ? QStringLiteral("the Affiant, that beneficiary's share passes ")
                        : survivorship ? QStringLiteral("the last survivor of the Affiants, that beneficiary's share passes ")
                                       : QStringLiteral("an Affiant, that beneficiary's share of that Affiant's interest passes "))
                + takers + QStringLiteral(".\\par "));
}

void PasteGlobals21(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 1, TGlobalSource::County, true },
        { 11, TGlobalSource::County },
        { 45, TGlobalSource::BlankDay },
        { 46, TGlobalSource::Month },
        { 47, TGlobalSource::Year },
        { 48, TGlobalSource::Notary, true },
        { 49, TGlobalSource::AttorneyName },
        { 50, TGlobalSource::SupremeCtRegNo },
        { 51, TGlobalSource::BuildingDesignation },
        { 52, TGlobalSource::StreetAddress },
        { 53, TGlobalSource::CityStateZip },
        { 54, TGlobalSource::TelephoneFax },
        { 55, TGlobalSource::EMail },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
