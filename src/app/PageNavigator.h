#pragma once
// Showing pages: the page loader, Prior/Next, Refresh, menu states, focus and scrolling.
#include "answers/Answers.h"

class QAbstractButton;
class QObject;
class QWidget;

namespace arbor7 {

class TfrmMain;

class PageNavigator : public IPageView {
public:
    explicit PageNavigator(TfrmMain& window)
        : w_(window)
    {
    }

    // Writes the page left into its answers and shows the page; -1 does nothing.
    void DisplayAPage(int page);
    void LoadPage(int page);
    void ClearPage();
    void PriorClick();
    void NextClick();
    void RefreshClick();
    void UpdateMenuItems(QObject* sender);
    void ScrollOnEnter(QWidget* control);
    void FocusByTag(int tag);
    void SelectTreeItem(int page);
    void ShowSplash();
    // Runs the page's calculation and refills it (Calculate of the store).
    void Recalculate(bool componentTransfer);
    // Applies the window scale to the page now shown.
    void ApplyScale();
    void ApplyStyleBook();

    // IPageView
    void Components2Answers() override;
    void Answer2Components() override;
    void UpdateMenuItems() override { UpdateMenuItems(nullptr); }
    void SetBusyCursor(bool busy) override;

private:
    // Moves to the deed of the next or prior parcel, keeping each parcel's entries in its own list.
    void StepParcel(int step);
    TfrmMain& w_;
};

} // namespace arbor7
