#include "assembly/TypedText.h"

#include "assembly/Merge.h"
#include "dialogs/DialogDispatch.h"
#include "dialogs/PartyDialog.h"

#include <algorithm>
#include "errors/ErrorMessages.h"

namespace arbor7 {

namespace {
class SilentReporter : public IErrorReporter {
public:
    void Show(int, const QString&) override { }
};
} // namespace

QString MarkTyped(const QString& text)
{
    QString marked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        char16_t mark = 0;
        if (c == u'\\')
            mark = kTypedBackslash;
        else if (c == u'{')
            mark = kTypedOpenBrace;
        else if (c == u'}')
            mark = kTypedCloseBrace;
        else if (c == u'/' && i + 1 < text.size() && IsSigil(text[i + 1]))
            mark = kTypedSlash;
        if (!mark)
            continue;
        // Most answers hold none of these: they are copied only when one is found.
        if (marked.isNull())
            marked = text;
        marked[i] = QChar(mark);
    }
    return marked.isNull() ? text : marked;
}

std::unique_ptr<TAnswer> CopyAnswers(const TAnswer& answers)
{
    auto copy = std::make_unique<TAnswer>();
    copy->ErrFlag = answers.ErrFlag;
    copy->ProgramName = answers.ProgramName;
    copy->VersionNo = answers.VersionNo;
    copy->LastDocNo = answers.LastDocNo;
    copy->NoOfDeeds = answers.NoOfDeeds;
    copy->ForEachList([&](int page, int cont, TAnswerList& list) { list = answers.AnswerList(page, cont); });
    return copy;
}

std::unique_ptr<TAnswer> TypedCopyCalculated(const TAnswer& answers, int page, int cont)
{
    auto copy = CopyAnswers(answers);
    copy->ForEachList([](int, int, TAnswerList& list) {
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (const QString& text = list.Get(slot); !text.isEmpty())
                list.Put(slot, MarkTyped(text));
    });
    // The name lists the party dialogs build are theirs, not typed: what is typed in them is the
    // names of their table. A list that holds every name of its table keeps its formatting, with
    // the names marked; an overridden list is typed.
    static const std::vector<TPartyDialogParams> parties = AllPartyDialogs();
    copy->ForEachList([&](int p, int c, TAnswerList& list) {
        const TAnswerList& original = answers.AnswerList(p, c);
        for (const TPartyDialogParams& params : parties) {
            const QString& built = original.Get(params.TheEditTag);
            if (built.isEmpty() || original.GetObject(params.TheEditTag).OvRide
                || params.TheFirstPartyTag + 3 * params.MaxParties > kSlotCount)
                continue;
            QStringList cells;
            bool named = false;
            bool allThere = true;
            for (int r = 0; r < params.MaxParties && allThere; ++r) {
                const QString& name = original.Get(params.TheFirstPartyTag + 3 * r);
                if (name.isEmpty())
                    continue;
                named = true;
                allThere = built.contains(name);
                for (int k = 0; k < 3; ++k)
                    if (const QString& cell = original.Get(params.TheFirstPartyTag + 3 * r + k); !cell.isEmpty())
                        cells << cell;
            }
            if (!named || !allThere)
                continue;
            // Longer entries first, so that a name inside another is not marked twice.
            std::sort(cells.begin(), cells.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
            QString text = built;
            for (const QString& cell : cells)
                if (const QString marked = MarkTyped(cell); marked != cell)
                    text.replace(cell, marked);
            list.Put(params.TheEditTag, text);
        }
    });
    SilentReporter silent;
    ScopedErrorReporter quiet(&silent);
    copy->CalculatePage(page, cont);
    return copy;
}

} // namespace arbor7
