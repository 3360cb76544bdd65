#pragma once
// The answer store: 100 page lists of 1001 slots, and four continuation lists
// for each of the two deed pages (22 and 42), one per further parcel.
#include <QString>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace arbor7 {

constexpr int kPageCount = 100;
constexpr int kSlotCount = 1001;
constexpr int kMaxContinuation = 4;
constexpr int kWarrantyDeedPage = 22;
constexpr int kQuitClaimDeedPage = 42;

inline bool HasContinuations(int page) { return page == kWarrantyDeedPage || page == kQuitClaimDeedPage; }

// A slot index or page outside the store.
class EListError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class TAObj {
public:
    bool OvRide = false;
};

class TAnswerList {
public:
    TAnswerList() : slots_(kSlotCount) {}

    const QString& Get(int slot) const { return at(slot).text; }
    void Put(int slot, const QString& text) { at(slot).text = text; }
    void Put(int slot, QString&& text) { at(slot).text = std::move(text); }
    TAObj& GetObject(int slot) { return at(slot).obj; }
    const TAObj& GetObject(int slot) const { return at(slot).obj; }
    static constexpr int Count() { return kSlotCount; }
    // Every slot in order, for the readers and writers of whole files.
    template <typename F> void ForEachSlot(F&& f) const
    {
        for (const Slot& slot : slots_)
            f(slot.text, slot.obj);
    }
    // Empties the slots from first on and clears their override flags.
    void ClearFrom(int first)
    {
        for (size_t s = size_t(std::max(first, 0)); s < slots_.size(); ++s) {
            slots_[s].text = QString();
            slots_[s].obj.OvRide = false;
        }
    }

private:
    struct Slot {
        QString text;
        TAObj obj;
    };
    Slot& at(int slot)
    {
        check(slot);
        return slots_[static_cast<size_t>(slot)];
    }
    const Slot& at(int slot) const
    {
        check(slot);
        return slots_[static_cast<size_t>(slot)];
    }
    static void check(int slot)
    {
        if (slot < 0 || slot >= kSlotCount)
            throw EListError("List index out of bounds (" + std::to_string(slot) + ")");
    }
    std::vector<Slot> slots_;
};

struct RAnswer {
    std::array<std::unique_ptr<TAnswerList>, kPageCount> Page;
    // ContLists[0] for page 22, ContLists[1] for page 42; element c-1 is continuation c.
    std::array<std::array<std::unique_ptr<TAnswerList>, kMaxContinuation>, 2> ContLists;
};

// What Calculate needs of the page shown; the desktop implements it, the engine runs without.
class IPageView {
public:
    virtual ~IPageView() = default;
    virtual void Components2Answers() = 0;
    virtual void Answer2Components() = 0;
    virtual void UpdateMenuItems() = 0;
    virtual void SetBusyCursor(bool busy) = 0;
};

class TAnswer {
public:
    TAnswer();

    bool ErrFlag = false;
    std::unique_ptr<RAnswer> PAnsw;
    QString ProgramName = QStringLiteral("Arbor7 Demo");
    double VersionNo = 3.1;
    int LastDocNo = -1;
    int NoOfDeeds = 0;

    // Continuation 0 is the page's own list; 1..4 exist for pages 22 and 42 only.
    TAnswerList& AnswerList(int page, int cont = 0);
    const TAnswerList& AnswerList(int page, int cont = 0) const;

    // Shorthands for calculations: (page, slot) and (page, continuation, slot).
    const QString& Get(int page, int slot) const { return AnswerList(page).Get(slot); }
    void Put(int page, int slot, const QString& text) { AnswerList(page).Put(slot, text); }

    // Runs the routine of the page shown and refreshes it through the view (may be null).
    void Calculate(int requestedPage, int requestedCont, bool componentTransferRequested, IPageView* view);
    // Recounts NoOfDeeds and runs the page's routine on its answers alone.
    void CalculatePage(int page, int cont);

    // Visits the 108 lists in answer-file order: pages 0..99, each deed page followed by its continuations.
    template <typename F> void ForEachList(F&& f)
    {
        for (int page = 0; page < kPageCount; ++page) {
            f(page, 0, AnswerList(page, 0));
            if (HasContinuations(page))
                for (int c = 1; c <= kMaxContinuation; ++c)
                    f(page, c, AnswerList(page, c));
        }
    }
};

// Number of non-empty parcel names on the real property worksheet.
int CountDeeds(const TAnswer& answers);

} // namespace arbor7
