// The desktop never writes over a client file it could not read whole, nor over one another
// program changed since, without asking; Check/Fix Template says what it changed.
#include "app/MainWindow.h"
#include "BuildPaths.h"
#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "answers/FileLock.h"
#include "app/FileCommands.h"
#include "app/PrintCommands.h"
#include "calc/SpouseFile.h"
#include "app/dialogs/SelectedFormsDialog.h"
#include "support/AppTest.h"
#include "support/WindowTest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace arbor7;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class FileSafetyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;
    std::unique_ptr<test::ScriptedPrompts> prompts;
    std::unique_ptr<TfrmMain> w;

    QString clientFile(const QString& name) { return QDir(App().ClientFileDir).filePath(name); }
    void open(const QString& path)
    {
        prompts->fileNames.push_back(path);
        w->Files().OpenClick();
    }

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        prompts = std::make_unique<test::ScriptedPrompts>();
        QVERIFY(test::StartWindow(w));
        App().AnswersChanged = false;
    }
    void cleanup()
    {
        test::CloseWindow(w);
        const QStringList unexpected = prompts->unexpected;
        prompts.reset();
        env.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(" / ")));
    }

    void fileNotReadWholeIsNeverSavedOverUnasked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QTest::newRow("picture renamed .qv7") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)
                                              << QStringLiteral("Invalid numeric input");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("the file ends early (line 0 of 216327)");
        QTest::newRow("one line") << QByteArray("Arbor7\r\n")
                                  << QStringLiteral("the file ends early (line 1 of 216327): it may be damaged");
        TAnswer store;
        QTest::newRow("a page more than the format holds")
            << WriteAnswerFile(store, QStringLiteral("c.qv7"), 2) + "Page 100; Continuation No. 0\r\nx\r\n0\r\n"
            << QStringLiteral("lines 216328 to 216330 (1 more page) lie beyond the format");
    }
    void fileNotReadWholeIsNeverSavedOverUnasked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const QString file = clientFile(QStringLiteral("photo.qv7"));
        writeBytes(file, bytes);
        prompts->answers.push_back(PromptButton::Ok);
        open(file);
        QVERIFY2(prompts->asked.last().contains(says), qPrintable(prompts->asked.last()));
        QVERIFY(prompts->asked.last().contains(QStringLiteral("photo.qv7")));

        // Ctrl+S goes to Save As; cancelled, nothing is written.
        prompts->fileNames.push_back(QString());
        QVERIFY(!w->Files().SaveFile());
        QCOMPARE(readBytes(file), bytes);

        // Saving over it asks, and No keeps it.
        prompts->fileNames.push_back(file);
        prompts->answers.push_back(PromptButton::No);
        QVERIFY(!w->Files().SaveFile());
        QVERIFY(prompts->asked.last().contains(QStringLiteral("could not be read completely when it was opened")));
        QCOMPARE(readBytes(file), bytes);

        // Another name is saved without a question, and from then on Save writes there.
        const QString copy = clientFile(QStringLiteral("recovered.qv7"));
        prompts->fileNames.push_back(copy);
        QVERIFY(w->Files().SaveFile());
        QCOMPARE(App().CurrentFileName, copy);
        QCOMPARE(readBytes(file), bytes);
        QVERIFY(w->Files().SaveFile());

        // Saving over it when the user says so.
        prompts->answers.push_back(PromptButton::Ok);
        open(file);
        prompts->fileNames.push_back(file);
        prompts->answers.push_back(PromptButton::Yes);
        QVERIFY(w->Files().SaveFile());
        AnswerFileRead read;
        TAnswer answers;
        QVERIFY(LoadAnswerFile(answers, file, &read).ok());
        QVERIFY(read.complete);
    }

    void fileChangedByAnotherProgramIsNotSavedOverUnasked()
    {
        const QString file = clientFile(QStringLiteral("shared.qv7"));
        TAnswer answers;
        answers.Put(2, 0, QStringLiteral("Robert"));
        QVERIFY(SaveAnswerFile(answers, file, 2).ok());
        open(file);
        QVERIFY(prompts->asked.isEmpty());

        // The other program saves its own change.
        answers.Put(2, 0, QStringLiteral("Changed elsewhere"));
        QVERIFY(SaveAnswerFile(answers, file, 2).ok());
        const QByteArray theirs = readBytes(file);

        prompts->answers.push_back(PromptButton::No);
        QVERIFY(!w->Files().SaveFile());
        QVERIFY(prompts->asked.last().contains(QStringLiteral("was changed by another program")));
        QCOMPARE(readBytes(file), theirs);

        prompts->answers.push_back(PromptButton::Yes);
        QVERIFY(w->Files().SaveFile());
        QVERIFY(readBytes(file) != theirs);
        // Our own save is no change by another program.
        const int questions = int(prompts->asked.size());
        QVERIFY(w->Files().SaveFile());
        QCOMPARE(int(prompts->asked.size()), questions);
    }

    void fileInUseElsewhereIsOpenedOnlyAskedAndNeverSavedOver()
    {
        const QString file = clientFile(QStringLiteral("busy.qv7"));
        TAnswer answers;
        answers.Put(2, 0, QStringLiteral("Ingrid"));
        QVERIFY(SaveAnswerFile(answers, file, 2).ok());
        const QByteArray before = readBytes(file);
        AnswerFileLock other; // another Arbor7 window has it open
        QCOMPARE(other.Acquire(file), AnswerFileLock::Outcome::Locked);

        prompts->answers.push_back(PromptButton::No);
        open(file);
        QVERIFY(prompts->asked.last().contains(QStringLiteral("is in use by")));
        QVERIFY(prompts->asked.last().contains(QStringLiteral("process %1").arg(QCoreApplication::applicationPid())));
        QVERIFY(App().CurrentFileName != file);

        prompts->answers.push_back(PromptButton::Yes);
        open(file);
        QCOMPARE(App().CurrentFileName, file);
        QCOMPARE(App().TheAnswers->Get(2, 0), QStringLiteral("Ingrid"));
        // Save asks for another name; cancelled, the other program's file is as it was.
        prompts->fileNames.push_back(QString());
        QVERIFY(!w->Files().SaveFile());
        QCOMPARE(readBytes(file), before);
        // Naming it anyway is refused with who has it.
        prompts->fileNames.push_back(file);
        prompts->answers.push_back(PromptButton::Ok);
        QVERIFY(!w->Files().SaveAsClick());
        QVERIFY(prompts->asked.last().contains(QStringLiteral("it was not replaced")));
        QCOMPARE(readBytes(file), before);
        // Another name is saved, and locked in its turn.
        const QString copy = clientFile(QStringLiteral("busy copy.qv7"));
        prompts->fileNames.push_back(copy);
        QVERIFY(w->Files().SaveFile());
        AnswerFileLock command;
        QCOMPARE(command.Acquire(copy), AnswerFileLock::Outcome::HeldElsewhere);

        // Once the other window lets go, the file opens here with its lock.
        other.Release();
        open(file);
        QCOMPARE(command.Acquire(file), AnswerFileLock::Outcome::HeldElsewhere);
        QCOMPARE(command.Acquire(copy), AnswerFileLock::Outcome::Locked);
        w->Files().NewClick();
        QCOMPARE(command.Acquire(file), AnswerFileLock::Outcome::Locked);
    }

    void checkFixTemplateSaysWhatItChangedAndKeepsOneBackup()
    {
        const QString dir = App().TemplateDir;
        QVERIFY(QDir().mkpath(dir));
        const QString tpl = QDir(dir).filePath(QStringLiteral("page15.rtf"));
        const QByteArray original = "{\\rtf1 Name: /*{\\b 12}/\\par}\r\n";
        writeBytes(tpl, original);
        auto checkPage15 = [](QDialog& d) {
            auto& forms = dynamic_cast<TfrmSelectedForms&>(d);
            for (QAbstractButton* box : d.findChildren<QAbstractButton*>())
                if (box->isCheckable())
                    box->setChecked(false);
            forms.BoxForPage(15)->setChecked(true);
            return int(QDialog::Accepted);
        };
        for (int run = 0; run < 2; ++run) {
            prompts->answers.push_back(PromptButton::Ok); // the warning
            prompts->dialogs.push_back(checkPage15);
            prompts->answers.push_back(PromptButton::Ok); // what was done
            w->Print().CheckFixTemplate();
            const QString told = prompts->asked.last();
            if (run == 0)
                QVERIFY2(told.contains(QStringLiteral("/*{\\b 12}/ -> /*12/")), qPrintable(told));
            else
                QVERIFY2(told.contains(QStringLiteral("nothing to repair")), qPrintable(told));
            QCOMPARE(readBytes(QDir(dir).filePath(QStringLiteral("page15_backup.rtf"))), original);
        }
        QCOMPARE(readBytes(tpl), QByteArray("{\\rtf1 Name: /*12/\\par}\r\n"));
        QCOMPARE(QDir(dir).entryList({ QStringLiteral("page15*") }).size(), 2);
    }

    // File > New File for the Spouse writes the spouse's own file beside the client's, never over it,
    // and opens it only when asked.
    void newFileForTheSpouse()
    {
        const QString client = clientFile(QStringLiteral("whitfield.qv7"));
        QVERIFY(QFile::copy(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7"), client));
        open(client);
        QCOMPARE(App().CurrentFileName, client);
        const QByteArray before = readBytes(client);

        // Its own name is refused, and nothing is written.
        prompts->fileNames.push_back(client);
        prompts->answers.push_back(PromptButton::Ok);
        w->Files().NewForSpouseClick();
        QVERIFY2(prompts->asked.last().contains(QStringLiteral("the client's own file")), qPrintable(prompts->asked.last()));
        QCOMPARE(readBytes(client), before);

        const QString spouse = clientFile(QStringLiteral("margaret"));
        prompts->fileNames.push_back(spouse);
        prompts->answers.push_back(PromptButton::No); // not opened now
        w->Files().NewForSpouseClick();
        QVERIFY2(prompts->asked.last().contains(QStringLiteral("The answers of Margaret Ann Whitfield")),
            qPrintable(prompts->asked.last()));
        QCOMPARE(readBytes(client), before);
        TAnswer made;
        QVERIFY(LoadAnswerFile(made, spouse + QStringLiteral(".qv7")).ok());
        QCOMPARE(made.AnswerList(2).Get(0), QStringLiteral("Margaret Ann Whitfield"));
        QCOMPARE(made.AnswerList(2).Get(kSpouseFileSlot), QStringLiteral("whitfield.qv7"));
        QCOMPARE(App().CurrentFileName, client);

        // Made again, over the first: asked, then opened.
        prompts->fileNames.push_back(spouse + QStringLiteral(".qv7"));
        prompts->answers.push_back(PromptButton::Yes); // replace
        prompts->answers.push_back(PromptButton::Yes); // open it
        prompts->answers.push_back(PromptButton::Yes); // save the client's file, which now names the spouse's
        w->Files().NewForSpouseClick();
        TAnswer saved;
        QVERIFY(LoadAnswerFile(saved, client).ok());
        QCOMPARE(saved.AnswerList(2).Get(kSpouseFileSlot), QStringLiteral("margaret.qv7"));
        QCOMPARE(App().CurrentFileName, spouse + QStringLiteral(".qv7"));
        QCOMPARE(App().TheAnswers->AnswerList(2).Get(0), QStringLiteral("Margaret Ann Whitfield"));

        // A client with no spouse gets the reason, and no dialog.
        App().AnswersChanged = false;
        w->Files().NewClick();
        prompts->answers.push_back(PromptButton::Ok);
        w->Files().NewForSpouseClick();
        QVERIFY2(prompts->asked.last().contains(QStringLiteral("no spouse is entered")), qPrintable(prompts->asked.last()));
        App().AnswersChanged = false;
    }
};

QTEST_MAIN(FileSafetyTest)
#include "FileSafetyTest.moc"
