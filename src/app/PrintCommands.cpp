#include "app/PrintCommands.h"

#include "answers/AppState.h"
#include "app/dialogs/ProgressWindow.h"
#include "app/dialogs/SelectedFormsDialog.h"
#include "app/DocumentService.h"
#include "app/EditingTools.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/Prompts.h"
#include "errors/ErrorMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace arbor7 {

bool PrintCommands::SelectForm(int mode)
{
    SelectionDialogMode = mode;
    TAppState& app = App();
    if (!app.WordFound && app.ForceWord)
        ReportError(11500);
    TfrmSelectedForms dialog(mode, app.CurrentPage, &w_);
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return false;
    if (const int page = dialog.SelectedPage(); page > 0)
        SelectedPage = page;
    return SelectedPage > 0;
}

void PrintCommands::print(int page, int cont)
{
    QByteArray rtf;
    QString message;
    IDocumentService& docs = w_.Documents();
    if (!docs.Assemble(page, cont, QuickPrintMode, rtf, message)) {
        if (!message.isEmpty())
            ShowWarning(message);
        return;
    }
    const QString path = docs.WriteTemporaryDocument(rtf, message);
    if (path.isEmpty()) {
        ShowWarning(message);
        return;
    }
    docs.Launch(App().SendToWordDir, QFileInfo(path).fileName());
}

void PrintCommands::PreviewPrint()
{
    TAppState& app = App();
    int page = 0;
    int cont = 0;
    if (!QuickPrintMode) {
        w_.Tools().CommitField();
        if (!SelectForm(0))
            return;
        page = SelectedPage;
        w_.Navigator().Components2Answers();
        app.TheAnswers->CalculatePage(page, 0);
    } else {
        if (app.CurrentPage == -1)
            return;
        w_.Tools().CommitField();
        page = app.CurrentPage;
        cont = app.CurrentContNo < 0 ? 0 : app.CurrentContNo;
        w_.Navigator().Recalculate(true);
    }
    print(page, cont);
}

void PrintCommands::QuickPrint()
{
    QuickPrintMode = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset { QuickPrintMode };
    PreviewPrint();
}

void PrintCommands::ModifyTemplates()
{
    if (!SelectForm(1))
        return;
    const QDir folder(App().TemplateDir);
    const QString name = QStringLiteral("page%1.rtf").arg(SelectedPage);
    const QString backup = folder.filePath(QStringLiteral("page%1_backupa.rtf").arg(SelectedPage));
    if (!QFileInfo::exists(folder.filePath(name))) {
        ShowWarning(
            QStringLiteral("The template \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder.filePath(name))));
        return;
    }
    QFile::remove(backup);
    if (!QFile::copy(folder.filePath(name), backup)) {
        ShowWarning(QStringLiteral("The backup \"%1\" could not be written; the template was not opened.")
                        .arg(QDir::toNativeSeparators(backup)));
        return;
    }
    w_.Documents().Launch(App().TemplateDir, name);
}

void PrintCommands::CheckFixTemplate()
{
    const PromptButton go = Prompts().Ask(PromptIcon::Information, QStringLiteral("Arbor7"),
        QStringLiteral("Although the Check/Fix function will repair most files, it may not fix all files and therefore "
                       "a backup will be created of the pagexx.rtf file that you are intending to modify."),
        { PromptButton::Ok, PromptButton::Cancel });
    if (go != PromptButton::Ok)
        return;
    if (!SelectForm(2))
        return;
    const QDir folder(App().TemplateDir);
    const QString path = folder.filePath(QStringLiteral("page%1.rtf").arg(SelectedPage));
    const QString backup = folder.filePath(QStringLiteral("page%1_backup.rtf").arg(SelectedPage));
    if (!QFileInfo::exists(path)) {
        ShowWarning(QStringLiteral("The template \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    QFile::remove(backup);
    if (!QFile::copy(path, backup)) {
        ShowWarning(QStringLiteral("The backup \"%1\" could not be written; the template was not changed.")
                        .arg(QDir::toNativeSeparators(backup)));
        return;
    }
    QString message;
    if (!w_.Documents().FixTemplate(path, message)) {
        ShowWarning(message);
        return;
    }
    ShowInformation(QStringLiteral("Check and fix complete."));
}

void PrintCommands::FindWordClick()
{
    QString message;
    if (App().WordPath.isEmpty()) {
        TfrmProgress progress(QStringLiteral("Please Wait. Searching for MS Word."), &w_);
        progress.ShowNow();
        message = w_.Documents().FindWord();
    } else {
        message = w_.Documents().FindWord();
    }
    if (!message.isEmpty())
        ShowInformation(message);
    w_.Navigator().UpdateMenuItems(nullptr);
}

void PrintCommands::ForceWordClick()
{
    App().ForceWord = !App().ForceWord;
    w_.Navigator().UpdateMenuItems(nullptr);
}

} // namespace arbor7
