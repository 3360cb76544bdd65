// Transfer on death confirmation affidavit.
#include "answers/Answers.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

#include <algorithm>
#include <cmath>

namespace arbor7 {

namespace {
constexpr int kPage = 41;
constexpr int kGroups = 10;
constexpr int kListA = 70;
constexpr int kListB = 130;
constexpr int kListC = 240;
constexpr int kOthersSentence = 44;
constexpr int kAffiantSignatures = 45;
// Each deceased owner has a date of death: the first at slot 5, the others from slot 303 on.
constexpr int kFirstDateOfDeath = 5;
constexpr int kFurtherDatesOfDeath = 303;
// The prior instrument reference typed on the page (older files) wins over the worksheet's.
// Beneficiaries of the designation who did not survive the owner, one a line, and whether their shares
// passed per stirpes to their descendants.
constexpr int kNotSurviving = 330;
constexpr int kPerStirpes = 331;
constexpr int kNotSurvivingSentence = 332;
constexpr int kSharesSentence = 333;
// What is wrong with the shares (one without a share, a sum other than the whole): the hole check names it.
constexpr int kSharesHole = 334;
constexpr deed::TParcelSource kParcel { 301, 3, 6, 2, 302, -1, 11, 315, 316 };

int DateOfDeathSlot(int group)
{
    return group == 0 ? kFirstDateOfDeath : kFurtherDatesOfDeath + group - 1;
}

struct Word {
    int slot;
    const char* plural;
    const char* singular;
};

void putWords(TAnswerList& p, bool plural, std::initializer_list<Word> words)
{
    for (const Word& w : words)
        p.Put(w.slot, QString::fromLatin1(plural ? w.plural : w.singular));
}

// Name and address of each group into the copy slots, two by two; then the tabbed listing.
void copyList(TAnswerList& p, int base, std::initializer_list<int> copySlots, int listingSlot)
{
    auto it = copySlots.begin();
    for (int g = 0; g < kGroups && it != copySlots.end(); ++g) {
        p.Put(*it++, p.Get(base + 3 * g));
        p.Put(*it++, p.Get(base + 3 * g + 1));
    }
    // A gap in the list neither leaves an empty row nor drops a later name.
    std::vector<QStringList> rows;
    for (int g : NamedGroups(p, base, kGroups))
        rows.push_back({ p.Get(base + 3 * g), p.Get(base + 3 * g + 1) });
    p.Put(listingSlot, TabbedListing(rows));
}
QString PersonParagraphs(const TAnswerList& p, int base, bool withDateOfDeath)
{
    QStringList entries;
    for (int g : NamedGroups(p, base, kGroups)) {
        QString entry = QStringLiteral("\\b ") + p.Get(base + 3 * g).trimmed() + QStringLiteral("\\b0 ");
        const QString address = p.Get(base + 3 * g + 1).trimmed();
        if (!address.isEmpty())
            entry += QStringLiteral("\\par ") + address;
        const QString date = withDateOfDeath ? p.Get(DateOfDeathSlot(g)).trimmed() : QString();
        if (!date.isEmpty())
            entry += QStringLiteral("\\par Date of death: ") + ConvertDate(date);
        entries << entry;
    }
    return entries.join(QStringLiteral("\\par\\par "));
}
} // namespace

void Calc41(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);

    // One word set per list: the first follows list A, the second list C, the third list B.
    putWords(p, !p.Get(kListA + 3).isEmpty(),
        { { 7, "persons", "person" }, { 8, "Beneficiaries", "Beneficiary" }, { 10, "are", "is" },
            { 39, "Beneficiaries", "Beneficiary" }, { 60, "BENEFICIARIES", "BENEFICIARY" },
            { 335, "names and addresses", "name and address" } });
    SetDisplayCopy(p, 61, 61);
    putWords(p, !p.Get(kListC + 3).isEmpty(),
        { { 17, "persons", "person" }, { 18, "Beneficiaries", "Beneficiary" }, { 19, "are", "is" },
            { 26, "certified copies", "a certified copy" }, { 28, "certificates", "certificate" }, { 29, "are", "is" },
            { 30, "parties", "party" }, { 57, "BENEFICIARIES", "BENEFICIARY" } });
    SetDisplayCopy(p, 62, 62);
    putWords(p, !p.Get(kListB + 3).isEmpty(),
        { { 31, "persons", "person" }, { 32, "are", "is" }, { 40, "Beneficiaries", "Beneficiary" },
            { 58, "BENEFICIARIES", "BENEFICIARY" }, { 59, "Beneficiaries", "Beneficiary" } });
    SetDisplayCopy(p, 63, 63);

    UpperCaseInPlace(p, 1);
    p.Put(42, p.Get(1));
    UpperCaseInPlace(p, 50);
    deed::DateToWriteIn(p, 47, 48, 49, 320);

    CopyUnlessOverridden(p, 41, p.Get(kListA));
    p.Put(43, p.Get(41));
    UpperCaseInPlace(p, 41);

    copyList(p, kListA,
        { 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219 }, 197);
    copyList(p, kListB,
        { 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239 }, 198);
    copyList(p, kListC, { 13, 14, 15, 16, 22, 23, 24, 25, 35, 36, 37, 38, 80, 81, 82, 83, 84, 85, 86, 87 }, 199);
    // Owners need not have died on the same day: each one's date of death goes beneath the name.
    std::vector<QStringList> deceased;
    for (int g : NamedGroups(p, kListC, kGroups)) {
        const QString date = p.Get(DateOfDeathSlot(g)).trimmed();
        QString address = p.Get(kListC + 3 * g + 1);
        if (!date.isEmpty())
            address += QStringLiteral("\\par \\tab Date of death: ") + ConvertDate(date);
        deceased.push_back({ p.Get(kListC + 3 * g), address });
    }
    p.Put(199, TabbedListing(deceased));
    deed::TakeParcel(p, answers, kParcel);
    p.Put(317, deed::AddressLine(p.Get(kParcel.PrintedAddressSlot)));
    EnsureFinalPeriod(p, 2);
    p.Put(312, deed::SituatedDescription({}, p.Get(6), p.Get(2)));
    // The same lists for the document, one paragraph for each person: long names do not fit the tabbed columns.
    p.Put(313, PersonParagraphs(p, kListA, false));
    p.Put(314, PersonParagraphs(p, kListC, true));

    // The designation's beneficiaries: those who survived, swearing or not, and those who did not.
    const qsizetype surviving = NamedGroups(p, kListA, kGroups).size() + NamedGroups(p, kListB, kGroups).size();
    const qsizetype named = surviving
        + deed::MemoLines(p.Get(kNotSurviving), QStringLiteral("\n")).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    p.Put(336, named == 1 ? QStringLiteral("beneficiary") : QStringLiteral("beneficiaries"));
    p.Put(337, surviving == 1 ? QStringLiteral("beneficiary") : QStringLiteral("beneficiaries"));

    // Beneficiaries who do not swear are named in a sentence of their own, which is left out when there are none.
    CopyUnlessOverridden(p, kOthersSentence,
        NamedGroups(p, kListB, kGroups).empty()
            ? QString()
            : QStringLiteral(" The following other /*31/ /*32/ also named in the Designation Affidavit as transfer "
                             "on death /*59/: ")
                + p.Get(62) + QStringLiteral("."));
    // A beneficiary who did not survive the owner is named, and where that share went.
    const QStringList gone = deed::MemoLines(p.Get(kNotSurviving), QStringLiteral("\n")).split(
        QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList goneBold;
    for (const QString& name : gone)
        goneBold << QStringLiteral("\\b ") + name + QStringLiteral("\\b0 ");
    const bool manyGone = gone.size() > 1;
    CopyUnlessOverridden(p, kNotSurvivingSentence,
        gone.isEmpty()
            ? QString()
            : QString::fromLatin1(manyGone ? " The following transfer on death beneficiaries named in the Designation "
                                             "Affidavit did not survive the deceased /*30/: "
                                           : " The following transfer on death beneficiary named in the Designation "
                                             "Affidavit did not survive the deceased /*30/: ")
                + goneBold.join(QStringLiteral("; ")) + QStringLiteral(".")
                + (IsChecked(p.Get(kPerStirpes))
                        ? QString::fromLatin1(manyGone
                                  ? " As the Designation Affidavit provides, the share of each of them passed per "
                                    "stirpes to that beneficiary's lineal descendants who survived the deceased /*30/."
                                  : " As the Designation Affidavit provides, that beneficiary's share passed per "
                                    "stirpes to the beneficiary's lineal descendants who survived the deceased /*30/.")
                        : QString::fromLatin1(manyGone
                                  ? " Their shares passed as the Designation Affidavit provides to the surviving "
                                    "beneficiaries named in this affidavit."
                                  : " That beneficiary's share passed as the Designation Affidavit provides to the "
                                    "surviving beneficiaries named in this affidavit.")));

    // Each surviving beneficiary's share, when any is given: all must be, and together they make the whole.
    QStringList shares;
    QStringList withoutShare;
    double sum = 0;
    bool counted = true;
    int given = 0;
    for (int base : { kListA, kListB })
        for (int g : NamedGroups(p, base, kGroups)) {
            const QString name = p.Get(base + 3 * g).trimmed();
            const deed::TShare share = deed::ReadShare(p.Get(base + 3 * g + 2));
            if (share.Words.isEmpty()) {
                withoutShare << name;
                continue;
            }
            ++given;
            counted = counted && share.Value > 0;
            sum += std::max(share.Value, 0.0);
            shares << QStringLiteral("\\b ") + name + QStringLiteral("\\b0 , ") + share.Words;
        }
    const QString sharesText = shares.size() < 2 ? shares.value(0)
                                                  : shares.mid(0, shares.size() - 1).join(QStringLiteral("; "))
            + QStringLiteral("; and ") + shares.last();
    CopyUnlessOverridden(p, kSharesSentence,
        shares.isEmpty() ? QString()
                         : QStringLiteral(" The surviving transfer on death beneficiaries hold title to the real "
                                          "property in the following shares: ")
                + sharesText + QStringLiteral("."));
    QString sharesHole;
    if (given > 0 && !withoutShare.isEmpty())
        sharesHole = QStringLiteral("no share is given for ") + deed::JoinNames(withoutShare);
    else if (given > 0 && counted && std::abs(sum - 1.0) > 0.0005)
        sharesHole = QStringLiteral("the shares add up to %1%, not the whole").arg(QString::number(sum * 100, 'g', 4));
    p.Put(kSharesHole, sharesHole);

    // Every affiant signs; the names are printed beneath the lines.
    CopyUnlessOverridden(p, kAffiantSignatures, SignatureBlock(GroupNames(p, kListA, kGroups), false));
}

void PasteGlobals41(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 1, TGlobalSource::County, true },
        { 6, TGlobalSource::County },
        { 42, TGlobalSource::County, true },
        { 47, TGlobalSource::BlankDay },
        { 48, TGlobalSource::Month },
        { 49, TGlobalSource::Year },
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
