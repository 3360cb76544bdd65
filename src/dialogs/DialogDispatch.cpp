#include "dialogs/DialogDispatch.h"

#include "answers/AppState.h"

#include <algorithm>
#include <array>

namespace arbor7 {

namespace {
struct PartyRow {
    int Tag;
    TPartyDialogParams Params;
};

// Tag, MaxParties, GridMode, TheEditTag, TheFirstPartyTag, RelationshipListMode.
constexpr std::array<PartyRow, 63> kPartyButtons = { {
    { 189, { 5, 7, 7, 215, false } },
    { 190, { 5, 11, 2, 200, false } },
    { 191, { 5, 7, 4, 200, false } },
    { 192, { 5, 7, 11, 215, false } },
    { 193, { 5, 7, 31, 230, false } },
    { 194, { 5, 5, 29, 275, false } },
    { 195, { 5, 5, 11, 260, false } },
    { 196, { 5, 7, 4, 200, false } },
    { 197, { 5, 7, 9, 215, false } },
    { 198, { 5, 7, 89, 215, false } },
    { 199, { 5, 7, 73, 200, false } },
    { 200, { 10, 11, 1, 70, false } },
    { 201, { 10, 5, 9, 130, false } },
    { 203, { 5, 7, 9, 100, false } },
    { 204, { 5, 7, 9, 100, false } },
    { 205, { 5, 5, 4, 100, false } },
    { 206, { 5, 7, 9, 115, false } },
    { 207, { 5, 7, 14, 130, false } },
    { 208, { 5, 5, 4, 100, false } },
    { 209, { 5, 7, 9, 115, false } },
    { 212, { 10, 11, 1, 70, false } },
    { 213, { 10, 5, 9, 130, false } },
    { 225, { 10, 0, 2, 200, false } },
    { 226, { 10, 1, 5, 230, false } },
    { 227, { 10, 12, 61, 70, false } },
    { 228, { 10, 12, 62, 130, false } },
    { 229, { 10, 2, 63, 240, false } },
    { 234, { 10, 2, 190, 70, false } },
    { 235, { 10, 5, 2, 70, false } },
    { 236, { 10, 7, 7, 130, false } },
    { 237, { 10, 7, 2, 100, false } },
    { 238, { 10, 7, 2, 100, false } },
    { 239, { 10, 7, 14, 130, false } },
    { 240, { 10, 7, 11, 130, false } },
    { 242, { 10, 5, 1, 70, false } },
    { 243, { 10, 7, 9, 130, false } },
    { 250, { 5, 7, 9, 150, false } },
    { 253, { 1, 5, 2, 150, false } },
    { 254, { 5, 5, 1, 100, false } },
    { 270, { 5, 7, 2, 200, false } },
    { 271, { 5, 7, 10, 215, false } },
    { 280, { 10, 9, 8, 153, false } },
    { 281, { 5, 9, 75, 228, false } },
    { 283, { 5, 9, 24, 130, false } },
    { 284, { 5, 7, 77, 215, false } },
    { 287, { 5, 10, 33, 273, false } },
    { 288, { 5, 10, 75, 228, false } },
    { 289, { 5, 10, 33, 273, false } },
    { 300, { 1, 5, 1, 369, false } },
    { 322, { 10, 9, 376, 273, true } },
    { 323, { 10, 9, 67, 303, true } },
    { 324, { 3, 9, 68, 333, true } },
    { 325, { 3, 9, 69, 342, true } },
    { 326, { 3, 10, 70, 351, true } },
    { 327, { 3, 10, 71, 360, true } },
    { 400, { 1, 5, 0, 369, false } },
    { 422, { 3, 7, 68, 333, true } },
    { 423, { 3, 7, 69, 342, true } },
    { 424, { 3, 9, 271, 273, true } },
    { 425, { 3, 7, 67, 303, false } },
    { 426, { 3, 10, 70, 351, false } },
    { 427, { 3, 10, 71, 360, true } },
    { 428, { 3, 7, 375, 450, true } },
} };

constexpr int kFirstBequestSlot = 75;
} // namespace

std::optional<TPartyDialogParams> FindPartyDialog(int tag)
{
    const auto it
        = std::find_if(kPartyButtons.begin(), kPartyButtons.end(), [tag](const PartyRow& r) { return r.Tag == tag; });
    if (it == kPartyButtons.end())
        return std::nullopt;
    return it->Params;
}

std::vector<TPartyDialogParams> AllPartyDialogs()
{
    std::vector<TPartyDialogParams> all;
    for (const PartyRow& row : kPartyButtons)
        if (std::find(all.begin(), all.end(), row.Params) == all.end())
            all.push_back(row.Params);
    return all;
}

std::optional<TBequestDialogParams> FindBequestDialog(int tag)
{
    for (const auto& [first, page] : { std::pair { 301, 36 }, std::pair { 401, 33 } }) {
        const int k = tag - first + 1;
        if (k >= 1 && k <= kBequestCount)
            return TBequestDialogParams { k, page, kFirstBequestSlot + kBequestSlots * (k - 1) };
    }
    return std::nullopt;
}

QString BequestButtonCaption(const TAnswer& answers, const TBequestDialogParams& bequest)
{
    const QString& name = answers.Get(bequest.BequestPage, bequest.BequestBase + 1);
    return name.isEmpty() ? QStringLiteral("Specific Bequest %1").arg(bequest.Number) : name;
}

TDispatchResult DialogDispatch(int tag, IDialogOpener& opener, IPageView* view)
{
    TDispatchResult result;
    if (const auto party = FindPartyDialog(tag)) {
        opener.OpenPartyDialog(*party);
        result.Opened = true;
    } else if (const auto bequest = FindBequestDialog(tag)) {
        opener.OpenBequestDialog(*bequest);
        result.Opened = true;
        result.ButtonCaption = BequestButtonCaption(*App().TheAnswers, *bequest);
    } else {
        return result;
    }
    App().TheAnswers->Calculate(App().CurrentPage, App().CurrentContNo, false, view);
    return result;
}

} // namespace arbor7
