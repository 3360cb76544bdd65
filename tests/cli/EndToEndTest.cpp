// The sample client's documents, assembled by the program and read back by a real word processor.
#include "CliRunner.h"
#include "SampleClient.h"

#include "answers/AnswerFile.h"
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
const QString kSimpleWill = "page36 Will, Generic Simple";
const QString kQuitClaim1 = "page42 Deed, Quit-Claim (parcel 1)";
const QString kQuitClaim2 = "page42 Deed, Quit-Claim (parcel 2)";
const QStringList kDocuments = { kWill, kDeed1, kDeed2, kTrust, kSimpleWill, kQuitClaim1, kQuitClaim2 };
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
            for (const QString& d : kDocuments)
                files << QDir(out()).filePath(d + ".rtf");
            runTool(office,
                QStringList { "-env:UserInstallation=" + QUrl::fromLocalFile(dir->filePath("profile")).toString(),
                    "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                    dir->filePath("text") }
                    + files);
            for (const QString& d : kDocuments) {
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
    EXPECT_TRUE(batch.err.contains("7 documents written, 0 failed; 7 PDF files written, 0 failed"))
        << batch.err.toStdString();
    for (const QString& doc : kDocuments) {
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
                "appoint Thomas Edward Whitfield to serve in that guardianship as alternate or successor, with",
                "ROBERT JAMES WHITFIELD, Testator", "the Testator named in the foregoing instrument",
                "declared it to be his Last Will and Testament", "SUSAN L. PARK", "Registration No. 0071234" },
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
        { kSimpleWill,
            { "OF\nRobert James Whitfield\nI, Robert James Whitfield, a resident of the City of Worthington, Franklin "
              "County, Ohio",
                "I direct my Executrix to pay",
                "ITEM I\n\n\tI give, devise and bequeath my walnut roll-top desk to my daughter, Emily Whitfield "
                "Carter, absolutely and in fee simple.",
                "bequeath the property described in this ITEM to said child or children as if my daughter had survived "
                "me.",
                "ITEM II\n\n\tI give, devise and bequeath an undivided one-half interest in my woodworking shop tools "
                "and equipment to my daughter, Sophie Grace Whitfield, absolutely and in fee simple, on the condition "
                "that she complete high school.",
                "then in that event I give, devise and bequeath the property described in this ITEM to Emily Whitfield "
                "Carter.",
                "ITEM III\n\n\tI give, devise and bequeath the residue and remainder of my estate",
                "to Margaret Ann Whitfield, absolutely and in fee simple.",
                "this ITEM to Emily Whitfield Carter and Sophie Grace Whitfield, equally, share and share alike.",
                "\tShould however any of the beneficiaries named in this ITEM predecease me",
                "ITEM IV\n\n\tI request the appointment of Emily Whitfield Carter, as Guardian of the person and "
                "estate",
                "I nominate and appoint Thomas Edward Whitfield as successor Guardian.",
                "ITEM V\n\n\tI nominate and appoint Margaret Ann Whitfield as Executrix of this my Last Will and "
                "Testament. If my Executrix fails to qualify or to continue to serve for any reason, I nominate and "
                "appoint Emily Whitfield Carter to serve in her place",
                "in her discretion", "Robert James Whitfield\n\tTestator",
                "Robert James Whitfield, the Testator named in the foregoing instrument",
                "declared it to be his Last Will and Testament. At his request", "SUSAN L. PARK\t212 Oak Street",
                "MICHAEL T. BRENNAN", "This Will was prepared by:", "Registration No. 0071234" },
            0, 0 },
        { kQuitClaim1,
            { "QUIT-CLAIM DEED",
                "Robert James Whitfield and Margaret Ann Whitfield, husband and wife (the \u201cGrantors\u201d), for "
                "valuable consideration paid, in the amount of Ten and 00/100 Dollars ($10.00), do hereby remise, "
                "release and forever quit-claim to Robert James Whitfield and Margaret Ann Whitfield, Trustees of the "
                "Whitfield Family Trust",
                "(the \u201cGrantees\u201d), whose tax-mailing address is 1428 Maple Ridge Drive",
                "all of their right, title and interest", "Situated in the City of Worthington, County of Franklin",
                "Recorder's Office, Franklin County, Ohio.\n", "Permanent Parcel Number: 100-004512-00",
                "Prior Instrument Reference: Instrument No. 199807210184553",
                "unto the Grantees, their heirs, successors and assigns forever, so that neither the Grantors nor",
                "The Grantors have made no covenant of title", "as they may now have in the premises",
                "the Grantors have signed this deed in Franklin County, Ohio", "intending it to be their free act",
                "GRANTORS:", "ROBERT JAMES WHITFIELD", "MARGARET ANN WHITFIELD",
                "COUNTY OF FRANKLIN, ss:", "by Robert James Whitfield and Margaret Ann Whitfield.", "LINDA K. MORROW",
                "This instrument was prepared by:" },
            0, 0 },
        { kQuitClaim2,
            { "Robert James Whitfield, a married man (the \u201cGrantor\u201d)", "does hereby remise",
                "all of his right, title and interest", "Situated in the Township of Danbury, County of Ottawa",
                "Permanent Parcel Number: 0141-22-007-000", "The Grantor has made no covenant of title",
                "\tAND FOR VALUABLE CONSIDERATION Margaret Ann Whitfield does hereby remise, release and forever "
                "quit-claim unto the said Grantees, their heirs and assigns, all right and expectancy of Dower",
                "the Grantor has signed this deed",
                "GRANTOR:", "MARGARET ANN WHITFIELD\n\treleasing all rights of dower",
                "by Robert James Whitfield, and by Margaret Ann Whitfield, who releases all rights of dower therein." },
            0, 0 },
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
    // The spouse releasing dower on the second parcel signs once, below the grantor; the notary signs too.
    EXPECT_EQ(Text(kQuitClaim2).count("_________________________________"), 3);
    EXPECT_FALSE(Text(kQuitClaim1).contains("releasing all rights of dower")) << "both spouses grant the first parcel";
}

// The sample client changed where the documents used to read wrong; see BuildDowerVariantClient.
TEST(EndToEndVariant, DowerReleaseAndNoSuccessorExecutorReadRight)
{
    EnsureCoreApplication();
    ASSERT_FALSE(FindOfficeProgram().isEmpty());
    QTemporaryDir dir;
    const QString work = qEnvironmentVariable("ARBOR7_VARIANT_DIR", dir.path()); // set it to look at the PDFs
    QDir().mkpath(work);
    TAnswer variant;
    BuildDowerVariantClient(variant);
    const QString file = QDir(work).filePath("Whitfield variant.qv7");
    ASSERT_TRUE(SaveAnswerFile(variant, file, 2).ok());
    const QString out = QDir(work).filePath("out");
    const CliRun r = RunArbor7(
        { "assemble", file, "--all", "--pdf", "--out-dir", out, "--today", "2026-12-13" }, dir.filePath("home"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    runTool(FindOfficeProgram(),
        { "-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(), "--headless",
            "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.filePath("text"),
            QDir(out).filePath(kWill + ".rtf"), QDir(out).filePath(kDeed1 + ".rtf"),
            QDir(out).filePath(kSimpleWill + ".rtf") });
    const auto text = [&](const QString& doc) {
        QFile f(dir.filePath("text/" + doc + ".txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString will = text(kWill);
    ASSERT_FALSE(will.isEmpty());
    EXPECT_TRUE(will.contains("as Executrix of this Will. I request that the Probate Court")) << will.toStdString();
    EXPECT_FALSE(will.contains("as successor"));
    EXPECT_FALSE(will.contains("appoint  as")) << "a successor clause naming nobody";
    EXPECT_TRUE(will.contains("appoint Paul Whitfield and Anne Whitfield to serve in that guardianship as alternate "
                              "or successor, with the same rights"));
    const QString deed = text(kDeed1);
    ASSERT_FALSE(deed.isEmpty());
    for (const char* phrase : { "Robert James Whitfield, a married man (the \u201cGrantor\u201d)",
             "AND FOR VALUABLE CONSIDERATION Margaret Ann Whitfield does hereby remise",
             "GRANTOR:", "ROBERT JAMES WHITFIELD", "MARGARET ANN WHITFIELD", "releasing all rights of dower",
             "acknowledged before me on the ________________ day of December, 2026, by Robert James Whitfield, and "
             "by Margaret Ann Whitfield, who releases all rights of dower therein." })
        EXPECT_TRUE(deed.contains(QString::fromUtf8(phrase))) << "missing: " << phrase;
    // The spouse signs once, below the grantor.
    EXPECT_EQ(deed.count("_________________________________"), 3) << deed.toStdString();

    const QString simple = text(kSimpleWill);
    ASSERT_FALSE(simple.isEmpty());
    EXPECT_TRUE(simple.contains("ITEM I\n\n\tI give, devise and bequeath my entire estate, whether real"));
    EXPECT_TRUE(simple.contains("ITEM III\n\n\tI nominate and appoint Margaret Ann Whitfield as Executrix of this my "
                                "Last Will and Testament. I request that no bond"))
        << simple.toStdString();
    EXPECT_FALSE(simple.contains("to serve in her place"));
    EXPECT_FALSE(simple.contains("ITEM IV"));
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
