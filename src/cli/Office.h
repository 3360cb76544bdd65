#pragma once
// Where the shipped data lives, what each printable page is called, and the conversion of
// finished documents to PDF by LibreOffice.
#include <QString>
#include <QStringList>

#include <vector>

namespace arbor7::cli {

// The shipped data folder: "data" beside the program, "../share/arbor7" from it, or the
// source tree's when the program runs from its build folder. Empty when none is there.
QString ShippedDataDir();

struct PrintableDocument {
    int page;
    QString name; // as the Display menu names it, safe in a file name
};
// Every page the print dialog offers, in page order.
std::vector<PrintableDocument> PrintableDocuments();
// "page15 Will, Pour Over", "page22 Deed, Warranty with Survivorship (parcel 2)".
QString DocumentFileBase(const PrintableDocument& doc, int parcel, bool perParcel);

struct PdfConversion {
    bool ok = false;
    QString message; // why nothing was converted
};
// Converts the RTF files with one LibreOffice process into outDir, each PDF named as its RTF, in black.
// officeProgram empty: LibreOffice is missing, and the message says how to install it.
PdfConversion ConvertToPdf(const QStringList& rtfFiles, const QString& outDir, const QString& officeProgram);

// One document for paper: the RTF as merged, and where its PDF and Word copies go (empty: none).
// The copies are made from the document in black (BlackText); the RTF itself is left as it is.
struct OfficeJob {
    QByteArray rtf;
    QString pdf;
    QString docx;
};
struct OfficeResult {
    bool ok = false; // LibreOffice ran
    QString message; // why it did not
    QStringList missing; // the copies it did not write
};
// All the jobs in one LibreOffice process.
OfficeResult ConvertDocuments(const std::vector<OfficeJob>& jobs, const QString& officeProgram);
// Why there is no LibreOffice to convert with.
QString OfficeMissingMessage();
// LibreOffice's own output in one line for a message: ": <first line> (and N more lines of its
// output)", the private folder's name left out; empty for no output.
QString OutputSummary(const QByteArray& output, const QString& privateFolder);

} // namespace arbor7::cli
