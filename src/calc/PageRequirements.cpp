// The entries without which a document cannot be signed, page by page. Each names the slot that
// holds the entry after the page's calculation (a proposal from the worksheets counts), and the
// control where the user supplies or overrides it.
#include "calc/PageRequirements.h"

#include "calc/CalcHelpers.h"
#include "calc/ExpressGrants.h"
#include "calc/TrustPapers.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {

constexpr int kWorksheetClient = personal::kPage;

// The credit-shelter and marital trusts receive what the living trust's Section 5.7 gives them at the first death.
constexpr const char* kFundedBy = "the living trust that funds this trust at the first death (Revocable Living Trust)";

const TPageRequirement kRequirements[] = {
    { 12, "the donor's name", 1, "edt001", "Donor's name" },

    { 15, "the testator's name", 1, "edt001", "Client's name" },
    { 15, "the name of the trust that receives the estate", 61, "edt061", "Name of the trust" },
    { 15, "the date of the trust agreement", 8, "edt008", "Date of the trust agreement" },
    { 15, "an executor", 70, "btnExecutors", "Executors..." },

    { 20, "a transferor", 30, "btnTransferors", "Transferors..." },
    { 20, "the name of the trust", 8, "edt008", "Name of the trust" },
    { 20, "the trustees who receive the property", 11, "edt011", "Trustees" },
    { 20, "the property transferred", 12, "mem012", "Property transferred" },

    { 21, "an owner (affiant)", 131, "btnAffiants", "Owners (Affiants)..." },
    { 21, "the legal description", 12, "mem012", "Legal description" },
    { 21, "a transfer-on-death beneficiary", 197, "btnBeneficiaries", "Beneficiaries..." },
    { 21, "the permanent parcel number", 8, "edt008", "Permanent parcel number" },
    { 21, "the prior instrument reference (this page, or the parcel on Real Property)", 310, "edt010",
        "Prior instrument reference" },
    // Each married owner's spouse states that his or her dower rights are subordinate.
    { 21, "the dower statement of the married owner's spouse", 39, "cbx069",
        "The owner's spouse signs the dower statement", 0, 305 },
    { 21, "the spouse who states that dower rights are subordinate", 39, "edt058", "Spouse's name", 0, 69 },

    { 22, "a grantor", 60, "btnGrantors", "Grantors..." },
    { 22, "the grantees", 61, "btnGrantees", "Grantees..." },
    { 22, "the legal description", 15, "mem015", "Legal description" },
    { 22, "the permanent parcel number", 16, "edt016", "Permanent parcel number" },
    { 22, "the prior instrument reference (this page, or the parcel on Real Property)", 315, "edt004",
        "Prior instrument reference" },
    // A married grantor's spouse who is no grantor releases dower; only such a spouse may.
    { 22, "the release of dower by the married grantor's spouse", 39, "cbx069", "The grantor's spouse releases dower",
        0, 303 },
    { 22, "a spouse who is not a grantor to release dower", 39, "edt027", "Spouse's name", 0, 69 },

    { 23, "the principal's name", 1, "edt001", "Principal's name" },
    { 23, "the health care agent", 5, "edt005", "Agent: Name" },
    { 23, "the health care agent's address", 7, "edt007", "Agent: Address", 0, 5 },
    { 23, "the health care agent's telephone", 41, "edt041", "Agent: Telephone", 0, 5 },
    { 23, "the spouse nominated as guardian", 44, "edt044", "Guardian", 0, 43 },
    { 23, "the alternate guardian (a child of age on the worksheets, or typed)", 50, "edt050", "Alternate guardian", 0,
        56 },

    { 24, "a donor", 30, "btnDonors", "Donors..." },
    { 24, "a donee", 31, "btnDonees", "Donees..." },
    { 24, "the property given", 8, "mem008", "Property given" },

    { 25, "a donor", 40, "btnDonors", "Donors..." },
    { 25, "a donee", 41, "btnDonees", "Donees..." },
    { 25, "the legal description", 11, "mem011", "Legal description" },
    { 25, "the permanent parcel number", 321, "edt321", "Permanent parcel number" },
    { 25, "the prior instrument reference (this page, or the parcel on Real Property)", 342, "edt012",
        "Prior instrument reference" },
    { 25, "the release of dower by the married donor's spouse", 333, "cbx330", "The donor's spouse releases dower", 0,
        339 },
    { 25, "a spouse who is not a donor to release dower", 333, "edt331", "Spouse's name", 0, 330 },

    { 26, "a donee accepting the gift", 30, "btnSigners", "Donees Accepting..." },
    { 26, "a donor", 31, "btnDonors", "Donors..." },
    { 26, "the property given", 8, "mem008", "Property given" },

    { 27, "a person renouncing the gift", 30, "btnSigners", "Persons Renouncing..." },
    { 27, "a donor", 31, "btnDonors", "Donors..." },
    { 27, "the property renounced", 8, "mem008", "Property given" },
    // Land disclaimed is described as a deed describes it.
    { 27, "the permanent parcel number of the land disclaimed", 344, "edt344", "Permanent parcel number", 0, 346 },
    { 27, "the prior instrument reference of the land disclaimed (the parcel on Real Property)", 351, "edt343",
        "Parcel on Real Property", 0, 346 },

    { 28, "the declarant's name", 0, "edt000", "Declarant's name" },

    { 29, "the principal's name", 1, "edt001", "Principal's name" },
    { 29, "an attorney in fact (agent)", 7, "mem007", "Attorneys in fact" },
    { 29, "the guardian to nominate (the spouse, or a child of age on the worksheets)", 207, "rbtn206",
        "nominate a guardian", 0, 206 },
    { 29, "who determines the principal's incapacity (the power is effective on incapacity)", 259, "rbtn252",
        "Incapacity determined by", 0, 251 },

    { 30, "the trustor", 4, "edt004", "Trustor" },
    { 30, "the name of the trust", 1, "edt001", "Name of the trust" },
    { 30, "a trustee", 50, "btnTrustees", "Trustees..." },
    { 30, kFundedBy, livingTrust::kName, "edt053", "Name of the trust", livingTrust::kPage },
    // Section 5.7 of the living trust funds the shelter trust only at the death of a Trustor who leaves a spouse.
    { 30, "the Trustor's spouse (the trust is funded only at the death of a married Trustor)", personal::kSpouseName,
        "edt025", "Spouse's full name", personal::kPage },

    { 31, "the trustor", 4, "edt004", "Trustor" },
    { 31, "the trustor's spouse", 16, "edt016", "Spouse" },
    { 31, "the name of the trust", 56, "edt056", "Name of the trust" },
    { 31, "the date of the trust agreement", 58, "edt058", "Date of the agreement" },
    { 31, "a trustee", 8, "btnTrustees", "Trustees..." },
    { 31, kFundedBy, livingTrust::kName, "edt053", "Name of the trust", livingTrust::kPage },

    { 32, "the trustor", 4, "edt004", "Trustor" },
    { 32, "a trustee", 8, "btnTrustees", "Trustees..." },
    { 32, "the name of the trust", 24, "edt024", "Name of the trust" },
    { 32, "the policies placed in the trust", 51, "edt051", "Policies placed in the trust" },

    { 33, "the testator's name", 0, "edt000", "Testator" },
    { 33, "the name of the testamentary trust", 59, "edt059", "Name of the trust" },
    { 33, "a trust beneficiary", 373, "btnTrustBeneficiaries", "Trust Beneficiaries..." },
    { 33, "a trustee", 384, "btnTrustees", "Trustees..." },
    { 33, "an executor", 11, "btnExecutors", "Executors..." },

    { 34, "a grantor", 75, "btnGrantors", "Grantors..." },
    { 34, "a trustee", 76, "btnTrustees", "Trustees..." },
    { 34, "the beneficiary", 77, "btnBeneficiary", "Beneficiary..." },
    { 34,
        "a beneficiary other than a grantor: the trust holds no property of its beneficiary, and a trust of the "
        "grantor's own money for the grantor needs a payback clause this one does not have",
        needsTrust::kBeneficiaryNotGrantor, "btnBeneficiary", "Beneficiary...", 0, 77 },
    { 34, "the name of the trust", 21, "edt021", "Name of the trust" },
    { 34, "a successor trustee other than the beneficiary", 66, "edt065", "Successor trustee" },

    { 35, "a grantor", 98, "btnGrantors", "Grantors..." },
    { 35, "a trustee", 99, "btnTrustees", "Trustees..." },
    { 35, "the residence", 87, "edt087", "Residence" },
    { 35, "the term of the trust", 10, "edt010", "Term (years)" },

    { 36, "the testator's name", 9, "btnTestator", "Testator..." },
    { 36, "a residuary beneficiary", 66, "btnResiduary", "Residuary Beneficiaries..." },
    { 36, "an executor", 11, "btnExecutors", "Executors..." },

    { 37, "the person's name", 3, "edt003", "Name" },
    { 37, "the person's date of birth", 8, "edt008", "Date of birth" },

    { 39, "a trustor", 80, "btnTrustors", "Trustors..." },
    { 39, "the name of the trust", 53, "edt053", "Name of the trust" },
    { 39, "a trustee", 81, "btnTrustees", "Trustees..." },
    { 39, "a beneficiary", 82, "btnBeneficiaries", "Beneficiaries..." },

    { 40, "a grantor", 3, "btnGrantors", "Grantors..." },
    { 40, "a trustee", 10, "btnTrustees", "Trustees..." },
    { 40, "the name of the trust", 21, "edt021", "Name of the trust" },
    { 40, "a successor trustee other than the grantor or the grantor's spouse", 66, "edt065", "Successor trustee" },

    { 41, "an affiant", 61, "btnListA", "Affiants..." },
    { 41, "the deceased owner", 63, "btnListC", "Deceased Owners..." },
    { 41, "the legal description", 2, "mem002", "Legal description" },
    { 41, "the owner's date of death", 5, "edt005", "Date of death" },
    { 41, "the permanent parcel number", 3, "edt003", "Permanent parcel number" },
    { 41, "the prior instrument reference (this page, or the parcel on Real Property)", 316, "edt011",
        "Prior instrument reference" },

    { 42, "a grantor", 60, "btnGrantors", "Grantors..." },
    { 42, "the grantees", 61, "btnGrantees", "Grantees..." },
    { 42, "the legal description", 20, "mem020", "Legal description" },
    { 42, "the permanent parcel number", 21, "edt021", "Permanent parcel number" },
    { 42, "the prior instrument reference (this page, or the parcel on Real Property)", 315, "edt004",
        "Prior instrument reference" },
    { 42, "the release of dower by the married grantor's spouse", 39, "cbx069", "The grantor's spouse releases dower",
        0, 303 },
    { 42, "a spouse who is not a grantor to release dower", 39, "edt064", "Spouse's name", 0, 69 },

    { 43, "a trustor", 52, "btnTrustors", "Trustors..." },
    { 43, "the name of the trust revoked", 6, "edt006", "Name of the trust" },
    { 43, "the date of the trust revoked", 7, "edt007", "Date of the agreement" },

    { 44, "the deceased tenant", 104, "rbtn010", "Deceased tenant" },
    { 44, "the surviving tenant", 100, "rbtn015", "Surviving tenant (affiant)" },
    { 44, "the date of death", 5, "edt005", "Date of death" },
    { 44, "the county where the affidavit is sworn", 1, "edt001", "County (caption)" },
    { 44, "the permanent parcel number", 3, "edt003", "Permanent parcel number" },
    { 44, "the legal description", 2, "mem002", "Legal description" },
    { 44, "the prior instrument reference of the survivorship deed", 4, "edt004",
        "Prior instrument reference (the survivorship deed)" },

    { 72, "the patient's name", 1, "edt001", "Name" },
    { 72, "the persons who may receive the information", 4, "mem004", "Persons who may receive my health information" },
};

// Entries that are holes when they hold something: what the page's calculation found wrong, in its words.
struct TPageConflict {
    int Page;
    const char* Label;
    int Slot;
    const char* Control;
    const char* Field;
};
const TPageConflict kConflicts[] = {
    { 21, "the parcel's facts typed here disagree with Real Property", 302, "edt301", "Parcel on Real Property" },
    { 21, "the spouse of a married owner is not named (write \"married to\" and the name in the owner's marital "
          "status)",
        312, "btnAffiants", "Owners (Affiants)..." },
    { 21, "the marital status of an owner is not given (type it in the owner's row)", 313, "btnAffiants",
        "Owners (Affiants)..." },
    { 22, "the parcel's facts on this deed disagree with Real Property", 317, "edt004", "Prior instrument reference" },
    { 25, "the parcel's facts typed here disagree with Real Property", 324, "edt320", "Parcel on Real Property" },
    { 27, "the parcel's facts typed here disagree with Real Property", 347, "edt343", "Parcel on Real Property" },
    { 41, "the parcel's facts typed here disagree with Real Property", 302, "edt301", "Parcel on Real Property" },
    { 41, "the beneficiaries' shares are incomplete", 334, "btnListA", "Affiants..." },
    { 42, "the parcel's facts on this deed disagree with Real Property", 317, "edt004", "Prior instrument reference" },
};

// Every document names the client, whatever its own page calls the client.
const TPageRequirement kClientName
    = { 0, "the client's name (Personal Information)", personal::kClientName, "edt000", "Client's full name",
          kWorksheetClient };

// The certification and the memorandum of trust: the trust as the living trust names it, its trustees there, and
// the address of every trustee named.
void TrustPaperRequirements(int page, std::vector<TPageRequirement>& out)
{
    using namespace trustPapers;
    out.push_back({ page, "the name of the trust (Revocable Living Trust, page 39)", kName, "edt001", "Name of the trust" });
    out.push_back({ page, "the date of the trust agreement (Revocable Living Trust, page 39)", kDate, "edt002",
        "Date of the trust agreement" });
    // The trustees are entered once, in the living trust page's table (its first name).
    out.push_back({ page, "a trustee of the living trust (Revocable Living Trust)", 215, "btnTrustees", "Trustees...",
        livingTrust::kPage });
    static const char* const kLabels[kPartyGroups] = { "the address of the first trustee",
        "the address of the second trustee", "the address of the third trustee", "the address of the fourth trustee",
        "the address of the fifth trustee" };
    static const char* const kControls[kPartyGroups] = { "edt010", "edt011", "edt012", "edt013", "edt014" };
    static const char* const kFields[kPartyGroups]
        = { "Trustee 1: address", "Trustee 2: address", "Trustee 3: address", "Trustee 4: address", "Trustee 5: address" };
    for (int k = 0; k < kPartyGroups; ++k)
        out.push_back({ page, kLabels[k], kAddresses + k, kControls[k], kFields[k], 0, kTrusteeNames + k });
    // A recorded paper names who prepared it; the trust agreement's preparer serves until the page has its own.
    if (page == kMemorandumPage)
        out.push_back({ page, "the attorney who prepared it (This instrument prepared by)", kPreparerBlock, "edt030",
            "Attorney or preparer" });
}

// Pages that name the living trust, and the one that names a trust of its own under the will.
struct TTrustNaming {
    int Page;
    int NameSlot;
    const char* NameControl;
    const char* NameField;
    int DateSlot; // -1: the page gives no date
    const char* DateControl;
    const char* DateField;
    bool OwnTrust; // the testamentary trust: another trust, which must not read as the living trust
};
constexpr TTrustNaming kTrustNamings[] = {
    { 15, 61, "edt061", "Name of the trust", 8, "edt008", "Date of the trust agreement", false },
    { 33, 59, "edt059", "Name of the trust", -1, "", "", true },
    { trustPapers::kCertificationPage, trustPapers::kName, "edt001", "Name of the trust", trustPapers::kDate, "edt002",
        "Date of the trust agreement", false },
    { trustPapers::kMemorandumPage, trustPapers::kName, "edt001", "Name of the trust", trustPapers::kDate, "edt002",
        "Date of the trust agreement", false },
};

// Case, spacing and punctuation aside: two ways of writing one name.
QString Loosely(const QString& name)
{
    QString t;
    for (const QChar c : name.toCaseFolded())
        if (c.isLetterOrNumber())
            t += c;
    return t;
}

bool SameDate(const QString& a, const QString& b)
{
    if (a.simplified() == b.simplified())
        return true;
    const QDate da = ParseShortDate(a);
    const QDate db = ParseShortDate(b);
    const QDate wa = da.isValid() ? da : QDate::fromString(a.simplified(), QStringLiteral("MMMM d, yyyy"));
    const QDate wb = db.isValid() ? db : QDate::fromString(b.simplified(), QStringLiteral("MMMM d, yyyy"));
    return wa.isValid() && wa == wb;
}

// The plan names its living trust one way: a will that pours into it and the trustee's papers use the name and
// date the trust agreement gives itself.
void TrustNamedOtherwise(const TAnswer& answers, int page, std::vector<TMissingEntry>& out)
{
    const TAnswerList& trust = answers.AnswerList(livingTrust::kPage);
    const QString living = trust.Get(livingTrust::kName).simplified();
    if (living.isEmpty())
        return;
    for (const TTrustNaming& n : kTrustNamings) {
        if (n.Page != page)
            continue;
        const TAnswerList& list = answers.AnswerList(page);
        const QString named = list.Get(n.NameSlot).simplified();
        const bool differs = n.OwnTrust ? Loosely(named) == Loosely(living) && named != living
                                        : !named.isEmpty() && named != living;
        const auto entry = [&](const QString& label, int slot, const char* control, const char* field) {
            TMissingEntry m;
            m.Label = label;
            m.Page = page;
            m.Slot = slot;
            m.Control = QString::fromLatin1(control);
            m.Field = QString::fromUtf8(field);
            out.push_back(std::move(m));
        };
        if (differs)
            entry(n.OwnTrust ? QStringLiteral("a name of its own for the testamentary trust: \"%1\" reads as the living "
                                              "trust \"%2\" written otherwise")
                                   .arg(named, living)
                             : QStringLiteral("the trust's name as the living trust names itself, \"%1\" (this page "
                                              "names it \"%2\")")
                                   .arg(living, named),
                n.NameSlot, n.NameControl, n.NameField);
        if (n.DateSlot < 0)
            continue;
        const QString livingDate = trust.Get(livingTrust::kDate).simplified();
        const QString date = list.Get(n.DateSlot).simplified();
        if (!livingDate.isEmpty() && !date.isEmpty() && !SameDate(date, livingDate))
            entry(QStringLiteral("the trust's date as the living trust gives it, \"%1\" (this page gives \"%2\")")
                      .arg(livingDate, date),
                n.DateSlot, n.DateControl, n.DateField);
    }
}

QString controlName(const char* prefix, int slot)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(slot, 3, 10, QLatin1Char('0'));
}

} // namespace

std::vector<TPageRequirement> PageRequirements(int page)
{
    std::vector<TPageRequirement> out;
    for (const TPageRequirement& r : kRequirements)
        if (r.Page == page)
            out.push_back(r);
    if (trustPapers::FollowsTheLivingTrust(page))
        TrustPaperRequirements(page, out);
    if (!out.empty()) {
        TPageRequirement client = kClientName;
        client.Page = page;
        out.insert(out.begin(), client);
    }
    return out;
}

bool PageWeighsChildrensAges(int page)
{
    switch (page) {
    case 15: case 23: case 28: case 29: case 30: case 33: case 36: case 39:
        return true;
    default:
        return false;
    }
}

std::vector<TMissingEntry> MissingRequirements(const TAnswer& answers, int page, int cont)
{
    std::vector<TMissingEntry> out;
    for (const TPageRequirement& r : PageRequirements(page)) {
        const bool own = r.SourcePage == 0;
        const TAnswerList& list = own ? answers.AnswerList(page, HasContinuations(page) ? cont : 0)
                                      : answers.AnswerList(r.SourcePage);
        if (!list.Get(r.Slot).trimmed().isEmpty())
            continue;
        if (r.OnlyWith >= 0
            && answers.AnswerList(page, HasContinuations(page) ? cont : 0).Get(r.OnlyWith).trimmed().isEmpty())
            continue;
        TMissingEntry m;
        m.Label = QString::fromUtf8(r.Label);
        m.Page = own ? page : r.SourcePage;
        m.Cont = own && HasContinuations(page) ? cont : 0;
        m.Slot = r.Slot;
        m.Control = QString::fromLatin1(r.Control);
        m.Field = QString::fromUtf8(r.Field);
        // The choice is made, the name is not: the field to fill is the name's.
        if (page == 29 && r.Slot == 259 && IsChecked(list.Get(253))) {
            m.Label = QStringLiteral("the person who determines the principal's incapacity (the power is effective "
                                     "on incapacity and names a person to determine it)");
            m.Slot = 254;
            m.Control = QStringLiteral("edt254");
            m.Field = QStringLiteral("Person who determines incapacity");
        }
        out.push_back(std::move(m));
    }
    TrustNamedOtherwise(answers, page, out);
    for (const TPageConflict& c : kConflicts) {
        if (c.Page != page)
            continue;
        const QString found = answers.AnswerList(page, HasContinuations(page) ? cont : 0).Get(c.Slot).trimmed();
        if (found.isEmpty())
            continue;
        TMissingEntry m;
        m.Label = QString::fromUtf8(c.Label) + QStringLiteral(": ") + found;
        m.Page = page;
        m.Cont = HasContinuations(page) ? cont : 0;
        m.Slot = c.Slot;
        m.Control = QString::fromLatin1(c.Control);
        m.Field = QString::fromUtf8(c.Field);
        m.Wrong = true;
        out.push_back(std::move(m));
    }
    // A typed instruction that takes back a printed grant, or counts on one not given, would leave the agent
    // and those who deal with the agent to guess which governs.
    if (page == 29) {
        for (const TGrantConflict& c : TypedInstructionConflicts(answers.AnswerList(page))) {
            TMissingEntry m;
            m.Label = c.Withholds
                ? QStringLiteral("agreement with the express grants: \"%1\" withholds the power to %2, which Authority "
                                 "that needs an express grant gives (conflict)")
                      .arg(c.Clause, c.Power)
                : QStringLiteral("the express grant that \"%1\" relies on: the power to %2 is not checked under "
                                 "Authority that needs an express grant (conflict)")
                      .arg(c.Clause, c.Power);
            m.Page = page;
            m.Slot = c.Slot;
            m.Control = controlName("mem", c.Slot);
            m.Field = c.Slot == 14 ? QStringLiteral("Additional powers or limitations (optional)")
                                   : QStringLiteral("Special instructions (optional)");
            out.push_back(std::move(m));
        }
    }
    if (!PageWeighsChildrensAges(page))
        return out;
    const TAnswerList& kids = answers.AnswerList(children::kPage);
    for (const TChild& child : NamedChildren(answers)) {
        const int slot = children::Slot(child.Row, children::kBirthDate);
        if (child.Deceased || !kids.Get(slot).trimmed().isEmpty())
            continue;
        TMissingEntry m;
        m.Label = QStringLiteral("the birth date of %1 (Children): without it the child is neither of age nor a minor")
                      .arg(child.Name);
        m.Page = children::kPage;
        m.Slot = slot;
        m.Control = controlName("edt", slot);
        m.Field = QStringLiteral("Date of birth, row %1").arg(child.Row + 1);
        out.push_back(std::move(m));
    }
    return out;
}

} // namespace arbor7
