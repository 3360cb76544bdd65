#include "calc/SpouseFile.h"

#include "assembly/TypedText.h"
#include "calc/CalcHelpers.h"
#include "calc/DefaultFill.h"
#include "errors/ErrorMessages.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

#include <optional>

namespace arbor7 {

namespace {

// The personal information worksheet: each entry of the client beside the spouse's.
struct SlotPair {
    int client, spouse;
};
constexpr SlotPair kPersonalPairs[] = {
    { 0, 25 }, // name
    { 1, 26 }, // also known as
    { 2, 27 }, // street
    { 3, 28 }, // male
    { 4, 29 }, // female
    { 5, 30 }, // city
    { 6, 31 }, // county
    { 7, 32 }, // state
    { 8, 33 }, // ZIP code
    { 9, 34 }, // telephone
    { 10, 35 }, // e-mail
    { 11, 36 }, // occupation
    { 15, 40 }, // date of birth
};
constexpr int kMarried = 20;
constexpr int kSingle = 21;
constexpr int kLastWorksheet = 11;
constexpr int kFirstAssetWorksheet = 4;
// Below the printout a worksheet's calculation writes.
constexpr int kFirstPrintoutSlot = 900;

enum class TKind { Mirrored, Joint, ClientOnly };
struct DocumentRule {
    int page;
    TKind kind;
};
// The client's documents: which the spouse signs a copy of their own, which both sign once, which
// are the client's alone. The DNR order and the anatomical gift are the client's own medical choices.
constexpr DocumentRule kDocuments[] = {
    { 12, TKind::ClientOnly }, { 15, TKind::Mirrored }, { 20, TKind::Joint }, { 21, TKind::ClientOnly },
    { 22, TKind::Joint }, { 23, TKind::Mirrored }, { 24, TKind::ClientOnly }, { 25, TKind::ClientOnly },
    { 26, TKind::ClientOnly }, { 27, TKind::ClientOnly }, { 28, TKind::Mirrored }, { 29, TKind::Mirrored },
    { 30, TKind::ClientOnly }, { 31, TKind::ClientOnly }, { 32, TKind::ClientOnly }, { 33, TKind::Mirrored },
    { 34, TKind::ClientOnly }, { 35, TKind::ClientOnly }, { 36, TKind::Mirrored }, { 37, TKind::ClientOnly },
    { 39, TKind::Joint }, { 40, TKind::ClientOnly }, { 41, TKind::ClientOnly }, { 42, TKind::Joint },
    { 43, TKind::Joint }, { 45, TKind::Joint }, { 46, TKind::Joint }, { 72, TKind::Mirrored },
};
constexpr int kPourOverWill = 15;
constexpr int kTrustNameInWill = 61;

std::optional<TKind> documentKind(int page)
{
    for (const DocumentRule& rule : kDocuments)
        if (rule.page == page)
            return rule.kind;
    return std::nullopt;
}

bool listInUse(const TAnswerList& list)
{
    for (int s = 0; s < kDefaultsRecordSlot; ++s)
        if (!list.Get(s).isEmpty() || list.GetObject(s).OvRide)
            return true;
    return false;
}

bool pageInUse(const TAnswer& answers, int page)
{
    if (listInUse(answers.AnswerList(page)))
        return true;
    if (HasContinuations(page))
        for (int c = 1; c <= kMaxContinuation; ++c)
            if (listInUse(answers.AnswerList(page, c)))
                return true;
    return false;
}

void swapSlots(TAnswerList& list, int a, int b)
{
    const QString text = list.Get(a);
    const bool flag = list.GetObject(a).OvRide;
    list.Put(a, list.Get(b));
    list.GetObject(a).OvRide = list.GetObject(b).OvRide;
    list.Put(b, text);
    list.GetObject(b).OvRide = flag;
}

// One spouse as the other's documents name them.
struct Person {
    QString name, gender, street, city, state, zip, phone, email;
    // "husband" or "wife" as the other spouse calls this one; "spouse" without a gender.
    QString relation() const
    {
        return gender == QLatin1String("M") ? QStringLiteral("husband")
            : gender == QLatin1String("F")  ? QStringLiteral("wife")
                                            : QStringLiteral("spouse");
    }
    QStringList details() const
    {
        const QString cityLine = city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
        return { street, phone, email, cityLine, street + QStringLiteral(", ") + cityLine };
    }
};

Person person(const TAnswerList& p2, bool client)
{
    using namespace personal;
    const auto at = [&](int clientSlot, int spouseSlot) { return p2.Get(client ? clientSlot : spouseSlot).trimmed(); };
    return { at(kClientName, kSpouseName), GenderFromBoxes(at(kClientMale, kSpouseMale), at(kClientFemale, kSpouseFemale)),
        at(kClientStreet, kSpouseStreet), at(kClientCity, kSpouseCity), at(kClientState, kSpouseState),
        at(kClientZip, kSpouseZip), at(9, kSpousePhone), at(10, 35) };
}

// The forms in which a calculation or the party dialog writes a name into a slot of its own.
const std::function<QString(const QString&)> kNameForms[] = {
    [](const QString& n) { return n; },
    [](const QString& n) { return n.toUpper(); },
    [](const QString& n) { return QStringLiteral("\\b ") + n + QStringLiteral("\\b0 "); },
    [](const QString& n) { return QStringLiteral("\\b ") + n.toUpper() + QStringLiteral("\\b0 "); },
};

std::optional<QString> swapWholeName(const QString& text, const Person& a, const Person& b)
{
    for (const auto& form : kNameForms) {
        if (text == form(a.name))
            return form(b.name);
        if (text == form(b.name))
            return form(a.name);
    }
    return std::nullopt;
}

// "my wife, Margaret Ann Whitfield": the relation follows the person now named; "spouse" stays.
std::optional<QString> swapNamedRelative(const QString& piece, const Person& a, const Person& b)
{
    static const QRegularExpression kRelative(
        QStringLiteral("^(\\s*(?:my\\s+)?)(wife|husband|spouse)(,\\s*)(.+?)(\\s*)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kRelative.match(piece);
    if (!m.hasMatch())
        return std::nullopt;
    const QString name = m.captured(4);
    const Person* now = name == a.name ? &b : name == b.name ? &a : nullptr;
    if (!now)
        return std::nullopt;
    const QString word = m.captured(2).compare(QLatin1String("spouse"), Qt::CaseInsensitive) == 0
        ? m.captured(2)
        : now->relation();
    return m.captured(1) + word + m.captured(3) + now->name + m.captured(5);
}

// A typed entry that names one spouse names the other: the whole entry, or each line of a list
// of persons. Text that only mentions a name (a trust named after the couple) is left alone.
std::optional<QString> swapNames(const QString& text, const Person& a, const Person& b)
{
    if (const auto whole = swapWholeName(text, a, b))
        return whole;
    const QString separator = QStringLiteral(" | ");
    QStringList pieces = text.split(separator);
    bool changed = false;
    for (QString& piece : pieces) {
        std::optional<QString> swapped = swapWholeName(piece.trimmed(), a, b);
        if (!swapped)
            swapped = swapNamedRelative(piece, a, b);
        if (swapped) {
            piece = *swapped;
            changed = true;
        }
    }
    if (!changed)
        return std::nullopt;
    return pieces.join(separator);
}

// A default fill records a fingerprint of its range but not the range's length: the length is the
// one that gives the recorded fingerprint.
struct RecordedRange {
    int first = 0;
    int count = 0; // 0: the range no longer holds what the default wrote
};
constexpr int kLongestDefaultRange = 64;

std::vector<RecordedRange> recordedRanges(const TAnswerList& list)
{
    std::vector<RecordedRange> ranges;
    for (const QString& entry : list.Get(kDefaultsRecordSlot).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int colon = entry.indexOf(QLatin1Char(':'));
        bool ok = false;
        const int first = entry.left(colon).toInt(&ok);
        if (colon < 0 || !ok || first < 0)
            continue;
        RecordedRange range { first, 0 };
        const QString fingerprint = entry.mid(colon + 1);
        for (int count = 1; count <= kLongestDefaultRange && first + count <= kDefaultsRecordSlot; ++count)
            if (RangeFingerprint(list, first, count) == fingerprint) {
                range.count = count;
                break;
            }
        ranges.push_back(range);
    }
    return ranges;
}

// Defaults that followed the worksheets before the names were mirrored follow them afterwards too.
void restampRecord(TAnswerList& list, const std::vector<RecordedRange>& ranges)
{
    QStringList entries = list.Get(kDefaultsRecordSlot).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const RecordedRange& range : ranges) {
        if (range.count == 0)
            continue;
        const QString key = QString::number(range.first) + QLatin1Char(':');
        for (QString& entry : entries)
            if (entry.startsWith(key))
                entry = key + RangeFingerprint(list, range.first, range.count);
    }
    list.Put(kDefaultsRecordSlot, entries.join(QLatin1Char(' ')));
}

// The person's gender code and contact details follow a mirrored name in the entries after it.
constexpr int kDetailsAfterName = 4;

void mirrorDocument(TAnswerList& list, const Person& client, const Person& spouse)
{
    const std::vector<RecordedRange> ranges = recordedRanges(list);
    for (int s = 0; s < kDefaultsRecordSlot; ++s) {
        const QString before = list.Get(s);
        const auto swapped = swapNames(before, client, spouse);
        if (!swapped)
            continue;
        list.Put(s, *swapped);
        if (!swapWholeName(before, client, spouse))
            continue;
        const bool wasClient = std::any_of(std::begin(kNameForms), std::end(kNameForms),
            [&](const auto& form) { return before == form(client.name); });
        const Person& from = wasClient ? client : spouse;
        const Person& to = wasClient ? spouse : client;
        const int last = std::min(s + kDetailsAfterName, kDefaultsRecordSlot - 1);
        for (int d = s + 1; d <= last; ++d) {
            const QString value = list.Get(d);
            if (d == s + 1 && !from.gender.isEmpty() && value.toUpper() == from.gender && !to.gender.isEmpty()) {
                list.Put(d, to.gender);
                continue;
            }
            const QStringList fromDetails = from.details(), toDetails = to.details();
            const int at = fromDetails.indexOf(value.trimmed());
            if (!value.trimmed().isEmpty() && at >= 0)
                list.Put(d, toDetails[at]);
        }
    }
    restampRecord(list, ranges);
}

// Children: the relationship is the client's; "stepson" is the spouse's son from an earlier
// marriage, and the client's own child from an earlier marriage is the spouse's stepchild.
const QString kEarlierMarriage = QStringLiteral(" from an earlier marriage");

QString mirroredRelationship(const QString& relation, bool* oneSpouseOnly)
{
    static const QRegularExpression kStep(
        QStringLiteral("^step[- ]?(.+)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kEarlier(
        QStringLiteral("^(.+?)\\s+from\\s+an?\\s+(?:earlier|prior|previous|former)\\s+marriage$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = relation.trimmed();
    if (const auto m = kStep.match(trimmed); m.hasMatch()) {
        *oneSpouseOnly = true;
        return m.captured(1) + kEarlierMarriage;
    }
    if (const auto m = kEarlier.match(trimmed); m.hasMatch()) {
        *oneSpouseOnly = true;
        return QStringLiteral("step") + m.captured(1);
    }
    return relation;
}

QString mirroredOwnerWord(const QString& text)
{
    static const QString kWords[][2] = { { QStringLiteral("Client"), QStringLiteral("Spouse") },
        { QStringLiteral("client"), QStringLiteral("spouse") }, { QStringLiteral("CLIENT"), QStringLiteral("SPOUSE") } };
    for (const auto& pair : kWords) {
        if (text == pair[0])
            return pair[1];
        if (text == pair[1])
            return pair[0];
    }
    return text;
}

void mirrorWorksheets(TAnswer& answers, QStringList& notes)
{
    TAnswerList& p2 = answers.AnswerList(personal::kPage);
    for (const SlotPair& pair : kPersonalPairs)
        swapSlots(p2, pair.client, pair.spouse);

    TAnswerList& kids = answers.AnswerList(children::kPage);
    QStringList oneSided;
    for (int row = 0; row < children::kRows; ++row) {
        const int slot = children::Slot(row, 1);
        bool oneSpouseOnly = false;
        kids.Put(slot, mirroredRelationship(kids.Get(slot), &oneSpouseOnly));
        if (oneSpouseOnly)
            oneSided << kids.Get(children::Slot(row, children::kName)).trimmed();
    }
    if (!oneSided.isEmpty())
        notes << QStringLiteral("%1 %2 one spouse's child from an earlier marriage; the documents name every child "
                                "on the Children worksheet as the signer's: check the Children worksheet of each file.")
                     .arg(oneSided.join(QStringLiteral(", ")), oneSided.size() == 1 ? "is" : "are each");

    for (int page = kFirstAssetWorksheet; page <= kLastWorksheet; ++page) {
        TAnswerList& list = answers.AnswerList(page);
        for (int s = 0; s < kFirstPrintoutSlot; ++s)
            list.Put(s, mirroredOwnerWord(list.Get(s)));
    }
}

// Calculations report unreadable entries when their page is shown; the copy made for the spouse says nothing.
void calculateQuietly(TAnswer& answers, const std::vector<int>& pages)
{
    struct Silent : IErrorReporter {
        void Show(int, const QString&) override { }
    } silent;
    const ScopedErrorReporter quiet(&silent);
    for (const int page : pages)
        answers.CalculatePage(page, 0);
}

} // namespace

QString NoSpouseReason(const TAnswer& client)
{
    const TAnswerList& p2 = client.AnswerList(personal::kPage);
    static const char* const kStatuses[] = { "single", "widowed", "divorced" };
    for (int i = 0; i < 3; ++i)
        if (IsChecked(p2.Get(kSingle + i)))
            return QStringLiteral("the client is %1: there is no spouse to make a file for").arg(kStatuses[i]);
    if (p2.Get(personal::kSpouseName).trimmed().isEmpty())
        return IsChecked(p2.Get(kMarried))
            ? QStringLiteral("the client is married, but no spouse's name is entered on the Personal Information "
                             "worksheet")
            : QStringLiteral("no spouse is entered on the Personal Information worksheet");
    if (p2.Get(personal::kSpouseName).trimmed() == p2.Get(personal::kClientName).trimmed())
        return QStringLiteral("the spouse's name is the client's own");
    return {};
}

std::unique_ptr<TAnswer> MakeSpouseAnswers(const TAnswer& client, const QString& link, TSpouseFileReport* report)
{
    if (!NoSpouseReason(client).isEmpty())
        return nullptr;
    TSpouseFileReport local;
    TSpouseFileReport& r = report ? *report : local;

    // The pages the spouse's file carries, worked out on a copy whose computed entries are up to date.
    std::vector<int> carried;
    for (int page = 0; page < kPageCount; ++page) {
        const auto kind = documentKind(page);
        if (kind && pageInUse(client, page)) {
            (*kind == TKind::Mirrored ? r.mirrored : *kind == TKind::Joint ? r.joint : r.clientOnly).push_back(page);
            if (*kind != TKind::Mirrored)
                continue;
        }
        if (pageInUse(client, page) && (page <= kLastWorksheet || kind))
            carried.push_back(page);
    }
    const auto source = CopyAnswers(client);
    calculateQuietly(*source, carried);

    auto spouse = std::make_unique<TAnswer>();
    spouse->ProgramName = client.ProgramName;
    for (int page = 0; page < kPageCount; ++page)
        if (!documentKind(page) || documentKind(page) == TKind::Mirrored)
            spouse->AnswerList(page) = source->AnswerList(page);

    const Person was = person(source->AnswerList(personal::kPage), true);
    const Person wasSpouse = person(source->AnswerList(personal::kPage), false);
    mirrorWorksheets(*spouse, r.notes);
    for (const int page : r.mirrored) {
        mirrorDocument(spouse->AnswerList(page), was, wasSpouse);
        int typedOver = 0;
        for (int s = 0; s < kDefaultsRecordSlot; ++s)
            typedOver += spouse->AnswerList(page).GetObject(s).OvRide ? 1 : 0;
        if (typedOver > 0)
            r.notes << QStringLiteral("Page %1: %2 %3 typed over the computed wording %4 kept as typed; read %5 in "
                                      "the spouse's document.")
                           .arg(page)
                           .arg(typedOver)
                           .arg(typedOver == 1 ? "entry" : "entries", typedOver == 1 ? "is" : "are",
                               typedOver == 1 ? "it" : "them");
    }

    // The spouse's pour-over will pours into the couple's trust, which only the client's file holds:
    // the will keeps the trust's name as the client's will gives it.
    if (pageInUse(client, kPourOverWill) && pageInUse(client, livingTrust::kPage)) {
        TAnswerList& will = spouse->AnswerList(kPourOverWill);
        will.Put(kTrustNameInWill, source->AnswerList(kPourOverWill).Get(kTrustNameInWill));
        will.GetObject(kTrustNameInWill).OvRide = true;
    }

    TAnswerList& p2 = spouse->AnswerList(personal::kPage);
    p2.Put(kSpouseFileSlot, link);
    p2.GetObject(kSpouseFileSlot).OvRide = false;
    if (!p2.Get(personal::kFormerSpouseName).trimmed().isEmpty())
        r.notes << QStringLiteral("The former spouse on the Personal Information worksheet is the client's, kept as "
                                  "entered.");
    const bool bothEntered = !was.street.isEmpty() && !wasSpouse.street.isEmpty();
    if (bothEntered && (was.city != wasSpouse.city || was.street != wasSpouse.street))
        r.notes << QStringLiteral("The spouse lives apart from the client: the political subdivision on the Personal "
                                  "Information worksheet is the client's; check it.");

    calculateQuietly(*spouse, carried);
    spouse->NoOfDeeds = CountDeeds(*spouse);
    return spouse;
}

} // namespace arbor7
