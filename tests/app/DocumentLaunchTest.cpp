// Preview, Print and Modify Templates with a LibreOffice that cannot show a window: the user is
// told why and how to fix it, the document stays on disk and no process is left running.
#include "app/MainWindow.h"
#include "answers/AppState.h"
#include "app/PageNavigator.h"
#include "app/PrintCommands.h"
#include "app/dialogs/MissingItemsDialog.h"
#include "app/dialogs/SelectedFormsDialog.h"
#include "errors/ErrorMessages.h"
#include "support/AppTest.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace arbor7;

class DocumentLaunchTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;
    std::unique_ptr<test::ScriptedPrompts> prompts;
    std::unique_ptr<test::CodeRecorder> reporter;
    std::unique_ptr<TfrmMain> w;
    QTemporaryDir office;
    QString marker;

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        prompts = std::make_unique<test::ScriptedPrompts>();
        reporter = std::make_unique<test::CodeRecorder>();
        QVERIFY(test::StartWindow(w));
        // A LibreOffice built without its interface: soffice.bin and the off-screen plug-in only.
        const QString folder = office.filePath(QStringLiteral("program"));
        QDir().mkpath(folder);
        for (const char* file : { "soffice.bin", "libvclplug_svplo.so" }) {
            QFile f(QDir(folder).filePath(QString::fromLatin1(file)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        marker = office.filePath(QStringLiteral("started"));
        QFile script(QDir(folder).filePath(QStringLiteral("soffice")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        App().WordFound = true;
        App().ForceWordPad = false;
        App().WordPath = script.fileName();
    }
    void cleanup()
    {
        test::CloseWindow(w);
        QVERIFY2(prompts->unexpected.isEmpty(), qPrintable(prompts->unexpected.join(" / ")));
        reporter.reset();
        prompts.reset();
        env.reset();
    }

    void officeWithoutAnInterfaceIsNamedWithTheFix_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("print") << 0;
        QTest::newRow("preview and print") << 1;
        QTest::newRow("modify templates") << 2;
    }
    void officeWithoutAnInterfaceIsNamedWithTheFix()
    {
        QFETCH(int, command);
        w->Navigator().DisplayAPage(15);
        // The empty client's will has holes: the list of them comes first, and the user prints anyway.
        const auto printAnyway = [](QDialog& d) {
            auto* missing = qobject_cast<TfrmMissingItems*>(&d);
            if (!missing)
                return int(QDialog::Rejected);
            missing->ChoosePrintAnyway();
            return int(QDialog::Accepted);
        };
        if (command == 0) {
            prompts->dialogs.push_back(printAnyway);
            w->Print().QuickPrint();
        } else {
            prompts->dialogs.push_back([](QDialog& d) {
                d.accept();
                return int(QDialog::Accepted);
            });
            if (command == 1)
                prompts->dialogs.push_back(printAnyway);
            command == 1 ? w->Print().PreviewPrint() : w->Print().ModifyTemplates();
        }
        QCOMPARE(reporter->codes, QList<int> { 11500 });
        const QString message = reporter->texts.first();
        QVERIFY2(message.contains(QStringLiteral("has no user interface")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("sudo apt install libreoffice-writer")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("MS Word")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral(".rtf"), Qt::CaseInsensitive), qPrintable(message));
        QTest::qWait(200);
        QVERIFY2(!QFileInfo::exists(marker), "the word processor was started");
    }
};

QTEST_MAIN(DocumentLaunchTest)
#include "DocumentLaunchTest.moc"
