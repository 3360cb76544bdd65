#pragma once
// Preview and Print, Quick Print, Modify Templates, Check/Fix Template, Find Word, Force Word.
namespace arbor7 {

class TfrmMain;

class PrintCommands {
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

    // Mode of the selection dialog (0 print, 1 modify, 2 check) and the page chosen in it.
    int SelectionDialogMode = 0;
    int SelectedPage = 0;
    bool QuickPrintMode = false;

private:
    // Shows the selection dialog; false when it was closed without OK.
    bool SelectForm(int mode);
    void print(int page, int cont);

    TfrmMain& w_;
};

} // namespace arbor7
