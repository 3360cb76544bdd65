#pragma once
// Every modal question, message, file or folder dialog and modal window goes through
// one interface, so that tests answer them and nothing ever waits on a dialog.
#include "errors/ErrorMessages.h"

#include <QList>
#include <QString>

class QDialog;
class QWidget;

namespace arbor7 {

enum class PromptButton { Ok, Cancel, Yes, No };
enum class PromptIcon { Information, Warning, Question };

class IUserPrompts {
public:
    virtual ~IUserPrompts() = default;
    // A message box; returns the button chosen (the last button when the box is closed).
    virtual PromptButton Ask(
        PromptIcon icon, const QString& title, const QString& text, const QList<PromptButton>& buttons)
        = 0;
    // Empty when cancelled.
    virtual QString OpenFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString SaveFileName(
        const QString& title, const QString& folder, const QString& proposedName, const QString& filter)
        = 0;
    virtual QString FolderName(const QString& title, const QString& folder) = 0;
    // Shows a modal window; returns its result (QDialog::Accepted or Rejected).
    virtual int Exec(QDialog& dialog) = 0;
    // Opens an address or a file with the desktop's usual program.
    virtual bool OpenUrl(const QString& url) = 0;
};

// The prompts in force (the real boxes unless a test installed its own).
IUserPrompts& Prompts();
void SetPrompts(IUserPrompts* prompts);

// Real message boxes and file dialogs, parented to the main window.
class QtUserPrompts : public IUserPrompts {
public:
    explicit QtUserPrompts(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }
    void SetParent(QWidget* parent) { parent_ = parent; }
    PromptButton Ask(
        PromptIcon icon, const QString& title, const QString& text, const QList<PromptButton>& buttons) override;
    QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString SaveFileName(
        const QString& title, const QString& folder, const QString& proposedName, const QString& filter) override;
    QString FolderName(const QString& title, const QString& folder) override;
    int Exec(QDialog& dialog) override;
    bool OpenUrl(const QString& url) override;

private:
    QWidget* parent_;
};

// Numbered messages on the desktop: a warning box with OK and Cancel.
class DesktopErrorReporter : public IErrorReporter {
public:
    void Show(int code, const QString& message) override;
};

// Short information and warning boxes with one OK button.
void ShowInformation(const QString& text);
void ShowWarning(const QString& text);

// Animations are short, and off under test and on the offscreen platform.
bool AnimationsEnabled();
void SetAnimationsEnabled(bool on);

} // namespace arbor7
