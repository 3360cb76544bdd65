#include "calc/DefaultFill.h"

#include "errors/ErrorMessages.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <QStringList>

namespace arbor7 {

namespace {

// The record: "first:fingerprint" entries separated by blanks, one line of ASCII like any answer.
QStringList recordEntries(const TAnswerList& list)
{
    return list.Get(kDefaultsRecordSlot).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void writeRecord(TAnswerList& list, int first, const QString& fingerprint)
{
    const QString key = QString::number(first) + QLatin1Char(':');
    QStringList entries = recordEntries(list);
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const QString& e) { return e.startsWith(key); }),
        entries.end());
    entries.append(key + fingerprint);
    list.Put(kDefaultsRecordSlot, entries.join(QLatin1Char(' ')));
}

bool rangeEmpty(const TAnswerList& list, int first, int count)
{
    for (int s = first; s < first + count; ++s)
        if (!list.Get(s).isEmpty())
            return false;
    return true;
}

} // namespace

QString RangeFingerprint(const TAnswerList& list, int first, int count)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int s = first; s < first + count; ++s) {
        hash.addData(list.Get(s).toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
    }
    return QString::fromLatin1(hash.result().toHex().left(12));
}

QString RecordedFingerprint(const TAnswerList& list, int first)
{
    const QString key = QString::number(first) + QLatin1Char(':');
    for (const QString& e : recordEntries(list))
        if (e.startsWith(key))
            return e.mid(key.size());
    return {};
}

void SettleDefaults(TAnswer& answers)
{
    // Pages the user is not looking at report their problems when they are shown, not now.
    struct Silent : IErrorReporter {
        void Show(int, const QString&) override { }
    } silent;
    const ScopedErrorReporter quiet(&silent);
    constexpr int kFirstDocumentPage = 12;
    for (int page = kFirstDocumentPage; page < kPageCount; ++page) {
        const int conts = HasContinuations(page) ? std::clamp(answers.NoOfDeeds, 1, kMaxContinuation + 1) : 1;
        for (int cont = 0; cont < conts; ++cont) {
            try {
                answers.CalculatePage(page, cont);
            } catch (const std::exception&) {
                // A page that cannot be calculated keeps its answers; it reports when shown.
            }
        }
    }
}

TDefaultFill::TDefaultFill(TAnswerList& list, int first, int count)
    : list_(list)
    , first_(first)
    , count_(count)
{
    const QString recorded = RecordedFingerprint(list, first);
    before_ = RangeFingerprint(list, first, count);
    if (rangeEmpty(list, first, count) || recorded == before_)
        state_ = State::Follows;
    else if (list.Get(first).isEmpty())
        state_ = State::Completes;
    else if (recorded.isEmpty())
        state_ = State::Probing;
    else
        state_ = State::UserOwned;
    if (state_ == State::UserOwned || state_ == State::Completes)
        return;
    snapshot_.reserve(TAnswerList::Count());
    for (int s = 0; s < TAnswerList::Count(); ++s)
        snapshot_.push_back(list.Get(s));
    for (int s = first; s < first + count; ++s)
        list.Put(s, QString());
}

TDefaultFill::~TDefaultFill()
{
    if (state_ == State::UserOwned || state_ == State::Completes)
        return;
    const QString now = RangeFingerprint(list_, first_, count_);
    if (state_ == State::Probing && now != before_) {
        // Not what the default gives: the user's entries, kept as they were.
        for (int s = 0; s < TAnswerList::Count(); ++s)
            list_.Put(s, snapshot_[static_cast<size_t>(s)]);
        return;
    }
    for (int s = 0; s < TAnswerList::Count(); ++s)
        if (list_.GetObject(s).OvRide)
            list_.Put(s, snapshot_[static_cast<size_t>(s)]);
    writeRecord(list_, first_, now);
}

} // namespace arbor7
