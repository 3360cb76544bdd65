// File > Signing Packet on the desktop: the answers as they stand, one PDF, the user told where.
#include "app/PacketCommand.h"
#include "answers/AppState.h"
#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "BuildPaths.h"
#include "support/AppTest.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace arbor7;

namespace {
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class PacketCommandTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;
    std::unique_ptr<test::ScriptedPrompts> prompts;
    std::unique_ptr<TfrmMain> w;

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        prompts = std::make_unique<test::ScriptedPrompts>();
        QVERIFY(test::StartWindow(w, 1600, 1000));
    }
    void cleanup()
    {
        test::CloseWindow(w);
        QVERIFY2(prompts->unexpected.isEmpty(), qPrintable(prompts->unexpected.join(" / ")));
        prompts.reset();
        env.reset();
    }

    void packetOfTheOpenClientIsWrittenWithUnsavedEntries()
    {
        QVERIFY(w->findChild<QAction*>(QStringLiteral("actSigningPacket")) != nullptr);
        const QString client = QDir(App().ClientFileDir).filePath(QStringLiteral("client.qv7"));
        QDir().mkpath(App().ClientFileDir);
        QVERIFY(QFile::copy(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Lindqvist, Marta.qv7"), client));
        prompts->fileNames.push_back(client);
        w->Files().OpenClick();
        // An entry typed and not saved: the packet's cover sheet shows it.
        w->Navigator().DisplayAPage(2);
        auto* name = qobject_cast<QLineEdit*>(w->ControlByTag(1000));
        QVERIFY(name != nullptr);
        name->setText(QStringLiteral("Marta Elena Lindqvist"));
        const QByteArray before = bytes(client);

        const QString packet = QDir(env->Home()).filePath(QStringLiteral("packet.pdf"));
        prompts->fileNames.push_back(packet);
        prompts->answers.push_back(PromptButton::No); // do not open it
        MakeSigningPacket(*w);

        QVERIFY2(
            prompts->asked.last().contains(QStringLiteral("was written to")), qPrintable(prompts->asked.join(" / ")));
        QFile file(packet);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "%PDF");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), { "-f", "1", "-l", "1", packet, "-" });
        QVERIFY(text.waitForFinished(60000));
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Marta Elena Lindqvist")));
        QCOMPARE(bytes(client), before);
        QVERIFY(prompts->opened.isEmpty());
    }

    // The spouse's file made here is offered to the packet, which then holds both spouses' documents.
    void couplesPacketFromTheLinkedSpouseFile()
    {
        const QString client = QDir(App().ClientFileDir).filePath(QStringLiteral("whitfield.qv7"));
        QDir().mkpath(App().ClientFileDir);
        QVERIFY(QFile::copy(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7"), client));
        prompts->fileNames.push_back(client);
        w->Files().OpenClick();
        prompts->fileNames.push_back(QDir(App().ClientFileDir).filePath(QStringLiteral("margaret.qv7")));
        prompts->answers.push_back(PromptButton::No); // do not open it
        w->Files().NewForSpouseClick();

        const QString packet = QDir(env->Home()).filePath(QStringLiteral("couple.pdf"));
        prompts->fileNames.push_back(packet);
        prompts->answers.push_back(PromptButton::Yes); // both spouses
        prompts->answers.push_back(PromptButton::No); // do not open it
        MakeSigningPacket(*w);
        QVERIFY2(prompts->asked.join(" / ").contains(QStringLiteral("margaret.qv7")), qPrintable(prompts->asked.join(" / ")));
        QVERIFY2(prompts->asked.last().contains(QStringLiteral("was written to")), qPrintable(prompts->asked.last()));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), { "-f", "1", "-l", "2", packet, "-" });
        QVERIFY(text.waitForFinished(60000));
        const QString cover = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(cover.contains(QStringLiteral("The documents of Margaret Ann Whitfield")), qPrintable(cover));
        App().AnswersChanged = false;
    }

    void cancelledSaveDialogWritesNothing()
    {
        prompts->fileNames.push_back(QString());
        MakeSigningPacket(*w);
        QVERIFY(prompts->asked.isEmpty());
    }
};

QTEST_MAIN(PacketCommandTest)
#include "PacketCommandTest.moc"
