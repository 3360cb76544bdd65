#include "calc/RenamedParties.h"

#include "calc/CalcHelpers.h"
#include "calc/DefaultFill.h"

#include <QCryptographicHash>
#include <QStringList>

namespace arbor7 {

namespace {

// The names are remembered by fingerprint in the page's defaults record, which keeps one line of ASCII.
QString NameKey(const QString& name)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(name.trimmed().toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

QString Recorded(const TAnswerList& p, const QString& tag)
{
    for (const QString& e : p.Get(kDefaultsRecordSlot).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (e.startsWith(tag))
            return e.mid(tag.size());
    return {};
}

void Record(TAnswerList& p, const QString& tag, const QString& key)
{
    QStringList entries = p.Get(kDefaultsRecordSlot).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    entries.removeIf([&](const QString& e) { return e.startsWith(tag); });
    entries.append(tag + key);
    p.Put(kDefaultsRecordSlot, entries.join(QLatin1Char(' ')));
}

void Rename(TAnswerList& p, std::initializer_list<TPartyTable> tables, const QString& oldKey, const QString& now)
{
    for (const TPartyTable& t : tables) {
        const int span = t.Span > 0 ? t.Span : t.Groups * kPartyStride;
        if (RecordedFingerprint(p, t.Base) == RangeFingerprint(p, t.Base, span))
            continue;
        for (int g = 0; g < t.Groups; ++g) {
            const int slot = t.Base + kPartyStride * g;
            const QString old = p.Get(slot);
            if (old.trimmed().isEmpty() || NameKey(old) != oldKey || IsOverridden(p, slot))
                continue;
            p.Put(slot, now);
            // The list names the person in bold: only that whole name is replaced, never a part of another.
            if (t.List >= 0 && !IsOverridden(p, t.List)) {
                QString list = p.Get(t.List);
                list.replace(QStringLiteral("\\b ") + old.trimmed() + QStringLiteral("\\b0"),
                    QStringLiteral("\\b ") + now + QStringLiteral("\\b0"));
                p.Put(t.List, list);
            }
        }
    }
}

} // namespace

void FollowRenamedParties(TAnswerList& p, const TAnswer& answers, std::initializer_list<TPartyTable> tables)
{
    const QString client = ClientName(answers).trimmed();
    const QString spouse = SpouseName(answers).trimmed();
    const QString clientKey = client.isEmpty() ? QString() : NameKey(client);
    const QString spouseKey = spouse.isEmpty() ? QString() : NameKey(spouse);
    const QString clientBefore = Recorded(p, QStringLiteral("client:"));
    const QString spouseBefore = Recorded(p, QStringLiteral("spouse:"));
    // The spouse's file sees the couple from the other side: the client was the spouse, no one was renamed.
    const bool mirrored = (!clientBefore.isEmpty() && clientBefore == spouseKey)
        || (!spouseBefore.isEmpty() && spouseBefore == clientKey);
    if (!mirrored) {
        if (!clientKey.isEmpty() && !clientBefore.isEmpty() && clientBefore != clientKey)
            Rename(p, tables, clientBefore, client);
        if (!spouseKey.isEmpty() && !spouseBefore.isEmpty() && spouseBefore != spouseKey)
            Rename(p, tables, spouseBefore, spouse);
    }
    if (!clientKey.isEmpty())
        Record(p, QStringLiteral("client:"), clientKey);
    if (!spouseKey.isEmpty())
        Record(p, QStringLiteral("spouse:"), spouseKey);
}

} // namespace arbor7
