#include "assembly/TemplateMaintenance.h"

#include "assembly/Merge.h"
#include "text/Conversions.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace arbor7 {

namespace {

bool isRepairedSigil(QChar c)
{
    return c == u'$' || c == u'&' || c == u'*' || c == u'+';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "/", a repaired sigil, one to three digits, "/".
bool isWholePlaceholder(QStringView s)
{
    if (s.size() < 4 || s.size() > 6 || s.front() != u'/' || s.back() != u'/' || !isRepairedSigil(s[1]))
        return false;
    for (qsizetype k = 2; k < s.size() - 1; ++k)
        if (!isDigit(s[k]))
            return false;
    return true;
}

// The candidate without its line breaks, groups and control words; the braces that close a
// group opened before it or open one that goes on after it are returned in keep.
QString cleanCandidate(QStringView candidate, QString& keep)
{
    QString s;
    s.reserve(candidate.size());
    qsizetype open = 0;
    QString closers;
    for (qsizetype k = 0; k < candidate.size(); ++k) {
        const QChar c = candidate[k];
        if (c == u'\\' && k + 1 < candidate.size()
            && (candidate[k + 1] == u'{' || candidate[k + 1] == u'}' || candidate[k + 1] == u'\\')) {
            s += c; // an escaped character is text, and no placeholder
            s += candidate[++k];
        } else if (c == u'{') {
            ++open;
        } else if (c == u'}') {
            if (open > 0)
                --open;
            else
                closers += u'}';
        } else if (c != u'\r' && c != u'\n') {
            s += c;
        }
    }
    keep = closers + QString(open, u'{');
    // One control word after the other: the backslash up to and including the next blank.
    for (qsizetype backslash = s.indexOf(u'\\'); backslash >= 0; backslash = s.indexOf(u'\\')) {
        if (backslash + 1 < s.size() && (s[backslash + 1] == u'{' || s[backslash + 1] == u'}' || s[backslash + 1] == u'\\'))
            break;
        const qsizetype blank = s.indexOf(u' ', backslash);
        s.remove(backslash, blank < 0 ? 1 : blank - backslash + 1);
    }
    return s;
}

} // namespace

std::optional<QString> RepairCandidate(QStringView candidate)
{
    // As the repair finds candidates: a control symbol such as "\*" inside is no placeholder.
    for (qsizetype k = 1; k < candidate.size(); ++k)
        if (isRepairedSigil(candidate[k]) && candidate[k - 1] == u'\\')
            return std::nullopt;
    // A hex escape is a character of the text and "\bin" is followed by raw data: removing them
    // as formatting would change the text or leave the data loose. Such a place is left as it is.
    static const QRegularExpression textOrData(QStringLiteral("\\\\'|\\\\bin-?\\d"));
    if (textOrData.match(candidate).hasMatch())
        return std::nullopt;
    QString keep;
    const QString clean = cleanCandidate(candidate, keep);
    if (!isWholePlaceholder(clean))
        return std::nullopt;
    return clean + keep;
}

int FixRtfOutcome::Repaired() const
{
    return int(std::count_if(repairs.begin(), repairs.end(), [](const PlaceholderRepair& r) { return r.repaired(); }));
}

int FixRtfOutcome::NotRepaired() const
{
    return int(repairs.size()) - Repaired();
}

BraceBalance BraceBalanceOf(QStringView text)
{
    BraceBalance b;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            ++i;
        } else if (c == u'{') {
            ++b.net;
        } else if (c == u'}') {
            --b.net;
            b.lowest = std::min(b.lowest, b.net);
        }
    }
    return b;
}

FixRtfOutcome RepairPlaceholders(const QString& document)
{
    FixRtfOutcome outcome;
    QString out;
    out.reserve(document.size());
    const QString& d = document;
    int line = 1;
    qsizetype copied = 0; // d[copied..] is not yet in out
    auto advanceLines = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            if (d[k] == u'\n' || (d[k] == u'\r' && (k + 1 >= d.size() || d[k + 1] != u'\n')))
                ++line;
    };
    qsizetype counted = 0;
    for (qsizetype i = 0; i < d.size(); ++i) {
        if (d[i] != u'/')
            continue;
        qsizetype end = -1;
        bool sigil = false;
        for (qsizetype j = i + 1; j < d.size(); ++j) {
            const QChar c = d[j];
            if (isRepairedSigil(c)) {
                if (d[j - 1] == u'\\')
                    break; // a control symbol such as "\*"
                sigil = true;
            } else if (c == u'/') {
                if (sigil)
                    end = j;
                break;
            }
        }
        if (end < 0)
            continue;
        const QStringView candidate = QStringView(d).sliced(i, end - i + 1);
        QString keep;
        const QString clean = cleanCandidate(candidate, keep);
        if (clean == candidate) {
            // A whole placeholder's closing "/" opens no other, repaired or not.
            if (RepairCandidate(candidate))
                i = end;
            continue;
        }
        advanceLines(counted, i);
        counted = i;
        const std::optional<QString> repaired = RepairCandidate(candidate);
        if (!repaired) {
            // Only what looks like a placeholder is worth naming.
            if (clean.size() > 1 && isRepairedSigil(clean[1]))
                outcome.repairs.push_back({ line, i, candidate.toString(), QString() });
            continue;
        }
        const QString& after = *repaired;
        outcome.repairs.push_back({ line, i, candidate.toString(), after });
        out += QStringView(d).sliced(copied, i - copied);
        out += after;
        copied = end + 1;
        i = end;
    }
    out += QStringView(d).sliced(std::min(copied, d.size()));
    outcome.text = std::move(out);
    return outcome;
}

QString FixRtfText(const QString& document)
{
    return RepairPlaceholders(document).text;
}

QString TemplateFixReport::Summary(const QString& templateName) const
{
    auto placeholders = [](int n) {
        return n == 1 ? QStringLiteral("1 placeholder") : QStringLiteral("%1 placeholders").arg(n);
    };
    QStringList lines;
    int repaired = 0;
    int left = 0;
    for (const PlaceholderRepair& r : repairs) {
        auto shown = [](QString s) {
            s.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
            return s.size() > 70 ? s.left(67) + QStringLiteral("...") : s;
        };
        if (r.repaired()) {
            ++repaired;
            // When the file could not be written, the repairs are what it would have had.
            lines << (status.ok() ? QStringLiteral("line %1: %2 -> %3")
                                  : QStringLiteral("line %1: %2 would become %3 (not written)"))
                         .arg(r.line)
                         .arg(shown(r.before), shown(r.after));
        } else {
            ++left;
            lines << QStringLiteral("line %1: %2 not repaired; retype it in one piece").arg(r.line).arg(shown(r.before));
        }
    }
    QString head;
    if (!status.ok())
        head = QStringLiteral("%1 was not changed: %2").arg(templateName, status.message);
    else if (repaired == 0)
        head = QStringLiteral("%1: nothing to repair; the template was not changed.").arg(templateName);
    else
        head = QStringLiteral("%1: %2 repaired; the version before is in \"%3\".")
                   .arg(templateName, placeholders(repaired), backupPath);
    if (left > 0)
        head += QStringLiteral(" %1 could not be repaired.").arg(placeholders(left));
    return lines.isEmpty() ? head : head + u'\n' + lines.join(u'\n');
}

TemplateFixReport FixTemplateFile(const QString& path, const QString& backupPath)
{
    TemplateFixReport report;
    report.backupPath = backupPath;
    QByteArray bytes;
    report.status = LoadWholeFile(path, bytes, kMaxTemplateFileBytes);
    if (!report.status.ok())
        return report;
    TextEncoding encoding = TextEncoding::Cp1252;
    const QString document = JoinLinesCrLf(SplitLines(DecodeTemplateBytes(bytes, &encoding)));
    FixRtfOutcome outcome = RepairPlaceholders(document);
    report.repairs = outcome.repairs;
    if (outcome.Repaired() == 0)
        return report;
    if (BraceBalanceOf(outcome.text) != BraceBalanceOf(document)) {
        report.status = { kWriteFault,
            QStringLiteral("the repair would change the balance of the braces \"{\" and \"}\", which would spoil the "
                           "document; repair the placeholders by hand") };
        for (PlaceholderRepair& r : report.repairs)
            r.after.clear();
        return report;
    }
    if (!backupPath.isEmpty()) {
        const IoStatus backedUp = SaveFileAtomically(backupPath, bytes);
        if (!backedUp.ok()) {
            report.status = { backedUp.code, QStringLiteral("no backup could be made, so \"%1\" was left as it was: %2")
                                                   .arg(path, backedUp.message) };
            return report;
        }
    }
    report.status = SaveFileAtomically(path, EncodeTemplateText(JoinLinesCrLf(SplitLines(outcome.text)), encoding));
    report.written = report.status.ok();
    return report;
}

IoStatus FixRtf(const QString& fileName)
{
    return FixTemplateFile(fileName, QString()).status;
}

QString TemplateBackupName(int page, TemplateBackup kind)
{
    return QStringLiteral("page%1%2.rtf").arg(page).arg(kind == TemplateBackup::BeforeModify ? "_backupa" : "_backup");
}

bool BackupTemplate(const QString& templateDir, int page, TemplateBackup kind)
{
    const QString dir = WithTrailingSeparator(templateDir);
    QByteArray bytes;
    if (!LoadWholeFile(dir + TemplateFileName(page), bytes, kMaxTemplateFileBytes).ok())
        return false;
    return SaveFileAtomically(dir + TemplateBackupName(page, kind), bytes).ok();
}

bool ModifyTemplate(const TAppState& state, int page, HostOs os)
{
    BackupTemplate(state.TemplateDir, page, TemplateBackup::BeforeModify);
    return LaunchWordProcessor(
        state, state.TemplateDir, WithTrailingSeparator(state.TemplateDir) + TemplateFileName(page), os);
}

TemplateFixReport CheckFixTemplate(const QString& templateDir, int page)
{
    const QString dir = WithTrailingSeparator(templateDir);
    return FixTemplateFile(dir + TemplateFileName(page), dir + TemplateBackupName(page, TemplateBackup::BeforeFix));
}

} // namespace arbor7
