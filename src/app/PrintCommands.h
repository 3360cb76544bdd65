#pragma once
// Preview and Print, Quick Print, Modify Templates, Check/Fix Template, Find Word, Force Word.
#include "assembly/Merge.h"
#include "assembly/Print.h"

namespace arbor7 {

class TfrmMain;

class PrintCommands : public IPageSelection, public IParcelChooser, public IHoleReview {
public:
    explicit PrintCommands(TfrmMain& window)
        : w_(window)
    {
    }

    void PreviewPrint();
    void QuickPrint();
    void ModifyTemplates();
    void CheckFixTemplate();
    void FindWordClick();
    void ForceWordClick();

    // The selection dialog (IPageSelection) and the select realty dialog (IParcelChooser).
    std::optional<int> SelectPage(SelectionMode mode) override;
    std::optional<int> ChooseParcel(const TAnswer& answers, int page) override;

    // Lists the holes before printing (IHoleReview); "Go to" opens the field and stops the print.
    bool ReviewHoles(int page, int cont, const std::vector<THole>& holes) override;
    // Marks the page's tree item while its document has holes.
    void DocumentChecked(int page, int cont, const std::vector<THole>& holes) override;

    // The page chosen last in the selection dialog (0 after start-up).
    int SelectedPage = 0;

private:
    void report(const PrintOutcome& outcome);

    TfrmMain& w_;
};

} // namespace arbor7
