#include "calc/CalcHelpers.h"

#include "text/Clock.h"
#include "text/Conversions.h"

namespace arbor7 {

// ---- Slots, overrides, boxes ----------------------------------------------

bool IsOverridden(const TAnswerList& list, int slot)
{
    return list.GetObject(slot).OvRide;
}

bool CopyUnlessOverridden(TAnswerList& list, int slot, const QString& value)
{
    if (IsOverridden(list, slot))
        return false;
    list.Put(slot, value);
    return true;
}

void SetDisplayCopy(TAnswerList& list, int rtfSlot, int displaySlot)
{
    list.Put(displaySlot, StripRtf(list.Get(rtfSlot)));
}

QString UpperCaseText(const QString& text)
{
    // Control words are case-sensitive: "\B" is no bold, so only the words between them change.
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == QLatin1Char('\\')) {
            const auto isAsciiLetter = [&](qsizetype k) { return k < out.size() && out[k].unicode() < 0x80 && out[k].isLetter(); };
            if (!isAsciiLetter(i + 1)) {
                ++i; // a control symbol such as "\\" or "\{"
                continue;
            }
            while (isAsciiLetter(i + 1))
                ++i;
            continue;
        }
        out[i] = out[i].toUpper();
    }
    return out;
}

void UpperCaseInPlace(TAnswerList& list, int slot)
{
    list.Put(slot, UpperCaseText(list.Get(slot)));
}

QString GenderFromBoxes(const QString& maleBox, const QString& femaleBox)
{
    if (IsChecked(maleBox))
        return QStringLiteral("M");
    if (IsChecked(femaleBox))
        return QStringLiteral("F");
    return {};
}

void PutPartyGender(TAnswerList& list, int slot, const QString& maleBox, const QString& femaleBox)
{
    if (IsChecked(maleBox))
        list.Put(slot, QStringLiteral("M"));
    if (IsChecked(femaleBox))
        list.Put(slot, QStringLiteral("F"));
}

QString ClientGender(const TAnswer& answers)
{
    return GenderFromBoxes(
        answers.Get(personal::kPage, personal::kClientMale), answers.Get(personal::kPage, personal::kClientFemale));
}

QString SpouseGender(const TAnswer& answers)
{
    return GenderFromBoxes(
        answers.Get(personal::kPage, personal::kSpouseMale), answers.Get(personal::kPage, personal::kSpouseFemale));
}

QString ClientName(const TAnswer& answers)
{
    return answers.Get(personal::kPage, personal::kClientName);
}
QString SpouseName(const TAnswer& answers)
{
    return answers.Get(personal::kPage, personal::kSpouseName);
}

// ---- Party tables ---------------------------------------------------------

std::vector<int> NamedGroups(const TAnswerList& list, int base, int groups, int stride)
{
    std::vector<int> named;
    for (int g = 0; g < groups; ++g)
        if (!list.Get(base + stride * g).isEmpty())
            named.push_back(g);
    return named;
}

QStringList GroupNames(const TAnswerList& list, int base, int groups, int stride)
{
    QStringList names;
    for (int g : NamedGroups(list, base, groups, stride))
        names << list.Get(base + stride * g);
    return names;
}

QString FirstNamedGender(const TAnswerList& list, int base, int groups, int stride)
{
    const auto named = NamedGroups(list, base, groups, stride);
    return named.empty() ? QString() : list.Get(base + stride * named.front() + 1);
}

// ---- Children -------------------------------------------------------------

namespace {
const QDate kZeroDate(1899, 12, 30);

// Of age for the lists and the party fill: born strictly before the limit. A child whose birth
// date is missing is neither of age nor a minor, so never proposed where only an adult may serve.
bool OfAge(const TChild& c, const QDate& limit)
{
    return c.Birth != kZeroDate && c.Birth < limit;
}
} // namespace

QDate ReadBirthDate(const QString& text)
{
    const QDate d = Str2Date(text);
    return d.isValid() ? d : kZeroDate;
}

QDate AgeLimit()
{
    return Today().addMonths(-216);
}

bool IsMinor(const QString& birthDate)
{
    return ReadBirthDate(birthDate) >= AgeLimit();
}

bool IsOfAge(const QString& birthDate)
{
    const QDate born = ReadBirthDate(birthDate);
    return born != kZeroDate && born < AgeLimit();
}

std::vector<TChild> NamedChildren(const TAnswer& answers)
{
    const TAnswerList& list = answers.AnswerList(children::kPage);
    std::vector<TChild> out;
    for (int r = 0; r < children::kRows; ++r) {
        const QString& name = list.Get(children::Slot(r, children::kName));
        if (name.isEmpty())
            continue;
        TChild c;
        c.Row = r;
        c.Name = name;
        c.Deceased = !list.Get(children::Slot(r, children::kDeceased)).isEmpty();
        c.Gender = GenderFromBoxes(list.Get(children::MaleBox(r)), list.Get(children::FemaleBox(r)));
        out.push_back(std::move(c));
    }
    return out;
}

namespace {
// Birth dates are read only where age matters, so that a bad entry is reported
// by the routines that need it and not by every list.
std::vector<TChild> NamedChildrenWithBirth(const TAnswer& answers)
{
    auto kids = NamedChildren(answers);
    const TAnswerList& list = answers.AnswerList(children::kPage);
    for (auto& c : kids)
        if (!c.Deceased)
            c.Birth = ReadBirthDate(list.Get(children::Slot(c.Row, children::kBirthDate)));
    return kids;
}
} // namespace

TChildCounts CountChildren(const TAnswer& answers)
{
    TChildCounts counts;
    for (const auto& c : NamedChildren(answers)) {
        ++counts.ChildCount;
        if (!c.Deceased)
            ++counts.LivingChildCount;
    }
    return counts;
}

QString AllChildrenList(const TAnswer& answers)
{
    QStringList names;
    for (const auto& c : NamedChildren(answers))
        names << c.Name;
    return NameList(names, TListStyle::Bold);
}

QString AdultLivingChildrenList(const TAnswer& answers, int* adultLivingChildCount, int maxNames, int skip)
{
    const QDate limit = AgeLimit();
    QStringList names;
    for (const auto& c : NamedChildrenWithBirth(answers))
        if (!c.Deceased && OfAge(c, limit) && skip-- <= 0 && (maxNames < 0 || names.size() < maxNames))
            names << c.Name;
    if (adultLivingChildCount)
        *adultLivingChildCount = static_cast<int>(names.size());
    return NameList(names, TListStyle::Bold);
}

int AdultLivingChildCount(const TAnswer& answers)
{
    int n = 0;
    AdultLivingChildrenList(answers, &n);
    return n;
}

QString LivingChildrenList(const TAnswer& answers, int* livingChildCount)
{
    QStringList names;
    for (const auto& c : NamedChildren(answers))
        if (!c.Deceased)
            names << c.Name;
    if (livingChildCount)
        *livingChildCount = static_cast<int>(names.size());
    return NameList(names, TListStyle::LivingOpen);
}

QString DeceasedChildrenList(const TAnswer& answers, int* deceasedCount)
{
    QStringList names;
    for (const auto& c : NamedChildren(answers))
        if (c.Deceased)
            names << c.Name;
    if (deceasedCount)
        *deceasedCount = static_cast<int>(names.size());
    return NameList(names, TListStyle::Deceased);
}

void FillFromAdultChildren(TAnswerList& list, const TAnswer& answers, int base, int groups, int skip)
{
    const QDate limit = AgeLimit();
    int c = 0;
    for (const auto& child : NamedChildrenWithBirth(answers)) {
        if (child.Deceased || !OfAge(child, limit) || skip-- > 0)
            continue;
        if (c >= groups)
            break; // the table is full: never spill into the slots after it
        const int d = base + kPartyStride * c;
        if (list.Get(d).isEmpty())
            list.Put(d, child.Name);
        if (list.Get(d + 1).isEmpty())
            list.Put(d + 1, child.Gender);
        ++c;
    }
}

namespace {
int OldestOf(const std::vector<TChild>& kids, const QDate& limit)
{
    QDate earliest = Today();
    int result = -1;
    for (const auto& c : kids) {
        if (c.Deceased || c.Birth == kZeroDate || c.Birth >= earliest)
            continue;
        earliest = c.Birth;
        // Only the earliest-born child counts; a younger adult does not stand in.
        result = c.Birth <= limit ? c.Row : -1;
    }
    return result;
}
} // namespace

int OldestAdultChild(const TAnswer& answers)
{
    return OldestOf(NamedChildrenWithBirth(answers), AgeLimit());
}

int NextOldestAdultChild(const TAnswer& answers)
{
    const QDate limit = AgeLimit();
    // One reading of the birth dates, so that an unreadable one is reported once.
    const auto kids = NamedChildrenWithBirth(answers);
    const int oldest = OldestOf(kids, limit);
    QDate earliest = Today();
    int result = -1;
    for (const auto& c : kids) {
        if (c.Deceased || c.Row == oldest || c.Birth == kZeroDate)
            continue;
        if (c.Birth < earliest && c.Birth < limit) {
            earliest = c.Birth;
            result = c.Row;
        }
    }
    return result;
}

// ---- Name lists -----------------------------------------------------------

QString CloseAppositive(const QString& list)
{
    const QString plain = StripRtf(list).trimmed();
    const qsizetype and_ = plain.lastIndexOf(QStringLiteral(" and "));
    const QString last = and_ < 0 ? plain : plain.mid(and_ + 5);
    if (!last.startsWith(QStringLiteral("my ")) || !last.contains(QStringLiteral(", "))
        || last.endsWith(QLatin1Char(',')))
        return list;
    return list + QLatin1Char(',');
}

QString NameList(const QStringList& names, TListStyle style)
{
    const qsizetype n = names.size();
    if (n == 0)
        return {};
    if (n == 1) {
        if (style == TListStyle::LivingOpen)
            return QStringLiteral("\\b ") + names[0];
        return QStringLiteral("\\b ") + names[0] + QStringLiteral("\\b0 ");
    }
    QString text;
    for (qsizetype i = 0; i < n; ++i) {
        const QString& name = names[i];
        const bool first = i == 0;
        const bool last = i == n - 1;
        switch (style) {
        case TListStyle::Bold:
            text += first ? QStringLiteral("\\b ") + name + QStringLiteral("\\b0 ")
                : last    ? QStringLiteral(" and \\b ") + name + QStringLiteral("\\b0 ")
                          : QStringLiteral(", \\b ") + name + QStringLiteral("\\b0 ");
            break;
        case TListStyle::LivingOpen:
            text += first ? QStringLiteral("\\b ") + name
                : last    ? QStringLiteral("\\b0  and \\b ") + name
                          : QStringLiteral(", \\b ") + name + QStringLiteral("\\b0 ");
            break;
        case TListStyle::Deceased:
            text += first ? QStringLiteral("\\b ") + name
                : last    ? QStringLiteral("\\b0  and \\b ") + name + QStringLiteral("\\b0 ")
                          : QStringLiteral(", ") + name;
            break;
        }
    }
    return text;
}

// ---- Wording by gender and number -----------------------------------------

std::optional<TPronouns> PronounSet(const QString& genderCode, int number)
{
    if (number != 1)
        return TPronouns { "them", "they", "their" };
    if (genderCode == QLatin1String("M"))
        return TPronouns { "him", "he", "his" };
    if (genderCode == QLatin1String("F"))
        return TPronouns { "her", "she", "her" };
    if (genderCode.isEmpty())
        return TPronouns { "it", "it", "its" };
    return std::nullopt;
}

QString WordFor(TWord word, int number, const QString& genderCode)
{
    const bool one = number == 1;
    const bool female = genderCode == QLatin1String("F");
    auto pick
        = [one](const char* singular, const char* plural) { return QString::fromLatin1(one ? singular : plural); };
    switch (word) {
    case TWord::Executor:
        if (one)
            return female ? QStringLiteral("Executrix") : QStringLiteral("Executor");
        return female ? QStringLiteral("Executrices") : QStringLiteral("Executors");
    case TWord::Testator:
        return female ? QStringLiteral("Testatrix") : QStringLiteral("Testator");
    case TWord::Guardian:
        return pick("Guardian", "Guardians");
    case TWord::Affiant:
        return pick("Affiant", "Affiants");
    case TWord::AFFIANT:
        return pick("AFFIANT", "AFFIANTS");
    case TWord::Grantor:
        return pick("Grantor", "Grantors");
    case TWord::GRANTOR:
        return pick("GRANTOR", "GRANTORS");
    case TWord::Grantee:
        return pick("Grantee", "Grantees");
    case TWord::Trustee:
        return pick("Trustee", "Trustees");
    case TWord::TRUSTEE:
        return pick("TRUSTEE", "TRUSTEES");
    case TWord::Trustor:
        return pick("Trustor", "Trustors");
    case TWord::TRUSTOR:
        return pick("TRUSTOR", "TRUSTORS");
    case TWord::Beneficiary:
        return pick("Beneficiary", "Beneficiaries");
    case TWord::BENEFICIARY:
        return pick("BENEFICIARY", "BENEFICIARIES");
    case TWord::beneficiary:
        return pick("beneficiary", "beneficiaries");
    case TWord::owner:
        return pick("owner", "owners");
    case TWord::person:
        return pick("person", "persons");
    case TWord::designation:
        return pick("designation", "designations");
    case TWord::is:
        return pick("is", "are");
    case TWord::does:
        return pick("does", "do");
    case TWord::has:
        return pick("has", "have");
    case TWord::I:
        return pick("I", "we");
    }
    return {};
}

TExecutorWords ExecutorTitle(const TAnswerList& list, int base, int groups)
{
    const QString c1 = FirstNamedGender(list, base, groups);
    int n = 0, m = 0, f = 0, u = 0;
    for (int g : NamedGroups(list, base, groups)) {
        const QString code = list.Get(base + kPartyStride * g + 1);
        ++n;
        if (code == QLatin1String("M"))
            ++m;
        else if (code == QLatin1String("F"))
            ++f;
        else if (code.isEmpty())
            ++u;
    }
    TExecutorWords words;
    if (n == 1) {
        words.Pronouns = PronounSet(c1, 1);
        if (c1 == QLatin1String("M") || c1.isEmpty())
            words.Title = QStringLiteral("Executor");
        else if (c1 == QLatin1String("F"))
            words.Title = QStringLiteral("Executrix");
        return words;
    }
    words.Pronouns = PronounSet({}, n);
    const int male = m + u;
    const bool maleFirst = c1 == QLatin1String("M") || c1.isEmpty();
    auto order = [maleFirst](const char* malePart, const char* femalePart) {
        return maleFirst ? QString::fromLatin1(malePart) + " and " + femalePart
                         : QString::fromLatin1(femalePart) + " and " + malePart;
    };
    if (male == n)
        words.Title = QStringLiteral("Executors");
    else if (f == n)
        words.Title = QStringLiteral("Executrices");
    else if (male == 1 && f == 1)
        words.Title = order("Executor", "Executrix");
    else if (male == 1)
        words.Title = order("Executor", "Executrices");
    else if (f == 1)
        words.Title = order("Executors", "Executrix");
    else if (male >= 2 && f >= 2)
        words.Title = c1 == QLatin1String("F") ? QStringLiteral("Executrices and Executors")
                                               : QStringLiteral("Executors and Executrices");
    return words;
}

// ---- Signature blocks ------------------------------------------------------

QString SignatureBlock(const QStringList& names, bool boldNames)
{
    auto shown = [boldNames](const QString& name) {
        return boldNames ? QStringLiteral("\\b ") + UpperCaseText(name) + QStringLiteral("\\b0 ") : UpperCaseText(name);
    };
    QString text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\\par\\par\\tab \\b0 ") + kSignatureRule + QStringLiteral("\\par\\tab ");
        text += shown(names[i]);
    }
    return text;
}

// ---- Globals paste --------------------------------------------------------

QString GlobalSourceText(TGlobalSource source, const TGlobalDefaults& g)
{
    switch (source) {
    case TGlobalSource::AttorneyName:
        return g.AttorneyName;
    case TGlobalSource::BuildingDesignation:
        return g.BuildingDesignation;
    case TGlobalSource::CityStateZip:
        return g.CityStateZip;
    case TGlobalSource::StreetAddress:
        return g.StreetAddress;
    case TGlobalSource::TelephoneFax:
        return g.TelephoneFax;
    case TGlobalSource::EMail:
        return g.EMail;
    case TGlobalSource::SupremeCtRegNo:
        return g.SupremeCtRegNo;
    case TGlobalSource::PoliticalSubdivision:
        return g.PoliticalSubdivision;
    case TGlobalSource::City:
        return g.City;
    case TGlobalSource::State:
        return g.State;
    case TGlobalSource::County:
        return g.County;
    case TGlobalSource::Month:
        return g.Month;
    case TGlobalSource::Year:
        return g.Year;
    case TGlobalSource::Notary:
        return g.Notary;
    case TGlobalSource::BlankDay:
        return kBlankDay;
    case TGlobalSource::Today:
        return ConvertDate(FormatShortDate(Today()));
    }
    return {};
}

void PasteGlobalsTable(TAnswerList& list, const TGlobalDefaults& globals, std::span<const TGlobalsPasteEntry> table)
{
    for (const auto& e : table) {
        if (!list.Get(e.Slot).isEmpty())
            continue;
        QString value = GlobalSourceText(e.Source, globals);
        if (value.isEmpty())
            continue;
        if (e.Upper)
            value = value.toUpper();
        if (e.Suffix)
            value += QString::fromLatin1(e.Suffix);
        list.Put(e.Slot, value);
    }
}

} // namespace arbor7
