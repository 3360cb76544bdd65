// Printing a document with holes: the user sees the list first, goes to a field or prints anyway.
#include "BuildPaths.h"
#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/PrintCommands.h"
#include "app/dialogs/MissingItemsDialog.h"
#include "app/dialogs/SelectedFormsDialog.h"
#include "support/AppTest.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <functional>

using namespace arbor7;

class MissingItemsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;
    std::unique_ptr<test::ScriptedPrompts> prompts;
    std::unique_ptr<TfrmMain> w;

    // The sample client, a widower now, whose children's birth dates are not entered: nobody is
    // known to be of age, so no attorney in fact is proposed.
    void openVariant()
    {
        const QString sample = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7");
        TAnswer answers;
        QVERIFY(LoadAnswerFile(answers, sample).ok());
        for (int s = 25; s <= 40; ++s)
            answers.Put(2, s, QString());
        for (int row = 0; row < 7; ++row)
            answers.Put(3, 15 * row + 11, QString());
        for (int s = 0; s < TAnswerList::Count(); ++s)
            answers.AnswerList(29).GetObject(s).OvRide = false;
        const QString file = QDir(App().ClientFileDir).filePath(QStringLiteral("variant.qv7"));
        QVERIFY(SaveAnswerFile(answers, file, 2).ok());
        prompts->fileNames.push_back(file);
        w->Files().OpenClick();
        w->Navigator().DisplayAPage(29);
    }
    // The sample client changed by change, opened on the power of attorney.
    void openSample(const std::function<void(TAnswer&)>& change, const QString& name)
    {
        TAnswer answers;
        QVERIFY(LoadAnswerFile(
            answers, QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7"))
                    .ok());
        change(answers);
        const QString file = QDir(App().ClientFileDir).filePath(name);
        QVERIFY(SaveAnswerFile(answers, file, 2).ok());
        prompts->fileNames.push_back(file);
        w->Files().OpenClick();
        w->Navigator().DisplayAPage(29);
    }
    bool treeMarked(int page) const
    {
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == page)
                return (*it)->data(0, Qt::UserRole + 1).toInt() > 0;
        return false;
    }

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        prompts = std::make_unique<test::ScriptedPrompts>();
        QVERIFY(test::StartWindow(w));
    }
    void cleanup()
    {
        test::CloseWindow(w);
        QVERIFY2(prompts->unexpected.isEmpty(), qPrintable(prompts->unexpected.join(" / ")));
        prompts.reset();
        env.reset();
    }

    void holesAreListedAndGoToOpensTheFieldWithoutPrinting()
    {
        openVariant();
        QVERIFY2(treeMarked(29), "the tree marks the document as soon as the file is open");
        test::RecordingLauncher launcher;
        ScopedProcessLauncher recording(&launcher);
        QStringList lines;
        prompts->dialogs.push_back([&](QDialog& d) {
            auto* list = qobject_cast<TfrmMissingItems*>(&d);
            if (!list)
                return int(QDialog::Rejected);
            lines = list->Lines();
            list->ChooseGoTo(0);
            return int(QDialog::Accepted);
        });
        w->Print().QuickPrint();
        QVERIFY2(!lines.isEmpty(), "the list of missing items was not shown");
        QVERIFY2(lines.first().contains(QStringLiteral("an attorney in fact")), qPrintable(lines.join('\n')));
        QVERIFY2(lines.join('\n').contains(QStringLiteral("the birth date of Emily Whitfield Carter")),
            qPrintable(lines.join('\n')));
        QVERIFY2(launcher.requests.empty(), "nothing is printed after Go to");
        QCOMPARE(App().CurrentPage, 29);
        QVERIFY(w->pageRoot);
        QCOMPARE(QApplication::focusWidget(), w->pageRoot->findChild<QWidget*>(QStringLiteral("mem007")));
        QVERIFY(treeMarked(29));
    }

    void printAnywayPrintsAndCancelPrintsNothing()
    {
        openVariant();
        test::RecordingLauncher launcher;
        ScopedProcessLauncher recording(&launcher);
        prompts->dialogs.push_back([](QDialog&) { return int(QDialog::Rejected); });
        w->Print().QuickPrint();
        QVERIFY(launcher.requests.empty());
        prompts->dialogs.push_back([](QDialog& d) {
            qobject_cast<TfrmMissingItems*>(&d)->ChoosePrintAnyway();
            return int(QDialog::Accepted);
        });
        w->Print().QuickPrint();
        QCOMPARE(launcher.requests.size(), size_t(1));
        QVERIFY(QFileInfo::exists(launcher.requests.front().arguments.last()));
    }

    void documentWithoutHolesPrintsStraightAway()
    {
        prompts->fileNames.push_back(
            QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7"));
        w->Files().OpenClick();
        w->Navigator().DisplayAPage(29);
        QVERIFY(!treeMarked(29));
        QVERIFY(!treeMarked(15));
        test::RecordingLauncher launcher;
        ScopedProcessLauncher recording(&launcher);
        w->Print().QuickPrint();
        QCOMPARE(launcher.requests.size(), size_t(1));
        QVERIFY(!treeMarked(29));
    }

    // The day and month of signing are written in at the signing: alone they neither stop the print nor mark
    // the document; beside a fault they are listed apart, under their own heading.
    void blanksForTheSigningAreListedApartAndAloneDoNotStopThePrint()
    {
        const auto leaveSigningDate = [](TAnswer& a) {
            a.Put(29, 33, QString());
            a.Put(29, 34, QString());
        };
        openSample(leaveSigningDate, QStringLiteral("signing.qv7"));
        test::RecordingLauncher launcher;
        ScopedProcessLauncher recording(&launcher);
        w->Print().QuickPrint(); // a dialog would be an unexpected prompt
        QCOMPARE(launcher.requests.size(), size_t(1));
        QVERIFY(!treeMarked(29));

        openSample(
            [&](TAnswer& a) {
                leaveSigningDate(a);
                a.Put(29, 39, QString()); // the county of the acknowledgment
            },
            QStringLiteral("signing and county.qv7"));
        QStringList faults, blanks;
        bool heading = false;
        prompts->dialogs.push_back([&](QDialog& d) {
            auto* list = qobject_cast<TfrmMissingItems*>(&d);
            if (!list)
                return int(QDialog::Rejected);
            faults = list->Lines();
            blanks = list->SigningLines();
            auto* label = list->findChild<QLabel*>(QStringLiteral("lblAtSigning"));
            heading = label && label->text() == QStringLiteral("To complete at the signing");
            return int(QDialog::Rejected);
        });
        w->Print().QuickPrint();
        QCOMPARE(launcher.requests.size(), size_t(1));
        QVERIFY(heading);
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().endsWith(QStringLiteral("(page 29, field \"Acknowledgment: County\")")),
            qPrintable(faults.first()));
        QCOMPARE(blanks,
            QStringList({ QStringLiteral("Day of signing (page 29, field \"Signing: Day\")"),
                QStringLiteral("Month of signing (page 29, field \"Signing: Month\")") }));
        QVERIFY(treeMarked(29));
    }

    void printDialogIsOneChoiceAndNamesThePagesWithoutATemplate()
    {
        QFile::remove(QDir(App().TemplateDir).filePath(QStringLiteral("page29.rtf")));
        TfrmSelectedForms dialog(SelectionMode::Print, 29, nullptr, App().TemplateDir);
        QCheckBox* poa = dialog.BoxForPage(29);
        QVERIFY(!poa->isEnabled());
        QVERIFY(poa->text().endsWith(QStringLiteral("(no template)")));
        QVERIFY2(dialog.CheckedPages().empty(), "a page without a template is not proposed");
        QVERIFY(dialog.BoxForPage(15)->isEnabled());
        // Checking a second document clears the first: what is printed is what is seen checked.
        dialog.BoxForPage(15)->click();
        dialog.BoxForPage(39)->click();
        QCOMPARE(dialog.CheckedPages(), std::vector<int> { 39 });
    }
};

QTEST_MAIN(MissingItemsTest)
#include "MissingItemsTest.moc"
