#include "answers/AppState.h"

#include "text/Conversions.h"

#include <QDir>
#include <QFileInfo>

namespace arbor7 {

TAppState& App()
{
    static TAppState state;
    return state;
}

void ResetAppState() { App() = TAppState{}; }

TAnswerList& CurrentAnswerList()
{
    TAppState& s = App();
    const int cont = HasContinuations(s.CurrentPage) && s.CurrentContNo > 0 ? s.CurrentContNo : 0;
    return s.TheAnswers->AnswerList(s.CurrentPage, cont);
}

QString DefaultInstallRoot()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Quorvane\\");
#else
    return QDir::homePath() + QStringLiteral("/Quorvane/");
#endif
}

void SetDefaultFolders(TAppState& state)
{
    const QString sep = QDir::separator();
    state.InstallRoot = DefaultInstallRoot();
    state.SettingsDir = state.InstallRoot + "Arbor7" + sep;
    state.ClientFileDir = state.SettingsDir + "QV7" + sep;
    state.SendToWordDir = state.SettingsDir + "Temp" + sep;
    state.TemplateDir = state.SettingsDir + "Templates" + sep;
}

bool EnsureFolder(const QString& folder) { return QDir().mkpath(folder); }

bool IsDefaultAnswerFile(const QString& fileName)
{
    return QFileInfo(fileName).fileName().toUpper() == QStringLiteral("DEFAULT.QV7");
}

} // namespace arbor7
