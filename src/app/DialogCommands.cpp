#include "app/DialogCommands.h"

#include "answers/AppState.h"
#include "app/dialogs/PartyDialog.h"
#include "app/dialogs/RecordDialogs.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/Prompts.h"
#include "dialogs/GlobalsDialog.h"
#include "pages/Controls.h"
#include "text/Conversions.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>

namespace arbor7 {

void DialogCommands::DialogDispatch(QAbstractButton* button)
{
    if (!qobject_cast<QPushButton*>(button) || App().CurrentPage == -1)
        return;
    // The dialog is titled by the role of the button that opens it ("Grantors...").
    role_ = button->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")).trimmed();
    const TDispatchResult result = arbor7::DialogDispatch(TagOf(button), *this, &w_.Navigator());
    if (result.ButtonCaption)
        button->setText(*result.ButtonCaption);
}

void DialogCommands::OpenPartyDialog(const TPartyDialogParams& params)
{
    TfrmPartyID dialog(params, &w_, role_);
    Prompts().Exec(dialog);
}

void DialogCommands::OpenBequestDialog(const TBequestDialogParams& params)
{
    TfrmSpecBeqDlg dialog(App().TheAnswers->AnswerList(params.BequestPage), params.BequestBase, &w_);
    if (Prompts().Exec(dialog) == QDialog::Accepted)
        App().AnswersChanged = true;
}

void DialogCommands::TransferGlobals()
{
    if (App().CurrentPage == -1)
        return;
    // The entries on the page count as filled: the paste keeps them.
    w_.Navigator().Components2Answers();
    PasteGlobals(&w_.Navigator());
}

void DialogCommands::SetGlobalDefaults()
{
    TfrmGlobalsDlg dialog(App().GlobalDefaults, &w_);
    Prompts().Exec(dialog);
}

void DialogCommands::DefaultFileLocation(int tag)
{
    TAppState& app = App();
    QString* folder = nullptr;
    QString title;
    switch (tag) {
    case 0:
        folder = &app.ClientFileDir;
        title = QStringLiteral("Select client answer file folder");
        break;
    case 1:
        folder = &app.TemplateDir;
        title = QStringLiteral("Select Template file folder");
        break;
    case 2:
        folder = &app.SendToWordDir;
        title = QStringLiteral("Select temporary send to word processor folder");
        break;
    default:
        return;
    }
    const QString chosen = Prompts().FolderName(title, *folder);
    if (!chosen.isEmpty())
        *folder = WithTrailingSeparator(QDir::toNativeSeparators(chosen));
}

} // namespace arbor7
