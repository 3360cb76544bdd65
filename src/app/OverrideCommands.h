#pragma once
// Switching a computed field between read-only (black) and overridden (red, editable).
class QWidget;

namespace arbor7 {

class TfrmMain;

class OverrideCommands {
public:
    explicit OverrideCommands(TfrmMain& window)
        : w_(window)
    {
    }

    // Toggles the focused control.
    void OverrideClick(QWidget* control);
    // Shows the commands that apply to the control entered.
    void SetOverride(QWidget* control);
    // Shows one pair of buttons (sliding in) and hides the other.
    void ShowOverrideButtons(bool overridePair, bool cancelPair);

private:
    TfrmMain& w_;
};

} // namespace arbor7
