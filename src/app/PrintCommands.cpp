#include "app/PrintCommands.h"

#include "answers/AppState.h"
#include "app/dialogs/MissingItemsDialog.h"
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
#include <QStyle>

#include <algorithm>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace arbor7 {

std::optional<int> PrintCommands::SelectPage(SelectionMode mode)
{
    TAppState& app = App();
    WarnIfWordForcedButMissing(app);
    TfrmSelectedForms dialog(mode, app.CurrentPage, &w_, app.TemplateDir);
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    SelectedPage = SelectedPageFromChecks(dialog.CheckedPages(), SelectedPage);
    if (SelectedPage <= 0)
        return std::nullopt;
    return SelectedPage;
}

std::optional<int> PrintCommands::ChooseParcel(const TAnswer& answers, int)
{
    // The parcel of the deed page shown is the one the user most likely means.
    const TAppState& app = App();
    const int shown = HasContinuations(app.CurrentPage) && app.CurrentContNo > 0 ? app.CurrentContNo : 0;
    const std::vector<TParcelChoice> choices = ParcelChoices(answers);
    if (choices.empty()) {
        ShowWarning(kNoParcelMessage);
        return std::nullopt;
    }
    TfrmSelectRealty dialog(choices, &w_, shown);
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.SelectedParcel();
}

void PrintCommands::report(const PrintOutcome& outcome)
{
    // A cancelled dialog and a failed launch (already reported) need no further word.
    if (!outcome.written && !outcome.message.isEmpty())
        ShowWarning(outcome.message);
    // The attorney's own edits are never written over; say where the new document went.
    if (outcome.written && !outcome.kept.isEmpty())
        ShowInformation(QStringLiteral("\"%1\" was changed since Arbor7 wrote it, or is open in the word processor: "
                                       "it is kept as it is.\n\nThe new document is \"%2\".")
                            .arg(QDir::toNativeSeparators(outcome.kept), QDir::toNativeSeparators(outcome.path)));
}

void PrintCommands::PreviewPrint()
{
    w_.Tools().CommitField();
    report(arbor7::PreviewPrint(App(), this, this, &w_.Navigator(), CurrentHostOs(), this));
}

void PrintCommands::QuickPrint()
{
    if (App().CurrentPage == -1)
        return;
    w_.Tools().CommitField();
    report(arbor7::QuickPrint(App(), &w_.Navigator(), CurrentHostOs(), this));
}

bool PrintCommands::ReviewHoles(int page, int cont, const std::vector<THole>& holes)
{
    QString document = QStringLiteral("The document of page %1").arg(page);
    for (const SelectablePage& p : SelectablePages())
        if (p.page == page)
            document = QStringLiteral("\u201C%1\u201D").arg(QString::fromUtf8(p.caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
    if (HasContinuations(page))
        document += QStringLiteral(" (parcel %1)").arg(cont + 1);
    TfrmMissingItems dialog(document, holes, &w_);
    if (Prompts().Exec(dialog) != QDialog::Accepted)
        return false;
    if (dialog.Chosen() == TfrmMissingItems::PrintAnyway)
        return true;
    if (dialog.Chosen() == TfrmMissingItems::GoTo && dialog.GoToIndex() >= 0
        && dialog.GoToIndex() < static_cast<int>(holes.size())) {
        const THole& hole = holes[static_cast<size_t>(dialog.GoToIndex())];
        App().CurrentContNo = HasContinuations(hole.Page) ? hole.Cont : 0;
        w_.Navigator().DisplayAPage(hole.Page);
        QWidget* field = nullptr;
        if (w_.pageRoot && !hole.Control.isEmpty())
            field = w_.pageRoot->findChild<QWidget*>(hole.Control);
        if (field)
            field->setFocus(Qt::OtherFocusReason);
        else if (hole.Slot >= 0)
            w_.Navigator().FocusByTag(hole.Slot);
    }
    return false;
}

PrintCommands::PrintCommands(TfrmMain& window)
    : w_(window)
{
    // The caption changes with every page shown and every file opened: the moments the marks may change.
    QObject::connect(&w_, &QWidget::windowTitleChanged, &w_, [this] {
        try {
            MarkDocumentsWithHoles();
        } catch (...) {
            // A mark is a help; a failure to compute it must not disturb the page being shown.
        }
    });
}

void PrintCommands::DocumentChecked(int page, int, const std::vector<THole>& holes)
{
    QStringList labels;
    for (const THole& h : Faults(holes))
        labels << h.Label;
    printed_[page] = labels;
    markTree(page, labels);
}

void PrintCommands::MarkDocumentsWithHoles()
{
    TAppState& app = App();
    if (!app.TheAnswers || !w_.TreeView1)
        return;
    TAnswer& answers = *app.TheAnswers;
    for (const SelectablePage& p : SelectablePages()) {
        if (p.page <= 11)
            continue; // worksheets hold the answers; they have no holes of their own
        QStringList missing;
        const int parcels = HasContinuations(p.page) ? std::min(CountDeeds(answers), kMaxContinuation + 1) : 1;
        for (int cont = 0; cont < parcels; ++cont)
            if (CalledFor(answers, p.page, cont))
                for (const TMissingEntry& m : MissingAfterCalculation(answers, p.page, cont))
                    missing << m.Label;
        if (const auto it = printed_.find(p.page); it != printed_.end())
            for (const QString& label : it->second)
                if (!missing.contains(label))
                    missing << label;
        markTree(p.page, missing);
    }
}

void PrintCommands::markTree(int page, const QStringList& missing)
{
    if (!w_.TreeView1)
        return;
    for (QTreeWidgetItemIterator it(w_.TreeView1); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() != page)
            continue;
        // The mark: a warning icon, and what is missing in the tool tip.
        const bool marked = (*it)->data(0, Qt::UserRole + 1).toInt() > 0;
        if (missing.isEmpty() && !marked)
            continue;
        (*it)->setIcon(0, missing.isEmpty() ? QIcon() : w_.style()->standardIcon(QStyle::SP_MessageBoxWarning));
        (*it)->setToolTip(0,
            missing.isEmpty() ? QString()
                              : QStringLiteral("Missing before printing: %1").arg(missing.join(QStringLiteral("; "))));
        (*it)->setData(0, Qt::UserRole + 1, static_cast<int>(missing.size()));
    }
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
