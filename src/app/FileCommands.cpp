#include "app/FileCommands.h"

#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "app/EditingTools.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/PageTable.h"
#include "app/Prompts.h"
#include "calc/CalcHelpers.h"
#include "calc/SpouseFile.h"
#include "errors/ErrorMessages.h"
#include "text/Conversions.h"

#include <QAction>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>

namespace arbor7 {

namespace {

constexpr int kMaxRecent = 9;

bool isUntitled(const QString& name)
{
    return QFileInfo(name).fileName().toUpper() == "UNTITLED.QV7";
}

QString defaultAnswerFile()
{
    return QDir(App().ClientFileDir).filePath(kDefaultAnswerFileName);
}

} // namespace

bool FileCommands::SaveQuestion(bool writeControlsFirst)
{
    w_.Tools().CommitField();
    if (!App().AnswersChanged)
        return true;
    const PromptButton answer = Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
        QStringLiteral("Do You Want To Save Your Changes"),
        { PromptButton::Yes, PromptButton::No, PromptButton::Cancel });
    if (answer == PromptButton::Cancel)
        return false;
    if (answer == PromptButton::Yes) {
        if (writeControlsFirst)
            w_.Navigator().Components2Answers();
        // A save that failed or was cancelled keeps the user where they were.
        return SaveFile();
    }
    return true;
}

void FileCommands::Forget()
{
    known_.clear();
    knownRead_ = {};
    lock_->Release();
    inUseElsewhere_ = false;
}

bool FileCommands::TakeLock(AnswerFileLock& lock, const QString& path, bool& inUseElsewhere)
{
    // Opening the file that is open here again: its lock passes on.
    if (lock_->Held() && ResolveLinks(path) == lock_->File())
        lock_->Release();
    inUseElsewhere = lock.Acquire(path) == AnswerFileLock::Outcome::HeldElsewhere;
    if (!inUseElsewhere)
        return true;
    const PromptButton answer = Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
        QStringLiteral("\"%1\" is in use by %2.\n\nOpen it anyway? Its answers can then be saved only under "
                       "another name, so that neither program undoes the other's changes.")
            .arg(QDir::toNativeSeparators(path), lock.Holder()),
        { PromptButton::Yes, PromptButton::No });
    return answer == PromptButton::Yes;
}

void FileCommands::OpenChosen(const QString& path, bool withDefaults)
{
    auto lock = std::make_unique<AnswerFileLock>();
    bool elsewhere = false;
    if (!TakeLock(*lock, path, elsewhere))
        return;
    TAppState& app = App();
    ResetStore(withDefaults);
    lock_ = std::move(lock);
    app.CurrentFileName = path;
    ReadInto(path);
    inUseElsewhere_ = elsewhere;
    app.AnswersChanged = false;
    AddRecent(path);
    ShowAfterRead();
    CompareWithSpouseFile(path);
}

void FileCommands::CompareWithSpouseFile(const QString& path)
{
    const QString other = LinkedSpouseFile(*App().TheAnswers, path);
    if (other.isEmpty() || !QFileInfo(other).isFile())
        return;
    TAnswer theirs;
    if (!LoadAnswerFile(theirs, other).ok())
        return;
    const QStringList differences = SpouseFileDifferences(*App().TheAnswers, theirs);
    if (differences.isEmpty())
        return;
    const qsizetype shown = std::min<qsizetype>(differences.size(), 8);
    QString text = QStringLiteral("The spouse's file \"%1\" says otherwise of the couple:\n\n")
                       .arg(QDir::toNativeSeparators(other))
        + differences.mid(0, shown).join('\n');
    if (differences.size() > shown)
        text += QStringLiteral("\n... and %1 more").arg(differences.size() - shown);
    text += QStringLiteral("\n\nBring the one that is out of date in line: correct it, or make the spouse's file "
                           "again with File > New File for the Spouse.");
    ShowInformation(text);
}

void FileCommands::ResetStore(bool withDefaults)
{
    Forget();
    TAppState& app = App();
    app.TheAnswers = std::make_unique<TAnswer>();
    if (withDefaults && QFileInfo::exists(defaultAnswerFile())) {
        const IoStatus status = LoadAnswerFile(*app.TheAnswers, defaultAnswerFile());
        if (!status.ok())
            ShowWarning(QStringLiteral("The default answers could not be read from \"%1\".\n\n%2")
                            .arg(defaultAnswerFile(), status.message));
    }
    app.CurrentFileName = QStringLiteral("Untitled.qv7");
    app.AnswersChanged = false;
    w_.Navigator().ClearPage();
}

void FileCommands::NewClick()
{
    if (!SaveQuestion(false))
        return;
    ResetStore(true);
    TAppState& app = App();
    app.CurrentPage = 2;
    app.CurrentContNo = 0;
    w_.Navigator().LoadPage(2);
    w_.Navigator().UpdateMenuItems(nullptr);
}

void FileCommands::NewForSpouseClick()
{
    w_.Tools().CommitField();
    w_.Navigator().Components2Answers();
    TAppState& app = App();
    if (const QString why = NoSpouseReason(*app.TheAnswers); !why.isEmpty()) {
        ShowWarning(QStringLiteral("No file can be made for the spouse: %1.").arg(why));
        return;
    }
    const TAnswerList& p2 = app.TheAnswers->AnswerList(personal::kPage);
    const QString spouseName = p2.Get(personal::kSpouseName).simplified();
    const bool untitled = isUntitled(app.CurrentFileName);
    const QString folder = untitled ? app.ClientFileDir : QFileInfo(app.CurrentFileName).absolutePath();
    QString proposed = spouseName;
    proposed.remove(QRegularExpression(QStringLiteral(R"([/\\:*?"<>|])")));
    QString path = Prompts().SaveFileName(QStringLiteral("New File for the Spouse"), WithTrailingSeparator(folder),
        proposed + QStringLiteral(".qv7"), QStringLiteral("Arbor7 Files (*.qv7)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".qv7"), Qt::CaseInsensitive))
        path += QStringLiteral(".qv7");
    const QString name = QDir::toNativeSeparators(path);
    if (!untitled
        && (IsSameFile(path, app.CurrentFileName)
            || QFileInfo(path).absoluteFilePath() == QFileInfo(app.CurrentFileName).absoluteFilePath())) {
        ShowWarning(QStringLiteral("\"%1\" is the client's own file; the spouse's answers need a file of their own.")
                        .arg(name));
        return;
    }
    if (QFileInfo::exists(path)
        && Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
               QStringLiteral("\"%1\" exists. Replace it with the spouse's answers made from these?").arg(name),
               { PromptButton::Yes, PromptButton::No })
            != PromptButton::Yes)
        return;
    AnswerFileLock lock;
    if (lock.Acquire(path) == AnswerFileLock::Outcome::HeldElsewhere) {
        ShowWarning(QStringLiteral("\"%1\" is in use by %2; it was not replaced.").arg(name, lock.Holder()));
        return;
    }
    // The spouse's file finds the client's by name when both share a folder.
    QString link;
    if (!untitled)
        link = QFileInfo(path).absoluteDir() == QFileInfo(app.CurrentFileName).absoluteDir()
            ? QFileInfo(app.CurrentFileName).fileName()
            : QFileInfo(app.CurrentFileName).absoluteFilePath();
    TSpouseFileReport report;
    w_.Navigator().SetBusyCursor(true);
    const auto spouse = MakeSpouseAnswers(*app.TheAnswers, link, &report);
    const FileStamp before = StampOf(path);
    SaveOptions options;
    if (before.exists)
        options.unchangedSince = &before;
    const IoStatus saved
        = spouse ? SaveAnswerFile(*spouse, path, personal::kPage, options) : IoStatus { kWriteFault, QStringLiteral("the spouse's answers could not be made") };
    w_.Navigator().SetBusyCursor(false);
    if (!spouse || !saved.ok()) {
        ShowWarning(QStringLiteral("The spouse's answers could not be saved to \"%1\".\n\n%2").arg(name, saved.message));
        return;
    }
    lock.Release();
    // This file knows the spouse's from now on, for the couple's packet.
    const QString back = untitled || QFileInfo(path).absoluteDir() != QFileInfo(app.CurrentFileName).absoluteDir()
        ? QFileInfo(path).absoluteFilePath()
        : QFileInfo(path).fileName();
    if (app.TheAnswers->AnswerList(personal::kPage).Get(kSpouseFileSlot) != back) {
        app.TheAnswers->AnswerList(personal::kPage).Put(kSpouseFileSlot, back);
        app.AnswersChanged = true;
    }
    QString text = QStringLiteral("The answers of %1 were written to \"%2\": the will, powers of attorney, living "
                                  "will and HIPAA authorization are %1's own; the joint trust, the deeds and the bill "
                                  "of transfer stay in this file.")
                       .arg(spouseName, name);
    for (const QString& note : report.notes)
        text += QStringLiteral("\n\n") + note;
    text += QStringLiteral("\n\nOpen the spouse's file now?");
    if (Prompts().Ask(PromptIcon::Question, QStringLiteral("New File for the Spouse"), text,
            { PromptButton::Yes, PromptButton::No })
        != PromptButton::Yes)
        return;
    if (!SaveQuestion(false))
        return;
    OpenChosen(QFileInfo(path).absoluteFilePath(), false);
}

bool FileCommands::ReadInto(const QString& path)
{
    AnswerFileRead read;
    const IoStatus status = LoadAnswerFile(*App().TheAnswers, path, &read);
    known_ = path;
    knownRead_ = read;
    if (!status.ok())
        knownRead_.complete = false;
    if (const QString invalid = InvalidTextMessage(read); status.ok() && !invalid.isEmpty())
        ShowWarning(QStringLiteral("In the answer file \"%1\", %2.").arg(QDir::toNativeSeparators(path), invalid));
    if (status.ok() && read.complete)
        return true;
    // What could be read stays on screen; Save will not put it in the file's place unasked.
    const QString why = status.ok()
        ? QStringLiteral("The answer file \"%1\" could not be read completely: %2.")
              .arg(QDir::toNativeSeparators(path), DamageMessage(read))
        : status.message;
    ShowWarning(why
        + QStringLiteral("\n\nWhat could be read is shown; the file itself is unchanged. Save asks for a name, so "
                         "that the file is not replaced by what could be read."));
    return false;
}

void FileCommands::AddRecent(const QString& path)
{
    if (!PromoteRecentFile(path))
        App().RecentFiles.prepend(path);
    RebuildRecentMenu();
}

void FileCommands::ShowAfterRead()
{
    TAppState& app = App();
    if (IsDefaultAnswerFile(app.CurrentFileName)) {
        app.CurrentPage = 2;
        app.CurrentContNo = 0;
        w_.Navigator().ClearPage();
        w_.Navigator().ShowSplash();
    } else {
        app.CurrentPage = -1;
        app.CurrentContNo = 0;
        int page = app.TheAnswers->LastDocNo;
        // A damaged file may name a page the program does not have: show the first worksheet instead.
        if (page != -1 && !FindPage(page))
            page = 2;
        w_.Navigator().DisplayAPage(page);
    }
    w_.Navigator().Recalculate(false);
    w_.Navigator().UpdateMenuItems(nullptr);
}

void FileCommands::OpenClick()
{
    if (!SaveQuestion(false))
        return;
    TAppState& app = App();
    const QString path = Prompts().OpenFileName(QStringLiteral("Open File Dialog"),
        WithTrailingSeparator(app.ClientFileDir), QStringLiteral("Arbor7 Answer Files (*.qv7)"));
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        ShowWarning(QStringLiteral("The answer file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    OpenChosen(path, true);
}

void FileCommands::ReOpenClick(int index)
{
    TAppState& app = App();
    if (index < 0 || index >= app.RecentFiles.size())
        return;
    const QString path = app.RecentFiles.at(index);
    if (!QFileInfo(path).isFile()) {
        const PromptButton answer = Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
            QStringLiteral("The answer file \"%1\" no longer exists.\n\n"
                           "Remove it from the list of recent files?")
                .arg(QDir::toNativeSeparators(path)),
            { PromptButton::Yes, PromptButton::No });
        if (answer == PromptButton::Yes) {
            app.RecentFiles.removeAt(index);
            RebuildRecentMenu();
        }
        return;
    }
    OpenPath(path);
}

void FileCommands::OpenPath(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        ShowWarning(QStringLiteral("The answer file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!SaveQuestion(true))
        return;
    w_.Navigator().SetBusyCursor(true);
    OpenChosen(QFileInfo(path).absoluteFilePath(), false);
    w_.Navigator().SetBusyCursor(false);
}

void FileCommands::OpenSampleClient(const QString& sample)
{
    const QString copy = QDir(App().ClientFileDir).filePath(QFileInfo(sample).fileName());
    if (!QFileInfo::exists(copy)) {
        QDir().mkpath(App().ClientFileDir);
        if (!QFile::copy(sample, copy)) {
            ShowWarning(QStringLiteral("The sample client could not be copied to \"%1\".")
                            .arg(QDir::toNativeSeparators(copy)));
            return;
        }
        // The shipped file may be read-only; the copy is the user's to change.
        QFile(copy).setPermissions(QFile(copy).permissions() | QFileDevice::WriteOwner);
    }
    OpenPath(copy);
}

bool FileCommands::MayWriteOver(const QString& path, bool fromSaveAs)
{
    if (known_.isEmpty() || !(IsSameFile(path, known_) || QFileInfo(path).absoluteFilePath() == QFileInfo(known_).absoluteFilePath()))
        return true;
    const QString name = QDir::toNativeSeparators(path);
    if (!knownRead_.complete) {
        if (!fromSaveAs)
            return false; // Save goes to Save As
        const PromptButton answer = Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
            QStringLiteral("\"%1\" could not be read completely when it was opened. Saving over it replaces "
                           "what could not be read with the answers shown.\n\nSave over it anyway?")
                .arg(name),
            { PromptButton::Yes, PromptButton::No });
        return answer == PromptButton::Yes;
    }
    // Unchanged, or gone (then saving puts it back).
    const FileStamp now = StampOf(path);
    if (now == knownRead_.stamp || !now.exists)
        return true;
    const PromptButton answer = Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
        QStringLiteral("\"%1\" was changed by another program since it was opened here. Saving over it "
                       "undoes that change.\n\nSave over it anyway?")
            .arg(name),
        { PromptButton::Yes, PromptButton::No });
    return answer == PromptButton::Yes;
}

bool FileCommands::SaveFile()
{
    TAppState& app = App();
    w_.Navigator().Components2Answers();
    if (isUntitled(app.CurrentFileName))
        return SaveAsClick();
    if ((!knownRead_.complete || inUseElsewhere_) && !known_.isEmpty() && IsSameFile(app.CurrentFileName, known_))
        return SaveAsClick();
    if (!MayWriteOver(app.CurrentFileName, false)) {
        saveFailed_ = true; // the user keeps the window and the answers
        return false;
    }
    return WriteCurrent();
}

bool FileCommands::WriteCurrent()
{
    TAppState& app = App();
    // A file of another name is locked before it is written, and another program's file is left alone.
    std::unique_ptr<AnswerFileLock> newLock;
    const bool holdsIt = lock_->Held()
        && (ResolveLinks(app.CurrentFileName) == lock_->File() || IsSameFile(app.CurrentFileName, lock_->File()));
    if (!holdsIt) {
        newLock = std::make_unique<AnswerFileLock>();
        if (newLock->Acquire(app.CurrentFileName) == AnswerFileLock::Outcome::HeldElsewhere) {
            saveFailed_ = true;
            ShowWarning(QStringLiteral("\"%1\" is in use by %2; it was not replaced.\n\n"
                                       "Your answers are still here; save them under another name.")
                            .arg(QDir::toNativeSeparators(app.CurrentFileName), newLock->Holder()));
            return false;
        }
    }
    // The file as it stands now: a save by another program while this one writes is not undone.
    const FileStamp before = StampOf(app.CurrentFileName);
    SaveOptions options;
    if (before.exists)
        options.unchangedSince = &before;
    w_.Navigator().SetBusyCursor(true);
    const IoStatus status = SaveAnswerFile(*app.TheAnswers, app.CurrentFileName, app.CurrentPage, options);
    w_.Navigator().SetBusyCursor(false);
    saveFailed_ = !status.ok();
    if (!status.ok()) {
        ShowWarning(QStringLiteral("The answers could not be saved to \"%1\".\n\n%2\n\n"
                                   "Your answers are still here; save them under another name or folder.")
                        .arg(QDir::toNativeSeparators(app.CurrentFileName), status.message));
        return false;
    }
    if (newLock) {
        lock_ = std::move(newLock);
        inUseElsewhere_ = false;
    }
    known_ = app.CurrentFileName;
    knownRead_.complete = true;
    knownRead_.linesBeyond = 0;
    knownRead_.stamp = StampOf(known_);
    app.AnswersChanged = false;
    w_.Navigator().UpdateMenuItems(nullptr);
    return true;
}

bool FileCommands::SaveAsClick()
{
    w_.Tools().CommitField();
    TAppState& app = App();
    QString proposed;
    if (isUntitled(app.CurrentFileName)) {
        const QString name = app.TheAnswers->AnswerList(1).Get(9);
        if (!name.isEmpty())
            proposed = name + QStringLiteral(".qv7");
    }
    QString path = Prompts().SaveFileName(QStringLiteral("Save As"),
        WithTrailingSeparator(app.ClientFileDir), proposed, QStringLiteral("Arbor7 Files (*.qv7)"));
    bool saved = false;
    if (!path.isEmpty()) {
        if (path.right(3).toUpper() != QStringLiteral("QV7")) {
            ReportError(11010);
            const QFileInfo info(path);
            const int dot = info.fileName().lastIndexOf('.');
            const QString base = dot >= 0 ? info.fileName().left(dot) : info.fileName();
            path = info.dir().filePath(base + QStringLiteral(".qv7"));
        }
        const QString previous = app.CurrentFileName;
        app.CurrentFileName = path;
        if (isUntitled(path)) {
            saved = SaveFile();
        } else if (MayWriteOver(path, true)) {
            w_.Navigator().Components2Answers();
            saved = WriteCurrent();
        } else {
            saveFailed_ = true;
        }
        if (saved) {
            if (!isUntitled(path))
                AddRecent(path);
        } else {
            app.CurrentFileName = previous;
        }
    }
    w_.Navigator().UpdateMenuItems(nullptr);
    return saved;
}

bool FileCommands::PromoteRecentFile(const QString& path)
{
    if (isUntitled(path))
        return true;
    QStringList& recent = App().RecentFiles;
    for (int i = 0; i < recent.size(); ++i)
        if (recent.at(i).toUpper() == path.toUpper()) {
            recent.removeAt(i);
            recent.prepend(path);
            return true;
        }
    return false;
}

void FileCommands::RebuildRecentMenu()
{
    QStringList& recent = App().RecentFiles;
    while (recent.size() > kMaxRecent)
        recent.removeLast();
    for (QAction* item : w_.HX)
        item->setVisible(false);
    w_.HX_Line->setVisible(!recent.isEmpty());
    for (int k = 0; k < recent.size(); ++k) {
        w_.HX[k]->setText(QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(recent.at(k)).fileName()));
        w_.HX[k]->setToolTip(QDir::toNativeSeparators(recent.at(k)));
        w_.HX[k]->setVisible(true);
    }
}

bool FileCommands::CloseQuestion()
{
    w_.Tools().CommitField();
    if (!App().AnswersChanged)
        return true;
    const PromptButton answer = Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
        QStringLiteral("Do You Want To Save Your Changes"),
        { PromptButton::Yes, PromptButton::No, PromptButton::Cancel });
    if (answer == PromptButton::Cancel)
        return false;
    if (answer == PromptButton::Yes) {
        // A failed save keeps the window open, so that nothing is lost; a cancelled
        // Save As closes as the user chose.
        saveFailed_ = false;
        if (!SaveFile() && saveFailed_)
            return false;
    }
    return true;
}

} // namespace arbor7
