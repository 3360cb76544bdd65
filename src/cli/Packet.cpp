#include "cli/Packet.h"

#include "answers/TextFile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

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

    // The outline's items: a group item above each run of parts that share a group, then the parts.
    struct Item {
        QString title;
        int part; // whose first page it opens
        int parent; // index of the group item, or -1 under the outline itself
    };
    std::vector<Item> items;
    for (size_t i = 0; i < parts.size(); ++i) {
        const QString& group = parts[i].group;
        int parent = -1;
        if (!group.isEmpty()) {
            const bool continues = i > 0 && parts[i - 1].group == group;
            if (!continues)
                items.push_back({ group, static_cast<int>(i), -1 });
            for (int k = static_cast<int>(items.size()) - 1; k >= 0; --k)
                if (items[static_cast<size_t>(k)].parent < 0) {
                    parent = k;
                    break;
                }
        }
        items.push_back({ parts[i].title, static_cast<int>(i), parent });
    }
    const int outline = maxObject + 1;
    auto itemRef = [&](int k) { return ref(outline + 1 + k); };
    auto siblings = [&](int parent) {
        std::vector<int> kin;
        for (int k = 0; k < static_cast<int>(items.size()); ++k)
            if (items[static_cast<size_t>(k)].parent == parent)
                kin.push_back(k);
        return kin;
    };
    QJsonObject update;
    root.insert("/Outlines", ref(outline));
    root.insert("/PageMode", "/UseOutlines");
    update.insert("obj:" + rootRef, QJsonObject { { "value", root } });
    const std::vector<int> top = siblings(-1);
    update.insert("obj:" + ref(outline),
        QJsonObject { { "value",
            QJsonObject { { "/Type", "/Outlines" }, { "/First", itemRef(top.front()) },
                { "/Last", itemRef(top.back()) }, { "/Count", static_cast<int>(items.size()) } } } });
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const Item& it = items[static_cast<size_t>(k)];
        const QString page = pageList.at(firstPage[static_cast<size_t>(it.part)]).toObject().value("object").toString();
        QJsonObject item { { "/Title", "u:" + it.title }, { "/Parent", it.parent < 0 ? ref(outline) : itemRef(it.parent) },
            { "/Dest", QJsonArray { page, "/Fit" } } };
        const std::vector<int> kin = siblings(it.parent);
        const auto at = std::find(kin.begin(), kin.end(), k) - kin.begin();
        if (at > 0)
            item.insert("/Prev", itemRef(kin[static_cast<size_t>(at - 1)]));
        if (static_cast<size_t>(at + 1) < kin.size())
            item.insert("/Next", itemRef(kin[static_cast<size_t>(at + 1)]));
        if (const std::vector<int> children = siblings(k); !children.empty()) {
            item.insert("/First", itemRef(children.front()));
            item.insert("/Last", itemRef(children.back()));
            item.insert("/Count", static_cast<int>(children.size())); // shown open
        }
        update.insert("obj:" + itemRef(k), QJsonObject { { "value", item } });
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
    const QString& officeProgram, const std::function<void(const QString&)>& progress, const TAnswer* spouseAnswers)
{
    QTemporaryDir work;
    if (!copies.packet.isEmpty() && !work.isValid()) {
        progress(QStringLiteral("error: cannot create a temporary folder: %1").arg(work.errorString()));
        return { 0, 0, true };
    }
    std::vector<PacketEntry> entries;
    for (size_t i = 0; i < docs.size(); ++i)
        entries.push_back({ docs[i].page, static_cast<int>(i), docs[i].title, docs[i].group });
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
            listed.push_back({ e.page, 0, e.title, e.group });
        jobs.push_back({ CoverSheetRtf(answers, listed, spouseAnswers), coverPdf, {} });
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

    std::vector<PacketPart> parts = { { coverPdf, QStringLiteral("Signing instructions"), {} } };
    const QString names[] = { QStringLiteral("Signed by both"), answers.AnswerList(2).Get(0).trimmed(),
        answers.AnswerList(2).Get(25).trimmed() };
    for (const PacketEntry& e : signing) {
        const QString& pdf = packetPdf[static_cast<size_t>(e.parcel)];
        if (QFileInfo::exists(pdf))
            parts.push_back({ pdf, e.title,
                !spouseAnswers                   ? QString()
                    : FormalitiesOf(e.page)->afterDeath ? QStringLiteral("Signed after a death")
                                                        : names[static_cast<int>(e.group)] });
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
