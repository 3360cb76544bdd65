#include "app/ScreenshotTour.h"

#include "answers/AppState.h"
#include "app/DialogCommands.h"
#include "app/dialogs/PartyDialog.h"
#include "app/dialogs/RecordDialogs.h"
#include "app/dialogs/SelectedFormsDialog.h"
#include "app/dialogs/SmallDialogs.h"
#include "app/DataLocation.h"
#include "app/FileCommands.h"
#include "assembly/WordProcessor.h"
#include "dialogs/DialogDispatch.h"
#include "dialogs/SelectRealty.h"
#include "app/EditingTools.h"

#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/PageTable.h"
#include "app/Prompts.h"
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>

namespace arbor7 {

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void grab(QWidget& w, const QString& folder, const QString& name)
{
    settle();
    w.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

void sampleAnswers()
{
    TAnswer& a = *App().TheAnswers;
    a.Put(2, 0, QStringLiteral("John Quincy Public"));
    a.Put(2, 3, QStringLiteral("X"));
    a.Put(2, 25, QStringLiteral("Mary Ann Public"));
    a.Put(2, 29, QStringLiteral("X"));
    a.Put(5, 1, QStringLiteral("Residence, 12 Elm Street, Columbus"));
    a.Put(5, 10, QStringLiteral("Lake lot, Township of Clinton"));
    a.Put(3, 0, QStringLiteral("Anna Public"));
    a.Put(36, 76, QStringLiteral("my daughter Anna"));
}

} // namespace

void RunScreenshotTour(TfrmMain& window, const QString& folder)
{
    QDir().mkpath(folder);
    SetAnimationsEnabled(false);
    PageNavigator& nav = window.Navigator();
    nav.ShowSplash();
    grab(window, folder, QStringLiteral("splash"));
    // The sample client fills every page as a user would.
    const QString sample = QDir(FindDataDir(QCoreApplication::applicationDirPath()))
                               .filePath(QStringLiteral("samples/Whitfield, Robert and Margaret.qv7"));
    if (QFileInfo::exists(sample))
        window.Files().OpenPath(sample);
    else
        sampleAnswers();
    App().AnswersChanged = false;
    window.mnuFile->popup(window.mapToGlobal(QPoint(8, 24)));
    grab(*window.mnuFile, folder, QStringLiteral("menu-file"));
    window.mnuFile->hide();
    for (const PageInfo& info : PageTable()) {
        nav.DisplayAPage(info.page);
        grab(window, folder, QStringLiteral("page%1").arg(info.page, 2, 10, QLatin1Char('0')));
    }
    nav.DisplayAPage(22);
    nav.NextClick();
    grab(window, folder, QStringLiteral("page22-parcel2"));
    nav.DisplayAPage(42);
    nav.NextClick();
    grab(window, folder, QStringLiteral("page42-parcel2"));

    // A date the calendar lacks, marked on the page.
    nav.DisplayAPage(2);
    if (auto* birth = qobject_cast<QLineEdit*>(window.ControlByTag(1015))) {
        CurrentAnswerList().Put(15, QStringLiteral("31/02/2026"));
        nav.Answer2Components();
        grab(window, folder, QStringLiteral("page02-impossible-date"));
        CurrentAnswerList().Put(15, QStringLiteral("4/22/1958"));
        nav.Answer2Components();
    }
    // Zoomed, and with Shrink Fonts.
    window.Tools().ApplyWindowScale(1.5);
    nav.DisplayAPage(15);
    grab(window, folder, QStringLiteral("zoom-150"));
    window.Tools().ApplyWindowScale(1.0 / 1.5);
    window.Tools().ShrinkFontsClick();
    grab(window, folder, QStringLiteral("shrink-fonts"));
    window.Tools().ShrinkFontsClick();

    nav.DisplayAPage(42);
    const auto dialog = [&](QDialog& d, const QString& name) {
        d.show();
        grab(d, folder, name);
        d.close();
    };
    {
        TfrmPartyID party(*FindPartyDialog(212), &window, QStringLiteral("Grantors"));
        party.show();
        party.btnHelp->click();
        grab(party, folder, QStringLiteral("dialog-party"));
        party.close();
    }
    nav.DisplayAPage(36);
    {
        TfrmSpecBeqDlg bequest(CurrentAnswerList(), 75, &window);
        dialog(bequest, QStringLiteral("dialog-bequest"));
    }
    {
        TfrmSelectRealty realty(ParcelChoices(*App().TheAnswers), &window);
        dialog(realty, QStringLiteral("dialog-select-parcel"));
    }
    {
        TGlobalDefaults globals = App().GlobalDefaults;
        TfrmGlobalsDlg globalsDialog(globals, &window);
        dialog(globalsDialog, QStringLiteral("dialog-global-defaults"));
    }
    for (const auto& [mode, name] : { std::pair { SelectionMode::Print, "dialog-print" },
             std::pair { SelectionMode::ModifyTemplate, "dialog-modify-template" },
             std::pair { SelectionMode::CheckTemplate, "dialog-check-template" } }) {
        TfrmSelectedForms forms(mode, 15, &window);
        dialog(forms, QString::fromLatin1(name));
    }
    {
        TfrmWindowScale zoom(1.0, &window);
        dialog(zoom, QStringLiteral("dialog-zoom"));
    }
    {
        TfrmAbout about(&window);
        dialog(about, QStringLiteral("dialog-about"));
    }
    {
        TfrmProgress progress(FindWordProgress(), &window);
        dialog(progress, QStringLiteral("dialog-progress"));
    }
    App().AnswersChanged = false;
    window.close();
}

} // namespace arbor7

namespace arbor7 {

void RunMeasurements(TfrmMain& window)
{
    SetAnimationsEnabled(false);
    window.Navigator().ClearPage();
    App().CurrentPage = -1;
    sampleAnswers();
    PageNavigator& nav = window.Navigator();
    QElapsedTimer timer;
    const auto median = [](std::vector<qint64> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2] / 1000.0;
    };
    std::fprintf(stderr, "page display (load, prepare, calculate, fill), median of 15, ms:\n");
    for (const PageInfo& info : PageTable()) {
        const int page = info.page;
        std::vector<qint64> times;
        for (int i = 0; i < 15; ++i) {
            timer.start();
            nav.DisplayAPage(page);
            settle();
            times.push_back(timer.nsecsElapsed() / 1000);
        }
        std::fprintf(stderr, "  page %d: %.1f (%d controls)\n", page, median(times),
            int(window.pageRoot ? window.pageRoot->findChildren<QWidget*>().size() : 0));
    }
    nav.DisplayAPage(36);
    settle();
    std::vector<qint64> times;
    for (int i = 0; i < 15; ++i) {
        auto* edit = qobject_cast<QLineEdit*>(window.ControlByTag(1029));
        if (!edit)
            break;
        edit->setText(QStringLiteral("Franklin %1").arg(i));
        timer.start();
        window.Tools().CalcOnExit(edit);
        settle();
        times.push_back(timer.nsecsElapsed() / 1000);
    }
    if (!times.empty())
        std::fprintf(
            stderr, "leaving a field on page 36 (reformat, recalculate, refill), median: %.2f ms\n", median(times));
    App().AnswersChanged = false;
    window.close();
}

} // namespace arbor7
