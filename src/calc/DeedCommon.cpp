#include "calc/DeedCommon.h"
#include "calc/DefaultFill.h"

#include "text/Amounts.h"
#include "text/Conversions.h"

namespace arbor7::deed {

void DefaultGrantor(TAnswerList& list, const TAnswer& answers)
{
    const TDefaultFill fill { list, kGrantors, kGroups * kPartyStride };
    if (!fill)
        return;
    const QString client = ClientName(answers);
    list.Put(kGrantors, client);
    list.Put(kGrantorList, QStringLiteral("\\b ") + client + QStringLiteral("\\b0 "));
    PutPartyGender(list, kGrantors + 1, answers.Get(personal::kPage, personal::kClientMale),
        answers.Get(personal::kPage, personal::kClientFemale));
}

TParties ReadParties(const TAnswerList& list, int base)
{
    TParties p;
    p.Count = static_cast<int>(NamedGroups(list, base, kGroups).size());
    // Several named parties take the plural even with a row left blank between them.
    p.Plural = p.Count > 1;
    const QString code = FirstNamedGender(list, base, kGroups).toUpper();
    p.Gender = code == QLatin1String("M") ? TGender::Male
        : code == QLatin1String("F")      ? TGender::Female
                                          : TGender::Entity;
    return p;
}

QString Pick(const TParties& p, const char* plural, const char* male, const char* female, const char* entity)
{
    if (p.Plural)
        return QString::fromLatin1(plural);
    switch (p.Gender) {
    case TGender::Male:
        return QString::fromLatin1(male);
    case TGender::Female:
        return QString::fromLatin1(female);
    case TGender::Entity:
        break;
    }
    return QString::fromLatin1(entity);
}

void Consideration(TAnswerList& list, int amountSlot, int wordsSlot)
{
    list.Put(amountSlot, FormatAmountText(list.Get(amountSlot)));
    list.Put(wordsSlot, Float2Dollar(Str2Float_2(list.Get(amountSlot))));
}

void CopyParcel(TAnswerList& list, const TAnswer& answers, int parcel, std::initializer_list<std::pair<int, int>> pairs)
{
    const TAnswerList& property = answers.AnswerList(5);
    for (const auto& [slot, offset] : pairs)
        CopyUnlessOverridden(list, slot, property.Get(9 * parcel + offset));
}

void EndWithPeriod(TAnswerList& list, int slot)
{
    const QString& text = list.Get(slot);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        list.Put(slot, text + QLatin1Char('.'));
}

void UpperGrantorNames(TAnswerList& list)
{
    for (int k = 0; k < kGroups; ++k)
        list.Put(101 + k, list.Get(kGrantors + kPartyStride * k).toUpper());
}

QString GrantorSignatures(const TAnswerList& list)
{
    return SignatureBlock(GroupNames(list, kGrantors, kGroups), false);
}

namespace {
constexpr int kDowerBox = 69;

QString DowerReleasingSpouse(const TAnswerList& list, int nameSlot)
{
    const QString name = list.Get(nameSlot).trimmed();
    if (!IsChecked(list.Get(kDowerBox)) || name.isEmpty())
        return {};
    for (int k = 0; k < kGroups; ++k)
        if (list.Get(kGrantors + kPartyStride * k).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return {};
    return name;
}
} // namespace

void DowerSpouseSigns(TAnswerList& list, int nameSlot, int signatureSlot, int acknowledgmentSlot)
{
    const QString releasing = DowerReleasingSpouse(list, nameSlot);
    CopyUnlessOverridden(list, signatureSlot,
        releasing.isEmpty() ? QString()
                            : QStringLiteral("\\par\\par\\tab _________________________________\\par\\tab ")
                + releasing.toUpper() + QStringLiteral("\\par\\tab releasing all rights of dower"));
    CopyUnlessOverridden(list, acknowledgmentSlot,
        releasing.isEmpty() ? QString()
                            : QStringLiteral(", and by \\b ") + releasing
                + QStringLiteral("\\b0 , who releases all rights of dower therein"));
}

} // namespace arbor7::deed
