// assemble and fix-template: documents from a client's answers, and template repair.
#include "assembly/Document.h"
#include "assembly/Merge.h"
#include "assembly/OutputGuard.h"
#include "assembly/TemplateMaintenance.h"
#include "assembly/WordProcessor.h"
#include "calc/CalcHelpers.h"
#include "calc/SpouseFile.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/DocumentChecks.h"
#include "cli/Office.h"
#include "cli/Packet.h"
#include "cli/TemplateCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace arbor7::cli {

namespace {
const char* const kAssembleUsage
    = "arbor7 assemble ANSWERS --page N [--cont C] [--templates DIR] [--today YYYY-MM-DD] (--out FILE.rtf | --pdf "
      "FILE.pdf) [--strict] [--force]\n"
      "       arbor7 assemble ANSWERS [SPOUSE-ANSWERS] --all --out-dir DIR [--pdf] [--docx] [--packet FILE.pdf]\n"
      "                      [--strict] [--force] [--templates DIR] [--today YYYY-MM-DD]";
const char* const kAssembleHelp
    = "Assembles documents from a client's answers as Quick Print does: the page's calculation, then\n"
      "the merge of its template.\n"
      "\n"
      "  ANSWERS            the answer file (.qv7); it is read, never changed\n"
      "  --page N           the document's page\n"
      "  --cont C           the parcel (0 to 4) on the deed pages 22 and 42\n"
      "  --out FILE.rtf     write the document as the print command writes it\n"
      "  --pdf FILE.pdf     write it as PDF, converted by LibreOffice\n"
      "  --all              every document the answers call for (a page with an entry typed on it,\n"
      "                     the deeds once per parcel whose page holds one, a living trust's\n"
      "                     certification and memorandum with the trust), each named\n"
      "                     \"pageN <document name>.rtf\" in --out-dir; worksheets with a template too\n"
      "  --out-dir DIR      where --all writes (created when missing)\n"
      "  --pdf (with --all) also convert the whole batch to PDF with one LibreOffice process\n"
      "  --docx (with --all) also write each document for Microsoft Word, in the same process\n"
      "  --packet FILE.pdf  (with --all) the signing packet: a cover sheet of who signs what, before whom,\n"
      "                     and where each original goes, then the documents in signing order, one\n"
      "                     bookmark each (needs LibreOffice and qpdf)\n"
      "  SPOUSE-ANSWERS     (with --all) the spouse's answer file, made by \"arbor7 spouse\": both spouses'\n"
      "                     documents, each in a folder named after the signer; what both sign (the\n"
      "                     joint trust, the deeds, the bill of transfer) once, from the first file; with\n"
      "                     --packet one packet for the couple's signing meeting, grouped by signer\n"
      "  --templates DIR    the template folder (default: the shipped templates)\n"
      "  --today YYYY-MM-DD the date taken as today\n"
      "  --strict           a document with holes is a failure and is not written (blanks left for\n"
      "                     the signing are no holes)\n"
      "  --force            assemble from an answer file that ends early or holds more than the format\n"
      "                     (without it such a file is refused and nothing is written)\n"
      "\n"
      "Each hole of a document (an entry it cannot do without, or words missing in its text) is a\n"
      "\"warning:\" line on standard error naming the document, what is missing and the field. The\n"
      "blanks a document leaves to be written in by hand at the signing (the day, month and year of\n"
      "signing, the notary's date, the place of a signing whose date is left open too; see \"arbor7 check\n"
      "--help\") are no holes: one line per document says \"<document>: to complete at the signing: ...\".\n"
      "With --all one line per document goes to standard error, then a summary; a document that fails\n"
      "is reported and the others are still written. The status is 0 only when every document the\n"
      "answers call for was written (with --strict: and none has holes). No output ever replaces the\n"
      "answer file or a template of the folder in use, through links or not. PDF, Word and packet copies\n"
      "are printed in black; the RTF files keep the colour that marks overridden answers.";

const char* const kFixUsage = "arbor7 fix-template FILE.rtf";
const char* const kFixHelp
    = "Removes the RTF groups, line breaks and control words that a word processor has put inside the\n"
      "placeholders of a template (those with the sigils $, &, * and +), after copying the template to\n"
      "\"<name>_backup.rtf\" beside it. It lists each repair; a run that repairs nothing changes no file,\n"
      "so the backup stays the version before the last repair. A group that a placeholder opens or closes\n"
      "stays open or closed after it. Run check-template first to see what it changes and what it cannot.";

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
    if (const QString damage = TemplateDamage(templatePath(dir, page)); !damage.isEmpty())
        return { {}, damage };
    answers.CalculatePage(page, cont);
    AssembleRequest request;
    request.page = page;
    request.cont = cont;
    request.templateDir = dir;
    request.quickPrint = true;
    const AssembleResult result = AssembleClientDocument(answers, request);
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

QString documentName(int page, int cont)
{
    for (const PrintableDocument& doc : PrintableDocuments())
        if (doc.page == page)
            return DocumentFileBase(doc, cont, HasContinuations(page));
    return QStringLiteral("page%1").arg(page);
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
    const std::vector<THole> found
        = CheckDocument(answers, choice.page, choice.cont, doc.rtf, templatePath(dir, choice.page));
    const QString name = documentName(choice.page, choice.cont);
    // Blanks left for the signing are said apart and never stop --strict.
    const std::vector<THole> holes = Faults(found);
    for (const THole& hole : holes)
        Err(QStringLiteral("warning: ") + HoleLine(name, hole));
    if (const QString line = SigningLine(name, found); !line.isEmpty())
        Err(line);
    if (!holes.empty() && args.flags.contains("--strict"))
        return Fail(QStringLiteral("%1 has %2 holes; nothing written (--strict)").arg(name).arg(holes.size()));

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
    // The user is told of the file asked for, never of the private folder the conversion used.
    if (!converted.ok)
        return Fail(QStringLiteral("\"%1\" was not written: %2")
                        .arg(pdfPath,
                            converted.message.contains(work.path()) ? QStringLiteral("LibreOffice wrote no PDF")
                                                                    : converted.message));
    QByteArray pdf;
    if (const IoStatus read = LoadWholeFile(QDir(work.path()).filePath(base + ".pdf"), pdf); !read.ok())
        return Fail(QStringLiteral("\"%1\" was not written: LibreOffice wrote no PDF").arg(pdfPath));
    const IoStatus saved = SaveFileAtomically(pdfPath, pdf);
    return saved.ok() ? kDone : Fail(saved.message);
}

// Why the document at rtfPath, or a PDF or Word copy the batch makes beside it, may not be written.
QString forbiddenCopies(const QString& rtfPath, const BatchCopies& copies, const QString& answerFile, const QString& dir)
{
    const QFileInfo rtf(rtfPath);
    const QString base = QDir(copies.outDir).filePath(rtf.completeBaseName());
    QStringList paths = { rtfPath };
    if (copies.pdf)
        paths << base + ".pdf";
    if (copies.docx)
        paths << base + ".docx";
    for (const QString& path : paths)
        if (const QString why = ForbiddenOutput(path, answerFile, dir); !why.isEmpty())
            return why;
    return {};
}

// What one client's documents came to in a batch.
struct BatchRun {
    std::vector<BatchDocument> batch;
    QStringList written;
    int failed = 0;
    int notWritten = 0; // called for, but no template or no parcel
    int withHoles = 0;
    int atSigning = 0; // with blanks left for the signing
    bool anyDocument = false; // the answers call for a document, written or not
};

// Writes into outDir the documents the answers call for, but none of the pages in skip. group says
// whose documents they are in a couple's packet.
BatchRun writeDocuments(TAnswer& answers, const QString& dir, const QString& outDir, const QString& answerFile,
    const BatchCopies& copies, bool strict, const std::function<TPacketGroup(int page)>& group,
    const QList<int>& skip = {})
{
    BatchRun run;
    QStringList worksheetsWithoutTemplate; // printouts on request, not documents the answers call for
    auto progress = [](const QString& line) { Err(line); };
    const DocumentPlan plan = PlanDocuments(answers);
    for (const PlannedDocument& planned : plan.calledFor) {
        if (skip.contains(planned.doc.page))
            continue;
        run.anyDocument = run.anyDocument || !planned.worksheet;
        const QString fileName = planned.base + ".rtf";
        const QString templateFile = templatePath(dir, planned.doc.page);
        if (!QFileInfo::exists(templateFile)) {
            if (planned.worksheet) {
                worksheetsWithoutTemplate << planned.base;
                continue;
            }
            ++run.notWritten;
            progress(QStringLiteral("%1: not written: there is no template \"%2\" in \"%3\"")
                         .arg(fileName, TemplateFileName(planned.doc.page), dir));
            continue;
        }
        const Assembled assembled = assemble(answers, dir, planned.doc.page, planned.parcel);
        if (!assembled.failure.isEmpty()) {
            ++run.failed;
            progress(QStringLiteral("%1: failed: %2").arg(fileName, assembled.failure));
            continue;
        }
        const std::vector<THole> found
            = CheckDocument(answers, planned.doc.page, planned.parcel, assembled.rtf, templateFile);
        // Blanks left for the signing are said apart and never stop --strict.
        const std::vector<THole> holes = Faults(found);
        if (const QString line = SigningLine(planned.base, found); !line.isEmpty()) {
            ++run.atSigning;
            progress(line);
        }
        if (!holes.empty()) {
            ++run.withHoles;
            for (const THole& hole : holes)
                progress(QStringLiteral("warning: ") + HoleLine(planned.base, hole));
            if (strict) {
                ++run.failed;
                progress(QStringLiteral("%1: not written: %2 holes (--strict)").arg(fileName).arg(holes.size()));
                continue;
            }
        }
        const QString path = QDir(outDir).filePath(fileName);
        BatchCopies here = copies;
        here.outDir = outDir;
        if (const QString why = forbiddenCopies(path, here, answerFile, dir); !why.isEmpty()) {
            ++run.failed;
            progress(QStringLiteral("%1: not written: %2").arg(fileName, why));
            continue;
        }
        if (const IoStatus saved = SaveFileAtomically(path, assembled.rtf); !saved.ok()) {
            ++run.failed;
            progress(QStringLiteral("%1: failed: %2").arg(fileName, saved.message));
            continue;
        }
        run.written << path;
        run.batch.push_back({ planned.doc.page, planned.parcel,
            planned.perParcel ? QStringLiteral("%1 (parcel %2)").arg(planned.doc.name).arg(planned.parcel + 1)
                              : planned.doc.name,
            path, assembled.rtf, group(planned.doc.page) });
        progress(QStringLiteral("%1: written").arg(fileName));
    }
    for (const QString& base : plan.withoutParcel) {
        ++run.notWritten;
        run.anyDocument = true;
        progress(QStringLiteral("%1: not written: entries are typed on the deed, but no property is listed on the "
                                "Real Property worksheet")
                     .arg(base));
    }
    if (!worksheetsWithoutTemplate.isEmpty())
        progress(QStringLiteral("worksheets not written, they have no template: %1")
                     .arg(worksheetsWithoutTemplate.join(", ")));
    if (!plan.notCalledFor.isEmpty())
        progress(QStringLiteral("not called for (nothing typed on the page): %1").arg(plan.notCalledFor.join(", ")));
    return run;
}

// A person's name as a folder name: what no file system takes is left out.
QString folderName(const QString& name)
{
    static const QRegularExpression unsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f]+)"));
    QString folder = name.simplified();
    folder.replace(unsafe, QStringLiteral(" "));
    folder = folder.simplified();
    while (folder.startsWith('.'))
        folder.remove(0, 1);
    return folder.isEmpty() ? QStringLiteral("client") : folder.left(120);
}

// Why the second answer file is not the first client's spouse's; empty when it is.
QString notTheCouple(const TAnswer& client, const TAnswer& spouse)
{
    auto same = [](const QString& a, const QString& b) {
        return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
    };
    const TAnswerList& c = client.AnswerList(personal::kPage);
    const TAnswerList& s = spouse.AnswerList(personal::kPage);
    if (const QString why = NoSpouseReason(client); !why.isEmpty())
        return why;
    if (!same(c.Get(personal::kSpouseName), s.Get(personal::kClientName))
        || !same(s.Get(personal::kSpouseName), c.Get(personal::kClientName)))
        return QStringLiteral("the second file is not the spouse's: its client is \"%1\" with spouse \"%2\", where the "
                              "first names \"%3\" with spouse \"%4\"")
            .arg(s.Get(personal::kClientName).trimmed(), s.Get(personal::kSpouseName).trimmed(),
                c.Get(personal::kClientName).trimmed(), c.Get(personal::kSpouseName).trimmed());
    return {};
}

int assembleAll(TAnswer& answers, const ParsedArgs& args, const QString& dir, const QString& answerFile,
    TAnswer* spouseAnswers = nullptr, const QString& spouseFile = {})
{
    const QString outDir = args.Value("--out-dir");
    if (!QDir().mkpath(outDir))
        return Fail(QStringLiteral("cannot create the folder \"%1\"").arg(outDir));
    BatchCopies copies { outDir, args.flags.contains("--pdf"), args.flags.contains("--docx"), args.Value("--packet") };
    const bool strict = args.flags.contains("--strict");
    QString office;
    if (copies.pdf || copies.docx || !copies.packet.isEmpty()) {
        office = FindOfficeProgram();
        if (office.isEmpty())
            return Fail(OfficeMissingMessage());
    }
    if (!copies.packet.isEmpty() && FindQpdf().isEmpty())
        return Fail(QpdfMissingMessage());
    if (!copies.packet.isEmpty())
        for (const QString& input : { answerFile, spouseFile })
            if (!input.isEmpty())
                if (const QString why = ForbiddenOutput(copies.packet, input, dir); !why.isEmpty())
                    return Fail(why);
    auto progress = [](const QString& line) { Err(line); };

    BatchRun run;
    if (!spouseAnswers) {
        run = writeDocuments(answers, dir, outDir, answerFile, copies, strict, [](int) { return TPacketGroup::Both; });
    } else {
        // Each spouse's documents in a folder of their own; what both sign, once, from the client's file.
        const QString clientDir
            = QDir(outDir).filePath(folderName(answers.AnswerList(personal::kPage).Get(personal::kClientName)));
        const QString spouseDir
            = QDir(outDir).filePath(folderName(spouseAnswers->AnswerList(personal::kPage).Get(personal::kClientName)));
        if (!QDir().mkpath(clientDir) || !QDir().mkpath(spouseDir))
            return Fail(QStringLiteral("cannot create the folders of the couple's documents in \"%1\"").arg(outDir));
        run = writeDocuments(answers, dir, clientDir, answerFile, copies, strict,
            [](int page) { return SignedByBoth(page) ? TPacketGroup::Both : TPacketGroup::Client; });
        // The client's worksheets already print the couple's facts.
        QList<int> signedOnce = { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
        for (const BatchDocument& doc : run.batch)
            if (SignedByBoth(doc.page) && !signedOnce.contains(doc.page))
                signedOnce << doc.page;
        for (const int page : signedOnce)
            if (SignedByBoth(page) && PageInUse(*spouseAnswers, page))
                progress(QStringLiteral("page %1 of the spouse's file: not written: both sign it once, from the "
                                        "client's file")
                             .arg(page));
        BatchRun other = writeDocuments(*spouseAnswers, dir, spouseDir, spouseFile, copies, strict,
            [](int) { return TPacketGroup::Spouse; }, signedOnce);
        // Pages both sign that only the spouse's file holds stay with the spouse's documents.
        run.batch.insert(run.batch.end(), other.batch.begin(), other.batch.end());
        run.written += other.written;
        run.failed += other.failed;
        run.notWritten += other.notWritten;
        run.withHoles += other.withHoles;
        run.atSigning += other.atSigning;
        run.anyDocument = run.anyDocument || other.anyDocument;
    }

    const CopiesFailed copiesFailed = run.batch.empty()
        ? CopiesFailed {}
        : WriteBatchCopies(answers, run.batch, copies, office, progress, spouseAnswers);
    const int pdfFailed = copiesFailed.total();

    QString summary = QStringLiteral("%1 documents written, %2 failed").arg(run.written.size()).arg(run.failed);
    if (copies.pdf)
        summary += QStringLiteral("; %1 PDF files written, %2 failed")
                       .arg(run.written.size() - copiesFailed.pdf)
                       .arg(copiesFailed.pdf);
    if (copies.docx)
        summary += QStringLiteral("; %1 Word files written, %2 failed")
                       .arg(run.written.size() - copiesFailed.docx)
                       .arg(copiesFailed.docx);
    if (!copies.packet.isEmpty())
        summary += copiesFailed.packet ? QStringLiteral("; the signing packet failed")
                                       : QStringLiteral("; the signing packet written");
    if (run.notWritten > 0)
        summary += QStringLiteral("; %1 called for but not written").arg(run.notWritten);
    summary += QStringLiteral("; %1 with holes").arg(run.withHoles);
    if (run.atSigning > 0)
        summary += QStringLiteral("; %1 with blanks to complete at the signing").arg(run.atSigning);
    progress(summary + QStringLiteral(", in \"%1\"").arg(outDir));
    if (!run.anyDocument && run.written.isEmpty())
        return Fail(QStringLiteral("the answers call for no document: nothing is typed on a document page"));
    return run.failed + run.notWritten + pdfFailed == 0 ? kDone : kFailed;
}
} // namespace

int RunAssemble(const QStringList& argList)
{
    // "--pdf" names the PDF file of one document, and is a plain switch beside "--all".
    const bool all = argList.contains("--all");
    QSet<QString> values = { "--page", "--cont", "--templates", "--today", "--out", "--out-dir" };
    QSet<QString> flags = { "--all", "--strict", "--force" };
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
    if (args.operands.isEmpty() || args.operands.size() > 2)
        return WrongUsage(args.operands.isEmpty() ? QStringLiteral("the answer file is missing")
                                                  : QStringLiteral("one answer file, or the couple's two, please"),
            kAssembleUsage);
    if (args.operands.size() == 2 && !all)
        return WrongUsage(QStringLiteral("the spouse's answer file goes with --all"), kAssembleUsage);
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
    const QString answerFile = args.operands.first();
    if (!all) {
        const QString out = args.values.contains("--out") ? args.Value("--out") : args.Value("--pdf");
        if (const QString why = ForbiddenOutput(out, answerFile, dir); !why.isEmpty())
            return Fail(why);
    } else if (args.Has("--packet")) {
        if (const QString why = ForbiddenOutput(args.Value("--packet"), answerFile, dir); !why.isEmpty())
            return Fail(why);
    }
    auto answers = LoadAnswers(answerFile, nullptr, args.flags.contains("--force"));
    if (!answers)
        return kFailed;
    if (args.operands.size() == 2) {
        const QString spouseFile = args.operands.at(1);
        if (QFileInfo(spouseFile).canonicalFilePath() == QFileInfo(answerFile).canonicalFilePath())
            return WrongUsage(QStringLiteral("the two answer files are one file"), kAssembleUsage);
        auto spouse = LoadAnswers(spouseFile, nullptr, args.flags.contains("--force"));
        if (!spouse)
            return kFailed;
        if (const QString why = notTheCouple(*answers, *spouse); !why.isEmpty())
            return Fail(QStringLiteral("nothing written: %1").arg(why));
        return assembleAll(*answers, args, dir, answerFile, spouse.get(), spouseFile);
    }
    return all ? assembleAll(*answers, args, dir, answerFile) : assembleOne(*answers, args, *choice, dir);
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
    const QString backup = QDir(info.path()).filePath(info.completeBaseName() + "_backup.rtf");
    const TemplateFixReport report = FixTemplateFile(path, backup);
    const QString summary = report.Summary(path);
    if (!report.status.ok())
        return Fail(summary);
    Out(summary);
    return kDone;
}

} // namespace arbor7::cli
