#include "answers/Answers.h"

#include "calc/CalcTable.h"

namespace arbor7 {

TAnswer::TAnswer() : PAnsw(std::make_unique<RAnswer>())
{
    for (auto& list : PAnsw->Page)
        list = std::make_unique<TAnswerList>();
    for (auto& deed : PAnsw->ContLists)
        for (auto& list : deed)
            list = std::make_unique<TAnswerList>();
}

const TAnswerList& TAnswer::AnswerList(int page, int cont) const
{
    if (page < 0 || page >= kPageCount)
        throw EListError("No answer list for page " + std::to_string(page));
    if (cont == 0)
        return *PAnsw->Page[static_cast<size_t>(page)];
    if (!HasContinuations(page) || cont < 0 || cont > kMaxContinuation)
        throw EListError("No continuation " + std::to_string(cont) + " of page " + std::to_string(page));
    const size_t deed = page == kWarrantyDeedPage ? 0 : 1;
    return *PAnsw->ContLists[deed][static_cast<size_t>(cont - 1)];
}

TAnswerList& TAnswer::AnswerList(int page, int cont)
{
    return const_cast<TAnswerList&>(static_cast<const TAnswer*>(this)->AnswerList(page, cont));
}

int CountDeeds(const TAnswer& answers)
{
    int count = 0;
    for (int slot : {1, 10, 19, 28, 37})
        if (!answers.Get(5, slot).isEmpty())
            ++count;
    return count;
}

void TAnswer::CalculatePage(int page, int cont)
{
    NoOfDeeds = CountDeeds(*this);
    if (const CalcRoutine routine = FindCalcRoutine(page))
        routine(*this, HasContinuations(page) ? (cont < 0 ? 0 : cont) : 0);
}

void TAnswer::Calculate(int requestedPage, int requestedCont, bool componentTransferRequested, IPageView* view)
{
    if (!PAnsw)
        return;
    struct CursorGuard {
        IPageView* view;
        explicit CursorGuard(IPageView* v) : view(v)
        {
            if (view)
                view->SetBusyCursor(true);
        }
        ~CursorGuard()
        {
            if (view)
                view->SetBusyCursor(false);
        }
    } cursor(view);

    ErrFlag = false;
    if (componentTransferRequested && view)
        view->Components2Answers();
    CalculatePage(requestedPage, requestedCont);
    if (ErrFlag)
        return;
    if (view) {
        view->Answer2Components();
        view->UpdateMenuItems();
    }
}

} // namespace arbor7
