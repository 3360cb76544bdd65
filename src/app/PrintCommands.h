#pragma once
// Preview and Print, Quick Print, Modify Templates, Check/Fix Template, Find Word, Force Word.
#include "assembly/Merge.h"
#include "assembly/Print.h"

#include <QStringList>

#include <map>

namespace arbor7 {

class TfrmMain;

class PrintCommands : public IPageSelection, public IParcelChooser, public IHoleReview {
public:
    // Keeps the page tree's marks of documents with holes up to date as pages and files change.
    explicit PrintCommands(TfrmMain& window);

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
    // Marks every document the answers call for that lacks an entry it cannot do without (from the answers
    // as they stand), and those whose last print found holes in the text.
    void MarkDocumentsWithHoles();

    // The page chosen last in the selection dialog (0 after start-up).
    int SelectedPage = 0;

private:
    void report(const PrintOutcome& outcome);
    void markTree(int page, const QStringList& missing);

    TfrmMain& w_;
    // Page -> what its last print check found.
    std::map<int, QStringList> printed_;
};

} // namespace arbor7
