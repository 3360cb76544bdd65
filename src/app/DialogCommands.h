#pragma once
// The dialogs that page buttons and the Tools menu open.
class QAbstractButton;

namespace arbor7 {

class TfrmMain;
struct PartyDialogParams;

// The party dialog a button Tag opens; false when the Tag opens none.
bool FindPartyButton(int tag, PartyDialogParams& params);

class DialogCommands {
public:
    explicit DialogCommands(TfrmMain& window)
        : w_(window)
    {
    }

    void DialogDispatch(QAbstractButton* button);
    void TransferGlobals();
    void SetGlobalDefaults();
    void DefaultFileLocation(int tag);

private:
    TfrmMain& w_;
};

} // namespace arbor7
