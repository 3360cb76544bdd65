#include "app/PrintCommands.h"

#include "answers/AppState.h"
#include "app/dialogs/ProgressWindow.h"
#include "app/dialogs/RecordDialogs.h"
#include "app/dialogs/SelectedFormsDialog.h"
#include "app/EditingTools.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/Prompts.h"
#include "assembly/TemplateMaintenance.h"
#include "dialogs/SelectRealty.h"

#include <QDir>
#include <QFileInfo>

namespace arbor7 {

std::optional<int> PrintCommands::SelectPage(SelectionMode mode)
{
    TAppState& app = App();
    WarnIfWordForcedButMissing(app);
    TfrmSelectedForms dialog(mode, app.CurrentPage, &w_);
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    SelectedPage = SelectedPageFromChecks(dialog.CheckedPages(), SelectedPage);
    if (SelectedPage <= 0)
        return std::nullopt;
    return SelectedPage;
}

std::optional<int> PrintCommands::ChooseParcel(const TAnswer& answers, int)
{
    const std::vector<TParcelChoice> choices = ParcelChoices(answers);
    if (choices.empty()) {
        ShowWarning(kNoParcelMessage);
        return std::nullopt;
    }
    TfrmSelectRealty dialog(choices, &w_);
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.SelectedParcel();
}

void PrintCommands::report(const PrintOutcome& outcome)
{
    // A cancelled dialog and a failed launch (already reported) need no further word.
    if (!outcome.written && !outcome.message.isEmpty())
        ShowWarning(outcome.message);
}

void PrintCommands::PreviewPrint()
{
    w_.Tools().CommitField();
    report(arbor7::PreviewPrint(App(), this, this, &w_.Navigator()));
}

void PrintCommands::QuickPrint()
{
    if (App().CurrentPage == -1)
        return;
    w_.Tools().CommitField();
    report(arbor7::QuickPrint(App(), &w_.Navigator()));
}

void PrintCommands::ModifyTemplates()
{
    const std::optional<int> page = SelectPage(SelectionMode::ModifyTemplate);
    if (!page)
        return;
    const QString path = QDir(App().TemplateDir).filePath(TemplateFileName(*page));
    if (!QFileInfo::exists(path)) {
        ShowWarning(QStringLiteral("The template \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    ModifyTemplate(App(), *page);
}

void PrintCommands::CheckFixTemplate()
{
    if (Prompts().Ask(PromptIcon::Information, QStringLiteral("Arbor7"), QString::fromLatin1(kCheckFixWarning),
            { PromptButton::Ok, PromptButton::Cancel })
        != PromptButton::Ok)
        return;
    const std::optional<int> page = SelectPage(SelectionMode::CheckTemplate);
    if (!page)
        return;
    const QString path = QDir(App().TemplateDir).filePath(TemplateFileName(*page));
    if (!QFileInfo::exists(path)) {
        ShowWarning(QStringLiteral("The template \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // What was repaired, what was not, and where the version before is.
    const TemplateFixReport report = arbor7::CheckFixTemplate(App().TemplateDir, *page);
    const QString summary = report.Summary(QDir::toNativeSeparators(path));
    if (!report.status.ok()) {
        ShowWarning(QStringLiteral("The template could not be repaired.\n\n%1").arg(summary));
        return;
    }
    ShowInformation(QString::fromLatin1(kCheckFixComplete) + QStringLiteral("\n\n") + summary);
}

void PrintCommands::FindWordClick()
{
    TAppState& app = App();
    if (!app.WordPath.isEmpty()) {
        FindWord(app);
    } else {
        TfrmProgress progress(FindWordProgress(), &w_);
        progress.ShowNow();
        const FindWordOutcome outcome = FindWord(app);
        progress.close();
        ShowInformation(FindWordMessage(outcome));
    }
    w_.Navigator().UpdateMenuItems(nullptr);
}

void PrintCommands::ForceWordClick()
{
    ToggleForceWord(App());
    w_.Navigator().UpdateMenuItems(nullptr);
}

} // namespace arbor7
