// The sample client's documents, assembled by the program and read back by a real word processor.
#include "CliRunner.h"
#include "SampleClient.h"

#include "assembly/WordProcessor.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

const QString kWill = "page15 Will, Pour Over";
const QString kDeed1 = "page22 Deed, Warranty with Survivorship (parcel 1)";
const QString kDeed2 = "page22 Deed, Warranty with Survivorship (parcel 2)";
const QString kTrust = "page39 Trust, Revocable Living";
// Wingdings' crossed and empty box as LibreOffice reads them back.
const QChar kChecked(0xF0FD);
const QChar kUnchecked(0xF06F);

QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAll());
}

// Each test runs in a process of its own: the batch and its reading back are made when first asked for.
class EndToEnd : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        delete texts;
        delete batch;
        delete dir;
        texts = nullptr;
        batch = nullptr;
        dir = nullptr;
    }
    static QString out() { return folder()->filePath("out"); }
    static const CliRun& Batch()
    {
        if (!batch) {
            const QString home = folder()->filePath("home");
            QDir().mkpath(home);
            batch = new CliRun(RunArbor7(
                { "assemble", SampleClientPath(), "--all", "--pdf", "--out-dir", out(), "--today", "2026-12-13" },
                home));
        }
        return *batch;
    }
    // The word processor reads each merged RTF back as plain text, in one run.
    static QString Text(const QString& doc)
    {
        if (!texts) {
            Batch();
            texts = new QMap<QString, QString>;
            const QString office = FindOfficeProgram();
            if (office.isEmpty())
                return {};
            QStringList files;
            for (const QString& d : { kWill, kDeed1, kDeed2, kTrust })
                files << QDir(out()).filePath(d + ".rtf");
            runTool(office,
                QStringList { "-env:UserInstallation=" + QUrl::fromLocalFile(dir->filePath("profile")).toString(),
                    "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                    dir->filePath("text") }
                    + files);
            for (const QString& d : { kWill, kDeed1, kDeed2, kTrust }) {
                QFile f(dir->filePath("text/" + d + ".txt"));
                if (f.open(QIODevice::ReadOnly))
                    texts->insert(d, QString::fromUtf8(f.readAll()));
            }
        }
        return texts->value(doc);
    }

private:
    static QTemporaryDir* folder()
    {
        EnsureCoreApplication();
        if (!dir)
            dir = new QTemporaryDir;
        return dir;
    }
    static QTemporaryDir* dir;
    static CliRun* batch;
    static QMap<QString, QString>* texts;
};
QTemporaryDir* EndToEnd::dir = nullptr;
CliRun* EndToEnd::batch = nullptr;
QMap<QString, QString>* EndToEnd::texts = nullptr;

TEST_F(EndToEnd, TheBatchWritesEveryDocumentAsRtfAndPdf)
{
    ASSERT_FALSE(FindOfficeProgram().isEmpty()) << "LibreOffice is part of the test setup (scripts/deps)";
    const CliRun& batch = Batch();
    EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    EXPECT_TRUE(batch.err.contains("4 documents written, 0 failed; 4 PDF files written, 0 failed"))
        << batch.err.toStdString();
    for (const QString& doc : { kWill, kDeed1, kDeed2, kTrust }) {
        SCOPED_TRACE(doc.toStdString());
        EXPECT_TRUE(ReadBytes(QDir(out()).filePath(doc + ".pdf")).startsWith("%PDF"));
        const QByteArray rtf = ReadBytes(QDir(out()).filePath(doc + ".rtf"));
        // Wingdings is not on this system; the conversion maps it to OpenSymbol, which has the boxes of Schedule A.
        if (doc == kTrust) {
            const QString fonts = runTool("pdffonts", { QDir(out()).filePath(doc + ".pdf") });
            EXPECT_TRUE(fonts.contains("OpenSymbol")) << "check boxes not in the symbol font: " << fonts.toStdString();
        }
        EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return (c & 0x80) == 0; })) << "7-bit ASCII";
    }
}

struct Expected {
    QString doc;
    QStringList phrases;
    int checked;
    int unchecked;
};

TEST_F(EndToEnd, DocumentsReadBackWithNamesAndComputedWording)
{
    const Expected expected[] = {
        { kWill,
            { "OF\nROBERT JAMES WHITFIELD",
                "I, Robert James Whitfield, a resident of the City of Worthington, Franklin County",
                "I am married to Margaret Ann Whitfield.",
                "I have two children: Emily Whitfield Carter and Sophie Grace Whitfield",
                "The following child is deceased: Daniel Robert Whitfield.",
                "I nominate and appoint Margaret Ann Whitfield as Executrix of this Will. If she should fail",
                "Emily Whitfield Carter as successor Executrix",
                "known as the Whitfield Family Trust, dated December 13, 2026", "ITEM IX",
                "I request the appointment of Emily Whitfield Carter as Guardian of the person and estate",
                "Thomas Edward Whitfield as alternate or successor Guardian", "ROBERT JAMES WHITFIELD, Testator",
                "the Testator named in the foregoing instrument", "declared it to be his Last Will and Testament",
                "SUSAN L. PARK", "Registration No. 0071234" },
            0, 0 },
        { kDeed1,
            { "Robert James Whitfield and Margaret Ann Whitfield, husband and wife (the \u201cGrantors\u201d), for "
              "valuable consideration paid",
                "in the amount of Ten and 00/100 Dollars ($10.00), do hereby grant",
                "whose tax-mailing address is 1428 Maple Ridge Drive",
                "Situated in the City of Worthington, County of Franklin",
                "Recorder's Office, Franklin County, Ohio.\n", "Permanent Parcel Number: 100-004512-00",
                "Prior Instrument Reference: Instrument No. 199807210184553",
                "The Grantors, for themselves and for their heirs", "covenant with the Grantees",
                "the Grantors have hereunto set their hands in Franklin County, Ohio, on the",
                "GRANTORS:", "ROBERT JAMES WHITFIELD", "MARGARET ANN WHITFIELD",
                "COUNTY OF FRANKLIN, ss:", "LINDA K. MORROW", "This instrument was prepared by:" },
            0, 0 },
        { kDeed2,
            { "Situated in the Township of Danbury, County of Ottawa", "Ottawa County Records.\n",
                "Permanent Parcel Number: 0141-22-007-000", "Official Records Volume 1187, Page 402" },
            0, 0 },
        { kTrust,
            { "Whitfield Family Trust\nREVOCABLE LIVING TRUST AGREEMENT\ndated December 13, 2026",
                "in the name of the Trustee, as trustee of the Whitfield Family Trust dated December 13, 2026.",
                "to the Revocable Living Trust Agreement of the Whitfield Family Trust dated December 13, 2026",
                "between Robert James Whitfield and Margaret Ann Whitfield, of 1428 Maple Ridge Drive",
                "individually and collectively called the \u201cTrustor\u201d",
                "We are husband and wife. We were married on June 14, 1986.",
                "We have two living children: Emily Whitfield Carter and Sophie Grace Whitfield.",
                "1. Primary Trustee: Robert James Whitfield and Margaret Ann Whitfield",
                "2. Successor Trustee: Emily Whitfield Carter", "with the surviving Trustor as successor beneficiary.",
                "Upon the death of the surviving Trustor", "TRUSTORS:", "TRUSTEES:",
                "by Robert James Whitfield and Margaret Ann Whitfield as Trustors and Robert James Whitfield and "
                "Margaret Ann Whitfield as Trustees.",
                "Catherine M. Delgado, Attorney at Law", "STATE OF OHIO\nCOUNTY OF FRANKLIN, ss:" },
            5, 1 },
    };
    // A sigil and digits after a slash is a placeholder the merge left behind.
    const QRegularExpression placeholder(R"(/\s*[*$%#&@^<+]\s*\d)");
    const QRegularExpression controlWord(R"(\\[a-zA-Z]+)");
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.doc.toStdString());
        const QString t = Text(e.doc);
        ASSERT_FALSE(t.isEmpty()) << "LibreOffice did not read the document back";
        for (const QString& phrase : e.phrases)
            EXPECT_TRUE(t.contains(phrase)) << "missing: " << phrase.toStdString();
        EXPECT_FALSE(t.contains(placeholder)) << t.mid(t.indexOf(placeholder) - 20, 60).toStdString();
        EXPECT_FALSE(t.contains(controlWord)) << t.mid(t.indexOf(controlWord) - 20, 60).toStdString();
        EXPECT_FALSE(t.contains('{') || t.contains('}'));
        EXPECT_FALSE(t.contains("..")) << "a period doubled";
        EXPECT_EQ(t.count(kChecked), e.checked);
        EXPECT_EQ(t.count(kUnchecked), e.unchecked);
    }
}

TEST(EndToEndSingle, OneDocumentAsPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Whitfield deed.pdf");
    const CliRun r = RunArbor7(
        { "assemble", SampleClientPath(), "--page", "22", "--cont", "1", "--pdf", pdf }, dir.filePath("home"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "Whitfield deed.pdf" }) << "no work files left";
}

} // namespace
