// The sample clients and their variants: every hole a document has is named before it is printed.
#include "CliRunner.h"
#include "SampleClient.h"
#include "SampleVariants.h"

#include "answers/AnswerFile.h"
#include "assembly/WordProcessor.h"
#include "support/CalcFixtures.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace arbor7::test {
namespace {

struct Expected {
    const char* document;
    const char* words; // part of the warning line
};

struct Variant {
    const char* name;
    void (*build)(TAnswer&);
    std::vector<Expected> expected;
};

const std::vector<Variant>& variants()
{
    static const std::vector<Variant> all = {
        { "nothing optional", BuildNothingOptionalVariant,
            { { "page15 Will, Pour Over", "the birth date of Emily Whitfield Carter" } } },
        { "single without children", BuildSingleWithoutChildrenVariant,
            { { "page15 Will, Pour Over", "missing an executor" },
                { "page29 Durable Power of Attorney", "missing an attorney in fact" },
                { "page23 Health Care Power of Attorney", "missing the health care agent" } } },
        { "agent not typed", BuildAgentNotTypedVariant,
            { { "page29 Durable Power of Attorney", "missing an attorney in fact" },
                { "page23 Health Care Power of Attorney", "missing the health care agent" },
                { "page29 Durable Power of Attorney", "the birth date of Emily Whitfield Carter" } } },
    };
    return all;
}

class HoleCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        work = qEnvironmentVariable("ARBOR7_VARIANT_DIR", dir.path()); // set it to look at the documents
        QDir().mkpath(work);
    }
    QString save(const Variant& v)
    {
        TAnswer answers;
        v.build(answers);
        const QString file = QDir(work).filePath(QString::fromUtf8(v.name) + ".qv7");
        EXPECT_TRUE(SaveAnswerFile(answers, file, 2).ok());
        return file;
    }
    CliRun run(QStringList args) { return RunArbor7(args << "--today" << "2026-12-13", dir.filePath("home")); }
    QTemporaryDir dir;
    QString work;
};

// The words of a written document as the word processor reads them, for an oracle of our own.
QMap<QString, QString> readBack(const QStringList& rtfFiles, const QString& scratch)
{
    QMap<QString, QString> texts;
    const QString office = FindOfficeProgram();
    if (office.isEmpty() || rtfFiles.isEmpty())
        return texts;
    QProcess p;
    p.start(office,
        QStringList { "-env:UserInstallation=" + QUrl::fromLocalFile(scratch + "/profile").toString(), "--headless",
            "--norestore", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", scratch + "/text" }
            + rtfFiles);
    p.waitForFinished(300000);
    for (const QString& rtf : rtfFiles) {
        const QString base = QFileInfo(rtf).completeBaseName();
        texts.insert(base, QString::fromUtf8(ReadBytes(scratch + "/text/" + base + ".txt")));
    }
    return texts;
}

// Plain signs of a hole, looked for without the program's own reading of the document.
QStringList holeSigns(const QString& text)
{
    QStringList signs;
    for (const char* literal : { "*****", "()", "( )", " - )", "/*" })
        if (text.contains(QLatin1String(literal)))
            signs << QString::fromLatin1(literal);
    static const QRegularExpression gaps(QStringLiteral(R"re([a-z] ,|, ,|[a-z]  [a-z]|[a-z] \.$)re"),
        QRegularExpression::MultilineOption);
    for (auto it = gaps.globalMatch(text); it.hasNext();)
        signs << it.next().captured();
    return signs;
}

TEST_F(HoleCheck, VariantsHaveEveryHoleNamedAndStrictRefusesThem)
{
    QStringList written;
    QMap<QString, QString> warnings; // document -> its warning lines
    for (const Variant& v : variants()) {
        SCOPED_TRACE(v.name);
        const QString file = save(v);
        const QString out = QDir(work).filePath(QString::fromUtf8(v.name));
        const CliRun batch = run({ "assemble", file, "--all", "--out-dir", out });
        EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
        for (const Expected& e : v.expected) {
            const QString prefix = QStringLiteral("warning: %1: ").arg(QString::fromUtf8(e.document));
            bool named = false;
            for (const QString& line : batch.err.split('\n'))
                named = named || (line.startsWith(prefix) && line.contains(QString::fromUtf8(e.words)));
            EXPECT_TRUE(named) << e.document << " / " << e.words << "\n" << batch.err.toStdString();
        }
        const QRegularExpression summary(QStringLiteral(R"re((\d+) with holes)re"));
        const auto m = summary.match(batch.err);
        ASSERT_TRUE(m.hasMatch()) << batch.err.toStdString();
        EXPECT_GT(m.captured(1).toInt(), 0);

        // check lists the same holes without writing anything.
        const QString nowhere = QDir(work).filePath(QString::fromUtf8(v.name) + " check");
        const CliRun check = run({ "check", file });
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        for (const QString& line : batch.err.split('\n'))
            if (line.startsWith("warning: "))
                EXPECT_TRUE(check.out.contains(line.mid(9))) << line.toStdString();

        const CliRun strict = run({ "assemble", file, "--all", "--strict", "--out-dir", out + " strict" });
        EXPECT_EQ(strict.exitCode, 1);
        EXPECT_TRUE(strict.err.contains("(--strict)"));

        for (const QString& f : QDir(out).entryList({ "*.rtf" }, QDir::Files)) {
            written << QDir(out).filePath(f);
            const QString base = QFileInfo(f).completeBaseName();
            for (const QString& line : batch.err.split('\n'))
                if (line.startsWith("warning: " + base + ": ")
                    || line.startsWith(base + ": to complete at the signing: "))
                    warnings[QString::fromUtf8(v.name) + "/" + QFileInfo(f).completeBaseName()] += line + "\n";
        }
    }

    // What the word processor shows of each document: a sign of a hole means the batch warned of it, or named it
    // as a blank for the signing.
    const QMap<QString, QString> texts = readBack(written, dir.filePath("scratch"));
    for (const QString& rtf : written) {
        const QString base = QFileInfo(rtf).completeBaseName();
        const QString variant = QFileInfo(QFileInfo(rtf).path()).fileName();
        const QStringList signs = holeSigns(texts.value(base));
        if (!signs.isEmpty())
            EXPECT_FALSE(warnings.value(variant + "/" + base).isEmpty())
                << variant.toStdString() << ": " << base.toStdString() << " shows " << signs.join(" | ").toStdString();
    }
}

// The holes of a principal's powers unlike the samples', each named by the field as the page shows it: a typed
// limitation that takes back a granted power, a springing power naming nobody to determine incapacity, a
// health-care agent without an address, and the signing city left empty where the date of signing is entered.
TEST_F(HoleCheck, PowersHolesAreNamedByTheFieldsTheUserSees)
{
    TAnswer a;
    SetClient(a, "Irene Halvorsen", "F");
    a.Put(2, 5, "Xenia");
    SetChild(a, 0, { "Paul Halvorsen", "5/2/1980", "M" });
    a.Put(3, 2, "3 Oak Lane");
    a.Put(3, 4, "Dayton");
    TAnswerList& poa = a.AnswerList(29);
    for (int box : { 236, 261, 251, 253 })
        poa.Put(box, "X");
    poa.Put(14, "My agent may not make gifts.");
    poa.Put(34, "December");
    poa.Put(35, "2026");
    TAnswerList& health = a.AnswerList(23);
    for (const auto& [slot, text] :
        { std::pair { 5, "Janet Moss" }, std::pair { 7, "" }, std::pair { 41, "(937) 555-0144" } }) {
        health.Put(slot, QString::fromLatin1(text));
        health.GetObject(slot).OvRide = true;
    }
    const QString file = QDir(work).filePath("powers.qv7");
    ASSERT_TRUE(SaveAnswerFile(a, file, 2).ok());

    const CliRun check = run({ "check", file });
    EXPECT_EQ(check.exitCode, 1);
    for (const char* line : {
             "page29 Durable Power of Attorney: missing agreement with the express grants: \"My agent may not make "
             "gifts\" withholds the power to make gifts, which Authority that needs an express grant gives (conflict) "
             "(page 29, field \"Additional powers or limitations (optional)\")",
             "page29 Durable Power of Attorney: missing the person who determines the principal's incapacity",
             "(page 29, field \"Person who determines incapacity\")",
             "page23 Health Care Power of Attorney: missing the health care agent's address (page 23, field "
             "\"Agent: Address\")",
             "(page 29, field \"Signing: City\")",
         })
        EXPECT_TRUE(check.out.contains(QString::fromUtf8(line))) << line << "\n" << check.out.toStdString();
    EXPECT_FALSE(check.out.contains("field \"slot ")) << check.out.toStdString();
}

// The sample client's power of attorney with the day and month of signing left for the signing and the county of
// the acknowledgment, a real hole, left empty: the hole is a warning, the signing blanks are said apart; once the
// county is entered the document has no holes and --strict writes it.
TEST_F(HoleCheck, BlanksForTheSigningAreListedApartAndStrictPassesThem)
{
    TAnswer a;
    BuildSampleClient(a);
    a.Put(29, 33, "");
    a.Put(29, 34, "");
    const QString county = a.Get(29, 39);
    a.Put(29, 39, "");
    const QString file = QDir(work).filePath("signing.qv7");
    ASSERT_TRUE(SaveAnswerFile(a, file, 2).ok());
    const QString document = QStringLiteral("page29 Durable Power of Attorney: ");
    const QString signing = document + "to complete at the signing: day of signing, month of signing (page 29)";
    const QString countyHole = "(page 29, field \"Acknowledgment: County\")";

    const CliRun check = run({ "check", file });
    EXPECT_EQ(check.exitCode, 1);
    const QStringList lines = check.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << check.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(document + "a name, place or date is missing: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(countyHole)) << lines[0].toStdString();
    EXPECT_EQ(lines[1], signing);
    EXPECT_TRUE(check.err.contains("1 with holes (1 holes); 1 with blanks to complete at the signing"))
        << check.err.toStdString();

    const QString rtf = QDir(work).filePath("signing.rtf");
    const CliRun refused = run({ "assemble", file, "--page", "29", "--out", rtf, "--strict" });
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(rtf));
    EXPECT_TRUE(refused.err.contains("warning: " + document) && refused.err.contains(countyHole))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("\n" + signing + "\n") || refused.err.startsWith(signing + "\n"))
        << "not a warning: " << refused.err.toStdString();

    a.Put(29, 39, county);
    ASSERT_TRUE(SaveAnswerFile(a, file, 2).ok());
    const CliRun clean = run({ "check", file });
    EXPECT_EQ(clean.exitCode, 0) << clean.err.toStdString();
    EXPECT_EQ(clean.out.trimmed(), signing);
    EXPECT_TRUE(clean.err.contains(" 0 with holes (0 holes); 1 with blanks to complete at the signing"))
        << clean.err.toStdString();
    const CliRun one = run({ "assemble", file, "--page", "29", "--out", rtf, "--strict" });
    EXPECT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(rtf));
    EXPECT_FALSE(one.err.contains("warning:")) << one.err.toStdString();
    const QString out = QDir(work).filePath("signing all");
    const CliRun all = run({ "assemble", file, "--all", "--strict", "--out-dir", out });
    EXPECT_EQ(all.exitCode, 0) << all.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath("page29 Durable Power of Attorney.rtf")));
    EXPECT_TRUE(all.err.contains(signing)) << all.err.toStdString();
    EXPECT_TRUE(all.err.contains("; 0 with holes; 1 with blanks to complete at the signing")) << all.err.toStdString();
}

TEST_F(HoleCheck, ShippedSamplesHaveNoHoles)
{
    for (const QString& file : { SampleClientPath(), SecondSampleClientPath() }) {
        const CliRun check = run({ "check", file });
        EXPECT_EQ(check.exitCode, 0) << file.toStdString() << "\n" << check.out.toStdString();
        EXPECT_TRUE(check.out.isEmpty());
    }
}

} // namespace
} // namespace arbor7::test
