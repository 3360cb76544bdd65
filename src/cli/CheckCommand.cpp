// check: the holes of every document a client's answers call for, without writing any.
#include "assembly/Document.h"
#include "assembly/Merge.h"
#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/DocumentChecks.h"
#include "cli/TemplateCheck.h"

#include <QDir>
#include <QFileInfo>

namespace arbor7::cli {

namespace {
const char* const kCheckUsage
    = "arbor7 check ANSWERS [--page N [--cont C]] [--templates DIR] [--today YYYY-MM-DD] [--force]";
const char* const kCheckHelp
    = "Lists the holes of every document the answers call for (a page with an entry typed on it, the\n"
      "deeds once per parcel, a living trust's certification and memorandum with the trust), or of the\n"
      "page given: each entry a document cannot do without that is empty or contradicts another (a typed\n"
      "limitation against the power of attorney's express grants, a document naming the living trust\n"
      "otherwise than the trust names itself), and each place where its merged text shows words missing\n"
      "(a name between words, a dangling comma, empty parentheses, a drafting note, a placeholder or RTF\n"
      "code), each named by the field as its page shows it. Nothing is written.\n"
      "\n"
      "A blank the document leaves to be written in by hand at the signing is no hole: the day, month,\n"
      "year or date of signing (a field under a \"Signing\" or \"Dates of signing\" heading), the notary's\n"
      "date (Day, Month, Year under \"Acknowledgment\" or \"Notary\"), and the place of signing (City,\n"
      "Political subdivision, County, State under \"Signing\") while that signing's date is left open too.\n"
      "They are listed on one line per document, \"<document>: to complete at the signing: ...\". Names of\n"
      "signers, the notary, the county and city of an acknowledgment and the preparer are holes.\n"
      "\n"
      "  ANSWERS            the answer file (.qv7); it is read, never changed\n"
      "  --page N           check this page only, whether or not anything is typed on it\n"
      "  --cont C           the parcel (0 to 4) on the deed pages 22 and 42\n"
      "  --templates DIR    the template folder (default: the shipped templates)\n"
      "  --today YYYY-MM-DD the date taken as today\n"
      "  --force            check an answer file that ends early or holds more than the format\n"
      "                     (without it such a file is a failure)\n"
      "\n"
      "One line per hole, and the line of blanks to complete at the signing, on standard output; a\n"
      "summary on standard error.\n"
      "Exit status: 0 no holes (blanks for the signing do not count), 1 holes found or the file cannot\n"
      "be read, 2 wrong usage.";

struct Checked {
    bool merged = false;
    bool failed = false; // the document could not be checked at all
    QString note; // why the text was not checked
    std::vector<THole> holes;
};

Checked checkOne(TAnswer& answers, const QString& dir, int page, int cont)
{
    Checked result;
    answers.CalculatePage(page, cont);
    const QString path = QDir(dir).filePath(TemplateFileName(page));
    if (!QFileInfo::exists(path)) {
        result.note = QStringLiteral("no template \"%1\": only its required entries were checked").arg(TemplateFileName(page));
        result.holes = DocumentHoles(answers, page, cont, {});
        return result;
    }
    // A damaged template would give a document whose text cannot be trusted either way.
    if (const QString damage = TemplateDamage(path); !damage.isEmpty()) {
        result.note = damage;
        result.failed = true;
        result.holes = DocumentHoles(answers, page, cont, {});
        return result;
    }
    AssembleRequest request;
    request.page = page;
    request.cont = cont;
    request.templateDir = dir;
    request.quickPrint = true;
    const AssembleResult assembled = AssembleClientDocument(answers, request);
    if (!assembled.ok()) {
        result.note = assembled.message.isEmpty() ? QStringLiteral("the merge failed: only its required entries were checked")
                                                  : assembled.message;
        result.holes = DocumentHoles(answers, page, cont, {});
        return result;
    }
    result.merged = true;
    result.holes = CheckDocument(answers, page, cont, assembled.rtf, path);
    return result;
}
} // namespace

int RunCheck(const QStringList& argList)
{
    ParsedArgs args;
    if (const auto why = ParseArgs(argList, { "--page", "--cont", "--templates", "--today" }, { "--force" }, args))
        return WrongUsage(*why, kCheckUsage);
    if (args.help) {
        Out(QStringLiteral("usage: ") + kCheckUsage + "\n\n" + kCheckHelp);
        return kDone;
    }
    if (args.operands.size() != 1)
        return WrongUsage(args.operands.isEmpty() ? QStringLiteral("the answer file is missing")
                                                  : QStringLiteral("one answer file, please"),
            kCheckUsage);
    int status = kDone;
    std::optional<PageChoice> choice;
    if (args.Has("--page")) {
        choice = ReadPageOptions(args, kCheckUsage, status);
        if (!choice)
            return status;
    } else if (args.Has("--cont")) {
        return WrongUsage(QStringLiteral("--cont goes with --page"), kCheckUsage);
    }
    TodayOption today;
    if (!today.Apply(args, kCheckUsage, status))
        return status;
    QString dir = args.Value("--templates");
    if (dir.isEmpty() && !ShippedDataDir().isEmpty())
        dir = ShippedDataDir() + "/templates";
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return Fail(dir.isEmpty() ? QStringLiteral("the shipped templates were not found; name a folder with --templates")
                                  : QStringLiteral("the template folder \"%1\" does not exist").arg(dir));
    if (QDir(dir).entryList({ QStringLiteral("page*.rtf") }, QDir::Files).isEmpty())
        return Fail(QStringLiteral("the template folder \"%1\" holds no template (page<N>.rtf); nothing could be checked")
                        .arg(dir));
    auto answers = LoadAnswers(args.operands.first(), nullptr, args.flags.contains("--force"));
    if (!answers)
        return kFailed;

    std::vector<PlannedDocument> documents;
    DocumentPlan plan;
    if (choice) {
        if (HasContinuations(choice->page) && choice->cont > 0 && choice->cont >= CountDeeds(*answers))
            return Fail(QStringLiteral("there is no parcel %1: the Real Property worksheet lists %2")
                            .arg(choice->cont + 1)
                            .arg(CountDeeds(*answers)));
        PrintableDocument doc { choice->page, QStringLiteral("page%1").arg(choice->page) };
        bool printable = false;
        for (const PrintableDocument& d : PrintableDocuments())
            if (d.page == choice->page) {
                doc = d;
                printable = true;
            }
        if (!printable)
            return Fail(QStringLiteral("page %1 has no document to print").arg(choice->page));
        const bool perParcel = HasContinuations(doc.page);
        documents.push_back({ doc, choice->cont, perParcel, DocumentFileBase(doc, choice->cont, perParcel), false });
    } else {
        plan = PlanDocuments(*answers);
        documents = plan.calledFor;
    }

    int holes = 0;
    int withHoles = 0;
    int atSigning = 0; // documents with blanks left for the signing
    int failed = 0;
    for (const PlannedDocument& d : documents) {
        const Checked checked = checkOne(*answers, dir, d.doc.page, d.parcel);
        // Blanks left for the signing are listed on a line of their own and are no holes.
        const std::vector<THole> faults = Faults(checked.holes);
        if (!checked.note.isEmpty() && (checked.failed || !(d.worksheet && faults.empty())))
            Err(QStringLiteral("%1: %2").arg(d.base, checked.note));
        if (checked.failed)
            ++failed;
        if (!faults.empty())
            ++withHoles;
        holes += static_cast<int>(faults.size());
        for (const THole& hole : faults)
            Out(HoleLine(d.base, hole));
        if (const QString line = SigningLine(d.base, checked.holes); !line.isEmpty()) {
            ++atSigning;
            Out(line);
        }
    }
    for (const QString& base : plan.withoutParcel) {
        ++withHoles;
        ++holes;
        Out(QStringLiteral("%1: missing a parcel: entries are typed on the deed, but no property is listed on the Real "
                           "Property worksheet (page 5)")
                .arg(base));
    }
    QString summary = QStringLiteral("%1 documents checked, %2 with holes (%3 holes)")
                          .arg(documents.size() + static_cast<size_t>(plan.withoutParcel.size()))
                          .arg(withHoles)
                          .arg(holes);
    if (atSigning > 0)
        summary += QStringLiteral("; %1 with blanks to complete at the signing").arg(atSigning);
    if (failed > 0)
        summary += QStringLiteral("; %1 could not be checked").arg(failed);
    Err(summary);
    return holes == 0 && failed == 0 ? kDone : kFailed;
}

} // namespace arbor7::cli
