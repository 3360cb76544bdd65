// The signing packet and the Word copies of a sample client, made by the real program and read
// back with poppler and qpdf.
#include "CliRunner.h"
#include "SampleClient.h"

#include "assembly/WordProcessor.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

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

struct Bookmark {
    QString title;
    int page;
};

class Packet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureCoreApplication();
        dir = new QTemporaryDir;
        QDir().mkpath(dir->filePath("home"));
        run = new CliRun(
            RunArbor7({ "assemble", SampleClientPath(), "--all", "--docx", "--packet", dir->filePath("out/packet.pdf"),
                          "--out-dir", dir->filePath("out"), "--today", "2026-12-13" },
                dir->filePath("home")));
    }
    static void TearDownTestSuite()
    {
        delete run;
        delete dir;
    }
    void SetUp() override
    {
        if (FindOfficeProgram().isEmpty() || QStandardPaths::findExecutable("qpdf").isEmpty())
            GTEST_FAIL() << "LibreOffice and qpdf are part of the test setup (scripts/deps)";
    }
    static QString out(const QString& name) { return dir->filePath("out/" + name); }
    static std::vector<Bookmark> bookmarks()
    {
        const QJsonObject json
            = QJsonDocument::fromJson(tool("qpdf", { "--json=2", "--json-key=outlines", out("packet.pdf") })).object();
        std::vector<Bookmark> marks;
        for (const QJsonValue& o : json.value("outlines").toArray())
            marks.push_back({ o.toObject().value("title").toString(), o.toObject().value("destpageposfrom1").toInt() });
        return marks;
    }
    static QTemporaryDir* dir;
    static CliRun* run;
};
QTemporaryDir* Packet::dir = nullptr;
CliRun* Packet::run = nullptr;

TEST_F(Packet, DocumentsFollowTheCoverSheetInSigningOrderWithABookmarkEach)
{
    ASSERT_TRUE(run->err.contains("the signing packet written")) << run->err.toStdString();
    const std::vector<Bookmark> marks = bookmarks();
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front().title, "Signing instructions");
    EXPECT_EQ(marks.front().page, 1);
    QStringList titles;
    for (size_t i = 1; i < marks.size(); ++i) {
        titles << marks[i].title;
        EXPECT_GT(marks[i].page, marks[i - 1].page) << marks[i].title.toStdString() << ": each starts on its own page";
    }
    // Every document written is in the packet once; the worksheets are not.
    const QStringList rtf = QDir(out("")).entryList({ "*.rtf" }, QDir::Files);
    const auto documents = std::count_if(rtf.begin(), rtf.end(), [](const QString& f) {
        static const QRegularExpression worksheet("^page([2-9]|1[01]) ");
        return !worksheet.match(f).hasMatch();
    });
    EXPECT_EQ(titles.size(), documents) << titles.join(" | ").toStdString();
    EXPECT_FALSE(titles.contains("Personal Information"));
    const QStringList order = { "Trust, Revocable Living", "Will, Pour Over", "Deed, Quit-Claim (parcel 1)",
        "Deed, Quit-Claim (parcel 2)", "Durable Power of Attorney", "Health Care Power of Attorney" };
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        ASSERT_TRUE(titles.contains(order[i])) << order[i].toStdString();
        EXPECT_LT(titles.indexOf(order[i]), titles.indexOf(order[i + 1]))
            << order[i].toStdString() << " before " << order[i + 1].toStdString();
    }
    const int pages = tool("qpdf", { "--show-npages", out("packet.pdf") }).trimmed().toInt();
    EXPECT_GE(pages, marks.back().page);
}

TEST_F(Packet, CoverSheetSaysWhoSignsBeforeWhomAndWhereTheOriginalGoes)
{
    const QString cover
        = QString::fromUtf8(tool("pdftotext", { "-f", "1", "-l", "1", "-layout", out("packet.pdf"), "-" }));
    for (const char* phrase : { "SIGNING PACKET", "Robert James Whitfield and Margaret Ann Whitfield",
             "December 13, 2026", "May not witness", "Original goes to", "Will, Pour Over", "two, who see the",
             "the county recorder", "R.C. 1337.12", "R.C. 2133.02" })
        EXPECT_TRUE(cover.contains(phrase)) << phrase << "\n" << cover.toStdString();
}

TEST_F(Packet, PaperIsBlackWhileTheReviewCopyKeepsItsColour)
{
    // The trust's name is overridden in the pour-over will: coloured in the RTF for review.
    EXPECT_TRUE(ReadBytes(out("page15 Will, Pour Over.rtf")).contains("\\cf1 "));
    const QString plain = dir->filePath("plain.pdf");
    tool("qpdf", { "--qdf", "--object-streams=disable", out("packet.pdf"), plain });
    const QString content = QString::fromLatin1(ReadBytes(plain));
    static const QRegularExpression fill("([0-9.]+) ([0-9.]+) ([0-9.]+) rg\\b");
    int colours = 0;
    for (auto m = fill.globalMatch(content); m.hasNext();) {
        const auto match = m.next();
        ++colours;
        EXPECT_TRUE(
            match.captured(1).toDouble() == 0 && match.captured(2).toDouble() == 0 && match.captured(3).toDouble() == 0)
            << "coloured text: " << match.captured(0).toStdString();
    }
    EXPECT_GT(colours, 0) << "no fill colour found: the check read nothing";
}

TEST_F(Packet, WordCopiesBesideEveryDocument)
{
    const QStringList rtf = QDir(out("")).entryList({ "*.rtf" }, QDir::Files);
    ASSERT_FALSE(rtf.isEmpty());
    for (QString name : rtf) {
        name.chop(4);
        const QByteArray docx = ReadBytes(out(name + ".docx"));
        EXPECT_TRUE(docx.startsWith("PK") && docx.contains("word/document.xml")) << name.toStdString();
    }
    EXPECT_TRUE(run->err.contains(QString("%1 Word files written, 0 failed").arg(rtf.size())))
        << run->err.toStdString();
    const QString text
        = QString::fromUtf8(tool("unzip", { "-p", out("page15 Will, Pour Over.docx"), "word/document.xml" }));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains("w:color w:val=\"0000A0\"")) << "the Word copy is black too";
}

} // namespace
