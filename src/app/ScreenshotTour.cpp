#include "app/ScreenshotTour.h"

#include "answers/AppState.h"
#include "app/DialogCommands.h"
#include "app/dialogs/PartyDialog.h"
#include "app/dialogs/SelectedFormsDialog.h"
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
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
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
    // The page shown would be written over the sample answers: forget it first.
    window.Navigator().ClearPage();
    App().CurrentPage = -1;
    sampleAnswers();
    App().AnswersChanged = false;
    PageNavigator& nav = window.Navigator();
    nav.ShowSplash();
    grab(window, folder, QStringLiteral("splash"));
    for (int page : { 2, 3, 5, 15, 22, 36 }) {
        nav.DisplayAPage(page);
        grab(window, folder, QStringLiteral("page%1").arg(page));
    }
    nav.DisplayAPage(22);
    nav.NextClick();
    grab(window, folder, QStringLiteral("page22-parcel2"));

    const TPartyDialogParams params = *FindPartyDialog(225);
    TAnswerList& list = CurrentAnswerList();
    list.Put(200, QStringLiteral("James J. Smith"));
    list.Put(201, QStringLiteral("M"));
    list.Put(202, QStringLiteral("Husband"));
    list.Put(203, QStringLiteral("Mary J. Smith"));
    list.Put(204, QStringLiteral("F"));
    list.Put(205, QStringLiteral("Wife"));
    TfrmPartyID party(params, &window);
    party.show();
    party.btnHelp->click();
    grab(party, folder, QStringLiteral("party-dialog"));
    party.close();

    TfrmSelectedForms forms(SelectionMode::Print, 15, &window);
    forms.show();
    grab(forms, folder, QStringLiteral("print-dialog"));
    forms.close();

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
