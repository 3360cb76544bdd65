// The settings file reader: any bytes read without a crash; what was read is written
// and read back unchanged.
#include "support/FuzzSupport.h"

#include "answers/Settings.h"

using namespace arbor7;
using namespace arbor7::fuzz;

namespace {
// Two states made once (each holds a whole answer store); every field the settings
// file touches is reset before each input.
TAppState& Fresh(TAppState& state)
{
    state.ClientFileDir = QStringLiteral("/nonexistent/Arbor7/QV7/");
    state.SendToWordDir = QStringLiteral("/nonexistent/Arbor7/Temp/");
    state.RecentFiles.clear();
    state.ForceWord = false;
    state.ForceWordPad = false;
    state.WordPath.clear();
    state.GhostPrompts = true;
    state.ShrinkFonts = false;
    state.GlobalDefaults = {};
    return state;
}

QString Difference(const TAppState& a, const TAppState& b)
{
    if (a.ClientFileDir != b.ClientFileDir)
        return "ClientFileDir: [" + a.ClientFileDir + "] vs [" + b.ClientFileDir + "]";
    if (a.SendToWordDir != b.SendToWordDir)
        return "SendToWordDir: [" + a.SendToWordDir + "] vs [" + b.SendToWordDir + "]";
    if (a.RecentFiles != b.RecentFiles)
        return "RecentFiles: [" + a.RecentFiles.join("|") + "] vs [" + b.RecentFiles.join("|") + "]";
    if (a.ForceWord != b.ForceWord || a.ForceWordPad != b.ForceWordPad)
        return QStringLiteral("ForceWord/ForceWordPad");
    if (a.WordPath != b.WordPath)
        return "WordPath: [" + a.WordPath + "] vs [" + b.WordPath + "]";
    if (a.GhostPrompts != b.GhostPrompts || a.ShrinkFonts != b.ShrinkFonts)
        return QStringLiteral("GhostPrompts/ShrinkFonts");
    const auto fa = a.GlobalDefaults.Fields();
    const auto fb = b.GlobalDefaults.Fields();
    for (size_t i = 0; i < fa.size(); ++i)
        if (*fa[i] != *fb[i])
            return QStringLiteral("global default %1: [%2] vs [%3]").arg(i).arg(*fa[i], *fb[i]);
    return {};
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TAppState firstState, secondState;
    TAppState& first = Fresh(firstState);
    const IoStatus status = ParseSettings(first, Bytes(data, size));
    FUZZ_REQUIRE(status.ok() || !status.message.isEmpty());

    const QByteArray saved = SettingsBytes(first);
    TAppState& second = Fresh(secondState);
    const IoStatus again = ParseSettings(second, saved);
    FUZZ_REQUIRE(again.ok(), again.message);
    const QString diff = Difference(first, second);
    FUZZ_REQUIRE(diff.isEmpty(), diff);
    FUZZ_REQUIRE(SettingsBytes(second) == saved);
    return 0;
}
