#pragma once
// Upkeep of page templates: backups before the user edits one, and the repair of placeholders
// that a word processor has split with RTF groups, line breaks and control words.
#include "answers/AppState.h"
#include "answers/TextFile.h"
#include "assembly/WordProcessor.h"

#include <QString>

#include <optional>
#include <vector>

namespace arbor7 {

constexpr const char* kCheckFixWarning
    = "Although the Check/Fix function will repair most files, it may not fix all files and therefore a backup will be "
      "created of the pagexx.rtf file that you are intending to modify.";
constexpr const char* kCheckFixComplete = "Check and fix complete.";

// One placeholder that a word processor split, and what the repair made of it.
struct PlaceholderRepair {
    int line = 0; // 1-based line of its opening "/"
    QString before; // as the template had it
    QString after; // the joined placeholder, with the braces it must keep; empty when not repaired
    bool repaired() const { return !after.isEmpty(); }
};

struct FixRtfOutcome {
    QString text;
    std::vector<PlaceholderRepair> repairs; // repaired ones, and those that could not be
    int Repaired() const;
    int NotRepaired() const;
};

// Repairs the "$", "&", "*" and "+" placeholders of a document's text. Only a placeholder that
// comes out whole ("/", sigil, one to three digits, "/") is rewritten; a group opened or closed
// inside it stays opened or closed right after it, so the braces keep their balance.
FixRtfOutcome RepairPlaceholders(const QString& document);
// What the repair makes of one candidate, from its "/" to its closing "/"; nullopt when it
// does not come out whole.
std::optional<QString> RepairCandidate(QStringView candidate);
QString FixRtfText(const QString& document);
// Unescaped "{" minus "}", and the lowest that count falls to from the start.
struct BraceBalance {
    qsizetype net = 0;
    qsizetype lowest = 0;
    bool operator==(const BraceBalance&) const = default;
};
BraceBalance BraceBalanceOf(QStringView text);

struct TemplateFixReport {
    IoStatus status;
    std::vector<PlaceholderRepair> repairs;
    bool written = false; // the template was changed (and the backup made first)
    QString backupPath;
    // What to tell the user: the repairs one per line, the ones left, and where the backup is.
    QString Summary(const QString& templateName) const;
};
// Repairs one template file in place, in the encoding it was read with. The backup is written
// first and only when something is repaired, so a run that changes nothing keeps the backup of
// the run that did. Nothing is written when the repair would change the balance of braces.
TemplateFixReport FixTemplateFile(const QString& path, const QString& backupPath);
// FixTemplateFile without a backup.
IoStatus FixRtf(const QString& fileName);

enum class TemplateBackup { BeforeModify, BeforeFix };
// "page<N>_backupa.rtf" (before Modify Templates) or "page<N>_backup.rtf" (before Check/Fix).
QString TemplateBackupName(int page, TemplateBackup kind);
// Copies the template over the backup; false (and nothing else) when the template is missing.
bool BackupTemplate(const QString& templateDir, int page, TemplateBackup kind);

// Modify Templates after the selection: back up, then open the template itself.
bool ModifyTemplate(const TAppState& state, int page, HostOs os = CurrentHostOs());
// Check/Fix Template after the warning and the selection: repair, backing up first.
TemplateFixReport CheckFixTemplate(const QString& templateDir, int page);

} // namespace arbor7
