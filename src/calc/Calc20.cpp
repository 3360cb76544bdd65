// Bill of transfer.
#include "answers/Answers.h"
#include "calc/DefaultFill.h"
#include "answers/GlobalDefaults.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcHelpers2.h"
#include "calc/Calcs.h"
#include "calc/DeedCommon.h"
#include "text/Conversions.h"

namespace arbor7 {

namespace {
constexpr int kPage = 20;
constexpr int kTransferors = 100;
} // namespace

void Calc20(TAnswer& answers, int /*cont*/)
{
    TAnswerList& p = answers.AnswerList(kPage);
    const TAnswerList& me = answers.AnswerList(personal::kPage);
    const QString client = me.Get(personal::kClientName);

    if (const TDefaultFill fill { p, kTransferors, kPartyGroups * kPartyStride }) {
        p.Put(kTransferors, client);
        p.Put(1, QStringLiteral("\\b ") + client + QStringLiteral("\\b0 "));
        PutPartyGender(p, kTransferors + 1, me.Get(personal::kClientMale), me.Get(personal::kClientFemale));
    }
    SetDisplayCopy(p, 1, 30);

    if (!p.Get(kTransferors + 3).isEmpty()) {
        p.Put(7, QStringLiteral("undersigned, do"));
        p.Put(9, QStringLiteral("their"));
        p.Put(13, QStringLiteral("set their hands"));
    } else {
        const QString gender = p.Get(kTransferors + 1).toUpper();
        const QString possessive = gender == QLatin1String("M") ? QStringLiteral("his")
            : gender == QLatin1String("F")                      ? QStringLiteral("her")
                                                                : QStringLiteral("its");
        p.Put(7, QStringLiteral("undersigned, does"));
        p.Put(9, possessive);
        p.Put(13, QStringLiteral("sets ") + possessive + QStringLiteral(" hand"));
    }

    CopyUnlessOverridden(p, 2, me.Get(personal::kClientStreet));
    CopyUnlessOverridden(p, 3, me.Get(personal::kPoliticalSubdivision));
    CopyUnlessOverridden(p, 4, me.Get(personal::kClientCity));
    CopyUnlessOverridden(p, 5, me.Get(personal::kClientCounty));
    CopyUnlessOverridden(p, 6, me.Get(personal::kClientState));
    const QString address = AddressPhrase(p.Get(2), p.Get(3), p.Get(5), p.Get(6));
    p.Put(kAddressPhraseSlot, address.isEmpty() ? QString() : QStringLiteral(", ") + address);

    QStringList signers;
    for (int i = 0; i < 5; ++i) {
        const QString upper = p.Get(kTransferors + 3 * i).toUpper();
        p.Put(31 + i, upper);
        if (!upper.isEmpty())
            signers << upper;
    }
    p.Put(19, SignatureBlock(signers, true));

    const bool plural = !p.Get(kTransferors + 3).isEmpty();
    p.Put(40, plural ? QStringLiteral("Transferors") : QStringLiteral("Transferor"));
    p.Put(41, plural ? QStringLiteral("TRANSFERORS") : QStringLiteral("TRANSFEROR"));
    // The notary names the signers as they sign, without bold or capitals.
    p.Put(42, deed::JoinNames(GroupNames(p, kTransferors, 5)));
    // The listed items follow the general words of transfer, one after another in the sentence.
    const QString items = deed::MemoLines(p.Get(12), QStringLiteral("; "));
    p.Put(43, items.isEmpty() ? QString() : QStringLiteral(", and in particular the following: ") + items);
    const QString kept = deed::MemoLines(p.Get(49), QStringLiteral("; "));
    p.Put(50,
        kept.isEmpty() ? QString()
                       : QStringLiteral(" This Bill of Transfer does not transfer the following: ") + kept
                + QStringLiteral("."));
    UpperCaseInPlace(p, 44);
    UpperCaseInPlace(p, 48);
    deed::DateToWriteIn(p, 45, 46, 47, 300);
}

void PasteGlobals20(TAnswer& answers, const TGlobalDefaults& globals, int /*cont*/)
{
    static constexpr TGlobalsPasteEntry kTable[] = {
        { 14, TGlobalSource::City },
        { 15, TGlobalSource::State },
        { 16, TGlobalSource::BlankDay },
        { 17, TGlobalSource::Month },
        { 18, TGlobalSource::Year },
        { 21, TGlobalSource::AttorneyName },
        { 22, TGlobalSource::SupremeCtRegNo },
        { 23, TGlobalSource::BuildingDesignation },
        { 24, TGlobalSource::StreetAddress },
        { 25, TGlobalSource::CityStateZip },
        { 26, TGlobalSource::TelephoneFax },
        { 27, TGlobalSource::EMail },
        { 44, TGlobalSource::County, true },
        { 45, TGlobalSource::BlankDay },
        { 46, TGlobalSource::Month },
        { 47, TGlobalSource::Year },
        { 48, TGlobalSource::Notary, true },
    };
    PasteGlobalsTable(answers.AnswerList(kPage), globals, kTable);
}

} // namespace arbor7
