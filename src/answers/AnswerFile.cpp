#include "answers/AnswerFile.h"

#include "answers/AppState.h"

namespace arbor7 {

namespace {
QString header(int page) { return QStringLiteral("Page %1; Continuation No. 0").arg(page); }

IoStatus invalidNumber(const TextLineReader& reader)
{
    return {kInvalidNumericInput, QStringLiteral("Invalid numeric input (line %1)").arg(reader.LineNo())};
}
} // namespace

QString DamageMessage(const AnswerFileRead& read)
{
    if (read.linesBeyond > 0)
        return QStringLiteral("the file holds more than an answer file can: lines %1 to %2%3 lie beyond "
                              "the format's 100 pages and would be lost")
            .arg(kAnswerFileLines + 1)
            .arg(kAnswerFileLines + read.linesBeyond)
            .arg(read.pagesBeyond == 0 ? QString()
                    : read.pagesBeyond == 1 ? QStringLiteral(" (1 more page)")
                                            : QStringLiteral(" (%1 more pages)").arg(read.pagesBeyond));
    // Blank lines where the format has a number are passed over, so a file longer than the format
    // can still run out before its layout does.
    if (read.lines > kAnswerFileLines)
        return QStringLiteral("the file does not follow the format: its %1 lines ran out before the format's %2 were "
                              "read, because numbers are missing where the format has them; it may be damaged")
            .arg(read.lines)
            .arg(kAnswerFileLines);
    return QStringLiteral("the file ends early (line %1 of %2): it may be damaged").arg(read.lines).arg(kAnswerFileLines);
}

QString InvalidTextMessage(const AnswerFileRead& read)
{
    const std::vector<int>& lines = read.invalidUtf8Lines;
    if (lines.empty())
        return {};
    const QString more = lines.size() > 1 ? QStringLiteral(" (and %1 more)").arg(lines.size() - 1) : QString();
    return QStringLiteral("line %1%2 holds bytes that are not UTF-8 text; they read as the replacement character "
                          "(U+FFFD), and saving the file writes that character in their place")
        .arg(lines.front())
        .arg(more);
}

QByteArray WriteAnswerFile(TAnswer& answers, const QString& fileName, int currentPage)
{
    TextLineWriter out;
    out.Reserve(1 << 20);
    out.WriteLine(answers.ProgramName);
    out.WriteLine(FormatPascalReal(answers.VersionNo));
    answers.LastDocNo = IsDefaultAnswerFile(fileName) ? -1 : currentPage;
    out.WriteLine(QString::number(answers.LastDocNo));
    answers.ForEachList([&](int page, int, TAnswerList& list) {
        out.WriteLine(header(page));
        list.ForEachSlot([&](const QString& text, const TAObj& obj) {
            // Most slots are empty: their two lines go out in one piece.
            if (text.isEmpty()) {
                out.WriteAsciiLines(obj.OvRide ? QByteArrayView("\r\n1\r\n") : QByteArrayView("\r\n0\r\n"));
                return;
            }
            out.WriteLine(text);
            out.WriteLine(obj.OvRide ? "1" : "0");
        });
    });
    return out.Bytes();
}

IoStatus ReadAnswerFile(TAnswer& answers, const QByteArray& bytes, AnswerFileRead* read)
{
    TextLineReader in(bytes);
    struct Outcome {
        TextLineReader& in;
        AnswerFileRead* read;
        ~Outcome()
        {
            if (read) {
                read->lines = in.LinesInFile();
                read->invalidUtf8Lines = in.InvalidUtf8Lines();
            }
        }
    } outcome { in, read };
    if (read)
        read->complete = false;
    answers.ProgramName = in.ReadLine();
    const auto version = in.ReadReal();
    if (!version)
        return invalidNumber(in);
    answers.VersionNo = *version;
    const auto lastDoc = in.ReadInt();
    if (!lastDoc)
        return invalidNumber(in);
    answers.LastDocNo = *lastDoc;

    IoStatus status;
    answers.ForEachList([&](int, int, TAnswerList& list) {
        if (!status.ok())
            return;
        if (in.AtEnd()) {
            in.ReadLine();
            list.ClearFrom(0);
            return;
        }
        in.ReadLine(); // header, never checked
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (in.AtEnd()) {
                // Past the end every text reads empty and every flag 0.
                in.ReadLine();
                list.ClearFrom(slot);
                break;
            }
            list.Put(slot, in.ReadLine());
            const auto flag = in.ReadInt();
            if (!flag) {
                status = invalidNumber(in);
                return;
            }
            list.GetObject(slot).OvRide = *flag != 0;
        }
    });
    if (status.ok()) {
        answers.VersionNo = 3.1;
        if (read && !in.RanOut()) {
            const TextLineReader::Rest rest = in.RestOfFile("Page ");
            read->linesBeyond = rest.lines;
            read->pagesBeyond = rest.startingWithPrefix;
            read->complete = rest.lines == 0;
        }
    }
    return status;
}

IoStatus SaveAnswerFile(TAnswer& answers, const QString& path, int currentPage, const SaveOptions& options)
{
    return SaveFileAtomically(path, WriteAnswerFile(answers, path, currentPage), options);
}

IoStatus LoadAnswerFile(TAnswer& answers, const QString& path, AnswerFileRead* read)
{
    if (read)
        *read = {};
    // Taken before the bytes: a save that lands while reading then counts as a change.
    const FileStamp stamp = StampOf(path);
    // A pipe or a device would be read until it ends, if ever.
    if (stamp.exists && !IsRegularFile(path))
        return { kFileAccessDenied, QStringLiteral("\"%1\" is not a regular file; it is not read as an answer file.").arg(path) };
    QByteArray bytes;
    IoStatus status = LoadWholeFile(path, bytes, kMaxAnswerFileBytes);
    if (!status.ok())
        return status;
    if (read)
        read->stamp = stamp;
    status = ReadAnswerFile(answers, bytes, read);
    if (!status.ok())
        status.message = QStringLiteral("The answer file \"%1\" could not be read completely: %2. "
                                        "The answers read before that line were kept.")
                             .arg(path, status.message);
    return status;
}

} // namespace arbor7
