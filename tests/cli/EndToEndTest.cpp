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
#include <ostream>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

const QString kWill = "page15 Will, Pour Over";
const QString kDeed1 = "page22 Deed, Warranty with Survivorship (parcel 1)";
const QString kDeed2 = "page22 Deed, Warranty with Survivorship (parcel 2)";
const QString kTrust = "page39 Trust, Revocable Living";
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
// Transfers and gifts.
const QString kAnatomicalGift = "page12 Gift, Anatomical";
const QString kBillOfTransfer = "page20 Bill of Transfer";
const QString kGift = "page24 Gift, Inter Vivos";
const QString kDeedOfGift = "page25 Deed, Gift Of";
const QString kAcceptance = "page26 Gift, Acceptance of";
const QString kDisclaimer = "page27 Gift, Renunciation of";
// Wills and the trusts that go with them.
const QString kTestamentaryWill = "page33 Will, Testamentary Trust";
const QString kResidenceTrust = "page35 Trust, Qualified Personal Residence";
const QString kRevocation = "page43 Trust, Revocation of";
const QString kCertification = "page45 Trust, Certification of";
const QString kMemorandum = "page46 Trust, Memorandum of";
// ---- Trusts (30, 31, 32, 34, 40) ----
const QString kCreditShelter = "page30 Trust, Credit Shelter";
const QString kMarital = "page31 Trust, QTIP";
const QString kInsuranceTrust = "page32 Trust, Life Insurance";
const QString kDiscretionary = "page34 Trust, Discretionary";
const QString kIncomeOnly = "page40 Trust, Medicaid";
// ---- end of trusts ----
// Documents each sample must produce: the batch writes what the answers call for.
const QStringList kDocuments = { kWill, kTrust, kQuitClaim1, kQuitClaim2, kHealthCare, kLivingWill,
    kPowerOfAttorney, kHipaa, kResidenceTrust, kAnatomicalGift, kBillOfTransfer, kGift, kAcceptance, kCreditShelter,
    kMarital, kInsuranceTrust, kCertification, kMemorandum };
const QStringList kSecondDocuments = { kTodDesignation, kTodConfirmation, kDeed2, kDeedOfGift, kDisclaimer,
    kHealthCare, kLivingWill, kPowerOfAttorney, kDnr, kHipaa, kTestamentaryWill, kRevocation, kDiscretionary,
    kIncomeOnly };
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

// The sample's name stands for it in the test list.
void PrintTo(const ShippedSample* sample, std::ostream* os)
{
    *os << sample->name;
}

class EndToEndBatch : public ::testing::TestWithParam<const ShippedSample*> { };

TEST_P(EndToEndBatch, TheBatchWritesEveryDocumentAsRtfAndPdf)
{
    ASSERT_FALSE(FindOfficeProgram().isEmpty()) << "LibreOffice is part of the test setup (scripts/deps)";
    SampleBatch& sample = BatchOf(*GetParam());
    const CliRun& batch = sample.batch();
    EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    const QStringList written = sample.written();
    // Holes are reported document by document; the summary counts them without failing the batch.
    const QRegularExpressionMatch summary
        = QRegularExpression(R"((\d+) documents written, 0 failed(, \d+ with holes)?; (\d+) PDF files written, 0 failed)")
              .match(batch.err);
    ASSERT_TRUE(summary.hasMatch()) << batch.err.toStdString();
    EXPECT_EQ(summary.captured(1).toInt(), written.size());
    EXPECT_EQ(summary.captured(3).toInt(), written.size());
    for (const QString& doc : *GetParam()->documents)
        EXPECT_TRUE(written.contains(doc)) << "not written: " << doc.toStdString();
    // A widow without a living trust has no trustee's papers to sign.
    if (GetParam() == &kLindqvist)
        for (const QString& doc : { kCertification, kMemorandum })
            EXPECT_FALSE(written.contains(doc)) << doc.toStdString();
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
                "I have two living children: Emily Whitfield Carter and Sophie Grace Whitfield.",
                "The following child is deceased: Daniel Robert Whitfield.",
                "I nominate and appoint Margaret Ann Whitfield as Executrix of this Will. If she should fail",
                "Emily Whitfield Carter as successor Executrix",
                "known as the Whitfield Family Trust, dated December 13, 2026", "ITEM IX",
                "I request the appointment of Emily Whitfield Carter as Guardian of the person and estate",
                "appoint Thomas Edward Whitfield to serve in that guardianship as alternate or successor, with",
                "of any child of mine who is a minor at my death, if the child's other parent is not then living",
                "custodian for that person under the Ohio Transfers to Minors Act, Chapter 5814",
                "ITEM X\nSurvivorship and Meaning of Words.", "ROBERT JAMES WHITFIELD, Testator",
                "the Testator named in the foregoing instrument", "declared it to be his Last Will and Testament",
                "SUSAN L. PARK", "Registration No. 0071234" },
            0, 0 },
        { kTrust,
            { "Whitfield Family Trust\nREVOCABLE LIVING TRUST AGREEMENT\ndated December 13, 2026",
                "in the name of the Trustee, as trustee of the Whitfield Family Trust dated December 13, 2026.",
                "to the Revocable Living Trust Agreement of the Whitfield Family Trust dated December 13, 2026",
                "between Robert James Whitfield and Margaret Ann Whitfield, of 1428 Maple Ridge Drive",
                "individually and collectively called the \u201cTrustor\u201d",
                "The Trustors are married to each other; they were married on June 14, 1986.",
                "The Trustors have two living children: Emily Whitfield Carter and Sophie Grace Whitfield.",
                "1. Primary Trustees: Robert James Whitfield and Margaret Ann Whitfield",
                "2. Successor Trustee: Emily Whitfield Carter",
                "Subject to Section 5.7, after the death of the first of the Trustors to die, the Trustee shall hold "
                "the whole of the trust property for the surviving Trustor for the rest of the surviving Trustor's "
                "life",
                "5.7 Credit shelter and marital trusts. Upon the death of Robert James Whitfield, the Trustor of those "
                "trusts, leaving a surviving spouse",
                "first to the trustee of the Whitfield Credit Shelter Trust, dated December 13, 2026, the largest",
                "and then the balance to the trustee of the Whitfield Marital Trust, dated December 13, 2026, for "
                "which the "
                "executor",
                "Upon the death of the surviving Trustor, the Trustee shall distribute the remaining trust property "
                "under Section 5.4 to Emily Whitfield Carter and Sophie Grace Whitfield, in equal shares, as "
                "successor beneficiaries.",
                "If a person entitled to a share under Section 5.4 has not reached the age of twenty-five (25) years",
                "acting as trustees of the Whitfield Family Trust", "TRUSTORS:", "TRUSTEES:",
                "by Robert James Whitfield and Margaret Ann Whitfield as Trustors and Robert James Whitfield and "
                "Margaret Ann Whitfield as Trustees.",
                "Catherine M. Delgado, Attorney at Law", "STATE OF OHIO\nCOUNTY OF FRANKLIN, ss:" },
            5, 1 },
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
                "unto the Grantees, as Trustees, and their successors in trust forever, so that neither the "
                "Grantors nor",
                "a transfer to the trustee of a trust whose grantor has reserved an unlimited power to revoke it",
                "The Grantors have made no covenant of title", "as they may now have in the premises",
                "the Grantors have signed this deed in Franklin County, Ohio", "intending it to be their free act",
                "GRANTORS:", "ROBERT JAMES WHITFIELD", "MARGARET ANN WHITFIELD",
                "COUNTY OF FRANKLIN, ss:", "by Robert James Whitfield and Margaret Ann Whitfield.", "LINDA K. MORROW",
                "This instrument was prepared by:" },
            0, 0 },
        // The trustees' papers print with the living trust, named and dated as it names itself.
        { kCertification,
            { "CERTIFICATION OF TRUST", "The undersigned, Robert James Whitfield and Margaret Ann Whitfield, being all "
                                        "of the currently acting Trustees of the trust described below, certify",
                "1. The Trust. The Whitfield Family Trust (the \u201cTrust\u201d) exists and has not been revoked. The "
                "Trust was created by a written trust agreement dated December 13, 2026.",
                "Robert James Whitfield, 1428 Maple Ridge Drive, Worthington, Ohio 43085;",
                "either Trustee may act alone for the Trust", "The Trustees have full power",
                "The taxpayer identification number of the Trust is ______________________________.",
                "ROBERT JAMES WHITFIELD, Trustee", "MARGARET ANN WHITFIELD, Trustee", "LINDA K. MORROW", "(SEAL)" },
            0, 0 },
        { kMemorandum,
            { "MEMORANDUM OF TRUST", "make this Memorandum of Trust under section 5301.255 of the Ohio Revised Code",
                "as trustees of the Whitfield Family Trust dated December 13, 2026.",
                "6. Real property. This Memorandum concerns, among any other real property of the Trust, the real "
                "property situated in Franklin County, Ohio, described as follows:",
                "Permanent Parcel Number: 100-004512-00.", "This instrument was prepared by:",
                "Catherine M. Delgado, Attorney at Law" },
            0, 0 },
        { kQuitClaim2,
            { "Robert James Whitfield, a married man (the \u201cGrantor\u201d)", "does hereby remise",
                "quit-claim to Emily Whitfield Carter, Trustee of the Whitfield Lakeside Residence Trust dated "
                "December 13, 2026, and her successors in trust (the \u201cGrantee\u201d)",
                "all of his right, title and interest", "Situated in the Township of Danbury, County of Ottawa",
                "Permanent Parcel Number: 0141-22-007-000", "The Grantor has made no covenant of title",
                "unto the Grantee, as Trustee, and her successors in trust forever",
                "\tAND FOR VALUABLE CONSIDERATION Margaret Ann Whitfield does hereby remise, release and forever "
                "quit-claim unto the said Grantee, as Trustee, and her successors in trust, all right and "
                "expectancy of Dower",
                "the Grantor has signed this deed",
                "GRANTOR:", "MARGARET ANN WHITFIELD\n\treleasing all rights of dower",
                "by Robert James Whitfield and by Margaret Ann Whitfield, who releases all rights of dower therein." },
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
                "IF I AM IN A TERMINAL CONDITION OR IN A PERMANENTLY UNCONSCIOUS STATE, I AUTHORIZE MY AGENT",
                "Comfort care shall always be provided to me",
                "My agent shall also follow these instructions, if any: I wish to be cared for at home for as long "
                "as that is reasonably possible.\n",
                "If a guardian of my person and estate is ever needed, I nominate Margaret Ann Whitfield of 1428 "
                "Maple Ridge Drive, Worthington, Ohio 43085 (telephone\u00A0(614)\u00A0555-0142) to serve as guardian "
                "of my person and estate. This nomination revokes any nomination of a guardian that I made in a "
                "document signed before this Health Care Power of Attorney, other than my Financial Power of "
                "Attorney of even date.",
                "Should the guardian nominated above fail to qualify, or having qualified fail or become unable to "
                "serve, I nominate Emily Whitfield Carter of 77 Linden Court, Powell, Ohio 43065 "
                "(telephone\u00A0(614)\u00A0555-0178) to serve in that guardian's place as guardian of my person and "
                "estate.",
                "I have signed it at Worthington, Ohio, on ____________________.", "ROBERT JAMES WHITFIELD, Principal",
                "Date of birth: April 22, 1958", "the principal, Robert James Whitfield, signed this document",
                "in our presence on ____________________;", "SUSAN L. PARK\tMICHAEL T. BRENNAN",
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
                "I have signed it at Worthington, Ohio, on ____________________.", "ROBERT JAMES WHITFIELD, Declarant",
                "the declarant, Robert James Whitfield, signed this declaration",
                "SUSAN L. PARK\t212 Oak Street, Worthington, Ohio 43085",
                "MICHAEL T. BRENNAN\t88 North High Street, Columbus, Ohio 43215",
                "COUNTY OF FRANKLIN, ss:", "On the ________________ day of December, 2026, before me", "LINDA K. MORROW",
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
        "I hereby appoint Margaret Ann Whitfield of 1428 Maple Ridge Drive, Worthington, Ohio 43085 as my "
        "Attorney in Fact, to act for me",
        "If my Attorney in Fact dies, becomes incapacitated, resigns, refuses to act, is removed, or that authority "
        "ends for any other reason, I name Emily Whitfield Carter of 77 Linden Court, Powell, Ohio 43065 "
        "(telephone\u00A0(614)\u00A0555-0178) as my successor agent",
        "II. REAL PROPERTY",
        "III. TANGIBLE PERSONAL PROPERTY",
        "IV. STOCKS AND BONDS",
        "V. BANK AND FINANCIAL INSTITUTIONS",
        "VI. BUSINESSES",
        "VII. INSURANCE AND ANNUITIES",
        "VIII. RETIREMENT PLANS & ANNUITIES",
        "(D) To exercise all investment powers available to me under any self-directed retirement plan;",
        "(E) To elect or change a retirement allowance plan",
        "but not to waive a survivor benefit unless this instrument grants that authority expressly.\n",
        "IX. ESTATES, TRUSTS AND OTHER RELATIONSHIPS",
        "X. PERSONAL AND FAMILY MAINTENANCE",
        "XI. TAX MATTERS",
        "XII. DIGITAL ASSETS",
        "XIII. GENERAL AUTHORITY AND EXPRESS GRANTS",
        "XIV. PERSONAL HEALTH INFORMATION",
        "I authorize every health care provider, health plan and health care clearinghouse to disclose to my "
        "Attorney in Fact the information about my health, care and bills",
        "XV. COMPENSATION AND REIMBURSEMENT",
        "My Attorney in Fact shall not receive compensation",
        "XVI. DUTIES OF MY ATTORNEY IN FACT",
        "keep my children informed of every important decision made for me.\n",
        "XVII. RELIANCE BY THIRD PARTIES",
        "XVIII. TRANSACTIONS WITH MY ATTORNEY IN FACT",
        "My Attorney in Fact shall not buy, lease or borrow my property",
        "from managing property that we own together",
        "XIX. PROPERTY COVERED",
        "all of my property, real or personal, wherever located.",
        "XX. DURABILITY AND EFFECTIVE DATE",
        "pursuant to Ohio Revised Code Section 1337.24",
        "XXI. NOMINATION OF GUARDIAN",
        "If a guardian of my person and estate is ever needed, I nominate Margaret Ann Whitfield of 1428 Maple Ridge "
        "Drive, Worthington, Ohio 43085 (telephone\u00A0(614)\u00A0555-0142) to serve as guardian of my person and "
        "estate. This nomination revokes any nomination of a guardian that I made in a document signed before this "
        "Power of Attorney, other than my Health Care Power of Attorney of even date.",
        "XXII. SUCCESSOR/ALTERNATE GUARDIAN",
        "Should the guardian nominated above fail to qualify, or having qualified fail or become unable to serve, I "
        "nominate Emily Whitfield Carter of 77 Linden Court, Powell, Ohio 43065 (telephone\u00A0(614)\u00A0555-0178) "
        "to serve in that guardian's place as guardian of my person and estate.",
        "XXIII. TERMINATION OF AUTHORITY OF A SPOUSE",
        "XXIV. GOVERNING LAW AND SEVERABILITY",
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
    for (const char* absent : { "COMMODITIES AND OPTIONS", "CLAIMS AND LITIGATION", "section 145.814",
             "withdrawing my accumulated", "XXV.", "  ", ";.", " .", "both jointly", "CERTIFICATION BY ATTORNEY" })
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
            "I, Robert James Whitfield, also known as Bob Whitfield, born April 22, 1958, sign this authorization",
            "1. Who May Disclose.", "2. Who May Receive It.",
            "\nmy wife, Margaret Ann Whitfield\nmy daughter, Emily Whitfield Carter\n", "3. What May Be Disclosed.",
            "does not cover psychotherapy notes", "4. Purpose.", "disclosed at my request",
            "This authorization expires two years after my death, unless I revoke it sooner.",
            "I may revoke this authorization at any time by a written notice",
            "except to the extent that the provider has already acted in reliance",
            "may not be conditioned on whether I sign this authorization",
            "may then no longer be protected by the federal privacy rules", "Date: ____________________",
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
                      "Attorney, other than my Financial Power of Attorney of even date.",
                "I have signed it at Lakewood, Ohio, on ____________________.", "JANET R. KOWALSKI\tDAVID M. OSEI",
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
            { "I hereby appoint Annika Lindqvist Moreau of 14 Birchwood Lane, Rocky River, Ohio 44116 as my "
              "Attorney in Fact, to act for me",
                "I name Paul R. Moreau of 14 Birchwood Lane, Rocky River, Ohio 44116 (telephone" + nbsp + "(440)"
                    + nbsp + "555-0164) as my successor agent",
                "IV. STOCKS AND BONDS", "PERSONAL AND FAMILY MAINTENANCE", "SOCIAL SECURITY, MEDICARE AND MEDICAID",
                "shall make no gift or payment to or for my son, Tom\u00E1s Erik Lindqvist",
                // Adding to his trust is a gift, granted expressly.
                "(A) To make gifts of my property, outright or in trust",
                "I nominate Annika Lindqvist Moreau of 14 Birchwood Lane",
                "in accordance with her reasonable expectations", "or that she has died.",
                "I have signed this Power of Attorney at Lakewood, Ohio", "COUNTY OF CUYAHOGA, ss:",
                "GREGORY P. SANDS", "ANNIKA LINDQVIST MOREAU", "CERTIFICATION BY ATTORNEY IN FACT",
                "certify under penalty of perjury that Marta Nu\u00F1ez Lindqvist (the \u201cPrincipal\u201d) granted "
                "me authority as agent or as successor agent" },
            { "Tom\u00E1s Erik Lindqvist of", "jointly and severally", "SUCCESSOR/ALTERNATE GUARDIAN", "XXV.",
                "  " },
            // The principal, the notary, the agent's acceptance; the certification's agent, name, address,
            // telephone, notary and four blanks of its text.
            12 },
        { kDnr,
            { "REQUEST FOR A DO-NOT-RESUSCITATE ORDER", "This request is not itself a do-not-resuscitate order",
                "Name:\tMarta Nu\u00F1ez Lindqvist", "Address:\t2217 Edgewater Drive, Lakewood, Ohio 44107",
                "Date of birth:\tJuly 19, 1951", "I, Marta Nu\u00F1ez Lindqvist, ask my attending physician",
                "will not give chest compressions", "Signed at Lakewood, Ohio, on ____________________.",
                "Part 3. Order of the Attending Physician", "Name:\tHelen T. Varga, M.D.", "DNR IDENTIFICATION" },
            {}, 4 },
        { kHipaa,
            { "I, Marta Nu\u00F1ez Lindqvist, also known as Marta Lindqvist, born July 19, 1951",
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
    // The request shows the protocol chosen; the physician's order and the card are left for the physician to check.
    EXPECT_EQ(Text(kDnr).count(kChecked), 2) << "Comfort Care-Arrest and Female";
}
// ---- end of pages 37 and 72 ----
// ---- Transfers, gifts and deeds (pages 12, 20 to 22, 24 to 27, 41, 42) ----
struct Reading {
    QString doc;
    QStringList phrases;
    QStringList absent;
    int rules; // signature lines drawn with underscores: the signers' and the notary's
};

void ExpectReadsRight(const QString& text, const Reading& r, const QString& batchReport)
{
    SCOPED_TRACE(r.doc.toStdString());
    EXPECT_FALSE(batchReport.contains("warning: " + r.doc)) << "the batch found holes:\n" << batchReport.toStdString();
    ASSERT_FALSE(text.isEmpty()) << "LibreOffice did not read the document back";
    const QString t = QString(text).remove(QChar(0x2006));
    for (const QString& phrase : r.phrases)
        EXPECT_TRUE(t.contains(phrase)) << "missing: " << phrase.toStdString() << "\n" << t.toStdString();
    for (const QString& phrase : r.absent)
        EXPECT_FALSE(t.contains(phrase)) << "should not be there: " << phrase.toStdString();
    EXPECT_FALSE(t.contains(QRegularExpression(R"(/\s*[*$%#&@^<+]\s*\d)"))) << "a placeholder left";
    EXPECT_FALSE(t.contains(QRegularExpression(R"(\\[a-zA-Z]+)"))) << "a control word left";
    EXPECT_FALSE(t.contains('{') || t.contains('}'));
    EXPECT_FALSE(t.contains("..")) << "a period doubled";
    EXPECT_FALSE(t.contains(" ,") || t.contains(",,") || t.contains(", (")) << "a blank where words belong";
    EXPECT_FALSE(t.contains("Situated in the County of Cuyahoga and State of Ohio, and described as follows: Situated"));
    // A signature rule is a run of exactly 33 underscores; longer runs are blanks to fill in.
    int rules = 0;
    for (auto it = QRegularExpression("(?<!_)_{33}(?!_)").globalMatch(t); it.hasNext(); it.next())
        ++rules;
    EXPECT_EQ(rules, r.rules);
}

TEST_F(EndToEnd, TransfersAndGiftsReadBackWithPartiesAndFormalities)
{
    const Reading readings[] = {
        { kAnatomicalGift,
            { "I, Robert James Whitfield, born April 22, 1958, make this anatomical gift, to take effect upon my "
              "death.",
                "any needed organs, tissues or eyes", "I make this gift to Lifeline of Ohio, or to whoever may "
                "lawfully receive it",
                "Signed at Worthington, Ohio, on December 13, 2026.", "ROBERT JAMES WHITFIELD, Donor",
                "at least one of us takes nothing under this gift", "SUSAN L. PARK\tMICHAEL T. BRENNAN" },
            {}, 3 },
        { kBillOfTransfer,
            { "Robert James Whitfield and Margaret Ann Whitfield, of 1428 Maple Ridge Drive, City of Worthington, "
              "Franklin County, Ohio (the \u201cTransferors\u201d), the undersigned, do hereby assign, transfer, convey "
              "and deliver to Robert James Whitfield and Margaret Ann Whitfield, Trustees of the Whitfield Family "
              "Trust under the trust agreement dated December 13, 2026",
                "all of their right, title and interest in all tangible personal property",
                "and in particular the following: the household furniture and furnishings at 1428 Maple Ridge Drive",
                "This Bill of Transfer does not transfer the following: the walnut roll-top desk",
                "the undersigned set their hands to this Bill of Transfer at Worthington, Ohio, on the "
                "________________ day of December, 2026.",
                "TRANSFERORS:", "COUNTY OF FRANKLIN, ss:",
                "by Robert James Whitfield and Margaret Ann Whitfield.", "LINDA K. MORROW",
                "This instrument was prepared by:" },
            {}, 3 },
        { kGift,
            { "Robert James Whitfield, of 1428 Maple Ridge Drive, City of Worthington, Franklin County, Ohio (the "
              "\u201cDonor\u201d), owns the property described below.",
                "the Donor hereby gives to Emily Whitfield Carter (the \u201cDonee\u201d), as a present and absolute "
                "gift, all of his right, title and interest in the following property: the walnut roll-top desk",
                "The Donor intends this gift to take effect now, and not at death",
                "the Donor has delivered the property into the possession of the Donee.",
                "The Donee accepts this gift and acknowledges that the property has been delivered.", "DONOR:",
                "DONEE:", "EMILY WHITFIELD CARTER" },
            { "Margaret" }, 2 },
        { kAcceptance,
            { "Emily Whitfield Carter (the \u201cDonee\u201d) hereby accepts the gift made by Robert James Whitfield "
              "(the \u201cDonor\u201d) on December 13, 2026, at Worthington, Ohio, of the following property: the "
              "walnut roll-top desk",
                "and accepts it as her own", "Date: December 13, 2026", "EMILY WHITFIELD CARTER" },
            {}, 0 },
    };
    for (const Reading& r : readings)
        ExpectReadsRight(Text(r.doc), r, BatchOf(kWhitfield).batch().err);
    // Boxes: any needed parts, for transplantation and therapy.
    EXPECT_EQ(Text(kAnatomicalGift).count(kChecked), 3);
    EXPECT_EQ(Text(kAnatomicalGift).count(kUnchecked), 4);
}

TEST_F(EndToEndLindqvist, TransfersReadBackWithPartiesAndFormalities)
{
    const Reading readings[] = {
        { kTodDesignation,
            { "COUNTY OF CUYAHOGA, ss:", "Marta Nu\u00f1ez Lindqvist, being first duly sworn, deposes and says",
                "The marital status of the Affiant is as follows: Marta Nu\u00f1ez Lindqvist, widowed and not "
                "remarried.",
                "Situated in the City of Lakewood, County of Cuyahoga and State of Ohio, and known as being Sublot "
                "No. 44",
                "Permanent Parcel Number: 312-05-044", "Property Address: 2217 Edgewater Drive",
                "Prior Instrument Reference: Instrument No. 202208150061234",
                "designates the following transfer on death beneficiaries of the real property described above, who "
                "shall take title to it upon her death",
                "Annika Lindqvist Moreau, Trustee of the Tom\u00e1s Lindqvist Supplemental Needs Trust dated December "
                "13, 2026",
                "an undivided one-half interest, fee simple",
                "This affidavit is to be recorded in the office of the recorder of Cuyahoga County, Ohio",
                "AFFIANT:", "Sworn to and subscribed before me by Marta Nu\u00f1ez Lindqvist on the", "GREGORY P. SANDS",
                "This instrument was prepared by:" },
            { "dower", "remarried, being first duly sworn" }, 2 },
        { kTodConfirmation,
            { "COUNTY OF CUYAHOGA, ss:", "the undersigned person (the \u201cBeneficiary\u201d)",
                "Annika Lindqvist Moreau, individually and as Trustee of the Tom\u00e1s Lindqvist Supplemental Needs "
                "Trust",
                "14 Birchwood Lane, Rocky River, Ohio 44116", "The following person is deceased",
                "Date of death: March 9, 2041", "Situated in the City of Lakewood, County of Cuyahoga",
                "Permanent Parcel Number: 312-05-044",
                "Prior Instrument Reference: Instrument No. 202208150061234",
                "recorded as Instrument No. 202612150004417", "BENEFICIARY:", "GREGORY P. SANDS" },
            {}, 2 },
        { kDeed2,
            { "Marta Nu\u00f1ez Lindqvist, widowed and not remarried (the \u201cGrantor\u201d)",
                "does hereby grant, with general warranty covenants, to Marta Nu\u00f1ez Lindqvist and Annika "
                "Lindqvist Moreau, the first widowed and not remarried and the second married, for their joint "
                "lives, remainder to the survivor of them",
                "Situated in the Township of Ellsworth, County of Mahoning and State of Ohio, and known as being Lot "
                "No. 9",
                "Permanent Parcel Number: 12-00301-0007", "the Grantor has hereunto set her hand in Cuyahoga County",
                "GRANTOR:", "COUNTY OF CUYAHOGA, ss:", "by Marta Nu\u00f1ez Lindqvist.", "GREGORY P. SANDS" },
            { "Dower", "described as follows: Situated" }, 2 },
        { kDeedOfGift,
            { "Marta Nu\u00f1ez Lindqvist, widowed and not remarried (the \u201cDonor\u201d), for no consideration "
              "other than love and affection, does hereby give, grant and convey, with limited warranty covenants, "
              "to Annika Lindqvist Moreau, married (the \u201cDonee\u201d), whose tax-mailing address is 14 Birchwood "
              "Lane",
                "Situated in the Township of Ellsworth, County of Mahoning and State of Ohio, and known as being Lot "
                "No. 10",
                "Permanent Parcel Number: 12-00301-0008",
                "Prior Instrument Reference: Instrument No. 201109230019877",
                "unto the Donee, her heirs and assigns forever", "The Donor intends it to take effect at once",
                "the Donor has signed this deed at Lakewood, Ohio", "DONOR:", "COUNTY OF CUYAHOGA, ss:",
                "by Marta Nu\u00f1ez Lindqvist.", "sections 319.202 and 319.54(G)(3)(d)",
                "This instrument was prepared by:" },
            { "RELEASE OF DOWER" }, 2 },
        { kDisclaimer,
            { "Marta Nu\u00f1ez Lindqvist (the \u201cDisclaimant\u201d) hereby renounces and disclaims, irrevocably "
              "and without qualification",
                "which was bequeathed to the Disclaimant by Ingrid Nu\u00f1ez Holm, as testator, under the Last "
                "Will and Testament of Ingrid Nu\u00f1ez Holm",
                "made to the Disclaimant in Item II of that will.",
                "The Disclaimant has not accepted the interest or any of its benefits",
                "had died immediately before the transfer that created it, made on July 18, 2026.",
                "will then pass to her daughter, Annika Lindqvist Moreau",
                "delivered to Olof Holm, Executor of the Estate of Ingrid Nu\u00f1ez Holm, within nine months after "
                "the transfer that created the interest (that is, on or before April 18, 2027)",
                "Date: December 13, 2026", "MARTA NU\u00d1EZ LINDQVIST", "COUNTY OF CUYAHOGA, ss:",
                "by Marta Nu\u00f1ez Lindqvist.", "GREGORY P. SANDS" },
            {}, 1 },
    };
    for (const Reading& r : readings)
        ExpectReadsRight(Text(r.doc), r, BatchOf(kLindqvist).batch().err);
}
// ---- end of transfers, gifts and deeds ----

// ---- Trusts (30, 31, 32, 34, 40) ----
// What every trust document must read as, whoever signs it: the parties, the clauses that make the trust what
// it is, the signers in capitals, the acknowledgment; and nothing left unmerged or blank.
void ExpectTrustReadsRight(const QString& doc, const QString& text, const QStringList& phrases, const QStringList& absent)
{
    SCOPED_TRACE(doc.toStdString());
    ASSERT_FALSE(text.isEmpty()) << "LibreOffice did not read the document back";
    for (const QString& phrase : phrases)
        EXPECT_TRUE(text.contains(phrase)) << "missing: " << phrase.toStdString() << "\n" << text.toStdString();
    for (const QString& phrase : absent)
        EXPECT_FALSE(text.contains(phrase)) << "should not read: " << phrase.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(R"(/\s*[*$%#&@^<+]\s*\d)"))) << "a placeholder left";
    EXPECT_FALSE(text.contains(QRegularExpression(R"(\\[a-zA-Z]+)"))) << "a control word left";
    EXPECT_FALSE(text.contains('{') || text.contains('}'));
    EXPECT_FALSE(text.contains("..")) << "a period doubled";
    EXPECT_FALSE(text.contains(" ,") || text.contains(" .") || text.contains("  ")) << "a blank where a word belongs";
    // Articles run in order and the closing clause is followed by the signers and the notary.
    const qsizetype witness = text.indexOf("IN WITNESS WHEREOF");
    EXPECT_GT(witness, text.indexOf("ARTICLE VIII"));
    EXPECT_GT(text.indexOf("STATE OF OHIO"), witness);
    EXPECT_GT(text.indexOf("This instrument was prepared by:"), text.indexOf("Notary Public, State of Ohio"));
}

TEST_F(EndToEnd, TrustsOfTheFirstSampleReadBackWithTheirDefiningClauses)
{
    const QString common[] = { "STATE OF OHIO\nCOUNTY OF FRANKLIN, ss:", "LINDA K. MORROW",
        "Catherine M. Delgado, Attorney at Law", "Supreme Court of Ohio Registration No. 0071234",
        "on the ________________ day of December, 2026" };
    const struct {
        QString doc;
        QStringList phrases;
        QStringList absent;
    } cases[] = {
        { kCreditShelter,
            { "Whitfield Credit Shelter Trust\nCREDIT SHELTER TRUST AGREEMENT\ndated December 13, 2026",
                "made by and between Robert James Whitfield as Trustor and Margaret Ann Whitfield and Emily "
                "Whitfield Carter as Trustees.",
                "The children born to or adopted by the Trustor are Emily Whitfield Carter, Daniel Robert Whitfield "
                "and Sophie Grace Whitfield. Daniel Robert Whitfield has died.",
                "Upon the Trustor's death this Agreement and every trust created under it become irrevocable",
                "pay the net income of the Trust to the Surviving Spouse", "health, education, maintenance and support",
                "no election to treat any of it as qualified terminable interest property shall be made",
                "Successor Trustees.", "This is a spendthrift provision",
                "governed by the laws of the State of Ohio.", "TRUSTOR:\n\t\t\n\tROBERT JAMES WHITFIELD",
                "TRUSTEES:\n\t\t\n\tMARGARET ANN WHITFIELD", "EMILY WHITFIELD CARTER",
                "acknowledged before me at Worthington, Ohio, on the ________________ day of December, 2026, by Robert "
                "James Whitfield as Trustor and Margaret Ann Whitfield and Emily Whitfield Carter as Trustees." },
            { "TRUSTEES::" } },
        { kMarital,
            { "Whitfield Marital Trust\nQUALIFIED TERMINABLE INTEREST PROPERTY TRUST AGREEMENT",
                "made by and between Robert James Whitfield as Trustor and Emily Whitfield Carter as Trustee.",
                "\u201cSpouse\u201d means the Trustor's spouse, Margaret Ann Whitfield.",
                "the Trustee shall pay the entire net income of the Trust to the Spouse in convenient installments, "
                "at least quarterly and in any event at least annually.",
                "During the Spouse's lifetime no person, including the Trustee and the Spouse, has any power to "
                "appoint, pay or distribute any part of the trust property to any person other than the Spouse.",
                "The Trustor's executor may elect under section 2056(b)(7) of the Internal Revenue Code",
                "Upon the Spouse's death, or upon the Trustor's death if the Spouse does not survive the Trustor, the "
                "Trustee shall divide the remaining trust property into equal shares",
                "become irrevocable", "TRUSTEE:\n\t\t\n\tEMILY WHITFIELD CARTER",
                "by Robert James Whitfield as Trustor and Emily Whitfield Carter as Trustee." },
            { "TRUSTEES" } },
        { kInsuranceTrust,
            { "Whitfield Irrevocable Insurance Trust\nIRREVOCABLE LIFE INSURANCE TRUST AGREEMENT",
                "made by and between Robert James Whitfield as Trustor and Thomas Edward Whitfield as Trustee.",
                "This Agreement and the Trust are irrevocable.",
                "on the Trustor's life described as follows: Northwestern Mutual whole life policy number ending in "
                "5810, face amount $250,000.00; and the Trustor shall sign whatever forms each insurer requires",
                "The Trustor keeps no incident of ownership in any policy held by the Trustee.",
                "The Trustee shall pay the premiums from the trust property available",
                "Within a reasonable time after each addition the Trustee shall give each Beneficiary who holds a "
                "withdrawal right written notice",
                "A withdrawal right not exercised within the thirty (30) days lapses.", "section 2514(e)",
                "The \u201cBeneficiaries\u201d are the Trustor's children", "TRUSTEE:\n\t\t\n\tTHOMAS EDWARD WHITFIELD",
                "by Robert James Whitfield as Trustor and Thomas Edward Whitfield as Trustee." },
            { "revoke this Agreement by a writing" } },
    };
    for (const auto& c : cases) {
        QStringList phrases = c.phrases;
        for (const QString& p : common)
            phrases << p;
        ExpectTrustReadsRight(c.doc, Text(c.doc), phrases, c.absent);
    }
}

TEST_F(EndToEndLindqvist, TrustsOfTheSecondSampleReadBackWithTheirDefiningClauses)
{
    const QString common[] = { "STATE OF OHIO\nCOUNTY OF CUYAHOGA, ss:", "GREGORY P. SANDS",
        "Marta Nu\u00f1ez Lindqvist as Grantor and Annika Lindqvist Moreau as Trustee",
        "The Grantor resides in the City of Lakewood, Cuyahoga County, Ohio.", "GRANTOR:\n\t\t\n\tMARTA NU\u00d1EZ LINDQVIST",
        "TRUSTEE:\n\t\t\n\tANNIKA LINDQVIST MOREAU", "Catherine M. Delgado, Attorney at Law" };
    const struct {
        QString doc;
        QStringList phrases;
        QStringList absent;
    } cases[] = {
        { kDiscretionary,
            { "Tom\u00e1s Lindqvist Supplemental Needs Trust\nDISCRETIONARY TRUST AGREEMENT\n(Section 5163.21 of the "
              "Ohio Revised Code)",
                "The Trust is for the benefit of Tom\u00e1s Erik Lindqvist, born October 30, 1983 (the "
                "\u201cBeneficiary\u201d), during his lifetime.",
                "The Trust is to supplement, not supplant, impair or diminish, any benefit",
                "This Trust is irrevocable.",
                "Every distribution is wholly discretionary: this Agreement sets no "
                "standard of support, maintenance, health or education, and no distribution is ever required.",
                "and he has no power to direct or compel any distribution, to require the Trustee to use the trust "
                "property for his support",
                "Upon the Beneficiary's death the Trustee may pay the expenses of his funeral",
                "should consider its effect on the Beneficiary's eligibility for public benefits",
                "signed this Agreement for the Tom\u00e1s Lindqvist Supplemental Needs Trust in the City of Lakewood, "
                "Cuyahoga County, Ohio, on the ________________ day of December, 2026.",
                "When no Trustee remains, Paul R. Moreau shall serve as successor Trustee; if that successor is not "
                "able and willing to serve, or ceases to serve, the successor Trustee is the individual or bank or "
                "trust company that the last serving Trustee has designated",
                "No beneficiary may appoint, remove or replace a Trustee.",
                "acknowledged before me at Lakewood, Ohio, on the ________________ day of December, 2026, by Marta "
                "Nu\u00f1ez Lindqvist as Grantor and Annika Lindqvist Moreau as Trustee." },
            { "April", "her support", "she has", "a majority of the adult beneficiaries" } },
        { kIncomeOnly,
            { "Marta Nu\u00f1ez Lindqvist Irrevocable Income Trust\nIRREVOCABLE INCOME-ONLY TRUST AGREEMENT",
                "This Trust is irrevocable. Neither the Grantor nor any other person may revoke",
                "The Grantor transfers to the Trustee the brokerage account held in the Grantor's name with Charles "
                "Schwab & Co., Inc., with all cash and securities in it, and the Trustee acknowledges its receipt.",
                "the Trustee shall pay the entire net income of the Trust to the Grantor in convenient installments",
                "No part of the principal of the Trust shall be paid to the Grantor or to the Grantor's spouse, or "
                "applied for the benefit of either of them, under any circumstance",
                "Neither the Grantor nor the Grantor's spouse may ever serve as Trustee.",
                "the Trustee shall distribute the remaining trust property, so far as the Grantor has not effectively "
                "appointed it under Section 5.4, one-half to Annika Lindqvist Moreau",
                "one-half to the trustee then serving of the Tom\u00e1s Lindqvist Supplemental Needs Trust",
                "5.4 Limited power of appointment.", "sixty (60) months",
                "signed this Agreement at Lakewood, Cuyahoga County, Ohio, on the ________________ day of December, "
                "2026." },
            { "Ten Dollars" } },
    };
    for (const auto& c : cases) {
        QStringList phrases = c.phrases;
        for (const QString& p : common)
            phrases << p;
        ExpectTrustReadsRight(c.doc, Text(c.doc), phrases, c.absent);
    }
}
// ---- end of trusts ----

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
            QDir(out).filePath(kWill + ".rtf"), QDir(out).filePath(kDeed1 + ".rtf") });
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
             "unto the said Grantees, their heirs and assigns, all her right and expectancy of Dower",
             "Exempt from the real property conveyance fee: a gift between husband and wife",
             "acknowledged before me on the ________________ day of December, 2026, by Robert James Whitfield and by "
             "Margaret Ann Whitfield, who releases all rights of dower therein." })
        EXPECT_TRUE(deed.contains(QString::fromUtf8(phrase))) << "missing: " << phrase;
    // The spouse signs once, below the grantor.
    EXPECT_EQ(deed.count("_________________________________"), 3) << deed.toStdString();
}

TEST(EndToEndSingle, OneDocumentAsPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Whitfield deed.pdf");
    const CliRun r = RunArbor7(
        { "assemble", SampleClientPath(), "--page", "42", "--cont", "1", "--pdf", pdf }, dir.filePath("home"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "Whitfield deed.pdf" }) << "no work files left";
}

// ---- Wills and their trusts: pages 15, 33, 35, 36, 39, 43 ----
TEST_F(EndToEnd, ResidenceTrustReadsBackWithTermReversionAndNoSaleToTheGrantor)
{
    const QString t = Text(kResidenceTrust);
    ASSERT_FALSE(t.isEmpty());
    for (const char* phrase :
        { "Whitfield Lakeside Residence Trust\nIRREVOCABLE QUALIFIED PERSONAL RESIDENCE TRUST AGREEMENT",
            "by Robert James Whitfield as Grantor and Emily Whitfield Carter as Trustee.",
            "This trust is irrevocable.", "the real property known as 5120 Lakeshore Drive, Township of Danbury",
            "For a term of ten (10) years", "for use by the Grantor as his personal residence",
            "to the Grantor, to the Grantor's spouse, or to an entity controlled by the Grantor",
            "ceases to be a qualified personal residence trust", "qualified annuity interest",
            "If the Grantor dies before the term ends, the term ends at the Grantor's death and the Trustee shall "
            "distribute all of the trust property to the Grantor's estate",
            "to the Grantor's children, Emily Whitfield Carter and Sophie Grace Whitfield, in equal shares",
            "GRANTOR:\n", "ROBERT JAMES WHITFIELD", "TRUSTEE:\n", "EMILY WHITFIELD CARTER", "COUNTY OF FRANKLIN, ss:",
            "acknowledged before me at Worthington, Ohio", "by Robert James Whitfield, as Grantor, and by Emily "
                                                          "Whitfield Carter, as Trustee.",
            "LINDA K. MORROW" })
        EXPECT_TRUE(t.contains(QString::fromUtf8(phrase))) << "missing: " << phrase;
    EXPECT_FALSE(t.contains(" as Grantor and \n")) << "the city field no longer holds the parties clause";
}

// One document of an answer file, assembled by the program and read back as text.
QString ReadBackOne(const QString& answers, int page, QTemporaryDir& dir)
{
    const QString rtf = dir.filePath(QString("page%1.rtf").arg(page));
    const CliRun r = RunArbor7(
        { "assemble", answers, "--page", QString::number(page), "--out", rtf, "--today", "2026-12-13" },
        dir.filePath("home"));
    if (r.exitCode != 0)
        return "assemble failed: " + r.err;
    runTool(FindOfficeProgram(),
        { "-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(), "--headless",
            "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.filePath("text"), rtf });
    QFile f(dir.filePath(QString("text/page%1.txt").arg(page)));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(EndToEndLindqvist, WillWithTestamentaryTrustAndRevocationReadBack)
{
    const QString will = Text(kTestamentaryWill);
    ASSERT_FALSE(will.isEmpty());
    for (const char* phrase : { "OF\nMARTA NU\xC3\x91" "EZ LINDQVIST",
             "I am a widow. I have two children: Annika Lindqvist Moreau and Tom\xC3\xA1s Erik Lindqvist.",
             "Item III - Specific Bequest\n",
             "my Steinway upright piano to my granddaughter, L\xC3\xA9" "a Moreau, absolutely, to be delivered, if she "
             "has not then reached twenty-one (21) years of age, to her mother, Annika Lindqvist Moreau, as custodian "
             "for her under the Ohio Transfers to Minors Act.",
             "Item IV - Residue of My Estate", "to the Trustee named in Item VI",
             "as the Marta Lindqvist Family Trust", "one for each of Annika Lindqvist Moreau and Tom\xC3\xA1s Erik "
                                                    "Lindqvist who survives me",
             "until the beneficiary for whom it is held reaches twenty-five (25) years of age, and shall then",
             "I appoint Annika Lindqvist Moreau as trustee of the Trust",
             "for the beneficiary's health, education, maintenance and support",
             "to the trustee of that trust", "Tom\xC3\xA1s Lindqvist Supplemental Needs Trust",
             "meant to supplement, and not to supplant, those benefits",
             "entitled to inherit it from me under the laws of Ohio",
             "I nominate and appoint Annika Lindqvist Moreau as Executrix of this Will. If my Executrix fails to "
             "qualify or to continue to serve for any reason, I nominate and appoint Paul R. Moreau to serve in her "
             "place",
             "MARTA NU\xC3\x91" "EZ LINDQVIST, Testatrix", "the Testatrix named in the foregoing instrument",
             "declared it to be her Last Will and Testament", "JANET R. KOWALSKI", "DAVID M. OSEI",
             "at the City of Lakewood, Cuyahoga County, Ohio" })
        EXPECT_TRUE(will.contains(QString::fromUtf8(phrase))) << "missing: " << phrase;
    EXPECT_FALSE(will.contains("fee simple.")) << "no fee simple for a piano";

    const QString revocation = Text(kRevocation);
    ASSERT_FALSE(revocation.isEmpty());
    for (const char* phrase : { "REVOCATION OF TRUST\nErik and Marta Lindqvist Trust\ndated June 1, 2004",
             "I, Marta Nu\xC3\xB1" "ez Lindqvist, the Trustor of the trust known as the Erik and Marta Lindqvist Trust, "
             "created by the trust agreement dated June 1, 2004",
             "died on March 4, 2022, and I am the surviving trustor.", "I hereby revoke the Trust",
             "section 5806.02 of the Ohio Revised Code", "Any part of the Trust that lies beyond that power",
             "This revocation is delivered to the Trustee", "The Trustee shall transfer and deliver to me",
             "Signed in the City of Lakewood, Cuyahoga County, Ohio", "TRUSTOR:", "MARTA NU\xC3\x91" "EZ LINDQVIST",
             "Receipt of this revocation is acknowledged by the Trustee", "COUNTY OF CUYAHOGA, ss:",
             "by Marta Nu\xC3\xB1" "ez Lindqvist.", "GREGORY P. SANDS" })
        EXPECT_TRUE(revocation.contains(QString::fromUtf8(phrase))) << "missing: " << phrase;
}

// A single client without children: her will recites her family, gives her niece's necklace through a custodian
// and words every sentence without stray commas.
TEST(EndToEndVariant, SimpleWillOfASingleClientReadsRight)
{
    EnsureCoreApplication();
    ASSERT_FALSE(FindOfficeProgram().isEmpty());
    QTemporaryDir dir;
    const QString work = qEnvironmentVariable("ARBOR7_VARIANT_DIR", dir.path()); // set it to look at the PDFs
    QDir().mkpath(work);
    TAnswer variant;
    BuildSimpleWillVariant(variant);
    const QString file = QDir(work).filePath("Adair variant.qv7");
    ASSERT_TRUE(SaveAnswerFile(variant, file, 2).ok());
    const QString will = ReadBackOne(file, 36, dir);
    ASSERT_FALSE(will.isEmpty());
    for (const char* phrase : { "ITEM I\n\n\tI state the following facts about my family as they are on the day I sign "
                                "this Will. I am not married. I have no children.",
             // Thomas serves first, Catherine after him: the debts bind whichever of them serves.
             "ITEM II\n\n\tI direct my Executor or successor Executrix to pay",
             "ITEM III\n\n\tI give, devise and bequeath my diamond pendant necklace to my niece, Olivia Grace Adair, "
             "absolutely, to be delivered, if she has not then reached twenty-one (21) years of age, to her father, "
             "Thomas R. Adair, as custodian for her under the Ohio Transfers to Minors Act.",
             "Should however my said niece, Olivia Grace Adair, predecease me or fail to survive me by thirty (30) "
             "days, then in that event I give, devise and bequeath the property described in this ITEM to Catherine "
             "A. Novak.",
             "ITEM IV\n\n\tI give, devise and bequeath the residue and remainder of my estate",
             "to Thomas R. Adair and Catherine A. Novak, equally, share and share alike, absolutely and in fee simple.",
             "ITEM V\n\n\tI nominate and appoint Thomas R. Adair as Executor of this my Last Will and Testament. If my "
             "Executor fails to qualify or to continue to serve for any reason, I nominate and appoint Catherine A. "
             "Novak to serve in his place",
             "ITEM VI\n\n\tA person who does not survive me by thirty (30) days",
             "custodian for that person under the Ohio Transfers to Minors Act, Chapter 5814 of the Revised Code",
             "A gift made on a condition that is not met passes as part of the residue of my estate.",
             "Helen Louise Adair\n\tTestatrix", "declared it to be her Last Will and Testament. At her request" })
        EXPECT_TRUE(will.contains(QString::fromUtf8(phrase))) << "missing: " << phrase << "\n" << will.toStdString();
    EXPECT_FALSE(will.contains("fee simple, to be delivered")) << "no fee simple for a necklace";
    EXPECT_FALSE(will.contains("natural parent"));
    EXPECT_TRUE(will.contains("\tShould however any of the beneficiaries named in this ITEM predecease me"));
}
// ---- end of wills and their trusts ----

} // namespace
