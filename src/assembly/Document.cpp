#include "assembly/Document.h"

#include "answers/AppState.h"
#include "answers/TextFile.h"
#include "assembly/ExternalFields.h"
#include "assembly/Print.h"
#include "assembly/TypedText.h"
#include "text/Conversions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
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

namespace {
// What this program wrote in a client's folder: the file's name and a digest of its bytes.
const char* const kWrittenRecord = ".arbor7-written";

QString digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QHash<QString, QString> readWritten(const QString& dir)
{
    QHash<QString, QString> written;
    QFile file(QDir(dir).filePath(QString::fromLatin1(kWrittenRecord)));
    if (!file.open(QIODevice::ReadOnly))
        return written;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            written.insert(QString::fromUtf8(line.mid(tab + 1)).trimmed(), QString::fromLatin1(line.left(tab)));
    }
    return written;
}

void recordWritten(const QString& dir, QHash<QString, QString> written, const QString& name, const QByteArray& rtf)
{
    written.insert(name, digest(rtf));
    QByteArray text;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (QFileInfo::exists(QDir(dir).filePath(it.key())))
            text += it.value().toLatin1() + '\t' + it.key().toUtf8() + '\n';
    // A record that cannot be written only means the next document goes beside this one.
    SaveFileAtomically(QDir(dir).filePath(QString::fromLatin1(kWrittenRecord)), text);
}

// A name any file system takes.
QString fileSafe(QString name)
{
    static const QRegularExpression unsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f]+)"));
    name.replace(unsafe, QStringLiteral(" "));
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.left(100).trimmed();
}
} // namespace

TClientDocumentName ClientDocumentName(const TAnswer& answers, const QString& answerFile, int page, int parcel)
{
    QString client;
    QStringList words = answers.AnswerList(2).Get(0).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QRegularExpression suffix(QStringLiteral("^(jr|sr|ii|iii|iv|v)\\.?,?$"), QRegularExpression::CaseInsensitiveOption);
    QString after;
    if (words.size() > 2 && suffix.match(words.last()).hasMatch())
        after = QStringLiteral(" ") + words.takeLast().remove(QLatin1Char(','));
    if (words.size() >= 2)
        client = words.last() + after + QStringLiteral(", ") + words.first();
    else if (words.size() == 1)
        client = words.first();
    client = fileSafe(client);
    if (client.isEmpty())
        client = fileSafe(QFileInfo(answerFile).completeBaseName());
    if (client.isEmpty() || client.compare(QStringLiteral("Untitled"), Qt::CaseInsensitive) == 0)
        client = QStringLiteral("Untitled client");

    QString document = QStringLiteral("page %1").arg(page);
    for (const SelectablePage& p : SelectablePages())
        if (p.page == page)
            document = QString::fromUtf8(p.caption).replace(QStringLiteral("&&"), QStringLiteral("&"))
                + (p.tab == 0 ? QStringLiteral(" Worksheet") : QString());
    if (HasContinuations(page))
        document += QStringLiteral(" (parcel %1)").arg(parcel + 1);
    return { client, fileSafe(client + QStringLiteral(" - ") + document) };
}

TempDocumentResult WriteClientDocument(const QString& sendToWordDir, const TClientDocumentName& name, const QByteArray& rtf)
{
    TempDocumentResult result;
    const QString dir = WithTrailingSeparator(QDir(sendToWordDir).filePath(name.folder));
    if (!EnsureFolder(dir)) {
        result.message = QStringLiteral("Cannot create the folder \"%1\".").arg(QDir::toNativeSeparators(dir));
        return result;
    }
    const QHash<QString, QString> written = readWritten(dir);
    // Ours to replace: written here, unchanged since, and not open in the word processor.
    auto ours = [&](const QString& fileName) {
        const QString path = dir + fileName;
        if (!QFileInfo::exists(path))
            return true;
        if (IsHeldOpen(path) || !written.contains(fileName))
            return false;
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && digest(file.readAll()) == written.value(fileName);
    };
    QString fileName = name.base + QStringLiteral(".rtf");
    if (!ours(fileName)) {
        result.kept = dir + fileName;
        fileName.clear();
        for (int n = 2; n < 1000 && fileName.isEmpty(); ++n) {
            const QString candidate = QStringLiteral("%1 (%2).rtf").arg(name.base).arg(n);
            if (ours(candidate))
                fileName = candidate;
        }
        if (fileName.isEmpty()) {
            result.message = QStringLiteral("Cannot write the document in \"%1\": every name for it is in use.")
                                 .arg(QDir::toNativeSeparators(dir));
            return result;
        }
    }
    const IoStatus saved = SaveFileAtomically(dir + fileName, rtf);
    if (!saved.ok()) {
        result.message = saved.message;
        return result;
    }
    recordWritten(dir, written, fileName, rtf);
    result.ok = true;
    result.path = dir + fileName;
    return result;
}

} // namespace arbor7
