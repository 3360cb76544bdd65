#include "app/PacketCommand.h"
#include "BuildPaths.h"

#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "app/EditingTools.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/Prompts.h"
#include "calc/SpouseFile.h"
#include "text/Clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QUrl>

namespace arbor7 {

namespace {
// The program that assembles: this one, "arbor7" beside it, or the one this build made (the
// desktop tests run from their own folder).
QString assembler()
{
    const QString self = QCoreApplication::applicationFilePath();
    if (QFileInfo(self).baseName() == QStringLiteral("arbor7"))
        return self;
    for (const QString& candidate :
        { QDir(QCoreApplication::applicationDirPath()).filePath("arbor7"), QStringLiteral(ARBOR7_EXE) })
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    return {};
}
} // namespace

QStringList PacketArguments(const QString& answersCopy, const QString& packetFile, const QString& outDir,
    const QString& templateDir, const QString& today, const QString& spouseCopy)
{
    QStringList args = { "assemble", "--all", "--out-dir", outDir, "--packet", packetFile, "--today", today };
    if (!templateDir.isEmpty())
        args << "--templates" << templateDir;
    // The answer files last, after "--", so that no name reads as an option.
    args << "--" << answersCopy;
    if (!spouseCopy.isEmpty())
        args << spouseCopy;
    return args;
}

int PacketProgress(const QString& line, int previous)
{
    // Each document written takes a step up to 60; LibreOffice's conversion is the long part.
    if (line.endsWith(QStringLiteral(": written")))
        return std::min(60, previous + 3);
    if (line.startsWith(QStringLiteral("converting ")))
        return std::max(previous, 65);
    if (line.contains(QStringLiteral("in signing order")))
        return 100;
    return previous;
}

void MakeSigningPacket(TfrmMain& window)
{
    window.Tools().CommitField();
    window.Navigator().Components2Answers();
    TAppState& app = App();
    const QString program = assembler();
    if (program.isEmpty()) {
        ShowWarning(QStringLiteral("The program that assembles the packet was not found beside this one."));
        return;
    }
    const QString proposed = QFileInfo(app.CurrentFileName).completeBaseName() + QStringLiteral(" signing packet.pdf");
    QString target = Prompts().SaveFileName(
        QStringLiteral("Signing Packet"), app.ClientFileDir, proposed, QStringLiteral("PDF files (*.pdf)"));
    if (target.isEmpty())
        return;
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".pdf");

    QTemporaryDir work;
    if (!work.isValid()) {
        ShowWarning(QStringLiteral("No temporary folder could be made: %1").arg(work.errorString()));
        return;
    }
    const QString copy = QDir(work.path()).filePath("answers.qv7");
    if (const IoStatus saved = SaveAnswerFile(*app.TheAnswers, copy, app.CurrentPage); !saved.ok()) {
        ShowWarning(saved.message);
        return;
    }
    // The spouse's file named in these answers: the couple signs at one meeting.
    QString spouseCopy;
    if (const QString other = LinkedSpouseFile(*app.TheAnswers, app.CurrentFileName);
        !other.isEmpty() && QFileInfo(other).isFile()) {
        const PromptButton both = Prompts().Ask(PromptIcon::Question, QStringLiteral("Signing Packet"),
            QStringLiteral("Put the documents of the spouse's file \"%1\" in the packet too, for the couple's "
                           "signing meeting?")
                .arg(QDir::toNativeSeparators(other)),
            { PromptButton::Yes, PromptButton::No, PromptButton::Cancel });
        if (both == PromptButton::Cancel)
            return;
        if (both == PromptButton::Yes) {
            spouseCopy = QDir(work.path()).filePath("spouse.qv7");
            if (!QFile::copy(other, spouseCopy)) {
                ShowWarning(QStringLiteral("The spouse's file \"%1\" could not be read.").arg(other));
                return;
            }
        }
    }

    QProgressDialog progress(
        QStringLiteral("Assembling the signing packet..."), QStringLiteral("Cancel"), 0, 100, &window);
    progress.setWindowTitle(QStringLiteral("Signing Packet"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);

    QProcess batch;
    batch.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList lines;
    QByteArray pending;
    auto readLines = [&] {
        pending += batch.readAllStandardError();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            lines << line;
            progress.setValue(PacketProgress(line, progress.value()));
        }
    };
    batch.start(program,
        PacketArguments(
            copy, target, QDir(work.path()).filePath("documents"), app.TemplateDir, Today().toString(Qt::ISODate),
            spouseCopy));
    if (!batch.waitForStarted(30000)) {
        ShowWarning(QStringLiteral("The packet could not be started: %1").arg(batch.errorString()));
        return;
    }
    while (!batch.waitForFinished(100)) {
        readLines();
        QCoreApplication::processEvents();
        if (progress.wasCanceled()) {
            batch.kill();
            batch.waitForFinished(5000);
            return;
        }
    }
    readLines();
    if (!pending.isEmpty())
        lines << QString::fromUtf8(pending).trimmed();
    progress.setValue(100);

    QStringList problems;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("error:")) || line.startsWith(QStringLiteral("warning:"))
            || line.contains(QStringLiteral(": failed")) || line.contains(QStringLiteral("not written")))
            problems << line;
    const bool written = lines.join('\n').contains(QStringLiteral("in signing order"));
    QString text = written ? QStringLiteral("The signing packet was written to \"%1\".").arg(target)
                           : QStringLiteral("The signing packet could not be written.");
    if (!problems.isEmpty()) {
        const qsizetype shown = std::min<qsizetype>(problems.size(), 12);
        text += QStringLiteral("\n\n") + problems.mid(0, shown).join('\n');
        if (problems.size() > shown)
            text += QStringLiteral("\n... and %1 more").arg(problems.size() - shown);
    }
    if (!written) {
        ShowWarning(text);
        return;
    }
    if (Prompts().Ask(PromptIcon::Information, QStringLiteral("Signing Packet"),
            text + QStringLiteral("\n\nOpen it now?"), { PromptButton::Yes, PromptButton::No })
        == PromptButton::Yes)
        if (!Prompts().OpenUrl(QUrl::fromLocalFile(target).toString()))
            ShowWarning(QStringLiteral("The signing packet \"%1\" is written, but no program to show PDF files could be "
                                       "started. Install a PDF viewer (for example with \"apt-get install evince\") "
                                       "and open the file from the file manager.")
                            .arg(QDir::toNativeSeparators(target)));
}

} // namespace arbor7
