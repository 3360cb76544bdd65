#include "assembly/TemplateMaintenance.h"

#include "assembly/Merge.h"
#include "text/Conversions.h"

#include <QFile>

namespace arbor7 {

namespace {

bool isRepairedSigil(QChar c)
{
    return c == u'$' || c == u'&' || c == u'*' || c == u'+';
}

} // namespace

QString FixRtfText(const QString& document)
{
    QString d = document;
    qsizetype i = 0;
    while (i < d.size() - 2) {
        if (d[i] != u'/') {
            ++i;
            continue;
        }
        qsizetype end = -1;
        bool sigil = false;
        for (qsizetype j = i + 1; j < d.size() - 2; ++j) {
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
        if (end >= 0) {
            const qsizetype length = end - i + 1;
            const QString candidate = d.mid(i, length);
            QString s = candidate;
            s.remove(u'{').remove(u'}').remove(u'\n').remove(u'\r');
            const qsizetype backslash = s.indexOf(u'\\');
            if (backslash >= 0) {
                const qsizetype blank = s.indexOf(u' ', backslash);
                s.remove(backslash, blank < 0 ? 1 : blank - backslash + 1);
                d.replace(i, length, s);
                continue; // the next control word of the same placeholder
            }
            // A placeholder split only by line breaks or braces is joined again as well.
            if (s != candidate)
                d.replace(i, length, s);
        }
        ++i;
    }
    return d;
}

IoStatus FixRtf(const QString& fileName)
{
    QByteArray bytes;
    const IoStatus loaded = LoadWholeFile(fileName, bytes);
    if (!loaded.ok())
        return loaded;
    TextEncoding encoding = TextEncoding::Cp1252;
    const QString document = JoinLinesCrLf(SplitLines(DecodeTemplateBytes(bytes, &encoding)));
    const QString fixed = FixRtfText(document);
    if (fixed == document)
        return IoStatus::Ok();
    return SaveFileAtomically(fileName, EncodeTemplateText(JoinLinesCrLf(SplitLines(fixed)), encoding));
}

QString TemplateBackupName(int page, TemplateBackup kind)
{
    return QStringLiteral("page%1%2.rtf").arg(page).arg(kind == TemplateBackup::BeforeModify ? "_backupa" : "_backup");
}

bool BackupTemplate(const QString& templateDir, int page, TemplateBackup kind)
{
    const QString dir = WithTrailingSeparator(templateDir);
    const QString source = dir + TemplateFileName(page);
    if (!QFile::exists(source))
        return false;
    const QString backup = dir + TemplateBackupName(page, kind);
    QFile::remove(backup);
    return QFile::copy(source, backup);
}

bool ModifyTemplate(const TAppState& state, int page, HostOs os)
{
    BackupTemplate(state.TemplateDir, page, TemplateBackup::BeforeModify);
    return LaunchWordProcessor(
        state, state.TemplateDir, WithTrailingSeparator(state.TemplateDir) + TemplateFileName(page), os);
}

IoStatus CheckFixTemplate(const QString& templateDir, int page)
{
    BackupTemplate(templateDir, page, TemplateBackup::BeforeFix);
    return FixRtf(WithTrailingSeparator(templateDir) + TemplateFileName(page));
}

} // namespace arbor7
