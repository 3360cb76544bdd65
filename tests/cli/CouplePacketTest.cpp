// One signing meeting for a couple: both spouses' documents from the client's file and the spouse's,
// what both sign once, each spouse's own kept together.
#include "ClientCopyTest.h"

#include "assembly/WordProcessor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

QByteArray tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        p.kill();
    return p.readAllStandardOutput();
}

// "title" for a bookmark, "  title" for one under it.
QStringList outline(const QString& pdf)
{
    const QJsonObject json = QJsonDocument::fromJson(tool("qpdf", { "--json=2", "--json-key=outlines", pdf })).object();
    QStringList lines;
    for (const QJsonValue& top : json.value("outlines").toArray()) {
        lines << top.toObject().value("title").toString();
        for (const QJsonValue& kid : top.toObject().value("kids").toArray())
            lines << "  " + kid.toObject().value("title").toString();
    }
    return lines;
}

class CouplePacket : public ClientCopyTest {
protected:
    void SetUp() override
    {
        ClientCopyTest::SetUp();
        const CliRun made = run({ "spouse", sample, "--out", path("margaret.qv7") });
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }
};

} // namespace

TEST_F(CouplePacket, BothSetsInOnePacketGroupedBySignerWithJointDocumentsOnce)
{
    if (FindOfficeProgram().isEmpty() || QStandardPaths::findExecutable("qpdf").isEmpty())
        GTEST_FAIL() << "LibreOffice and qpdf are part of the test setup (scripts/deps)";
    const CliRun r = run({ "assemble", sample, path("margaret.qv7"), "--all", "--out-dir", path("out"), "--packet",
        path("out/packet.pdf"), "--today", "2026-12-13" });
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QDir robert(path("out/Robert James Whitfield")), margaret(path("out/Margaret Ann Whitfield"));
    EXPECT_TRUE(robert.exists("page15 Will, Pour Over.rtf"));
    EXPECT_TRUE(robert.exists("page39 Trust, Revocable Living.rtf"));
    EXPECT_TRUE(margaret.exists("page15 Will, Pour Over.rtf"));
    EXPECT_TRUE(margaret.exists("page29 Durable Power of Attorney.rtf"));
    // The joint trust and the worksheets are printed once, from the client's file.
    EXPECT_FALSE(margaret.exists("page39 Trust, Revocable Living.rtf"));
    EXPECT_FALSE(margaret.exists("page2 Personal Information.rtf"));
    EXPECT_TRUE(ReadBytes(margaret.filePath("page15 Will, Pour Over.rtf")).contains("Margaret Ann Whitfield"));

    const QStringList marks = outline(path("out/packet.pdf"));
    ASSERT_GE(marks.size(), 4) << marks.join(" | ").toStdString();
    EXPECT_EQ(marks.front(), "Signing instructions");
    const qsizetype both = marks.indexOf("Signed by both");
    const qsizetype his = marks.indexOf("Robert James Whitfield");
    const qsizetype hers = marks.indexOf("Margaret Ann Whitfield");
    ASSERT_TRUE(both > 0 && his > both && hers > his) << marks.join(" | ").toStdString();
    EXPECT_EQ(marks.count("  Trust, Revocable Living"), 1);
    EXPECT_EQ(marks.count("  Will, Pour Over"), 2);
    EXPECT_EQ(marks.count("  Durable Power of Attorney"), 2);
    EXPECT_TRUE(marks.indexOf("  Trust, Revocable Living") < his);
    EXPECT_GT(marks.lastIndexOf("  Will, Pour Over"), hers);

    const QString cover = QString::fromUtf8(tool("pdftotext", { "-f", "1", "-l", "2", path("out/packet.pdf"), "-" }))
                              .simplified();
    for (const char* phrase : { "Signed by both", "The documents of Robert James Whitfield",
             "The documents of Margaret Ann Whitfield", "the testator, Margaret Ann Whitfield",
             "the testator, Robert James Whitfield" })
        EXPECT_TRUE(cover.contains(phrase)) << phrase << "\n" << cover.toStdString();
}

TEST_F(CouplePacket, RefusesFilesThatAreNotOneCouple)
{
    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
        const char* says;
    };
    ASSERT_TRUE(QFile::copy(SecondSampleClientPath(), path("other.qv7")));
    const Case cases[] = {
        { "another client's file", { "assemble", sample, path("other.qv7"), "--all", "--out-dir", path("x") }, 1,
            "not the spouse's" },
        { "the same file twice", { "assemble", sample, sample, "--all", "--out-dir", path("x") }, 2, "one file" },
        { "two files for one document",
            { "assemble", sample, path("margaret.qv7"), "--page", "15", "--out", path("x.rtf") }, 2, "--all" },
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << c.what << ": " << r.err.toStdString();
    }
    EXPECT_FALSE(QDir(path("x")).exists("Robert James Whitfield")) << "nothing written for a refused pair";
}
