#include "app/Prompts.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

namespace arbor7 {

namespace {
QtUserPrompts defaultPrompts;
IUserPrompts* activePrompts = &defaultPrompts;
int animationsSetting = -1; // -1: by platform

QMessageBox::StandardButton toStandard(PromptButton b)
{
    switch (b) {
    case PromptButton::Ok:
        return QMessageBox::Ok;
    case PromptButton::Cancel:
        return QMessageBox::Cancel;
    case PromptButton::Yes:
        return QMessageBox::Yes;
    case PromptButton::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}
} // namespace

IUserPrompts& Prompts()
{
    return *activePrompts;
}
void SetPrompts(IUserPrompts* prompts)
{
    activePrompts = prompts ? prompts : &defaultPrompts;
}

PromptButton QtUserPrompts::Ask(
    PromptIcon icon, const QString& title, const QString& text, const QList<PromptButton>& buttons)
{
    QMessageBox box(icon == PromptIcon::Warning ? QMessageBox::Warning
            : icon == PromptIcon::Question      ? QMessageBox::Question
                                                : QMessageBox::Information,
        title, text, QMessageBox::NoButton, parent_);
    for (PromptButton b : buttons)
        box.addButton(toStandard(b));
    if (!buttons.isEmpty()) {
        box.setDefaultButton(toStandard(buttons.first()));
        box.setEscapeButton(toStandard(buttons.last()));
    }
    const int chosen = box.exec();
    for (PromptButton b : buttons)
        if (chosen == toStandard(b))
            return b;
    return buttons.isEmpty() ? PromptButton::Ok : buttons.last();
}

QString QtUserPrompts::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent_, title, folder, filter);
}

QString QtUserPrompts::SaveFileName(
    const QString& title, const QString& folder, const QString& proposedName, const QString& filter)
{
    const QString start = proposedName.isEmpty() ? folder : QDir(folder).filePath(proposedName);
    return QFileDialog::getSaveFileName(parent_, title, start, filter);
}

QString QtUserPrompts::FolderName(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent_, title, folder);
}

int QtUserPrompts::Exec(QDialog& dialog)
{
    return dialog.exec();
}

bool QtUserPrompts::OpenUrl(const QString& url)
{
    const QUrl target = url.contains(QStringLiteral("://")) ? QUrl(url) : QUrl::fromLocalFile(url);
    return QDesktopServices::openUrl(target);
}

void DesktopErrorReporter::Show(int, const QString& message)
{
    Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"), message, { PromptButton::Ok, PromptButton::Cancel });
}

void ShowInformation(const QString& text)
{
    Prompts().Ask(PromptIcon::Information, QStringLiteral("Arbor7"), text, { PromptButton::Ok });
}

void ShowWarning(const QString& text)
{
    Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"), text, { PromptButton::Ok });
}

bool AnimationsEnabled()
{
    if (animationsSetting >= 0)
        return animationsSetting == 1;
    return QGuiApplication::platformName() != QStringLiteral("offscreen");
}

void SetAnimationsEnabled(bool on)
{
    animationsSetting = on ? 1 : 0;
}

} // namespace arbor7
