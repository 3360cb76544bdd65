#pragma once
#include <QString>
// The dialogs that page buttons and the Tools menu open.
#include "dialogs/DialogDispatch.h"

class QAbstractButton;

namespace arbor7 {

class TfrmMain;

class DialogCommands : public IDialogOpener {
public:
    explicit DialogCommands(TfrmMain& window)
        : w_(window)
    {
    }

    void DialogDispatch(QAbstractButton* button);
    void TransferGlobals();
    void SetGlobalDefaults();
    void DefaultFileLocation(int tag);

    // IDialogOpener
    void OpenPartyDialog(const TPartyDialogParams& params) override;
    void OpenBequestDialog(const TBequestDialogParams& params) override;

private:
    // Caption of the page button being served: the role the party dialog names.
    QString role_;
    TfrmMain& w_;
};

} // namespace arbor7
