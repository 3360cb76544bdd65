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

#include <map>
#include <memory>
#include <optional>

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
// Pages 23 and 28.
const QString kHealthCare = "page23 Health Care Power of Attorney";
const QString kLivingWill = "page28 Living Will Declaration";
const QString kPowerOfAttorney = "page29 Durable Power of Attorney";
const QString kTodDesignation = "page21 Transfer on Death, Designation Affidavit";
const QString kTodConfirmation = "page41 Transfer on Death, Confirmation Affidavit";
const QString kDnr = "page37 Do Not Resuscitate";
const QString kHipaa = "page72 HIPAA";
// Documents each sample must produce; the batch writes every page that has a template.
const QStringList kDocuments = { kWill, kDeed1, kDeed2, kTrust, kSimpleWill, kQuitClaim1, kQuitClaim2, kHealthCare,
    kLivingWill, kPowerOfAttorney, kTodDesignation, kTodConfirmation, kHipaa };
const QStringList kSecondDocuments = { kTodDesignation, kTodConfirmation, kHealthCare, kLivingWill, kPowerOfAttorney,
    kDnr, kHipaa };
// Wingdings' crossed and empty box as LibreOffice reads them back.
const QChar kChecked(0xF0FD);
const QChar kUnchecked(0xF06F);

QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(600000)) {
        p.kill();
        p.waitForFinished();
    }
    return QString::fromUtf8(p.readAll());
}

struct ShippedSample {
    const char* name;
    QString (*path)();
    const QStringList* documents;
};
const ShippedSample kWhitfield { "Whitfield", &SampleClientPath, &kDocuments };
const ShippedSample kLindqvist { "Lindqvist", &SecondSampleClientPath, &kSecondDocuments };

// One batch per sample, assembled when first asked for and read back by the word processor in one run; each
// test binary process keeps them for all its tests.
class SampleBatch {
public:
    explicit SampleBatch(const ShippedSample& sample)
        : sample_(sample)
    {
    }
    QString out() const { return dir_.filePath("out"); }
    const CliRun& batch()
    {
        if (!batch_) {
            EnsureCoreApplication();
            const QString home = dir_.filePath("home");
            QDir().mkpath(home);
            batch_ = RunArbor7(
                { "assemble", sample_.path(), "--all", "--pdf", "--out-dir", out(), "--today", "2026-12-13" }, home);
        }
        return *batch_;
    }
    // Every merged RTF of the batch as plain text.
    QString text(const QString& doc)
    {
        if (!texts_) {
            batch();
            texts_.emplace();
            const QString office = FindOfficeProgram();
            if (office.isEmpty())
                return {};
            const QStringList docs = written();
            QStringList files;
            for (const QString& d : docs)
                files << QDir(out()).filePath(d + ".rtf");
            runTool(office,
                QStringList { "-env:UserInstallation=" + QUrl::fromLocalFile(dir_.filePath("profile")).toString(),
                    "--headless", "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir",
                    dir_.filePath("text") }
                    + files);
            for (const QString& d : docs) {
                QFile f(dir_.filePath("text/" + d + ".txt"));
                if (f.open(QIODevice::ReadOnly))
                    texts_->insert(d, QString::fromUtf8(f.readAll()));
            }
        }
        return texts_->value(doc);
    }
    // The documents the batch wrote, by name without extension.
    QStringList written() const
    {
        QStringList names = QDir(out()).entryList({ "*.rtf" }, QDir::Files, QDir::Name);
        for (QString& n : names)
            n.chop(4);
        return names;
    }

private:
    const ShippedSample& sample_;
    QTemporaryDir dir_;
    std::optional<CliRun> batch_;
    std::optional<QMap<QString, QString>> texts_;
};

SampleBatch& BatchOf(const ShippedSample& sample)
{
    static std::map<const ShippedSample*, std::unique_ptr<SampleBatch>> batches;
    auto& b = batches[&sample];
    if (!b)
        b = std::make_unique<SampleBatch>(sample);
    return *b;
}

// The first sample's documents.
class EndToEnd : public ::testing::Test {
protected:
    static QString out() { return BatchOf(kWhitfield).out(); }
    static QString Text(const QString& doc) { return BatchOf(kWhitfield).text(doc); }
};

// The second sample's documents.
class EndToEndLindqvist : public ::testing::Test {
protected:
    static QString Text(const QString& doc) { return BatchOf(kLindqvist).text(doc); }
};

class EndToEndBatch : public ::testing::TestWithParam<const ShippedSample*> { };

TEST_P(EndToEndBatch, TheBatchWritesEveryDocumentAsRtfAndPdf)
{
    ASSERT_FALSE(FindOfficeProgram().isEmpty()) << "LibreOffice is part of the test setup (scripts/deps)";
    SampleBatch& sample = BatchOf(*GetParam());
    const CliRun& batch = sample.batch();
    EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    const QStringList written = sample.written();
    EXPECT_TRUE(batch.err.contains(QString("%1 documents written, 0 failed; %1 PDF files written, 0 failed")
                                       .arg(written.size())))
        << batch.err.toStdString();
    for (const QString& doc : *GetParam()->documents)
        EXPECT_TRUE(written.contains(doc)) << "not written: " << doc.toStdString();
    for (const QString& doc : written) {
        SCOPED_TRACE(doc.toStdString());
        EXPECT_TRUE(ReadBytes(QDir(sample.out()).filePath(doc + ".pdf")).startsWith("%PDF"));
        const QByteArray rtf = ReadBytes(QDir(sample.out()).filePath(doc + ".rtf"));
        // Wingdings is not on this system; the conversion maps it to OpenSymbol, which has the boxes of Schedule A.
        if (doc == kTrust && GetParam() == &kWhitfield) {
            const QString fonts = runTool("pdffonts", { QDir(sample.out()).filePath(doc + ".pdf") });
            EXPECT_TRUE(fonts.contains("OpenSymbol")) << "check boxes not in the symbol font: " << fonts.toStdString();
        }
        EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return (c & 0x80) == 0; })) << "7-bit ASCII";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EndToEndBatch, ::testing::Values(&kWhitfield, &kLindqvist),
    [](const auto& info) { return std::string(info.param->name); });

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

// --- Health care power of attorney (23) and living will declaration (28) ---
TEST_F(EndToEnd, HealthCareDocumentsReadBackWithAgentsWitnessesAndNotary)
{
    const Expected expected[] = {
        { kHealthCare,
            { "NOTICE TO ADULT EXECUTING THIS DOCUMENT", "HEALTH CARE POWER OF ATTORNEY\nOF\nROBERT JAMES WHITFIELD",
                "I, Robert James Whitfield, born April 22, 1958, a resident of the City of Worthington, Franklin "
                "County, Ohio, with my mailing address in Worthington, Ohio, being of sound mind",
                "I designate my spouse,", "Margaret Ann Whitfield", "1428 Maple Ridge Drive, Worthington, Ohio 43085",
                "Emily Whitfield Carter\tNot designated at this time", "77 Linden Court", "Powell, Ohio 43065",
                "IF I AM IN A PERMANENTLY UNCONSCIOUS STATE, I AUTHORIZE MY AGENT",
                "My agent shall also follow these instructions, if any: I wish to be cared for at home for as long "
                "as that is reasonably possible.\n",
                "If a guardian of my person and estate is ever needed, I nominate Margaret Ann Whitfield of 1428 "
                "Maple Ridge Drive, Worthington, Ohio 43085 (telephone\u00A0(614)\u00A0555-0142) to serve as guardian "
                "of my person and estate. This nomination revokes any nomination of a guardian that I made in a "
                "document signed before this Health Care Power of Attorney.",
                "Should the guardian nominated above fail to qualify, or having qualified fail or become unable to "
                "serve, I nominate Emily Whitfield Carter of 77 Linden Court, Powell, Ohio 43065 "
                "(telephone\u00A0(614)\u00A0555-0178) to serve in that guardian's place as guardian of my person and "
                "estate.",
                "I have signed it at Worthington, Ohio, on December 13, 2026.", "ROBERT JAMES WHITFIELD, Principal",
                "Date of birth: April 22, 1958", "the principal, Robert James Whitfield, signed this document",
                "in our presence on December 13, 2026;", "SUSAN L. PARK\tMICHAEL T. BRENNAN",
                "COUNTY OF FRANKLIN, ss:", "On the ________________ day of December, 2026, before me",
                "personally appeared Robert James "
                "Whitfield, known to me",
                "LINDA K. MORROW", "Catherine M. Delgado, Attorney at Law", "Registration No. 0071234" },
            0, 0 },
        { kLivingWill,
            { "NOTICE TO DECLARANT", "LIVING WILL DECLARATION\nOF\nROBERT JAMES WHITFIELD",
                "I, Robert James Whitfield, born April 22, 1958, being of sound mind", "terminal condition",
                "permanently unconscious state", "IF I AM IN A PERMANENTLY UNCONSCIOUS STATE, I AUTHORIZE MY ATTENDING",
                "Margaret Ann Whitfield\tEmily Whitfield Carter", "1428 Maple Ridge Drive\t77 Linden Court",
                "Worthington, Ohio 43085\tPowell, Ohio 43065", "(614) 555-0142\t(614) 555-0178",
                "I have signed it at Worthington, Ohio, on December 13, 2026.", "ROBERT JAMES WHITFIELD, Declarant",
                "the declarant, Robert James Whitfield, signed this declaration",
                "SUSAN L. PARK\t212 Oak Street, Worthington, Ohio 43085",
                "MICHAEL T. BRENNAN\t88 North High Street, Columbus, Ohio 43215",
                "COUNTY OF FRANKLIN, ss:", "On December 13, 2026, before me", "LINDA K. MORROW",
                "This instrument was prepared by:", "Catherine M. Delgado, Attorney at Law",
                "Registration No. 0071234" },
            0, 0 },
    };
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
        EXPECT_FALSE(t.contains(" ,") || t.contains(", ,")) << "a blank where a name belongs";
        // One blank before a ZIP code; a run of blanks comes back as six-per-em spaces.
        EXPECT_FALSE(t.contains(QChar(0x2006)) || t.contains("  ")) << "a run of blanks";
        EXPECT_FALSE(t.contains("pregnan")) << "a man's document";
        EXPECT_EQ(t.count(kChecked), e.checked);
        EXPECT_EQ(t.count(kUnchecked), e.unchecked);
    }
}
// --- end of pages 23 and 28 ---
// ---- Financial power of attorney (page 29) ----
TEST_F(EndToEnd, PowerOfAttorneyReadsBackWithItsArticlesInOrder)
{
    const QString t = Text(kPowerOfAttorney);
    ASSERT_FALSE(t.isEmpty()) << "LibreOffice did not read the document back";
    const char* const inOrder[] = {
        "FINANCIAL POWER OF ATTORNEY\nOF\nROBERT JAMES WHITFIELD",
        "I, Robert James Whitfield, of 1428 Maple Ridge Drive, Worthington, Ohio, a resident of the City of "
        "Worthington, Franklin County, Ohio",
        "I. APPOINTMENT OF ATTORNEY IN FACT",
        "I hereby appoint Margaret Ann Whitfield of 1428 Maple Ridge Drive, Worthington, Ohio 43085, to be my "
        "Attorney in Fact, to act for me",
        "If my Attorney in Fact dies, becomes incapacitated, resigns, refuses to act, is removed, or that authority "
        "ends for any other reason, I name Emily Whitfield Carter of 77 Linden Court, Powell, Ohio 43065 "
        "(telephone\u00A0(614)\u00A0555-0178) as my successor agent",
        "II. REAL PROPERTY",
        "III. BANK AND FINANCIAL INSTITUTIONS",
        "IV. RETIREMENT PLANS & ANNUITIES",
        "(F) To waive the principal's right to be a beneficiary of a survivor benefit under a retirement plan, as an "
        "express grant;",
        "(G) To elect or change a retirement allowance plan",
        "and to name or change any beneficiary under it, as an express grant.\n",
        "V. ESTATES, TRUSTS, GIFTS AND OTHER RELATIONSHIPS",
        "VI. TAX MATTERS",
        "VII. DIGITAL ASSETS",
        "VIII. GENERAL AUTHORITY AND EXPRESS GRANTS",
        "IX. PERSONAL HEALTH INFORMATION",
        "My Attorney in Fact shall be treated as my personal representative",
        "X. COMPENSATION AND REIMBURSEMENT",
        "My Attorney in Fact shall not receive compensation",
        "XI. DUTIES OF MY ATTORNEY IN FACT",
        "keep our Lakeside cottage in the family if it can reasonably be done.\n",
        "XII. RELIANCE BY THIRD PARTIES",
        "XIII. TRANSACTIONS WITH MY ATTORNEY IN FACT",
        "My Attorney in Fact shall not buy, lease or borrow my property",
        "from managing property that we own together",
        "XIV. PROPERTY COVERED",
        "all of my property, real or personal, wherever located.",
        "XV. DURABILITY AND EFFECTIVE DATE",
        "pursuant to Ohio Revised Code Section 1337.24",
        "XVI. NOMINATION OF GUARDIAN",
        "If a guardian of my person and estate is ever needed, I nominate Margaret Ann Whitfield of 1428 Maple Ridge "
        "Drive, Worthington, Ohio 43085 (telephone\u00A0(614)\u00A0555-0142) to serve as guardian of my person and "
        "estate. This nomination revokes any nomination of a guardian that I made in a document signed before this "
        "Power of Attorney.",
        "XVII. SUCCESSOR/ALTERNATE GUARDIAN",
        "Should the guardian nominated above fail to qualify, or having qualified fail or become unable to serve, I "
        "nominate Emily Whitfield Carter of 77 Linden Court, Powell, Ohio 43065 (telephone\u00A0(614)\u00A0555-0178) "
        "to serve in that guardian's place as guardian of my person and estate.",
        "XVIII. TERMINATION OF AUTHORITY OF A SPOUSE",
        "XIX. GOVERNING LAW AND SEVERABILITY",
        "I have signed this Power of Attorney at Worthington, Ohio, on the ________________ day of December, 2026.",
        "ROBERT JAMES WHITFIELD\n\tPrincipal",
        "STATE OF OHIO\nCOUNTY OF FRANKLIN, ss:",
        "acknowledged before me at Worthington, Ohio, on the ________________ day of December, 2026, by Robert James "
        "Whitfield.",
        "LINDA K. MORROW",
        "ACCEPTANCE BY ATTORNEY IN FACT",
        "in accordance with his reasonable expectations",
        "or that he has died.",
        "MARGARET ANN WHITFIELD",
        "This instrument was prepared by:",
        "Catherine M. Delgado, Attorney at Law",
        "Supreme Court of Ohio Registration No. 0071234",
    };
    qsizetype from = 0;
    for (const char* phrase : inOrder) {
        const qsizetype at = t.indexOf(QString::fromUtf8(phrase), from);
        EXPECT_GE(at, 0) << "missing or out of order: " << phrase;
        if (at >= 0)
            from = at;
    }
    // Unchosen articles and the unchosen retirement items stay out; nothing is left unmerged.
    for (const char* absent : { "STOCKS AND BONDS", "CLAIMS AND LITIGATION", "section 145.814",
             "withdrawing my accumulated", "XX.", "  ", ";.", " .", "both jointly", "CERTIFICATION BY ATTORNEY" })
        EXPECT_FALSE(t.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_FALSE(t.contains(QRegularExpression(R"(/\s*[*$%#&@^<+]\s*\d)")));
    EXPECT_FALSE(t.contains(QRegularExpression(R"(\\[a-zA-Z]+)")));
    EXPECT_FALSE(t.contains('{') || t.contains('}'));
    EXPECT_FALSE(t.contains(".."));
    // The principal, the notary and the attorney in fact each sign once.
    EXPECT_EQ(t.count("_________________________________"), 3);
}
// ---- end of page 29 ----
// ---- Do-not-resuscitate (37) and HIPAA authorization (72); the second sample's health documents ----
TEST_F(EndToEnd, HipaaAuthorizationCarriesEveryRequiredElement)
{
    const QString t = Text(kHipaa);
    ASSERT_FALSE(t.isEmpty()) << "LibreOffice did not read the document back";
    for (const char* phrase :
        { "AUTHORIZATION TO DISCLOSE\nPROTECTED HEALTH INFORMATION",
            "I, Robert James Whitfield, also known as Bob Whitfield, born 4/22/1958, sign this authorization",
            "1. Who May Disclose.", "2. Who May Receive It.",
            "\nmy wife, Margaret Ann Whitfield\nmy daughter, Emily Whitfield Carter\n", "3. What May Be Disclosed.",
            "does not cover psychotherapy notes", "4. Purpose.", "disclosed at my request",
            "This authorization expires two years after my death, unless I revoke it sooner.",
            "I may revoke this authorization at any time by a written notice",
            "except to the extent that the provider has already acted in reliance",
            "may not be conditioned on whether I sign this authorization",
            "may then no longer be protected by the federal privacy rules", "Date: December 13, 2026",
            "ROBERT JAMES WHITFIELD", "Signature of the personal representative",
            "prepared by Catherine M. Delgado, Attorney at Law, Delgado & Reyes Law Offices, LLC" })
        EXPECT_TRUE(t.contains(QString::fromUtf8(phrase))) << "missing: " << phrase << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QRegularExpression(R"(/\s*[*$%#&@^<+]\s*\d)")));
    EXPECT_FALSE(t.contains(QRegularExpression(R"(\\[a-zA-Z]+)")));
    EXPECT_FALSE(t.contains(".."));
}

// The second sample: a widow's documents, read back from a batch of her answer file.
TEST_F(EndToEndLindqvist, HerHealthDocumentsAndPowerOfAttorneyReadBack)
{
    const QString nbsp(QChar(0x00A0));
    const QRegularExpression signingLine("_{33,}");
    struct Case {
        QString doc;
        QStringList phrases;
        QStringList absent;
        int signatureLines;
    } cases[] = {
        { kHealthCare,
            { "HEALTH CARE POWER OF ATTORNEY\nOF\nMARTA NU\u00D1EZ LINDQVIST",
                "I, Marta Nu\u00F1ez Lindqvist, born July 19, 1951, a resident of the City of Lakewood, Cuyahoga "
                "County, Ohio",
                "I designate my daughter,", "Annika Lindqvist Moreau\n", "14 Birchwood Lane, Rocky River, Ohio 44116",
                "Paul R. Moreau\tNot designated at this time",
                "While I am pregnant, my agent shall not refuse or withdraw informed consent",
                "If a guardian of my person and estate is ever needed, I nominate Annika Lindqvist Moreau of 14 "
                "Birchwood Lane, Rocky River, Ohio 44116 (telephone" + nbsp + "(440)" + nbsp
                    + "555-0127) to serve as guardian of my person and estate. This nomination revokes any "
                      "nomination of a guardian that I made in a document signed before this Health Care Power of "
                      "Attorney.",
                "I have signed it at Lakewood, Ohio, on December 13, 2026.", "JANET R. KOWALSKI\tDAVID M. OSEI",
                "COUNTY OF CUYAHOGA, ss:", "GREGORY P. SANDS" },
            { "Should the guardian", "financial", "  " }, 4 },
        { kLivingWill,
            { "I, Marta Nu\u00F1ez Lindqvist, born July 19, 1951",
                "If I am pregnant, life-sustaining treatment shall not be withheld or withdrawn",
                "Annika Lindqvist Moreau\tTom\u00E1s Erik Lindqvist", "Rocky River, Ohio 44116\tLakewood, Ohio 44107",
                "JANET R. KOWALSKI\t1120 Detroit Avenue, Lakewood, Ohio 44107",
                "DAVID M. OSEI\t55 Public Square, Cleveland, Ohio 44113", "COUNTY OF CUYAHOGA, ss:",
                "GREGORY P. SANDS" },
            { "  " }, 4 },
        { kPowerOfAttorney,
            { "I hereby appoint Annika Lindqvist Moreau of 14 Birchwood Lane, Rocky River, Ohio 44116, to be my "
              "Attorney in Fact",
                "I name Paul R. Moreau of 14 Birchwood Lane, Rocky River, Ohio 44116 (telephone" + nbsp + "(440)"
                    + nbsp + "555-0164) as my successor agent",
                "PERSONAL AND FAMILY MAINTENANCE", "SOCIAL SECURITY, MEDICARE AND MEDICAID",
                "shall make no gift or payment to or for my son, Tom\u00E1s Erik Lindqvist",
                "I nominate Annika Lindqvist Moreau of 14 Birchwood Lane",
                "in accordance with her reasonable expectations", "or that she has died.",
                "I have signed this Power of Attorney at Lakewood, Ohio", "COUNTY OF CUYAHOGA, ss:",
                "GREGORY P. SANDS", "ANNIKA LINDQVIST MOREAU", "CERTIFICATION BY ATTORNEY IN FACT",
                "certify under penalty of perjury that Marta Nu\u00F1ez Lindqvist (the \u201cPrincipal\u201d) granted "
                "me authority as agent or as successor agent" },
            { "Tom\u00E1s Erik Lindqvist of", "jointly and severally", "SUCCESSOR/ALTERNATE GUARDIAN", "XXII.",
                "  " },
            // The principal, the notary, the agent's acceptance; the certification's agent, name, address,
            // telephone, notary and four blanks of its text.
            12 },
        { kDnr,
            { "REQUEST FOR A DO-NOT-RESUSCITATE ORDER", "This request is not itself a do-not-resuscitate order",
                "Name:\tMarta Nu\u00F1ez Lindqvist", "Address:\t2217 Edgewater Drive, Lakewood, Ohio 44107",
                "Date of birth:\tJuly 19, 1951", "I, Marta Nu\u00F1ez Lindqvist, ask my attending physician",
                "will not give chest compressions", "Signed at Lakewood, Ohio, on December 13, 2026.",
                "Part 3. Order of the Attending Physician", "Name:\tHelen T. Varga, M.D.", "DNR IDENTIFICATION" },
            {}, 4 },
        { kHipaa,
            { "I, Marta Nu\u00F1ez Lindqvist, also known as Marta Lindqvist, born 7/19/1951",
                "\nmy daughter, Annika Lindqvist Moreau\nmy son-in-law, Paul R. Moreau\n",
                "This authorization expires two years after my death", "MARTA NU\u00D1EZ LINDQVIST" },
            { "  " }, 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc.toStdString());
        const QString t = Text(c.doc);
        ASSERT_FALSE(t.isEmpty()) << "LibreOffice did not read the document back";
        for (const QString& phrase : c.phrases)
            EXPECT_TRUE(t.contains(phrase)) << "missing: " << phrase.toStdString() << "\n" << t.toStdString();
        for (const QString& phrase : c.absent)
            EXPECT_FALSE(t.contains(phrase)) << "present: " << phrase.toStdString();
        EXPECT_FALSE(t.contains(QRegularExpression(R"(/\s*[*$%#&@^<+]\s*\d)")));
        EXPECT_FALSE(t.contains(QRegularExpression(R"(\\[a-zA-Z]+)")));
        EXPECT_FALSE(t.contains('{') || t.contains('}'));
        EXPECT_FALSE(t.contains("..")) << "a period doubled";
        // Blank lines long enough to sign on (QString::count would count overlapping runs).
        int lines = 0;
        for (auto it = signingLine.globalMatch(t); it.hasNext(); it.next())
            ++lines;
        EXPECT_EQ(lines, c.signatureLines);
    }
    // The request and the physician's order show the one protocol chosen, on the form and on the card.
    EXPECT_EQ(Text(kDnr).count(kChecked), 4) << "Comfort Care-Arrest and Female";
}
// ---- end of pages 37 and 72 ----
// ---- Page 21: transfer-on-death designation ----
TEST_F(EndToEnd, TodDesignationReadsBackWithOwnerBeneficiariesAndDower)
{
    const QString t = Text(kTodDesignation);
    ASSERT_FALSE(t.isEmpty()) << "LibreOffice did not read the document back";
    for (const char* phrase : { "TRANSFER ON DEATH DESIGNATION AFFIDAVIT",
             "COUNTY OF OTTAWA, ss:", "Robert James Whitfield, being first duly sworn, deposes and says as follows:",
             "1.\tAffiant is the owner of record of the following described real property, and the whole of it is "
             "the subject of this affidavit. The marital status of the Affiant is as follows: Robert James "
             "Whitfield, married.",
             "Situated in the County of Ottawa and State of Ohio, and described as follows: Being Lot Number Twelve "
             "(12) of Lakeshore Cottages Subdivision, as recorded in Plat Book 9, Page 31, Ottawa County Recorder's "
             "Office.",
             "Permanent Parcel Number: 0141-22-007-000", "Property Address: 5120 Lakeshore Drive, Marblehead",
             "Prior Instrument Reference: Official Records Volume 1187, Page 402",
             "2.\tThe Affiant hereby designates Emily Whitfield Carter and Thomas Edward Whitfield as the transfer on "
             "death beneficiaries of the real property described above, who shall take title to it upon his death",
             "\tEmily Whitfield Carter\tone-half\tfee simple\n\tThomas Edward Whitfield\tone-half\tfee simple",
             "recorded earlier by him.",
             "4.\tMargaret Ann Whitfield, spouse of the affiant named above, states that his or her dower rights are "
             "subordinate to the vesting of title to the real property in the transfer on death beneficiaries named "
             "herein.",
             "5.\tThis affidavit is to be recorded in the office of the recorder of Ottawa County, Ohio, before the "
             "death of the owner.",
             "AFFIANT:", "\tROBERT JAMES WHITFIELD", "\tMARGARET ANN WHITFIELD\n\tsubordinating dower rights",
             "Sworn to and subscribed before me by Robert James Whitfield, and by Margaret Ann Whitfield on the "
             "________________ day of December, 2026.",
             "LINDA K. MORROW", "Supreme Court of Ohio Registration No. 0071234" })
        EXPECT_TRUE(t.contains(QString::fromUtf8(phrase))) << "missing: " << phrase << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QRegularExpression(R"(/\s*[*$%#&@^<+]\s*\d)"))) << "a placeholder left";
    EXPECT_FALSE(t.contains(QRegularExpression(R"(\\[a-zA-Z]+)"))) << "a control word left";
    EXPECT_FALSE(t.contains('{') || t.contains('}'));
    EXPECT_FALSE(t.contains("..")) << "a period doubled";
    // The owner, the spouse who is no owner, and the notary sign.
    EXPECT_EQ(t.count("_________________________________"), 3) << t.toStdString();
}
// ---- end page 21 ----

// ---- Page 41: transfer-on-death confirmation ----
TEST_F(EndToEnd, TodConfirmationReadsBackWithEachListInItsPlace)
{
    const QString t = Text(kTodConfirmation);
    ASSERT_FALSE(t.isEmpty()) << "LibreOffice did not read the document back";
    for (const char* phrase :
        { "TRANSFER ON DEATH CONFIRMATION AFFIDAVIT",
            "COUNTY OF OTTAWA, ss:", "made under oath by the undersigned person (the \u201cBeneficiary\u201d)",
            "\tEmily Whitfield Carter\t77 Linden Court, Powell, Ohio 43065",
            "1.\tThe Beneficiary is the transfer on death Beneficiary named in the Transfer on Death Designation "
            "Affidavit recorded as Instrument No. 202612150004417",
            "The following other person is also named in the Designation Affidavit as transfer on death "
            "Beneficiary: Thomas Edward Whitfield.",
            "2.\tThe following person is deceased, and by the Designation Affidavit the deceased party designated",
            "\tRobert James Whitfield\t1428 Maple Ridge Drive, Worthington, Ohio 43085", "Date of death: March 9, 2041",
            "3.\tAttached to this affidavit is a certified copy of the death certificate of the deceased party.",
            "4.\tThe real property is situated in the County of Ottawa and State of Ohio",
            "Permanent Parcel Number: 0141-22-007-000",
            "Prior Instrument Reference: Official Records Volume 1187, Page 402",
            "Tax bills for the real property are to be sent to: 77 Linden Court, Powell, Ohio 43065",
            "BENEFICIARY:", "\tEMILY WHITFIELD CARTER",
            "Sworn to and subscribed before me by Emily Whitfield Carter on the ________________ day of April, 2041.",
            "LINDA K. MORROW", "Supreme Court of Ohio Registration No. 0071234" })
        EXPECT_TRUE(t.contains(QString::fromUtf8(phrase))) << "missing: " << phrase << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QRegularExpression(R"(/\s*[*$%#&@^<+]\s*\d)"))) << "a placeholder left";
    EXPECT_FALSE(t.contains(QRegularExpression(R"(\\[a-zA-Z]+)"))) << "a control word left";
    EXPECT_FALSE(t.contains('{') || t.contains('}'));
    EXPECT_FALSE(t.contains("..")) << "a period doubled";
    EXPECT_EQ(t.count("_________________________________"), 2) << "the affiant and the notary sign";
}
// ---- end page 41 ----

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
