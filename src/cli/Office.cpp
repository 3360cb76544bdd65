#include "cli/Office.h"
#include "assembly/ShippedTemplates.h"

#include "assembly/OfficeFonts.h"
#include "assembly/Print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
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

PdfConversion ConvertToPdf(const QStringList& rtfFiles, const QString& outDir, const QString& officeProgram)
{
    if (officeProgram.isEmpty())
        return { false,
            QStringLiteral("LibreOffice is needed to write PDF files and was not found (looked for "
                           "soffice, libreoffice and lowriter on the PATH and in the usual folders); "
                           "install it, for example with \"apt-get install libreoffice-writer-nogui\", "
                           "or assemble into RTF with --out") };
    if (rtfFiles.isEmpty())
        return { true, {} };
    // A profile of its own: a LibreOffice the user has open would otherwise take the job over.
    QTemporaryDir profile;
    if (!profile.isValid())
        return { false,
            QStringLiteral("cannot create a temporary folder for LibreOffice: %1").arg(profile.errorString()) };
    QStringList args = { QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
        QStringLiteral("--nolockcheck"), QStringLiteral("--convert-to"), QStringLiteral("pdf:writer_pdf_Export"),
        QStringLiteral("--outdir"), QFileInfo(outDir).absoluteFilePath() };
    // Absolute paths: a relative one starting with "-" would be taken as an option.
    for (const QString& rtf : rtfFiles)
        args << QFileInfo(rtf).absoluteFilePath();
    QProcess office;
    // Wingdings (the check boxes) maps to OpenSymbol in this process's fonts.
    office.setProcessEnvironment(OfficeProcessEnvironment());
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(officeProgram, args);
    if (!office.waitForStarted(30000))
        return { false,
            QStringLiteral("LibreOffice (%1) could not be started: %2").arg(officeProgram, office.errorString()) };
    const int timeoutMs = 120000 + 10000 * static_cast<int>(rtfFiles.size());
    if (!office.waitForFinished(timeoutMs)) {
        office.kill();
        office.waitForFinished(5000);
        return { false,
            QStringLiteral("LibreOffice did not finish converting within %1 seconds").arg(timeoutMs / 1000) };
    }
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0)
        return { false,
            QStringLiteral("LibreOffice failed (exit code %1): %2")
                .arg(office.exitCode())
                .arg(QString::fromLocal8Bit(office.readAll()).trimmed()) };
    return { true, {} };
}

} // namespace arbor7::cli
