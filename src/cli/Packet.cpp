#include "cli/Packet.h"

#include "answers/TextFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace arbor7::cli {

namespace {
struct Run {
    bool ok = false;
    QByteArray output;
    QString message;
};
Run runQpdf(const QString& qpdf, const QStringList& args)
{
    QProcess process;
    process.start(qpdf, args);
    if (!process.waitForStarted(30000))
        return { false, {}, QStringLiteral("qpdf could not be started: %1").arg(process.errorString()) };
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        return { false, {}, QStringLiteral("qpdf did not finish within two minutes") };
    }
    const QByteArray out = process.readAllStandardOutput();
    // Exit code 3: written, with warnings about the input.
    if (process.exitStatus() != QProcess::NormalExit || (process.exitCode() != 0 && process.exitCode() != 3))
        return { false, out,
            QStringLiteral("qpdf failed (exit code %1): %2")
                .arg(process.exitCode())
                .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()) };
    return { true, out, {} };
}

QString ref(int object)
{
    return QStringLiteral("%1 0 R").arg(object);
}
} // namespace

QString FindQpdf()
{
    return QStandardPaths::findExecutable(QStringLiteral("qpdf"));
}

QString QpdfMissingMessage()
{
    return QStringLiteral("qpdf is needed to join the documents into one PDF and was not found on the PATH; "
                          "install it, for example with \"apt-get install qpdf\"");
}

JoinResult JoinWithBookmarks(const std::vector<PacketPart>& parts, const QString& out, const QString& qpdf)
{
    if (qpdf.isEmpty())
        return { false, QpdfMissingMessage() };
    if (parts.empty())
        return { false, QStringLiteral("there is no document to put in the packet") };
    // Every file qpdf sees lies in this folder or is named by its absolute path, so no name
    // can read as an option.
    QTemporaryDir work;
    if (!work.isValid())
        return { false, QStringLiteral("cannot create a temporary folder: %1").arg(work.errorString()) };
    const QString joined = QDir(work.path()).filePath("joined.pdf");

    // Where each part starts.
    std::vector<int> firstPage;
    int pages = 0;
    QStringList joinArgs = { "--empty", "--pages" };
    for (const PacketPart& part : parts) {
        const Run count = runQpdf(qpdf, { "--show-npages", QDir(part.pdf).absolutePath() });
        if (!count.ok)
            return { false, QStringLiteral("%1: %2").arg(part.title, count.message) };
        const int n = count.output.trimmed().toInt();
        if (n <= 0)
            return { false, QStringLiteral("%1: the PDF has no pages").arg(part.title) };
        firstPage.push_back(pages);
        pages += n;
        joinArgs << QDir(part.pdf).absolutePath();
    }
    joinArgs << "--" << joined;
    if (const Run join = runQpdf(qpdf, joinArgs); !join.ok)
        return { false, join.message };

    // The outline is added as new objects through qpdf's JSON update, which writes the file.
    const Run described = runQpdf(qpdf, { "--json=2", "--json-key=pages", "--json-key=qpdf", joined });
    if (!described.ok)
        return { false, described.message };
    const QJsonObject json = QJsonDocument::fromJson(described.output).object();
    const QJsonArray pageList = json.value("pages").toArray();
    const QJsonArray qpdfPart = json.value("qpdf").toArray();
    if (pageList.size() != pages || qpdfPart.size() < 2)
        return { false, QStringLiteral("qpdf described the joined file unexpectedly") };
    const int maxObject = qpdfPart.at(0).toObject().value("maxobjectid").toInt();
    const QJsonObject objects = qpdfPart.at(1).toObject();
    const QString rootRef = objects.value("trailer").toObject().value("value").toObject().value("/Root").toString();
    QJsonObject root = objects.value("obj:" + rootRef).toObject().value("value").toObject();
    if (maxObject <= 0 || root.isEmpty())
        return { false, QStringLiteral("qpdf described the joined file unexpectedly") };

    const int outline = maxObject + 1;
    const int count = static_cast<int>(parts.size());
    QJsonObject update;
    root.insert("/Outlines", ref(outline));
    root.insert("/PageMode", "/UseOutlines");
    update.insert("obj:" + rootRef, QJsonObject { { "value", root } });
    update.insert("obj:" + ref(outline),
        QJsonObject { { "value",
            QJsonObject { { "/Type", "/Outlines" }, { "/First", ref(outline + 1) }, { "/Last", ref(outline + count) },
                { "/Count", count } } } });
    for (int i = 0; i < count; ++i) {
        const QString page = pageList.at(firstPage[static_cast<size_t>(i)]).toObject().value("object").toString();
        QJsonObject item { { "/Title", "u:" + parts[static_cast<size_t>(i)].title }, { "/Parent", ref(outline) },
            { "/Dest", QJsonArray { page, "/Fit" } } };
        if (i > 0)
            item.insert("/Prev", ref(outline + i));
        if (i + 1 < count)
            item.insert("/Next", ref(outline + i + 2));
        update.insert("obj:" + ref(outline + 1 + i), QJsonObject { { "value", item } });
    }
    const QJsonObject header { { "jsonversion", 2 }, { "pushedinheritedpageresources", false },
        { "calledgetallpages", false }, { "maxobjectid", maxObject } };
    const QString updateFile = QDir(work.path()).filePath("outline.json");
    const QByteArray updateJson = QJsonDocument(QJsonObject { { "qpdf", QJsonArray { header, update } } }).toJson();
    if (const IoStatus saved = SaveFileAtomically(updateFile, updateJson); !saved.ok())
        return { false, saved.message };
    const QString marked = QDir(work.path()).filePath("packet.pdf");
    if (const Run mark = runQpdf(qpdf, { joined, "--update-from-json=" + updateFile, marked }); !mark.ok)
        return { false, mark.message };

    QByteArray bytes;
    if (const IoStatus read = LoadWholeFile(marked, bytes); !read.ok())
        return { false, read.message };
    if (const IoStatus saved = SaveFileAtomically(out, bytes); !saved.ok())
        return { false, saved.message };
    return { true, {} };
}

} // namespace arbor7::cli

#include "assembly/SigningPacket.h"
#include "cli/Office.h"

#include <QFileInfo>

namespace arbor7::cli {

CopiesFailed WriteBatchCopies(const TAnswer& answers, const std::vector<BatchDocument>& docs, const BatchCopies& copies,
    const QString& officeProgram, const std::function<void(const QString&)>& progress)
{
    QTemporaryDir work;
    if (!copies.packet.isEmpty() && !work.isValid()) {
        progress(QStringLiteral("error: cannot create a temporary folder: %1").arg(work.errorString()));
        return { 0, 0, true };
    }
    std::vector<PacketEntry> entries;
    for (size_t i = 0; i < docs.size(); ++i)
        entries.push_back({ docs[i].page, static_cast<int>(i), docs[i].title });
    // The parcel field carries the index into docs, so the order keeps each document's own file.
    const std::vector<PacketEntry> signing
        = copies.packet.isEmpty() ? std::vector<PacketEntry> {} : SigningOrder(entries);
    std::vector<bool> inPacket(docs.size(), false);
    for (const PacketEntry& e : signing)
        inPacket[static_cast<size_t>(e.parcel)] = true;

    std::vector<OfficeJob> jobs;
    std::vector<QString> packetPdf(docs.size());
    for (size_t i = 0; i < docs.size(); ++i) {
        const QFileInfo rtf(docs[i].rtfPath);
        const QString base = QDir(copies.outDir).filePath(rtf.completeBaseName());
        OfficeJob job { docs[i].rtf, {}, {} };
        if (copies.pdf)
            job.pdf = base + ".pdf";
        else if (inPacket[i])
            job.pdf = QDir(work.path()).filePath(QStringLiteral("part%1.pdf").arg(i));
        if (copies.docx)
            job.docx = base + ".docx";
        packetPdf[i] = job.pdf;
        if (!job.pdf.isEmpty() || !job.docx.isEmpty())
            jobs.push_back(std::move(job));
    }
    const QString coverPdf = work.isValid() ? QDir(work.path()).filePath("cover.pdf") : QString();
    if (!copies.packet.isEmpty()) {
        std::vector<PacketEntry> listed;
        for (const PacketEntry& e : signing)
            listed.push_back({ e.page, 0, e.title });
        jobs.push_back({ CoverSheetRtf(answers, listed), coverPdf, {} });
    }

    CopiesFailed failed;
    if (!jobs.empty()) {
        progress(QStringLiteral("converting %1 documents with LibreOffice").arg(jobs.size()));
        const OfficeResult converted = ConvertDocuments(jobs, officeProgram);
        if (!converted.ok) {
            progress(QStringLiteral("error: %1").arg(converted.message));
            return { copies.pdf ? static_cast<int>(docs.size()) : 0, copies.docx ? static_cast<int>(docs.size()) : 0,
                !copies.packet.isEmpty() };
        }
        for (const QString& missing : converted.missing) {
            if (missing.endsWith(".docx"))
                ++failed.docx;
            else if (copies.pdf && missing.startsWith(QDir(copies.outDir).path()))
                ++failed.pdf;
            progress(QStringLiteral("%1: failed: LibreOffice wrote no file").arg(QFileInfo(missing).fileName()));
        }
    }
    if (copies.packet.isEmpty())
        return failed;

    std::vector<PacketPart> parts = { { coverPdf, QStringLiteral("Signing instructions") } };
    for (const PacketEntry& e : signing) {
        const QString& pdf = packetPdf[static_cast<size_t>(e.parcel)];
        if (QFileInfo::exists(pdf))
            parts.push_back({ pdf, e.title });
    }
    if (parts.size() != signing.size() + 1 || !QFileInfo::exists(coverPdf)) {
        progress(QStringLiteral("%1: failed: a document of the packet could not be converted")
                     .arg(QFileInfo(copies.packet).fileName()));
        failed.packet = true;
        return failed;
    }
    const JoinResult joined = JoinWithBookmarks(parts, copies.packet, FindQpdf());
    if (!joined.ok) {
        progress(QStringLiteral("%1: failed: %2").arg(QFileInfo(copies.packet).fileName(), joined.message));
        failed.packet = true;
        return failed;
    }
    progress(QStringLiteral("%1: written, %2 documents in signing order")
                 .arg(QFileInfo(copies.packet).fileName())
                 .arg(signing.size()));
    return failed;
}

} // namespace arbor7::cli
