// The main window end to end: start-up, fields, navigation, override, dialogs, files, closing, printing.
#include "app/MainWindow.h"
#include "app/HelpWindow.h"
#include "BuildPaths.h"
#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "answers/Settings.h"
#include "app/DataLocation.h"
#include "app/DialogCommands.h"
#include "app/dialogs/PartyDialog.h"
#include "app/dialogs/RecordDialogs.h"
#include "app/dialogs/SelectedFormsDialog.h"
#include "app/dialogs/SmallDialogs.h"
#include "app/EditingTools.h"
#include "app/FileCommands.h"
#include "app/OverrideCommands.h"
#include "app/PageNavigator.h"
#include "app/PageTable.h"
#include "app/PrintCommands.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"
#include "support/AppTest.h"
#include "support/WindowTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace arbor7;

namespace {

using test::CodeRecorder;

int accept(QDialog& d)
{
    d.accept();
    return QDialog::Accepted;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;
    std::unique_ptr<test::ScriptedPrompts> prompts;
    std::unique_ptr<CodeRecorder> reporter;
    std::unique_ptr<TfrmMain> w;

    void start(int screenWidth = 1920) { QVERIFY(test::StartWindow(w, screenWidth)); }
    QLineEdit* edit(int tag) { return test::EditByTag(*w, tag); }
    QString slot(int page, int s, int cont = 0) { return App().TheAnswers->AnswerList(page, cont).Get(s); }
    void show(int page) { test::ShowPage(*w, page); }
    void focus(QWidget* control) { test::FocusByTab(control); }
    void type(int tag, const QString& text) { test::TypeInto(*w, tag, text); }
    QString clientFile(const QString& name) { return QDir(App().ClientFileDir).filePath(name); }

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        prompts = std::make_unique<test::ScriptedPrompts>();
        reporter = std::make_unique<CodeRecorder>();
        start();
    }
    void cleanup()
    {
        test::CloseWindow(w);
        QVERIFY2(prompts->unexpected.isEmpty(), qPrintable(prompts->unexpected.join(" / ")));
        reporter.reset();
        prompts.reset();
        env.reset();
    }

    void startUpShowsPersonalPageAndCreatesSettings()
    {
        QCOMPARE(App().CurrentPage, 2);
        QCOMPARE(App().CurrentContNo, 0);
        QVERIFY(w->pageRoot);
        QVERIFY(QFileInfo::exists(SettingsFilePath(App())));
        QCOMPARE(w->windowTitle(), QStringLiteral("Untitled.qv7[*] - Arbor7"));
        QCOMPARE(QApplication::focusWidget(), w->ControlByTag(1000));
        QVERIFY(w->Image1->isHidden());
        QVERIFY(!App().AnswersChanged);
    }

    void amountIsFormattedStoredAndEnterMovesOn()
    {
        show(22);
        type(2007, QStringLiteral("1234.5"));
        QCOMPARE(edit(2007)->text(), QStringLiteral("1,234.50"));
        QVERIFY(!edit(2007)->hasFocus());
        QCOMPARE(slot(22, 7), QStringLiteral("1,234.50"));
        QVERIFY(App().AnswersChanged);
    }

    // Ctrl+F9 brings a hidden tree back and puts the keyboard in it.
    void pageTreeIsReachedFromTheKeyboard()
    {
        auto* tree = w->findChild<QAction*>(QStringLiteral("actPageTree"));
        auto* go = w->findChild<QAction*>(QStringLiteral("actFocusPageTree"));
        QVERIFY(tree && go);
        QCOMPARE(go->shortcut(), QKeySequence(QStringLiteral("Ctrl+F9")));
        tree->trigger(); // hidden
        QVERIFY(!w->TreeView1->isVisible());
        go->trigger();
        QVERIFY(w->TreeView1->isVisible());
        QVERIFY(tree->isChecked());
        QTRY_VERIFY(w->TreeView1->hasFocus());
    }

    // Help > Open a Sample Client opens a copy in the answer-file folder; the shipped file is left alone.
    void sampleClientOpensAsACopy()
    {
        auto* samples = w->findChild<QMenu*>(QStringLiteral("mnuSamples"));
        QVERIFY(samples && samples->isEnabled());
        QAction* whitfield = nullptr;
        for (QAction* a : samples->actions())
            if (a->text().startsWith(QStringLiteral("Whitfield")))
                whitfield = a;
        QVERIFY(whitfield);
        whitfield->trigger();
        QCOMPARE(QFileInfo(App().CurrentFileName).absolutePath(), QFileInfo(App().ClientFileDir + "x").absolutePath());
        QCOMPARE(App().TheAnswers->AnswerList(2).Get(0), QStringLiteral("Robert James Whitfield"));
        QVERIFY(QFileInfo(App().CurrentFileName).isWritable());
    }

    void leavingAFieldAloneDoesNotMarkChanges()
    {
        focus(edit(1000));
        focus(edit(1001));
        QVERIFY(!App().AnswersChanged);
    }

    void navigationStoresThePageLeftAndCalculatesTheNext()
    {
        type(1000, QStringLiteral("John Q. Public"));
        show(15);
        QCOMPARE(slot(2, 0), QStringLiteral("John Q. Public"));
        QCOMPARE(edit(1001)->text(), QStringLiteral("John Q. Public"));
        QVERIFY(edit(1001)->isReadOnly());
        // Page 22 at a later parcel, then page 5, then back: the parcel is kept.
        App().TheAnswers->Put(5, 1, QStringLiteral("Lot 1"));
        App().TheAnswers->Put(5, 10, QStringLiteral("Lot 2"));
        show(22);
        w->Navigator().NextClick();
        QCOMPARE(App().CurrentContNo, 1);
        type(1003, QStringLiteral("second parcel entry"));
        show(5);
        QCOMPARE(slot(22, 3, 1), QStringLiteral("second parcel entry"));
        QCOMPARE(slot(22, 3, 0), QString());
        show(22);
        QCOMPARE(App().CurrentContNo, 1);
        QCOMPARE(edit(1003)->text(), QStringLiteral("second parcel entry"));
    }

    void priorAndNextOnlyWhereAllowed_data()
    {
        QTest::addColumn<int>("deeds");
        QTest::addColumn<int>("cont");
        QTest::addColumn<bool>("prior");
        QTest::addColumn<bool>("next");
        QTest::newRow("no parcel") << 0 << 0 << false << false;
        QTest::newRow("one parcel") << 1 << 0 << false << false;
        QTest::newRow("first of three") << 3 << 0 << false << true;
        QTest::newRow("middle of three") << 3 << 1 << true << true;
        QTest::newRow("last of three") << 3 << 2 << true << false;
    }
    void priorAndNextOnlyWhereAllowed()
    {
        QFETCH(int, deeds);
        QFETCH(int, cont);
        QFETCH(bool, prior);
        QFETCH(bool, next);
        for (int k = 0; k < deeds; ++k)
            App().TheAnswers->Put(5, 9 * k + 1, QStringLiteral("Parcel %1").arg(k + 1));
        show(22);
        for (int k = 0; k < cont; ++k)
            w->Navigator().NextClick();
        QCOMPARE(App().CurrentContNo, cont);
        for (const char* name : { "cbtnPrior", "cbtnPrior2" })
            QCOMPARE(!w->Button(name)->isHidden(), prior);
        for (const char* name : { "cbtnNext", "cbtnNext2" })
            QCOMPARE(!w->Button(name)->isHidden(), next);
        QCOMPARE(
            w->lblParcel->text(), deeds > 1 ? QStringLiteral("Parcel %1 of %2").arg(cont + 1).arg(deeds) : QString());
        show(5);
        QVERIFY(w->Button("cbtnPrior")->isHidden());
        QVERIFY(w->Button("cbtnNext")->isHidden());
    }

    void overrideSurvivesRecalculationAndTheFile()
    {
        type(1000, QStringLiteral("John Q. Public"));
        show(15);
        QLineEdit* name = edit(1001);
        focus(name);
        QVERIFY(!w->Button("cbtnOverride")->isHidden());
        QVERIFY(w->Button("cbtnCancelOverride")->isHidden());
        w->Override().OverrideClick(nullptr);
        QVERIFY(App().TheAnswers->AnswerList(15).GetObject(1).OvRide);
        QVERIFY(!w->Button("cbtnCancelOverride")->isHidden());
        type(1001, QStringLiteral("J. Q. Public"));
        w->Navigator().RefreshClick();
        QCOMPARE(edit(1001)->text(), QStringLiteral("J. Q. Public"));
        QCOMPARE(StyleOf(edit(1001)), QStringLiteral("EDITOVERRIDDEN"));

        const QString file = clientFile(QStringLiteral("override.qv7"));
        prompts->fileNames.push_back(file);
        QVERIFY(w->Files().SaveFile());
        prompts->fileNames.push_back(file);
        w->Files().OpenClick();
        QCOMPARE(App().CurrentPage, 15);
        QCOMPARE(edit(1001)->text(), QStringLiteral("J. Q. Public"));
        QCOMPARE(StyleOf(edit(1001)), QStringLiteral("EDITOVERRIDDEN"));
        QVERIFY(!edit(1001)->isReadOnly());

        focus(edit(1001));
        w->Override().OverrideClick(nullptr);
        QVERIFY(!App().TheAnswers->AnswerList(15).GetObject(1).OvRide);
        w->Navigator().RefreshClick();
        QCOMPARE(edit(1001)->text(), QStringLiteral("John Q. Public"));
        QVERIFY(edit(1001)->isReadOnly());
        QVERIFY(App().AnswersChanged);
    }

    void partyDialogWritesItsBlockAndNameList()
    {
        show(22);
        prompts->dialogs.push_back([](QDialog& d) {
            auto& party = dynamic_cast<TfrmPartyID&>(d);
            party.SetCell(0, 0, QStringLiteral("Party One"));
            party.SetCell(0, 1, QStringLiteral("M"));
            party.SetCell(1, 0, QStringLiteral("Party Two"));
            party.SetCell(1, 1, QStringLiteral("F"));
            party.crnbtnOk->click();
            return d.result();
        });
        App().AnswersChanged = false;
        qobject_cast<QPushButton*>(w->ControlByTag(200))->click();
        QCOMPARE(slot(22, 70), QStringLiteral("Party One"));
        QCOMPARE(slot(22, 71), QStringLiteral("M"));
        QCOMPARE(slot(22, 73), QStringLiteral("Party Two"));
        QCOMPARE(slot(22, 74), QStringLiteral("F"));
        QCOMPARE(slot(22, 1), QStringLiteral("\\b Party One\\b0  and \\b Party Two\\b0 "));
        QVERIFY(App().AnswersChanged);

        prompts->dialogs.push_back([](QDialog& d) {
            auto& party = dynamic_cast<TfrmPartyID&>(d);
            party.SetCell(0, 0, QStringLiteral("Changed"));
            party.crnbtnCancel->click();
            return d.result();
        });
        qobject_cast<QPushButton*>(w->ControlByTag(200))->click();
        QCOMPARE(slot(22, 70), QStringLiteral("Party One"));
    }

    void bequestButtonCaptionFollowsItsName()
    {
        show(36);
        auto* button = qobject_cast<QPushButton*>(w->ControlByTag(303));
        QCOMPARE(button->text(), QStringLiteral("Specific Bequest 3"));
        const auto name = [](const QString& text) {
            return [text](QDialog& d) {
                dynamic_cast<TfrmSpecBeqDlg&>(d).edtName->setText(text);
                dynamic_cast<TfrmSpecBeqDlg&>(d).Save();
                return accept(d);
            };
        };
        prompts->dialogs.push_back(name(QStringLiteral("the church")));
        button->click();
        QCOMPARE(button->text(), QStringLiteral("the church"));
        QCOMPARE(slot(36, 94), QStringLiteral("the church"));
        w->Navigator().RefreshClick();
        QCOMPARE(qobject_cast<QPushButton*>(w->ControlByTag(303))->text(), QStringLiteral("the church"));
        prompts->dialogs.push_back(name(QString()));
        qobject_cast<QPushButton*>(w->ControlByTag(303))->click();
        QCOMPARE(qobject_cast<QPushButton*>(w->ControlByTag(303))->text(), QStringLiteral("Specific Bequest 3"));
    }

    void saveAsCorrectsTheExtensionAndSavesUnderIt()
    {
        type(1000, QStringLiteral("Jane Doe"));
        prompts->fileNames.push_back(clientFile(QStringLiteral("client.txt")));
        QVERIFY(w->Files().SaveFile());
        QCOMPARE(reporter->codes, QList<int> { 11010 });
        const QString saved = clientFile(QStringLiteral("client.qv7"));
        QVERIFY(QFileInfo::exists(saved));
        QVERIFY(!QFileInfo::exists(clientFile(QStringLiteral("client.txt"))));
        QCOMPARE(App().CurrentFileName, saved);
        QCOMPARE(w->windowTitle(), QStringLiteral("client.qv7[*] - Arbor7"));
        QCOMPARE(App().RecentFiles, QStringList { saved });
        QVERIFY(!App().AnswersChanged);
        TAnswer check;
        QVERIFY(LoadAnswerFile(check, saved).ok());
        QCOMPARE(check.Get(2, 0), QStringLiteral("Jane Doe"));
        QCOMPARE(check.LastDocNo, 2);

        // A named file saves without asking.
        type(1001, QStringLiteral("J. D."));
        QVERIFY(w->Files().SaveFile());
        QVERIFY(LoadAnswerFile(check, saved).ok());
        QCOMPARE(check.Get(2, 1), QStringLiteral("J. D."));
    }

    void saveAsCancelledWritesNothing()
    {
        type(1000, QStringLiteral("Jane Doe"));
        prompts->fileNames.push_back(QString());
        QVERIFY(!w->Files().SaveFile());
        QVERIFY(App().AnswersChanged);
        QCOMPARE(App().CurrentFileName, QStringLiteral("Untitled.qv7"));
        QVERIFY(QDir(App().ClientFileDir).entryList({ "*.qv7" }).isEmpty());
    }

    void openReopenAndTheRecentFiles()
    {
        QStringList files;
        for (int i = 0; i < 10; ++i) {
            TAnswer answers;
            answers.Put(2, 0, QStringLiteral("Client %1").arg(i));
            files.append(clientFile(QStringLiteral("c%1.qv7").arg(i)));
            QVERIFY(SaveAnswerFile(answers, files.last(), i == 0 ? 5 : 2).ok());
        }
        for (const QString& f : files) {
            prompts->fileNames.push_back(f);
            w->Files().OpenClick();
        }
        QCOMPARE(App().RecentFiles.size(), 9);
        QCOMPARE(App().RecentFiles.first(), files.last());
        QVERIFY(!App().RecentFiles.contains(files.first()));
        QCOMPARE(w->HX[0]->text(), QStringLiteral("&1 c9.qv7"));
        QVERIFY(w->HX[8]->isVisible() || !w->HX[8]->text().isEmpty());
        QCOMPARE(edit(1000)->text(), QStringLiteral("Client 9"));

        // Opening a listed file again moves it to the top, once.
        prompts->fileNames.push_back(files[5]);
        w->Files().OpenClick();
        QCOMPARE(App().RecentFiles.first(), files[5]);
        QCOMPARE(App().RecentFiles.count(files[5]), 1);

        w->Files().ReOpenClick(3);
        QCOMPARE(App().CurrentFileName, files[7]);
        QCOMPARE(App().RecentFiles.first(), files[7]);
        QCOMPARE(edit(1000)->text(), QStringLiteral("Client 7"));
        QVERIFY(!App().AnswersChanged);
    }

    void openedFileShowsItsPage()
    {
        TAnswer answers;
        answers.Put(5, 1, QStringLiteral("12 Elm Street"));
        const QString file = clientFile(QStringLiteral("realty.qv7"));
        QVERIFY(SaveAnswerFile(answers, file, 5).ok());
        prompts->fileNames.push_back(file);
        w->Files().OpenClick();
        QCOMPARE(App().CurrentPage, 5);
        QCOMPARE(edit(1001)->text(), QStringLiteral("12 Elm Street"));
        QCOMPARE(w->windowTitle(), QStringLiteral("realty.qv7[*] - Arbor7"));
    }

    void reopenOfAVanishedFileOffersToForgetIt_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("removed") << true;
        QTest::newRow("kept") << false;
    }
    void reopenOfAVanishedFileOffersToForgetIt()
    {
        QFETCH(bool, remove);
        const QString gone = clientFile(QStringLiteral("gone.qv7"));
        App().RecentFiles = { gone };
        w->Files().RebuildRecentMenu();
        type(1000, QStringLiteral("unsaved work"));
        prompts->answers.push_back(remove ? PromptButton::Yes : PromptButton::No);
        w->Files().ReOpenClick(0);
        QVERIFY(prompts->asked.last().contains(QStringLiteral("gone.qv7")));
        QCOMPARE(App().RecentFiles.isEmpty(), remove);
        QCOMPARE(edit(1000)->text(), QStringLiteral("unsaved work"));
        QVERIFY(App().AnswersChanged);
    }

    void unreadableFileIsReportedByName()
    {
        const QString bad = clientFile(QStringLiteral("bad.qv7"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Arbor7 Demo\r\nnot a number\r\n");
        f.close();
        prompts->fileNames.push_back(bad);
        prompts->answers.push_back(PromptButton::Ok);
        w->Files().OpenClick();
        QVERIFY2(prompts->asked.last().contains(QStringLiteral("bad.qv7")), qPrintable(prompts->asked.join("/")));
    }

    void newWithChangesAndCancelKeepsEverything()
    {
        type(1000, QStringLiteral("Keep me"));
        prompts->answers.push_back(PromptButton::Cancel);
        w->Files().NewClick();
        QCOMPARE(prompts->asked.last(), QStringLiteral("Do You Want To Save Your Changes"));
        QCOMPARE(edit(1000)->text(), QStringLiteral("Keep me"));
        QCOMPARE(slot(2, 0), QStringLiteral("Keep me"));
        prompts->answers.push_back(PromptButton::No);
        w->Files().NewClick();
        QCOMPARE(slot(2, 0), QString());
        QCOMPARE(edit(1000)->text(), QString());
        QVERIFY(!App().AnswersChanged);
    }

    void closingWithChangesAsks()
    {
        const QString settings = SettingsFilePath(App());
        QFile::remove(settings);
        type(1000, QStringLiteral("Unsaved"));
        prompts->answers.push_back(PromptButton::Cancel);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(!QFileInfo::exists(settings));
        QCOMPARE(slot(2, 0), QStringLiteral("Unsaved"));

        prompts->answers.push_back(PromptButton::No);
        QVERIFY(w->close());
        QVERIFY(QFileInfo::exists(settings));
        w.reset();
    }

    void failedSaveKeepsTheAnswersAndTheWindow()
    {
        const QString blocked = clientFile(QStringLiteral("blocked.qv7"));
        QVERIFY(QDir().mkpath(blocked)); // a folder where the file should go
        type(1000, QStringLiteral("Precious"));
        App().CurrentFileName = blocked;
        prompts->answers.push_back(PromptButton::Ok);
        QVERIFY(!w->Files().SaveFile());
        QVERIFY(prompts->asked.last().contains(QStringLiteral("blocked.qv7")));
        QVERIFY(App().AnswersChanged);
        prompts->answers.push_back(PromptButton::Yes); // save your changes?
        prompts->answers.push_back(PromptButton::Ok); // could not be saved
        QVERIFY(!w->close());
        QCOMPARE(slot(2, 0), QStringLiteral("Precious"));
    }

    void closingWhenTheSettingsCannotBeWritten()
    {
        const QString settings = SettingsFilePath(App());
        QFile::remove(settings);
        QVERIFY(QDir().mkpath(settings));
        prompts->answers.push_back(PromptButton::No);
        QVERIFY(!w->close());
        QVERIFY(prompts->asked.last().contains(QStringLiteral("arbor7.ini")));
        prompts->answers.push_back(PromptButton::Yes);
        QVERIFY(w->close());
        w.reset();
    }

    void quickPrintWritesTheDocumentAndLaunchesTheWordProcessor()
    {
        QFile tpl(QDir(App().TemplateDir).filePath(QStringLiteral("page2.rtf")));
        QVERIFY(tpl.open(QIODevice::WriteOnly));
        tpl.write("{\\rtf1\\ansi Client: /*0/\\par }\r\n");
        tpl.close();
        test::RecordingLauncher launcher;
        ScopedProcessLauncher recording(&launcher);
        focus(edit(1000));
        edit(1000)->insert(QStringLiteral("Zo\u00eb Smith"));
        w->Print().QuickPrint();
        QCOMPARE(launcher.requests.size(), size_t(1));
        const QString document = launcher.requests.front().arguments.last();
        QVERIFY2(QFileInfo(document).fileName().startsWith(QStringLiteral("Smith, Zo\u00eb - ")), qPrintable(document));
        QFile out(document);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QByteArray bytes = out.readAll();
        QVERIFY2(bytes.contains("Client: Zo"), bytes.constData());
        QCOMPARE(slot(2, 0), QStringLiteral("Zo\u00eb Smith"));
        QCOMPARE(launcher.requests.size(), size_t(1));
        const LaunchRequest& r = launcher.requests.front();
        QCOMPARE(QDir(r.workingDir).canonicalPath(), QFileInfo(document).canonicalPath());
        QVERIFY(!reporter->codes.contains(11500));
    }

    void sampleClientPrintsItsWillFromTheShippedTemplate()
    {
        // First start put the shipped templates into the user's folder.
        QVERIFY(QFileInfo::exists(QDir(App().TemplateDir).filePath(QStringLiteral("page15.rtf"))));
        const QString sample = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7");
        QVERIFY(QFileInfo::exists(sample));
        prompts->fileNames.push_back(sample);
        w->Files().OpenClick();
        show(15);
        test::RecordingLauncher launcher;
        ScopedProcessLauncher recording(&launcher);
        w->Print().QuickPrint();
        QCOMPARE(launcher.requests.size(), size_t(1));
        QFile out(QDir(App().SendToWordDir).filePath(QStringLiteral("Whitfield, Robert/Whitfield, Robert - Will, Pour Over.rtf")));
        QVERIFY2(out.open(QIODevice::ReadOnly), qPrintable(launcher.requests.front().arguments.join(' ')));
        const QByteArray rtf = out.readAll();
        QVERIFY(rtf.contains("Whitfield"));
        QVERIFY2(!QRegularExpression(QStringLiteral("/[*$&+][0-9]+/")).match(QString::fromLatin1(rtf)).hasMatch(),
            "a placeholder was left in the document");
    }

    void previewPrintCancelledWritesNothing()
    {
        test::RecordingLauncher launcher;
        ScopedProcessLauncher recording(&launcher);
        prompts->dialogs.push_back([](QDialog& d) {
            auto& forms = dynamic_cast<TfrmSelectedForms&>(d);
            // The page shown is checked and its tab in front.
            if (!forms.BoxForPage(2)->isChecked())
                return QDialog::Accepted + 10;
            return int(QDialog::Rejected);
        });
        w->Print().PreviewPrint();
        QVERIFY(launcher.requests.empty());
        QVERIFY(QDir(App().SendToWordDir).entryList({ QStringLiteral("*.rtf") }, QDir::Files).isEmpty());
        QVERIFY(QDir(App().SendToWordDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }

    void missingTemplateIsNamed()
    {
        test::RecordingLauncher launcher;
        ScopedProcessLauncher recording(&launcher);
        show(15);
        QFile::remove(QDir(App().TemplateDir).filePath(QStringLiteral("page15.rtf")));
        prompts->answers.push_back(PromptButton::Ok);
        w->Print().QuickPrint();
        QVERIFY(launcher.requests.empty());
        QVERIFY(prompts->asked.last().contains(QStringLiteral("page15.rtf")));
    }

    void zoomScalesThePage()
    {
        QWidget* root = w->pageRoot;
        const int before = root->minimumWidth();
        const int windowBefore = w->width();
        prompts->dialogs.push_back([](QDialog& d) {
            dynamic_cast<TfrmWindowScale&>(d).SetValue(0.5);
            return accept(d);
        });
        w->Tools().ZoomClick();
        QCOMPARE(App().WindowScale, 0.5);
        QCOMPARE(w->pageRoot->minimumWidth(), before / 2);
        QVERIFY(w->width() < windowBefore);
        prompts->dialogs.push_back([](QDialog& d) {
            dynamic_cast<TfrmWindowScale&>(d).SetValue(2.0);
            return int(QDialog::Rejected);
        });
        w->Tools().ZoomClick();
        QCOMPARE(App().WindowScale, 0.5);
    }

    void keysScrollThePage()
    {
        show(3);
        QApplication::processEvents(); // the scroll range follows the new page's layout
        QScrollBar* bar = w->VertScrollBox1->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QLineEdit* e = edit(1000);
        focus(e);
        QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(e, Qt::Key_PageDown);
        QCOMPARE(bar->value(), std::min(bar->maximum(), w->VertScrollBox1->viewport()->height() / 2));
        QVERIFY(e->hasFocus());
    }

    void enterInAMemoBreaksTheLine()
    {
        auto* memo = qobject_cast<QPlainTextEdit*>(w->ControlByTag(60));
        QVERIFY(memo);
        focus(memo);
        QTest::keyClicks(memo, QStringLiteral("a"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("b"));
        QVERIFY(memo->hasFocus());
        show(3);
        QCOMPARE(slot(2, 60), QStringLiteral("a | b"));
    }

    void insertUnderlineAndToday()
    {
        QLineEdit* e = edit(1001);
        focus(e);
        for (int i = 0; i < 3; ++i)
            w->Tools().InsertUnderlineClick();
        QCOMPARE(e->text(), QString(15, QChar('_')));
        e->setText(QStringLiteral("text"));
        w->Tools().InsertUnderlineClick();
        QCOMPARE(e->text(), QStringLiteral("text"));
        w->Tools().InsertTodayClick();
        QCOMPARE(e->text(), QStringLiteral("March 15, 2024"));
    }

    void layoutFollowsTheScreenWidth_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tree");
        QTest::newRow("1024") << 1024 << 1024 << 0;
        QTest::newRow("1152") << 1152 << 1100 << 116;
        QTest::newRow("1280") << 1280 << 1280 << 244;
        QTest::newRow("1366") << 1366 << 1366 << 330;
        QTest::newRow("1600") << 1600 << 1400 << 376;
        QTest::newRow("1920") << 1920 << 1435 << 400;
    }
    void layoutFollowsTheScreenWidth()
    {
        QFETCH(int, screen);
        QFETCH(int, width);
        QFETCH(int, tree);
        start(screen);
        QCOMPARE(w->width(), width);
        QCOMPARE(w->pnlTreeView->isVisible() ? w->pnlTreeView->width() : 0, tree);
        QCOMPARE(App().WindowScale, 1.0);
        QCOMPARE(w->height(), 1080 - int(0.075 * 1080));
    }

    void narrowScreenWarnsAndScalesThePage()
    {
        start(800);
        QCOMPARE(reporter->codes, QList<int> { 11080 });
        QCOMPARE(App().WindowScale, 0.9);
    }

    void ghostPromptsComeBackAtOnce()
    {
        QVERIFY(!edit(1000)->placeholderText().isEmpty());
        w->Tools().GhostPromptsClick();
        QVERIFY(edit(1000)->placeholderText().isEmpty());
        QVERIFY(!w->Action("mnuGhostPrompts")->isChecked());
        w->Tools().GhostPromptsClick();
        QVERIFY(!edit(1000)->placeholderText().isEmpty());
    }

    void choosingARadioButtonMarksChanges()
    {
        auto* married = qobject_cast<QAbstractButton*>(w->ControlByTag(20));
        QVERIFY(married);
        QVERIFY(!App().AnswersChanged);
        married->click();
        QVERIFY(App().AnswersChanged);
        show(3);
        QCOMPARE(slot(2, 20), QStringLiteral("X"));
    }

    void overrideOnAParcelTouchesOnlyThatParcel()
    {
        for (int k = 0; k < 3; ++k)
            App().TheAnswers->Put(5, 9 * k + 1, QStringLiteral("Parcel %1").arg(k + 1));
        show(22);
        w->Navigator().NextClick();
        w->Navigator().NextClick();
        QCOMPARE(App().CurrentContNo, 2);
        focus(edit(1016));
        w->Override().OverrideClick(nullptr);
        QVERIFY(App().TheAnswers->AnswerList(22, 2).GetObject(16).OvRide);
        QVERIFY(!App().TheAnswers->AnswerList(22, 0).GetObject(16).OvRide);
        QVERIFY(!App().TheAnswers->AnswerList(23).GetObject(16).OvRide);
        QVERIFY(App().AnswersChanged);
        // Entering a plain field hides the override commands.
        focus(edit(1003));
        QVERIFY(!w->Action("mnuOverride")->isVisible());
        QVERIFY(!w->Action("mnuCancelOverride")->isVisible());
        QVERIFY(!w->Action("mnuOverrideLine")->isVisible());
    }

    void treeItemsShowPagesAndOpenReferences()
    {
        QTreeWidgetItem* item23 = nullptr;
        QTreeWidgetItem* item30 = nullptr;
        QTreeWidgetItem* item15 = nullptr;
        QTreeWidgetItem* print = nullptr;
        QTreeWidgetItem* item40 = nullptr;
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it) {
            const int page = (*it)->data(0, Qt::UserRole).toInt();
            if (page == 40)
                item40 = *it;
            else if (page == 23)
                item23 = *it;
            else if (page == 30)
                item30 = *it;
            else if (page == 15)
                item15 = *it;
            else if ((*it)->text(0) == QStringLiteral("4. Preview & Print"))
                print = *it;
        }
        QVERIFY(item23 && item30 && item15 && print);
        // The income-only trust sits with the other planning documents and shows its own page.
        QVERIFY(item40 && item40->parent() && item40->parent()->text(0).contains(QStringLiteral("Planning")));
        emit w->TreeView1->itemClicked(item40, 0);
        QCOMPARE(App().CurrentPage, 40);
        QVERIFY(w->VertScrollBox1->findChild<QPushButton*>(QStringLiteral("btnGrantors")));
        emit w->TreeView1->itemClicked(item23, 0);
        QCOMPARE(App().CurrentPage, 23);
        QCOMPARE(w->TreeView1->currentItem(), item23);
        emit w->TreeView1->itemDoubleClicked(item23, 0);
        QCOMPARE(prompts->opened,
            QStringList { QStringLiteral("https://codes.ohio.gov/ohio-revised-code/section-1337.11") });
        // Every planning document leads to the Revised Code; a worksheet has no link.
        emit w->TreeView1->itemDoubleClicked(item15, 0);
        emit w->TreeView1->itemDoubleClicked(item30, 0);
        QCOMPARE(prompts->opened.mid(1),
            QStringList({ QStringLiteral("https://codes.ohio.gov/ohio-revised-code/section-2107.63"),
                QStringLiteral("https://codes.ohio.gov/ohio-revised-code/chapter-5804") }));
        for (int page : PlanningOrder())
            QVERIFY2(ReferenceLink(page).startsWith(QStringLiteral("https://codes.ohio.gov/")), qPrintable(QString::number(page)));
        QVERIFY(ReferenceLink(2).isEmpty());
        prompts->dialogs.push_back([](QDialog& d) {
            return dynamic_cast<TfrmSelectedForms&>(d).BoxForPage(23)->isChecked() ? int(QDialog::Rejected) : -1;
        });
        emit w->TreeView1->itemClicked(print, 0);
        QVERIFY(prompts->dialogs.empty());
    }

    void defaultFileLocationsChangeOnlyWhenChosen()
    {
        QString TAppState::*folders[]
            = { &TAppState::ClientFileDir, &TAppState::TemplateDir, &TAppState::SendToWordDir };
        for (int tag = 0; tag < 3; ++tag) {
            const QString before = App().*folders[tag];
            prompts->folderNames.push_back(QString());
            w->Dialogs().DefaultFileLocation(tag);
            QCOMPARE(App().*folders[tag], before);
            const QString chosen = QDir(env->Home()).filePath(QStringLiteral("chosen%1").arg(tag));
            prompts->folderNames.push_back(chosen);
            w->Dialogs().DefaultFileLocation(tag);
            QCOMPARE(QDir(App().*folders[tag]).absolutePath(), QDir(chosen).absolutePath());
        }
    }

    void helpShowsThePageShownAndTheContents()
    {
        w->Navigator().DisplayAPage(15);
        w->findChild<QAction*>(QStringLiteral("mnuHelpForPage"))->trigger();
        auto* help = w->findChild<THelpWindow*>(QStringLiteral("frmHelp"));
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->CurrentTopic(), QStringLiteral("page15.html"));
        auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("brwHelp"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Will, Pour Over")));
        // The groups of fields come from the page itself.
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Guardians of minor children")));
        w->findChild<QAction*>(QStringLiteral("mnuTableOfContents"))->trigger();
        QCOMPARE(help->CurrentTopic(), QStringLiteral("index.html"));
        // A link to another help page stays in the window; one to the Revised Code goes to the browser.
        const int before = prompts->opened.size();
        emit browser->anchorClicked(QUrl(QStringLiteral("page29.html")));
        QCOMPARE(help->CurrentTopic(), QStringLiteral("page29.html"));
        emit browser->anchorClicked(QUrl(QStringLiteral("https://codes.ohio.gov/ohio-revised-code/chapter-1337")));
        QCOMPARE(prompts->opened.size(), before + 1);
        help->close();
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
