#include "assembly/Document.h"

#include "answers/AppState.h"
#include "answers/TextFile.h"
#include "assembly/ExternalFields.h"
#include "assembly/TypedText.h"
#include "text/Conversions.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace arbor7 {

namespace {

void appendEscape(QByteArray& out, char16_t unit)
{
    const int n = unit > 32767 ? int(unit) - 65536 : int(unit);
    out += "\\u";
    out += QByteArray::number(n);
    out += '?';
}

} // namespace

QByteArray ToRtfAscii(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 8 + 2);
    const qsizetype n = text.size();
    const QChar* p = text.constData();
    bool lineOpen = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c == u'\r' || c == u'\n') {
            out += "\r\n";
            if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
                ++i;
            lineOpen = false;
            continue;
        }
        lineOpen = true;
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        out += "{\\uc1";
        appendEscape(out, c);
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode()))
            appendEscape(out, p[++i].unicode());
        out += '}';
    }
    if (lineOpen)
        out += "\r\n";
    return out;
}

AssembleResult AssembleDocument(TAnswer& answers, const AssembleRequest& request)
{
    AssembleResult result;
    TMergeState& st = MergeState();
    const bool quick = st.QuickPrintMode;
    const SlotFormatTable* formats = st.SlotFormats;
    st.QuickPrintMode = request.quickPrint;
    st.SlotFormats = request.slotFormats;
    QStringList& lines = App().TemplateLines;
    lines.clear();
    const LoadTemplateResult loaded
        = LoadTemplate(answers, lines, request.templateDir, request.page, request.cont, request.parcelChooser);
    st.QuickPrintMode = quick;
    st.SlotFormats = formats;
    result.status = loaded.status;
    result.message = loaded.message;
    if (!loaded.merged())
        return result;
    // Nothing in a client's document fetches from outside it when it is opened or converted.
    st.MergedText = DisarmExternalReferences(st.MergedText);
    lines = SplitLines(st.MergedText);
    result.rtf = ToRtfAscii(JoinLinesCrLf(lines));
    return result;
}

AssembleResult AssembleClientDocument(const TAnswer& answers, const AssembleRequest& request)
{
    const std::unique_ptr<TAnswer> typed = TypedCopyCalculated(answers, request.page, request.cont);
    return AssembleDocument(*typed, request);
}

bool IsHeldOpen(const QString& path)
{
    // LibreOffice keeps ".~lock.<name>#" beside a document it has open.
    const QFileInfo info(path);
    return QFileInfo::exists(info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + u'#');
}

TempDocumentResult WriteTempDocument(
    const QString& sendToWordDir, const QByteArray& rtf, const std::function<int()>& random)
{
    TempDocumentResult result;
    const QString dir = WithTrailingSeparator(sendToWordDir);
    if (!EnsureFolder(dir)) {
        result.message = QStringLiteral("Cannot create the folder \"%1\".").arg(dir);
        return result;
    }
    const QString upper = dir + QString::fromLatin1(kTempDocumentName);

    // The previous print's file, whatever the case of its name.
    bool deletionFailed = false;
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(QStringLiteral("send_temp.rtf"), Qt::CaseInsensitive) != 0)
            continue;
        const QString path = dir + entry;
        if (IsHeldOpen(path) || !QFile::remove(path))
            deletionFailed = true;
    }

    QString target = upper;
    if (deletionFailed && QFileInfo::exists(upper)) {
        const int first = random ? random() : int(QRandomGenerator::global()->bounded(999));
        target.clear();
        for (int k = 0; k < 999 && target.isEmpty(); ++k) {
            const int number = ((first % 999 + 999) % 999 + k) % 999;
            const QString candidate = dir + QStringLiteral("send_temp%1.rtf").arg(number);
            if (!QFileInfo::exists(candidate) || (!IsHeldOpen(candidate) && QFile::remove(candidate)))
                target = candidate;
        }
        if (target.isEmpty()) {
            result.message
                = QStringLiteral("Cannot write a document in \"%1\": every temporary file name is in use.").arg(dir);
            return result;
        }
    }
    const IoStatus saved = SaveFileAtomically(target, rtf);
    if (!saved.ok()) {
        result.message = saved.message;
        return result;
    }
    result.ok = true;
    result.path = target;
    return result;
}

} // namespace arbor7
