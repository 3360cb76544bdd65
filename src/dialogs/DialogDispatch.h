#pragma once
// Which dialog a page button opens, and on which slots: one table keyed by the button's Tag.
#include "answers/Answers.h"

#include <QString>

#include <optional>
#include <vector>

namespace arbor7 {

struct TPartyDialogParams {
    int MaxParties = 0;
    int GridMode = 0;
    int TheEditTag = 0; // slot of the RTF name list
    int TheFirstPartyTag = 0; // party r at TheFirstPartyTag + 3r, +1, +2
    bool RelationshipListMode = false;
    bool operator==(const TPartyDialogParams&) const = default;
};

struct TBequestDialogParams {
    int Number = 0; // 1..21
    int BequestPage = 0; // 36 generic simple will, 33 testamentary trust will
    int BequestBase = 0; // first of the bequest's nine slots
    bool operator==(const TBequestDialogParams&) const = default;
};

constexpr int kBequestCount = 21;
constexpr int kBequestSlots = 9;

std::optional<TPartyDialogParams> FindPartyDialog(int tag);
// Every party dialog's slots, once each (buttons of several pages share them).
std::vector<TPartyDialogParams> AllPartyDialogs();
std::optional<TBequestDialogParams> FindBequestDialog(int tag);

// The bequest button's caption: the bequest's Name(s), else "Specific Bequest <k>".
QString BequestButtonCaption(const TAnswer& answers, const TBequestDialogParams& bequest);

// The windows the dispatch opens; each is modal and returns when closed, by Ok or Cancel.
class IDialogOpener {
public:
    virtual ~IDialogOpener() = default;
    virtual void OpenPartyDialog(const TPartyDialogParams& params) = 0;
    virtual void OpenBequestDialog(const TBequestDialogParams& params) = 0;
};

struct TDispatchResult {
    bool Opened = false;
    std::optional<QString> ButtonCaption; // set after a bequest dialog
};

// Opens the dialog of a button's Tag, then recalculates the page shown
// (App().CurrentPage, CurrentContNo) through the view; an unknown Tag does nothing.
TDispatchResult DialogDispatch(int tag, IDialogOpener& opener, IPageView* view);

} // namespace arbor7
