#include "app/DialogCommands.h"

#include "answers/AppState.h"
#include "app/dialogs/PartyDialog.h"
#include "app/dialogs/RecordDialogs.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/Prompts.h"
#include "calc/CalcTable.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"
#include "pages/PagePreparation.h"
#include "text/Conversions.h"

#include <QAbstractButton>
#include <QDir>
#include <QPushButton>

namespace arbor7 {

bool FindPartyButton(int tag, PartyDialogParams& params)
{
    struct Row {
        int tag, max, mode, edit, first;
        bool rel;
    };
    static const Row rows[] = {
        { 189, 5, 7, 7, 215, false },
        { 190, 5, 5, 2, 200, false },
        { 191, 5, 7, 4, 200, false },
        { 192, 5, 7, 11, 215, false },
        { 193, 5, 7, 31, 230, false },
        { 194, 5, 5, 29, 275, false },
        { 195, 5, 5, 11, 260, false },
        { 196, 5, 7, 4, 200, false },
        { 197, 5, 7, 9, 215, false },
        { 198, 5, 7, 89, 215, false },
        { 199, 5, 7, 73, 200, false },
        { 200, 10, 5, 1, 70, false },
        { 201, 10, 5, 9, 130, false },
        { 203, 5, 7, 9, 100, false },
        { 204, 5, 7, 9, 100, false },
        { 205, 5, 5, 4, 100, false },
        { 206, 5, 7, 9, 115, false },
        { 207, 5, 7, 14, 130, false },
        { 212, 10, 5, 1, 70, false },
        { 213, 10, 5, 9, 130, false },
        { 225, 10, 0, 2, 200, false },
        { 226, 10, 1, 5, 230, false },
        { 227, 10, 2, 61, 70, false },
        { 228, 10, 2, 62, 130, false },
        { 229, 10, 2, 63, 240, false },
        { 234, 10, 2, 190, 70, false },
        { 235, 10, 5, 2, 70, false },
        { 236, 10, 7, 7, 130, false },
        { 237, 10, 7, 2, 100, false },
        { 238, 10, 7, 2, 100, false },
        { 239, 10, 7, 14, 130, false },
        { 240, 10, 7, 11, 130, false },
        { 242, 10, 5, 1, 70, false },
        { 243, 10, 7, 9, 130, false },
        { 250, 5, 7, 9, 150, false },
        { 253, 1, 5, 2, 150, false },
        { 254, 5, 5, 1, 100, false },
        { 270, 5, 7, 2, 200, false },
        { 271, 5, 7, 10, 215, false },
        { 280, 10, 9, 8, 153, false },
        { 281, 5, 9, 75, 228, false },
        { 283, 5, 9, 24, 130, false },
        { 284, 5, 7, 77, 215, false },
        { 287, 5, 10, 33, 273, false },
        { 288, 5, 10, 75, 228, false },
        { 289, 5, 10, 33, 273, false },
        { 300, 1, 5, 1, 369, false },
        { 322, 10, 9, 376, 273, true },
        { 323, 10, 9, 67, 303, true },
        { 324, 3, 9, 68, 333, true },
        { 325, 3, 9, 69, 342, true },
        { 326, 3, 10, 70, 351, true },
        { 327, 3, 10, 71, 360, true },
        { 400, 1, 5, 0, 369, false },
        { 422, 3, 7, 68, 333, true },
        { 423, 3, 7, 69, 342, true },
        { 424, 3, 9, 271, 273, true },
        { 425, 3, 7, 67, 303, false },
        { 426, 3, 10, 70, 351, false },
        { 427, 3, 10, 71, 360, true },
        { 428, 3, 7, 375, 450, true },
    };
    for (const Row& r : rows)
        if (r.tag == tag) {
            params = { r.max, r.mode, r.edit, r.first, r.rel };
            return true;
        }
    return false;
}

void DialogCommands::DialogDispatch(QAbstractButton* button)
{
    if (!qobject_cast<QPushButton*>(button))
        return;
    TAppState& app = App();
    if (app.CurrentPage == -1)
        return;
    const int tag = TagOf(button);
    PartyDialogParams params;
    if (FindPartyButton(tag, params)) {
        TfrmPartyID dialog(params, CurrentAnswerList(), &w_);
        Prompts().Exec(dialog);
    } else if (const int k = BequestNumber(tag); k > 0) {
        const int bequestPage = tag <= 321 ? 36 : 33;
        const int base = 75 + 9 * (k - 1);
        TAnswerList& list = app.TheAnswers->AnswerList(bequestPage);
        TfrmSpecBeqDlg dialog(list, base, &w_);
        if (Prompts().Exec(dialog) == QDialog::Accepted)
            app.AnswersChanged = true;
        button->setText(BequestCaption(list.Get(base + 1), k));
    } else {
        return;
    }
    w_.Navigator().Recalculate(false);
}

void DialogCommands::TransferGlobals()
{
    TAppState& app = App();
    if (app.CurrentPage == -1)
        return;
    w_.Navigator().Components2Answers();
    if (app.GlobalDefaults.AttorneyName.isEmpty())
        ReportError(11300);
    if (const GlobalsPaste paste = FindGlobalsPaste(app.CurrentPage))
        paste(*app.TheAnswers, app.GlobalDefaults, HasContinuations(app.CurrentPage) ? app.CurrentContNo : 0);
    w_.Navigator().Answer2Components();
    app.AnswersChanged = true;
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
