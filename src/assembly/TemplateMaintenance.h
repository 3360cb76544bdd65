#pragma once
// Upkeep of page templates: backups before the user edits one, and the repair of placeholders
// that a word processor has split with RTF groups, line breaks and control words.
#include "answers/AppState.h"
#include "answers/TextFile.h"
#include "assembly/WordProcessor.h"

#include <QString>

namespace arbor7 {

constexpr const char* kCheckFixWarning
    = "Although the Check/Fix function will repair most files, it may not fix all files and therefore a backup will be "
      "created of the pagexx.rtf file that you are intending to modify.";
constexpr const char* kCheckFixComplete = "Check and fix complete.";

// Repairs the "$", "&", "*" and "+" placeholders of a document's text.
QString FixRtfText(const QString& document);
// Repairs one template file in place, in the encoding it was read with; an untouched file is not rewritten.
IoStatus FixRtf(const QString& fileName);

enum class TemplateBackup { BeforeModify, BeforeFix };
// "page<N>_backupa.rtf" (before Modify Templates) or "page<N>_backup.rtf" (before Check/Fix).
QString TemplateBackupName(int page, TemplateBackup kind);
// Copies the template over the backup; false (and nothing else) when the template is missing.
bool BackupTemplate(const QString& templateDir, int page, TemplateBackup kind);

// Modify Templates after the selection: back up, then open the template itself.
bool ModifyTemplate(const TAppState& state, int page, HostOs os = CurrentHostOs());
// Check/Fix Template after the warning and the selection: back up, then repair.
IoStatus CheckFixTemplate(const QString& templateDir, int page);

} // namespace arbor7
