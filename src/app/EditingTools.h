#pragma once
// Committing a field, keyboard movement, insertions, clipboard, display toggles, help.
#include <QPointer>
#include <QString>

class QKeyEvent;
class QWidget;

namespace arbor7 {

class TfrmMain;
class THelpWindow;

class EditingTools {
public:
    explicit EditingTools(TfrmMain& window)
        : w_(window)
    {
    }

    // Reformats the field left and recalculates the page.
    void CalcOnExit(QWidget* control);
    // Commits the field being edited, as a Tab away from it would.
    void CommitField();
    // Enter as Tab, Ctrl+Home/End, Page Up/Down; true when the key was handled.
    bool KeyDown(QWidget* target, QKeyEvent* event);
    void InsertUnderlineClick();
    void InsertTodayClick();
    void Copy2Clipboard();
    void Cut2Clipboard();
    void Paste2Clipboard();
    void GhostPromptsClick();
    void ShrinkFontsClick();
    void MinimizeClick();
    void ZoomClick();
    // Applies a new window scale: page and tree drawn larger or smaller, window resized.
    void ApplyWindowScale(double scale);
    void TableOfContentsClick();
    // F1: the help of the page shown.
    void HelpForPageClick();
    void ManualClick();
    // Where the manual is: beside the program, else with its data.
    static QString ManualPath();
    void AboutBoxClick();
    void OpenReferenceLink(int page);

    bool InExitCalc = false;
    // The help window, one for the program's life, made when first asked for.
    THelpWindow* HelpWindow();

private:
    TfrmMain& w_;
    QPointer<THelpWindow> help_;
};

} // namespace arbor7
