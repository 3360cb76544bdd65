#include "cli/Office.h"
#include "assembly/ShippedTemplates.h"

#include "answers/TextFile.h"
#include "assembly/OfficeFonts.h"
#include "assembly/Print.h"
#include "assembly/SigningPacket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif
#include <map>

namespace arbor7::cli {

QString ShippedDataDir()
{
    const QStringList candidates
        = ShippedDataCandidates(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
    for (const QString& dir : candidates)
        if (QFileInfo(dir + "/templates").isDir())
            return QDir::cleanPath(dir);
    return {};
}

std::vector<PrintableDocument> PrintableDocuments()
{
    // The Display menu's names; the print dialog's captions are shorter for the worksheets.
    static const std::map<int, const char*> names = {
        { 2, "Personal Information" },
        { 3, "Children" },
        { 4, "Tangible Personal Property" },
        { 5, "Real Property" },
        { 6, "Business Interests" },
        { 7, "Bank Accounts" },
        { 8, "Stocks & Bonds" },
        { 9, "Insurance-Annuities" },
        { 10, "Retirement-Profit Sharing" },
        { 11, "Miscellaneous" },
        { 12, "Gift, Anatomical" },
        { 15, "Will, Pour Over" },
        { 20, "Bill of Transfer" },
        { 21, "Transfer on Death, Designation Affidavit" },
        { 22, "Deed, Warranty with Survivorship" },
        { 23, "Health Care Power of Attorney" },
        { 24, "Gift, Inter Vivos" },
        { 25, "Deed, Gift Of" },
        { 26, "Gift, Acceptance of" },
        { 27, "Gift, Renunciation of" },
        { 28, "Living Will Declaration" },
        { 29, "Durable Power of Attorney" },
        { 30, "Trust, Credit Shelter" },
        { 31, "Trust, QTIP" },
        { 32, "Trust, Life Insurance" },
        { 33, "Will, Testamentary Trust" },
        { 34, "Trust, Discretionary" },
        { 35, "Trust, Qualified Personal Residence" },
        { 36, "Will, Generic Simple" },
        { 37, "Do Not Resuscitate" },
        { 39, "Trust, Revocable Living" },
        { 40, "Trust, Medicaid" },
        { 41, "Transfer on Death, Confirmation Affidavit" },
        { 42, "Deed, Quit-Claim" },
        { 43, "Trust, Revocation of" },
        { 44, "Affidavit of Surviving Tenant" },
        { 45, "Trust, Certification of" },
        { 46, "Trust, Memorandum of" },
        { 72, "HIPAA" },
    };
    std::vector<PrintableDocument> docs;
    for (const SelectablePage& p : SelectablePages()) {
        const auto it = names.find(p.page);
        QString name = it != names.end() ? QString::fromUtf8(it->second) : QString::fromUtf8(p.caption);
        name.replace(QStringLiteral("&&"), QStringLiteral("&"));
        docs.push_back({ p.page, name });
    }
    std::sort(docs.begin(), docs.end(), [](const auto& a, const auto& b) { return a.page < b.page; });
    return docs;
}

QString DocumentFileBase(const PrintableDocument& doc, int parcel, bool perParcel)
{
    QString base = QStringLiteral("page%1 %2").arg(doc.page).arg(doc.name);
    if (perParcel)
        base += QStringLiteral(" (parcel %1)").arg(parcel + 1);
    return base;
}

QString OfficeMissingMessage()
{
    return QStringLiteral("LibreOffice is needed to write PDF files and was not found (looked for "
                          "soffice, libreoffice and lowriter on the PATH and in the usual folders); "
                          "install it, for example with \"apt-get install libreoffice-writer-nogui\", "
                          "or assemble into RTF with --out");
}

namespace {
// --convert-to writes one format per process. A small Basic routine in the run's own profile
// loads each document once and stores every copy asked for, so PDF and Word copies come out of
// one LibreOffice process. It reads a list file: the formats, then the documents without ".rtf".
// The list's path comes in the environment, so that no blank or quote in the name of the
// temporary folder has to pass through the macro's URL.
const char* const kConvertModule = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">
<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" script:language="StarBasic">
Sub ConvertListed()
  Convert(Environ(&quot;ARBOR7_CONVERT_LIST&quot;))
End Sub

Sub Convert(listFile As String)
  Dim n As Integer, wanted As String, entry As String
  n = FreeFile
  Open listFile For Input As #n
  Line Input #n, wanted
  Do While Not EOF(n)
    Line Input #n, entry
    If entry &lt;&gt; &quot;&quot; Then
      ConvertOne entry, InStr(wanted, &quot;pdf&quot;) &gt; 0, InStr(wanted, &quot;docx&quot;) &gt; 0
    End If
  Loop
  Close #n
End Sub

Sub ConvertOne(entry As String, wantPdf As Boolean, wantDocx As Boolean)
  Dim doc As Object
  Dim loadArgs(0) As New com.sun.star.beans.PropertyValue
  Dim storeArgs(0) As New com.sun.star.beans.PropertyValue
  On Error Goto Failed
  loadArgs(0).Name = &quot;Hidden&quot; : loadArgs(0).Value = True
  doc = StarDesktop.loadComponentFromURL(ConvertToURL(entry &amp; &quot;.rtf&quot;), &quot;_blank&quot;, 0, loadArgs())
  storeArgs(0).Name = &quot;FilterName&quot;
  If wantPdf Then
    storeArgs(0).Value = &quot;writer_pdf_Export&quot;
    doc.storeToURL(ConvertToURL(entry &amp; &quot;.pdf&quot;), storeArgs())
  End If
  If wantDocx Then
    storeArgs(0).Value = &quot;MS Word 2007 XML&quot;
    doc.storeToURL(ConvertToURL(entry &amp; &quot;.docx&quot;), storeArgs())
  End If
  doc.close(True)
  Exit Sub
Failed:
  On Error Resume Next
  If Not IsNull(doc) Then
    doc.close(True)
  End If
End Sub
</script:module>
)";

const char* const kLibraries = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE library:libraries PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "libraries.dtd">
<library:libraries xmlns:library="http://openoffice.org/2000/library" xmlns:xlink="http://www.w3.org/1999/xlink">
 <library:library library:name="Standard" library:link="false"/>
</library:libraries>
)";
const char* const kScriptLibrary = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE library:library PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "library.dtd">
<library:library xmlns:library="http://openoffice.org/2000/library" library:name="Standard" library:readonly="false" library:passwordprotected="false">
 <library:element library:name="Module1"/>
</library:library>
)";
const char* const kDialogLibrary = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE library:library PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "library.dtd">
<library:library xmlns:library="http://openoffice.org/2000/library" library:name="Standard" library:readonly="false" library:passwordprotected="false"/>
)";
// Marks the profile as set up: LibreOffice would otherwise copy its presets over the routine.
const char* const kRegistry = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/Office"><prop oor:name="ooSetupInstCompleted" oor:op="fuse"><value>true</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
)";

IoStatus writeProfile(const QString& profileDir)
{
    const QDir user(profileDir + "/user");
    if (!QDir().mkpath(user.filePath("basic/Standard")))
        return { kWriteFault, QStringLiteral("cannot create \"%1\"").arg(user.filePath("basic")) };
    const std::pair<const char*, const char*> files[] = {
        { "registrymodifications.xcu", kRegistry },
        { "basic/script.xlc", kLibraries },
        { "basic/dialog.xlc", kLibraries },
        { "basic/Standard/script.xlb", kScriptLibrary },
        { "basic/Standard/dialog.xlb", kDialogLibrary },
        { "basic/Standard/Module1.xba", kConvertModule },
    };
    for (const auto& [name, text] : files)
        if (const IoStatus saved = SaveFileAtomically(user.filePath(name), QByteArray(text)); !saved.ok())
            return saved;
    return {};
}
} // namespace

QString OutputSummary(const QByteArray& output, const QString& privateFolder)
{
    QStringList lines;
    for (const QString& line : QString::fromLocal8Bit(output).split(u'\n')) {
        const QString kept = line.trimmed();
        // LibreOffice's note that it runs without Java says nothing about the failure.
        if (!kept.isEmpty() && !kept.contains(QStringLiteral("javaldx")))
            lines << kept;
    }
    if (lines.isEmpty())
        return {};
    QString first = lines.first().left(200);
    if (!privateFolder.isEmpty())
        first.replace(privateFolder, QStringLiteral("(a temporary folder)"));
    return QStringLiteral(": ") + first
        + (lines.size() > 1 ? QStringLiteral(" (and %1 more lines of its output)").arg(lines.size() - 1) : QString());
}

OfficeResult ConvertDocuments(const std::vector<OfficeJob>& jobs, const QString& officeProgram)
{
    if (officeProgram.isEmpty())
        return { false, OfficeMissingMessage(), {} };
    if (jobs.empty())
        return { true, {}, {} };
    // A profile of its own: a LibreOffice the user has open would otherwise take the job over.
    // Plain file names in a folder of our own keep the routine clear of quoting and encodings.
    QTemporaryDir work;
    if (!work.isValid())
        return { false, QStringLiteral("cannot create a temporary folder for LibreOffice: %1").arg(work.errorString()),
            {} };
    const QDir dir(work.path());
    const QString profile = dir.filePath("profile");
    if (const IoStatus made = writeProfile(profile); !made.ok())
        return { false, made.message, {} };
    bool pdf = false;
    bool docx = false;
    QStringList bases;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const QString base = dir.filePath(QStringLiteral("d%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        if (const IoStatus saved = SaveFileAtomically(base + ".rtf", BlackText(jobs[i].rtf)); !saved.ok())
            return { false, saved.message, {} };
        bases << base;
        pdf = pdf || !jobs[i].pdf.isEmpty();
        docx = docx || !jobs[i].docx.isEmpty();
    }
    const QString listFile = dir.filePath("list.txt");
    const QString formats = QStringList { pdf ? "pdf" : "", docx ? "docx" : "" }.join(' ').trimmed();
    if (const IoStatus saved = SaveFileAtomically(listFile, (formats + '\n' + bases.join('\n') + '\n').toUtf8());
        !saved.ok())
        return { false, saved.message, {} };

    const QStringList args
        = { QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded),
              QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
              QStringLiteral("--nolockcheck"), QStringLiteral("macro:///Standard.Module1.ConvertListed()") };
    QProcess office;
    // Wingdings (the check boxes) maps to OpenSymbol in this process's fonts.
    QProcessEnvironment environment = OfficeProcessEnvironment();
    environment.insert(QStringLiteral("ARBOR7_CONVERT_LIST"), QDir::toNativeSeparators(listFile));
    office.setProcessEnvironment(environment);
    office.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_UNIX
    // A group of its own: the launcher starts soffice.bin, which a timeout must end too.
    office.setChildProcessModifier([] { ::setsid(); });
#endif
    office.start(officeProgram, args);
    if (!office.waitForStarted(30000))
        return { false,
            QStringLiteral("LibreOffice (%1) could not be started: %2").arg(officeProgram, office.errorString()), {} };
    const int timeoutMs = 60000 + 5000 * static_cast<int>(jobs.size());
    if (!office.waitForFinished(timeoutMs)) {
#ifdef Q_OS_UNIX
        if (office.processId() > 0)
            ::kill(-static_cast<pid_t>(office.processId()), SIGKILL);
#endif
        office.kill();
        office.waitForFinished(5000);
        return { false, QStringLiteral("LibreOffice did not finish converting within %1 seconds").arg(timeoutMs / 1000),
            {} };
    }
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0)
        return { false,
            QStringLiteral("LibreOffice failed (%1)%2")
                .arg(office.exitStatus() == QProcess::CrashExit ? QStringLiteral("it crashed")
                                                                 : QStringLiteral("exit code %1").arg(office.exitCode()))
                .arg(OutputSummary(office.readAll(), work.path())),
            {} };

    OfficeResult result { true, {}, {} };
    for (size_t i = 0; i < jobs.size(); ++i) {
        const std::pair<QString, QString> copies[] = { { ".pdf", jobs[i].pdf }, { ".docx", jobs[i].docx } };
        for (const auto& [extension, target] : copies) {
            if (target.isEmpty())
                continue;
            QByteArray bytes;
            const IoStatus read = LoadWholeFile(bases[static_cast<qsizetype>(i)] + extension, bytes);
            if (!read.ok() || bytes.isEmpty() || !SaveFileAtomically(target, bytes).ok())
                result.missing << target;
        }
    }
    return result;
}

PdfConversion ConvertToPdf(const QStringList& rtfFiles, const QString& outDir, const QString& officeProgram)
{
    if (officeProgram.isEmpty())
        return { false, OfficeMissingMessage() };
    std::vector<OfficeJob> jobs;
    for (const QString& rtf : rtfFiles) {
        OfficeJob job;
        if (const IoStatus read = LoadWholeFile(rtf, job.rtf); !read.ok())
            return { false, read.message };
        job.pdf = QDir(outDir).filePath(QFileInfo(rtf).completeBaseName() + ".pdf");
        jobs.push_back(std::move(job));
    }
    const OfficeResult result = ConvertDocuments(jobs, officeProgram);
    if (!result.ok)
        return { false, result.message };
    if (!result.missing.isEmpty())
        return { false, QStringLiteral("LibreOffice wrote no PDF for: %1").arg(result.missing.join(", ")) };
    return { true, {} };
}

} // namespace arbor7::cli
