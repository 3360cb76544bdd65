#pragma once
// The settings file "arbor7.ini": folders, word-processor choices, display flags,
// recent files and the global defaults.
#include "answers/AppState.h"
#include "answers/TextFile.h"

namespace arbor7 {

// Reads SettingsDir + "arbor7.ini" into the state, or creates it with the values in
// force when it is missing. A failure leaves what was read and says why.
IoStatus ReadINI(TAppState& state);
// Writes the whole layout; the previous file survives a failed write.
IoStatus WriteINI(const TAppState& state);

// The parsing and the layout on their own, for tests and tools.
IoStatus ParseSettings(TAppState& state, const QByteArray& bytes);
QByteArray SettingsBytes(const TAppState& state);
QByteArray NewSettingsBytes(const TAppState& state);

QString SettingsFilePath(const TAppState& state);

} // namespace arbor7
