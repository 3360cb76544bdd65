#include "answers/Settings.h"

#include "text/Conversions.h"

#include <QFileInfo>

namespace arbor7 {

QString SettingsFilePath(const TAppState& state)
{
    return WithTrailingSeparator(state.SettingsDir) + kSettingsFileName;
}

IoStatus ParseSettings(TAppState& state, const QByteArray& bytes)
{
    TextLineReader in(bytes);
    if (QString line = in.ReadLine(); !line.isEmpty())
        state.ClientFileDir = line;
    if (QString line = in.ReadLine(); !line.isEmpty())
        state.SendToWordDir = line;
    in.ReadLine();
    in.ReadLine();
    const auto count = in.ReadInt();
    if (!count)
        return {kInvalidNumericInput, QStringLiteral("Invalid numeric input (line %1)").arg(in.LineNo())};
    // Past the end every line would read empty: stop there rather than loop on a huge count.
    for (int i = 0; i < *count && !in.AtEnd(); ++i)
        state.RecentFiles.append(in.ReadLine());
    if (QString line = in.ReadLine(); !line.isEmpty())
        state.ForceWord = line == "X";
    if (QString line = in.ReadLine(); !line.isEmpty())
        state.ForceWordPad = line == "X";
    if (QString line = in.ReadLine(); !line.isEmpty())
        state.WordPath = line;
    state.GhostPrompts = in.ReadLine() == "TRUE";
    state.ShrinkFonts = in.ReadLine() == "TRUE";
    for (QString* field : state.GlobalDefaults.Fields())
        *field = in.ReadLine();
    return IoStatus::Ok();
}

namespace {
void writeHead(TextLineWriter& out, const TAppState& state)
{
    out.WriteLine(state.ClientFileDir);
    out.WriteLine(state.SendToWordDir);
    out.WriteLine("reserved");
    out.WriteLine("reserved");
    out.WriteLine(QString::number(state.RecentFiles.size()));
    for (const QString& file : state.RecentFiles)
        out.WriteLine(file);
}
} // namespace

QByteArray NewSettingsBytes(const TAppState& state)
{
    TextLineWriter out;
    writeHead(out, state);
    for (int i = 0; i < 18; ++i)
        out.WriteLine("");
    return out.Bytes();
}

QByteArray SettingsBytes(const TAppState& state)
{
    TextLineWriter out;
    writeHead(out, state);
    out.WriteLine(state.ForceWord ? "X" : "");
    out.WriteLine(state.ForceWordPad ? "X" : "");
    out.WriteLine(state.WordPath);
    out.WriteLine(state.GhostPrompts ? "TRUE" : "FALSE");
    out.WriteLine(state.ShrinkFonts ? "TRUE" : "FALSE");
    for (const QString* field : state.GlobalDefaults.Fields())
        out.WriteLine(*field);
    return out.Bytes();
}

IoStatus ReadINI(TAppState& state)
{
    const QString path = SettingsFilePath(state);
    if (!QFileInfo::exists(path)) {
        if (!EnsureFolder(state.SettingsDir))
            return {kFileAccessDenied, QStringLiteral("Cannot create the settings folder \"%1\".").arg(state.SettingsDir)};
        return SaveFileAtomically(path, NewSettingsBytes(state));
    }
    QByteArray bytes;
    IoStatus status = LoadWholeFile(path, bytes, kMaxSettingsFileBytes);
    if (status.ok())
        status = ParseSettings(state, bytes);
    if (!status.ok())
        status.message = QStringLiteral("The settings file \"%1\" could not be read: %2").arg(path, status.message);
    return status;
}

IoStatus WriteINI(const TAppState& state)
{
    if (!EnsureFolder(state.SettingsDir))
        return {kFileAccessDenied, QStringLiteral("Cannot create the settings folder \"%1\".").arg(state.SettingsDir)};
    return SaveFileAtomically(SettingsFilePath(state), SettingsBytes(state));
}

} // namespace arbor7
