#pragma once
// One function per command; each takes the arguments after the command's name.
#include <QStringList>

namespace arbor7::cli {

int RunCalc(const QStringList& args);
int RunPasteGlobals(const QStringList& args);
int RunAssemble(const QStringList& args);
int RunCheck(const QStringList& args);
int RunCheckTemplate(const QStringList& args);
int RunFixTemplate(const QStringList& args);
int RunSpouse(const QStringList& args);

} // namespace arbor7::cli
