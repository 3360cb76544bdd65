#include "cli/CliSupport.h"


#include <QFileInfo>

#include <cstdio>

namespace arbor7::cli {

namespace {
void writeLine(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + '\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

void Out(const QString& text)
{
    writeLine(stdout, text);
}
void Err(const QString& text)
{
    writeLine(stderr, text);
}

int Fail(const QString& why)
{
    Err(QStringLiteral("error: ") + why);
    return kFailed;
}

int WrongUsage(const QString& why, const char* usage)
{
    Err(QStringLiteral("error: ") + why);
    Err(QStringLiteral("usage: ") + QString::fromUtf8(usage));
    return kWrongUsage;
}

std::optional<PageChoice> ReadPageOptions(const ParsedArgs& args, const char* usage, int& status)
{
    PageChoice choice;
    if (!args.values.contains("--page")) {
        status = WrongUsage(QStringLiteral("--page is required"), usage);
        return std::nullopt;
    }
    const auto page = ParseNumber(args.Value("--page"), 0, kPageCount - 1);
    if (!page) {
        status = WrongUsage(
            QStringLiteral("--page takes a page number from 0 to 99, not \"%1\"").arg(args.Value("--page")), usage);
        return std::nullopt;
    }
    choice.page = *page;
    if (args.values.contains("--cont")) {
        const auto cont = ParseNumber(args.Value("--cont"), 0, kMaxContinuation);
        if (!cont) {
            status = WrongUsage(
                QStringLiteral("--cont takes a continuation from 0 to 4, not \"%1\"").arg(args.Value("--cont")), usage);
            return std::nullopt;
        }
        // Only the deeds have continuations; every other page works on its own list.
        choice.cont = HasContinuations(choice.page) ? *cont : 0;
    }
    return choice;
}

bool TodayOption::Apply(const ParsedArgs& args, const char* usage, int& status)
{
    if (!args.values.contains("--today"))
        return true;
    const QDate day = QDate::fromString(args.Value("--today"), Qt::ISODate);
    if (!day.isValid()) {
        status = WrongUsage(
            QStringLiteral("--today takes a date written YYYY-MM-DD, not \"%1\"").arg(args.Value("--today")), usage);
        return false;
    }
    clock_ = std::make_unique<ScopedClock>(day);
    return true;
}

std::unique_ptr<TAnswer> LoadAnswers(const QString& path, AnswerFileRead* read, bool force)
{
    if (QFileInfo(path).isDir()) {
        Fail(QStringLiteral("\"%1\" is a folder, not an answer file.").arg(path));
        return nullptr;
    }
    auto answers = std::make_unique<TAnswer>();
    AnswerFileRead info;
    const IoStatus status = LoadAnswerFile(*answers, path, &info);
    if (!status.ok()) {
        // A partly read store must never be written back over the client's file.
        Fail(status.message);
        return nullptr;
    }
    if (!info.complete) {
        if (!force) {
            Fail(QStringLiteral("\"%1\": %2. Nothing was written; give --force to go on with what could be read.")
                     .arg(path, DamageMessage(info)));
            return nullptr;
        }
        Err(QStringLiteral("warning: \"%1\": %2").arg(path, DamageMessage(info)));
    }
    if (const QString invalid = InvalidTextMessage(info); !invalid.isEmpty())
        Err(QStringLiteral("warning: \"%1\": %2").arg(path, invalid));
    if (read)
        *read = info;
    return answers;
}

bool LockForSaving(AnswerFileLock& lock, const QString& path, int waitSeconds)
{
    const auto outcome = lock.Acquire(path, waitSeconds * 1000, [&](const QString& holder) {
        Err(QStringLiteral("waiting for \"%1\": it is in use by %2").arg(path, holder));
    });
    if (outcome != AnswerFileLock::Outcome::HeldElsewhere)
        return true; // where no lock can be made, the stamp check before the rename still guards
    Fail(QStringLiteral("\"%1\" was not changed: it is in use by %2. Close it there, or try again later.")
             .arg(path, lock.Holder()));
    return false;
}

bool SaveAnswers(TAnswer& answers, const QString& path, int page, const SaveGuard& guard)
{
    const bool overInput = !guard.input.isEmpty()
        && (IsSameFile(path, guard.input) || QFileInfo(path).absoluteFilePath() == QFileInfo(guard.input).absoluteFilePath());
    if (overInput && !guard.force) {
        if (!guard.read.complete) {
            Fail(QStringLiteral("\"%1\" was not saved: %2. Give --force to save over it anyway, "
                                "or --out to save the answers elsewhere.")
                     .arg(path, DamageMessage(guard.read)));
            return false;
        }
        if (StampOf(path) != guard.read.stamp) {
            Fail(QStringLiteral("\"%1\" was not saved: another program changed it since it was read, and saving "
                                "would undo that change. Run the command again, or give --force to save over it.")
                     .arg(path));
            return false;
        }
    }
    SaveOptions options;
    // Checked again just before the file is replaced: a save by another program meanwhile stands.
    if (overInput && !guard.force)
        options.unchangedSince = &guard.read.stamp;
    const IoStatus status = SaveAnswerFile(answers, path, page, options);
    if (!status.ok()) {
        Fail(status.message);
        return false;
    }
    return true;
}

} // namespace arbor7::cli
