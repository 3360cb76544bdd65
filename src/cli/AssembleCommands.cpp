// assemble and fix-template: documents from a client's answers, and template repair.
#include "assembly/Document.h"
#include "assembly/Merge.h"
#include "assembly/TemplateMaintenance.h"
#include "assembly/WordProcessor.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/Office.h"
#include "cli/Packet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace arbor7::cli {

namespace {
const char* const kAssembleUsage
    = "arbor7 assemble ANSWERS --page N [--cont C] [--templates DIR] [--today YYYY-MM-DD] (--out FILE.rtf | --pdf "
      "FILE.pdf)\n"
      "       arbor7 assemble ANSWERS --all --out-dir DIR [--pdf] [--docx] [--packet FILE.pdf] [--templates DIR]\n"
      "                      [--today YYYY-MM-DD]";
const char* const kAssembleHelp
    = "Assembles documents from a client's answers as Quick Print does: the page's calculation, then\n"
      "the merge of its template.\n"
      "\n"
      "  ANSWERS            the answer file (.qv7); it is read, never changed\n"
      "  --page N           the document's page\n"
      "  --cont C           the parcel (0 to 4) on the deed pages 22 and 42\n"
      "  --out FILE.rtf     write the document as the print command writes it\n"
      "  --pdf FILE.pdf     write it as PDF, converted by LibreOffice\n"
      "  --all              every printable page that has a template, the deeds once per parcel,\n"
      "                     each named \"pageN <document name>.rtf\" in --out-dir\n"
      "  --out-dir DIR      where --all writes (created when missing)\n"
      "  --pdf (with --all) also convert the whole batch to PDF with one LibreOffice process\n"
      "  --docx (with --all) also write each document for Microsoft Word, in the same process\n"
      "  --packet FILE.pdf  (with --all) the signing packet: a cover sheet of who signs what, before whom,\n"
      "                     and where each original goes, then the documents in signing order, one\n"
      "                     bookmark each (needs LibreOffice and qpdf)\n"
      "  --templates DIR    the template folder (default: the shipped templates)\n"
      "  --today YYYY-MM-DD the date taken as today\n"
      "\n"
      "With --all one line per document goes to standard error, then a summary; a document that fails\n"
      "is reported and the others are still written. PDF, Word and packet copies are printed in black;\n"
      "the RTF files keep the colour that marks overridden answers.";

const char* const kFixUsage = "arbor7 fix-template FILE.rtf";
const char* const kFixHelp
    = "Removes the RTF groups, line breaks and control words that a word processor has put inside the\n"
      "placeholders of a template (those with the sigils $, &, * and +), after copying the template to\n"
      "\"<name>_backup.rtf\" beside it. Run check-template first to see what it changes and what it cannot.";

QString templatesDir(const ParsedArgs& args)
{
    if (args.values.contains("--templates"))
        return args.Value("--templates");
    const QString data = ShippedDataDir();
    return data.isEmpty() ? QString() : data + "/templates";
}

QString templatePath(const QString& dir, int page)
{
    return QDir(dir).filePath(TemplateFileName(page));
}

// Runs the page's calculation and merges its template; the bytes, or the reason on failure.
struct Assembled {
    QByteArray rtf;
    QString failure;
};
Assembled assemble(TAnswer& answers, const QString& dir, int page, int cont)
{
    answers.CalculatePage(page, cont);
    AssembleRequest request;
    request.page = page;
    request.cont = cont;
    request.templateDir = dir;
    request.quickPrint = true;
    const AssembleResult result = AssembleDocument(answers, request);
    switch (result.status) {
    case MergeStatus::Merged:
        return { result.rtf, {} };
    case MergeStatus::TemplateUnreadable:
        return { {},
            result.message.isEmpty() ? QStringLiteral("the template \"%1\" cannot be read").arg(templatePath(dir, page))
                                     : result.message };
    case MergeStatus::MergeFailed:
        return { {}, QStringLiteral("the merge of \"%1\" failed (message 2103)").arg(templatePath(dir, page)) };
    default:
        return { {}, QStringLiteral("page %1 has no document to print").arg(page) };
    }
}

int assembleOne(TAnswer& answers, const ParsedArgs& args, const PageChoice& choice, const QString& dir)
{
    if (HasContinuations(choice.page) && choice.cont > 0 && choice.cont >= CountDeeds(answers))
        return Fail(QStringLiteral("there is no parcel %1: the Real Property worksheet lists %2")
                        .arg(choice.cont + 1)
                        .arg(CountDeeds(answers)));
    const Assembled doc = assemble(answers, dir, choice.page, choice.cont);
    if (!doc.failure.isEmpty())
        return Fail(doc.failure);

    if (args.values.contains("--out")) {
        const IoStatus saved = SaveFileAtomically(args.Value("--out"), doc.rtf);
        return saved.ok() ? kDone : Fail(saved.message);
    }

    const QString pdfPath = args.Value("--pdf");
    const QString office = FindOfficeProgram();
    if (office.isEmpty())
        return Fail(ConvertToPdf({}, {}, office).message);
    QTemporaryDir work;
    if (!work.isValid())
        return Fail(QStringLiteral("cannot create a temporary folder: %1").arg(work.errorString()));
    const QString base = QFileInfo(pdfPath).completeBaseName().isEmpty() ? QStringLiteral("document")
                                                                         : QFileInfo(pdfPath).completeBaseName();
    const QString rtfPath = QDir(work.path()).filePath(base + ".rtf");
    if (const IoStatus saved = SaveFileAtomically(rtfPath, doc.rtf); !saved.ok())
        return Fail(saved.message);
    const PdfConversion converted = ConvertToPdf({ rtfPath }, work.path(), office);
    if (!converted.ok)
        return Fail(converted.message);
    QByteArray pdf;
    if (const IoStatus read = LoadWholeFile(QDir(work.path()).filePath(base + ".pdf"), pdf); !read.ok())
        return Fail(QStringLiteral("LibreOffice wrote no PDF file: %1").arg(read.message));
    const IoStatus saved = SaveFileAtomically(pdfPath, pdf);
    return saved.ok() ? kDone : Fail(saved.message);
}

int assembleAll(TAnswer& answers, const ParsedArgs& args, const QString& dir)
{
    const QString outDir = args.Value("--out-dir");
    if (!QDir().mkpath(outDir))
        return Fail(QStringLiteral("cannot create the folder \"%1\"").arg(outDir));
    BatchCopies copies { outDir, args.flags.contains("--pdf"), args.flags.contains("--docx"), args.Value("--packet") };
    QString office;
    if (copies.pdf || copies.docx || !copies.packet.isEmpty()) {
        office = FindOfficeProgram();
        if (office.isEmpty())
            return Fail(OfficeMissingMessage());
    }
    if (!copies.packet.isEmpty() && FindQpdf().isEmpty())
        return Fail(QpdfMissingMessage());
    std::vector<BatchDocument> batch;

    int failed = 0;
    QStringList written;
    auto progress = [](const QString& line) { Err(line); };
    for (const PrintableDocument& doc : PrintableDocuments()) {
        if (!QFileInfo::exists(templatePath(dir, doc.page)))
            continue;
        const bool perParcel = HasContinuations(doc.page);
        const int copies = perParcel ? CountDeeds(answers) : 1;
        if (copies == 0) {
            progress(QStringLiteral("%1: skipped, no property is listed on the Real Property worksheet")
                         .arg(DocumentFileBase(doc, 0, false)));
            continue;
        }
        for (int parcel = 0; parcel < copies; ++parcel) {
            const QString fileName = DocumentFileBase(doc, parcel, perParcel) + ".rtf";
            const Assembled assembled = assemble(answers, dir, doc.page, parcel);
            if (!assembled.failure.isEmpty()) {
                ++failed;
                progress(QStringLiteral("%1: failed: %2").arg(fileName, assembled.failure));
                continue;
            }
            const QString path = QDir(outDir).filePath(fileName);
            if (const IoStatus saved = SaveFileAtomically(path, assembled.rtf); !saved.ok()) {
                ++failed;
                progress(QStringLiteral("%1: failed: %2").arg(fileName, saved.message));
                continue;
            }
            written << path;
            batch.push_back({ doc.page, parcel,
                perParcel ? QStringLiteral("%1 (parcel %2)").arg(doc.name).arg(parcel + 1) : doc.name, path,
                assembled.rtf });
            progress(QStringLiteral("%1: written").arg(fileName));
        }
    }

    const int copiesFailed = batch.empty() ? 0 : WriteBatchCopies(answers, batch, copies, office, progress);
    const int pdfFailed = copiesFailed;

    QString summary = QStringLiteral("%1 documents written, %2 failed").arg(written.size()).arg(failed);
    if (copies.pdf || copies.docx || !copies.packet.isEmpty())
        summary += QStringLiteral("; %1 copies failed").arg(pdfFailed);
    progress(summary + QStringLiteral(", in \"%1\"").arg(outDir));
    if (written.isEmpty() && failed == 0)
        return Fail(QStringLiteral("no template of a printable page was found in \"%1\"").arg(dir));
    return failed + pdfFailed == 0 ? kDone : kFailed;
}
} // namespace

int RunAssemble(const QStringList& argList)
{
    // "--pdf" names the PDF file of one document, and is a plain switch beside "--all".
    const bool all = argList.contains("--all");
    QSet<QString> values = { "--page", "--cont", "--templates", "--today", "--out", "--out-dir" };
    QSet<QString> flags = { "--all" };
    if (all) {
        values.insert("--packet");
        flags.insert("--docx");
    }
    (all ? flags : values).insert("--pdf");
    ParsedArgs args;
    if (const auto why = ParseArgs(argList, values, flags, args))
        return WrongUsage(*why, kAssembleUsage);
    if (args.help) {
        Out(QStringLiteral("usage: ") + kAssembleUsage + "\n\n" + kAssembleHelp);
        return kDone;
    }
    if (args.operands.size() != 1)
        return WrongUsage(args.operands.isEmpty() ? QStringLiteral("the answer file is missing")
                                                  : QStringLiteral("one answer file, please"),
            kAssembleUsage);
    int status = kDone;
    std::optional<PageChoice> choice;
    if (all) {
        for (const char* option : { "--page", "--cont", "--out" })
            if (args.Has(option))
                return WrongUsage(QStringLiteral("%1 does not go with --all").arg(option), kAssembleUsage);
        if (!args.Has("--out-dir"))
            return WrongUsage(QStringLiteral("--all needs --out-dir"), kAssembleUsage);
    } else {
        if (args.Has("--out-dir"))
            return WrongUsage(QStringLiteral("--out-dir goes with --all"), kAssembleUsage);
        if (args.Has("--out") == args.Has("--pdf"))
            return WrongUsage(QStringLiteral("give either --out FILE.rtf or --pdf FILE.pdf"), kAssembleUsage);
        choice = ReadPageOptions(args, kAssembleUsage, status);
        if (!choice)
            return status;
    }
    TodayOption today;
    if (!today.Apply(args, kAssembleUsage, status))
        return status;

    const QString dir = templatesDir(args);
    if (dir.isEmpty())
        return Fail(QStringLiteral("the shipped templates were not found; name a folder with --templates"));
    if (!QFileInfo(dir).isDir())
        return Fail(QStringLiteral("the template folder \"%1\" does not exist").arg(dir));
    auto answers = LoadAnswers(args.operands.first());
    if (!answers)
        return kFailed;
    return all ? assembleAll(*answers, args, dir) : assembleOne(*answers, args, *choice, dir);
}

int RunFixTemplate(const QStringList& argList)
{
    ParsedArgs args;
    if (const auto why = ParseArgs(argList, {}, {}, args))
        return WrongUsage(*why, kFixUsage);
    if (args.help) {
        Out(QStringLiteral("usage: ") + kFixUsage + "\n\n" + kFixHelp);
        return kDone;
    }
    if (args.operands.size() != 1)
        return WrongUsage(QStringLiteral("one template file, please"), kFixUsage);
    const QString path = args.operands.first();
    const QFileInfo info(path);
    if (!info.isFile())
        return Fail(info.exists() ? QStringLiteral("\"%1\" is not a file").arg(path)
                                  : QStringLiteral("The file \"%1\" does not exist.").arg(path));
    QByteArray before;
    if (const IoStatus read = LoadWholeFile(path, before); !read.ok())
        return Fail(read.message);
    const QString backup = QDir(info.path()).filePath(info.completeBaseName() + "_backup.rtf");
    if (const IoStatus saved = SaveFileAtomically(backup, before); !saved.ok())
        return Fail(QStringLiteral("no backup could be made, so nothing was changed: %1").arg(saved.message));
    if (const IoStatus fixed = FixRtf(path); !fixed.ok())
        return Fail(fixed.message);
    QByteArray after;
    if (const IoStatus read = LoadWholeFile(path, after); !read.ok())
        return Fail(read.message);
    Out(before == after
            ? QStringLiteral("%1: nothing to repair; backup in \"%2\"").arg(path, backup)
            : QStringLiteral("%1: placeholders repaired; the previous version is in \"%2\"").arg(path, backup));
    return kDone;
}

} // namespace arbor7::cli
