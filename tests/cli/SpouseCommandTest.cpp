// arbor7 spouse on the Whitfields: Margaret's own documents from Robert's file, which is never changed.
#include "ClientCopyTest.h"
#include "SampleClient.h"
#include "SampleVariants.h"

#include "answers/AnswerFile.h"
#include "assembly/TypedText.h"
#include "calc/SpouseFile.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

class SpouseCommand : public ClientCopyTest {
protected:
    std::unique_ptr<TAnswer> load(const QString& file)
    {
        auto answers = std::make_unique<TAnswer>();
        const IoStatus status = LoadAnswerFile(*answers, file);
        EXPECT_TRUE(status.ok()) << status.message.toStdString();
        return answers;
    }
    // The spouse's file of the sample, made by the command; the client's file is byte for byte as it was.
    std::unique_ptr<TAnswer> margaret()
    {
        const QByteArray before = ReadBytes(sample);
        const CliRun r = run({ "spouse", sample, "--out", path("margaret.qv7") });
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("Margaret Ann Whitfield")) << r.out.toStdString();
        EXPECT_EQ(ReadBytes(sample), before);
        return load(path("margaret.qv7"));
    }
};

struct DocumentCheck {
    int page;
    std::vector<const char*> says;
    std::vector<const char*> never;
};

} // namespace

TEST_F(SpouseCommand, MargaretSignsHerOwnWillPowersAndHealthDocumentsNamingRobert)
{
    PinUsLocale();
    const auto spouse = margaret();
    ASSERT_TRUE(spouse);
    EXPECT_EQ(spouse->Get(2, kSpouseFileSlot), "client.qv7");
    const DocumentCheck documents[] = {
        { 15,
            { "I, Margaret Ann Whitfield,", "I am married to Robert James Whitfield.",
                "the trust agreement known as the Whitfield Family Trust, dated December 13, 2026",
                "I nominate and appoint Robert James Whitfield as Executor", "If he should fail to qualify",
                "MARGARET ANN WHITFIELD, Testatrix", "declared it to be her Last Will" },
            // Robert's tax trusts are his: her will funds nothing into them.
            { "Testator", "his Last Will", "ROBERT JAMES WHITFIELD, Test", "Section 5.7" } },
        { 29,
            { "I, Margaret Ann Whitfield,", "I hereby appoint Robert James Whitfield of 1428 Maple Ridge Drive",
                "in accordance with her reasonable expectations", "Emily Whitfield Carter" },
            { "appoint Margaret Ann Whitfield", "I, Robert" } },
        { 23, { "I, Margaret Ann Whitfield, born September 30, 1960", "Robert James Whitfield", "(614) 555-0141" },
            { "I, Robert", "(614) 555-0142" } },
        { 28, { "I, Margaret Ann Whitfield, born September 30, 1960", "MARGARET ANN WHITFIELD, Declarant" },
            { "I, Robert" } },
        { 72, { "I, Margaret Ann Whitfield, also known as Peggy Whitfield", "my husband, Robert James Whitfield" },
            { "my wife", "Bob Whitfield" } },
    };
    for (const DocumentCheck& d : documents) {
        const MergedDocument doc = MergeShipped(*spouse, d.page);
        ASSERT_TRUE(doc.ok) << d.page;
        EXPECT_TRUE(doc.holes.empty()) << "page " << d.page << " has holes";
        for (const char* words : d.says)
            EXPECT_TRUE(doc.text.contains(QString::fromUtf8(words))) << d.page << ": " << words;
        for (const char* words : d.never)
            EXPECT_FALSE(doc.text.contains(QString::fromUtf8(words))) << d.page << ": " << words;
    }
    // The joint trust and the deeds are Robert's file's to make once; the gifts are Robert's.
    for (const int page : { 39, 42, 20, 24 })
        EXPECT_TRUE(spouse->Get(page, 1).isEmpty() && spouse->Get(page, 4).isEmpty()) << page;
}

// Robert's file made again from Margaret's holds Robert's answers as his documents use them.
TEST_F(SpouseCommand, MadeAgainFromTheSpousesFileTheClientsAnswersComeBack)
{
    ASSERT_TRUE(margaret());
    const CliRun r = run({ "spouse", path("margaret.qv7"), "--out", path("robert.qv7") });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto back = load(path("robert.qv7"));
    EXPECT_EQ(back->Get(2, kSpouseFileSlot), "margaret.qv7");
    back->AnswerList(2).Put(kSpouseFileSlot, {});

    const auto robert = load(sample);
    TSpouseFileReport report;
    ASSERT_TRUE(MakeSpouseAnswers(*robert, {}, &report));
    std::vector<int> carried = report.mirrored;
    for (int page = 2; page <= 11; ++page)
        carried.push_back(page);
    // What comes back is what the spouse's file carries: the client's own and the joint pages stay in
    // the client's file, and nothing calculated from them can return.
    for (const std::vector<int>* left : { &report.joint, &report.clientOnly })
        for (const int page : *left)
            robert->AnswerList(page).ClearFrom(0);
    for (const int page : carried)
        robert->CalculatePage(page, 0);
    int differences = 0;
    for (int page = 0; page < kPageCount; ++page) {
        const bool kept = std::find(carried.begin(), carried.end(), page) != carried.end()
            || std::find(report.joint.begin(), report.joint.end(), page) == report.joint.end()
                && std::find(report.clientOnly.begin(), report.clientOnly.end(), page) == report.clientOnly.end();
        for (int s = 0; s < kSlotCount; ++s) {
            const QString expected = kept ? robert->Get(page, s) : QString();
            if (back->Get(page, s) != expected && ++differences <= 10)
                ADD_FAILURE() << page << "/" << s << ": " << back->Get(page, s).toStdString();
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST_F(SpouseCommand, RefusesWithoutASpouseAndNeverWritesOverTheClientsFile)
{
    TAnswer single;
    BuildSingleWithoutChildrenVariant(single);
    ASSERT_TRUE(SaveAnswerFile(single, path("single.qv7"), 2).ok());
    auto noName = load(sample);
    noName->AnswerList(2).Put(25, {});
    ASSERT_TRUE(SaveAnswerFile(*noName, path("noname.qv7"), 2).ok());
    WriteBytes(path("taken.qv7"), "someone else's file");

    const struct {
        const char* label;
        QStringList args;
        int exitCode;
        const char* says;
        QString untouched; // a file that must not change
    } cases[] = {
        { "single", { "spouse", path("single.qv7"), "--out", path("s.qv7") }, 1, "no spouse is entered", path("single.qv7") },
        { "no spouse's name", { "spouse", path("noname.qv7"), "--out", path("s.qv7") }, 1, "no spouse's name",
            path("noname.qv7") },
        { "over the client's file", { "spouse", sample, "--out", sample }, 1, "", sample },
        { "over another file", { "spouse", sample, "--out", path("taken.qv7") }, 1, "--force", path("taken.qv7") },
        { "no --out", { "spouse", sample }, 2, "--out", sample },
        { "not an answer file", { "spouse", sample, "--out", path("s.rtf") }, 2, ".qv7", sample },
    };
    for (const auto& c : cases) {
        const QByteArray before = ReadBytes(c.untouched);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.label << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << c.label << ": " << r.err.toStdString();
        EXPECT_EQ(ReadBytes(c.untouched), before) << c.label;
        EXPECT_FALSE(QFileInfo::exists(path("s.qv7"))) << c.label;
    }

    const CliRun forced = run({ "spouse", sample, "--out", path("taken.qv7"), "--force" });
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    const CliRun help = run({ "spouse", "--help" });
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: arbor7 spouse ANSWERS --out FILE.qv7")) << help.out.toStdString();
}
