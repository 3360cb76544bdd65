// Every page of every document the county recorder takes, measured as LibreOffice prints it: R.C. 317.114
// wants 3 inches clear at the top of the first page, 1.5 inches at the top of every later page, and an inch
// at the sides and the bottom with nothing printed in them. The samples, two owners of its own and every
// owner of the owner matrix.
#include "CliRunner.h"
#include "SampleClient.h"
#include "answers/AnswerFile.h"
#include "assembly/WordProcessor.h"
#include "cli/Office.h"
#include "support/CalcFixtures.h"
#include "support/MatrixOwners.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <tuple>

using namespace arbor7;
using namespace arbor7::test;

namespace {

// Pages of the documents that are recorded; the disclaimer is recorded when it carries land.
const QList<int> kRecorded = { 21, 22, 25, 27, 41, 42, 44, 46 };
constexpr double kInch = 72.0;
constexpr double kTolerance = 2.0; // points: the font's ascent box reaches a hair above its line

struct Word {
    double xMin, yMin, xMax, yMax;
    QString text;
};
struct PdfPage {
    double width = 0, height = 0;
    std::vector<Word> words;
};

// The word boxes poppler reads from the PDF, page by page.
std::vector<PdfPage> WordBoxes(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    p.waitForFinished(60000);
    const QString xhtml = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pageRe(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordRe(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfPage> pages;
    for (const QString& chunk : xhtml.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        const auto size = pageRe.match(QStringLiteral("<page ") + chunk);
        if (!size.hasMatch())
            continue;
        PdfPage page { size.captured(1).toDouble(), size.captured(2).toDouble(), {} };
        for (auto it = wordRe.globalMatch(chunk); it.hasNext();) {
            const auto m = it.next();
            page.words.push_back({ m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                m.captured(4).toDouble(), m.captured(5) });
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

// Owners unlike the samples: a widow swearing to her husband's death over a long description that runs
// onto later pages, and a son swearing to his mother's, whose deed of the same land is also recorded.
void BuildWidow(TAnswer& a)
{
    SetClient(a, "Dolores Ibarra", "F");
    SetSpouse(a, "Tomasz Ibarra", "M");
    a.Put(2, 2, "88 Orchard Lane");
    a.Put(2, 5, "Dayton");
    a.Put(2, 6, "Montgomery");
    a.Put(2, 7, "Ohio");
    a.Put(2, 8, "45402");
    QString description = "Situated in the City of Dayton, County of Montgomery and State of Ohio, and being Lot "
                          "19 of Orchard Park as recorded in Plat Book 41, Page 7 of the Montgomery County Records";
    for (int course = 1; course <= 14; ++course)
        description += QStringLiteral("; thence along the line of said lot, course %1, North %2 degrees East one "
                                      "hundred and twelve feet to an iron pin")
                           .arg(course)
                           .arg(course * 3);
    a.Put(5, 0, "R72-004-0019");
    a.Put(5, 1, "88 Orchard Lane");
    a.Put(5, 2, "Dayton");
    a.Put(5, 4, "Montgomery");
    a.Put(5, 8, description + ".");
    TAnswerList& p = a.AnswerList(44);
    for (const auto& [slot, value] : std::initializer_list<std::pair<int, const char*>> { { 11, "X" },
             { 5, "2/3/2027" }, { 7, "Montgomery" }, { 301, "1" },
             { 4, "Instrument No. 201904020012345, Montgomery County Recorder's Office" }, { 22, "X" },
             { 1, "MONTGOMERY" }, { 52, "Hana K. Reyes" }, { 192, "0091234" }, { 53, "Reyes Law LLC" },
             { 54, "40 North Main Street" }, { 55, "Dayton, Ohio 45402" } })
        p.Put(slot, value);
}

void BuildSon(TAnswer& a)
{
    SetClient(a, "Ruth Adler", "F");
    a.Put(2, 22, "X");
    a.Put(5, 0, "N64-118-0203");
    a.Put(5, 1, "4 Pine Court");
    a.Put(5, 4, "Greene");
    a.Put(5, 8, "Situated in the Township of Beavercreek, being Lot 203 of Hawthorn Ridge, Section Two");
    TAnswerList& p = a.AnswerList(44);
    for (const auto& [slot, value] : std::initializer_list<std::pair<int, const char*>> { { 10, "X" },
             { 17, "X" }, { 18, "Jonah Adler" }, { 19, "M" }, { 20, "4 Pine Court, Kettering, Ohio 45429" },
             { 5, "11/30/2027" }, { 7, "Greene" }, { 301, "1" }, { 4, "Official Records Volume 2211, Page 87" },
             { 24, "X" }, { 28, "Ezra Adler" }, { 1, "GREENE" }, { 52, "Hana K. Reyes" } })
        p.Put(slot, value);
    p.GetObject(20).OvRide = true;
    // The deed that made the survivorship, recorded too.
    TAnswerList& deed = a.AnswerList(42);
    for (const auto& [slot, value] : std::initializer_list<std::pair<int, const char*>> { { 70, "Ruth Adler" },
             { 71, "F" }, { 130, "Ruth Adler" }, { 131, "F" }, { 133, "Jonah Adler" }, { 134, "M" },
             { 11, "widowed and not remarried" }, { 25, "the first widowed, the second unmarried" },
             { 3, "4 Pine Court, Kettering, Ohio 45429" }, { 4, "Official Records Volume 1980, Page 12" },
             { 7, "10" } })
        deed.Put(slot, value);
}

TEST(RecorderFormat, EveryPageOfEveryRecordedDocumentKeepsTheRecordersMargins)
{
    EnsureCoreApplication();
    const QString office = FindOfficeProgram();
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed; the recorder's margins are measured on its PDF";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext (poppler-utils, scripts/deps) reads the word boxes";

    QTemporaryDir dir;
    const QString work = qEnvironmentVariable("ARBOR7_RECORDER_DIR", dir.path()); // set it to look at the PDFs
    QDir().mkpath(work);
    struct Client {
        QString name;
        QString file;
        QList<int> pages = kRecorded; // a matrix owner's: its instruments alone have the attorney's defaults
    };
    std::vector<Client> clients = { { "Whitfield", SampleClientPath() }, { "Lindqvist", SecondSampleClientPath() } };
    for (const auto& [name, build] : { std::pair { "Ibarra", &BuildWidow }, std::pair { "Adler", &BuildSon } }) {
        TAnswer a;
        build(a);
        const QString file = QDir(work).filePath(QStringLiteral("%1.qv7").arg(name));
        ASSERT_TRUE(SaveAnswerFile(a, file, 44).ok()) << name;
        clients.push_back({ name, file });
    }
    const std::vector<MatrixOwner> owners = MatrixOwners();
    QStringList expected = { "Whitfield page42", "Whitfield page46", "Lindqvist page21", "Lindqvist page22",
        "Lindqvist page25", "Lindqvist page27", "Lindqvist page41", "Ibarra page44", "Adler page44", "Adler page42" };
    for (size_t i = 0; i < owners.size(); ++i) {
        const QString name = QStringLiteral("Owner%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const QString file = QDir(work).filePath(name + ".qv7");
        ASSERT_TRUE(WriteOwnerFile(owners[i], file)) << owners[i].name;
        QList<int> pages;
        for (const OwnerDocument& d : owners[i].docs)
            if (kRecorded.contains(d.page)) {
                pages << d.page;
                expected << QStringLiteral("%1 page%2").arg(name).arg(d.page)
                        + (HasContinuations(d.page) ? QStringLiteral(" (parcel %1)").arg(d.cont + 1) : QString());
            }
        clients.push_back({ name, file, pages });
    }

    // Every client's batch in RTF; then every recorded document of all of them through one LibreOffice run.
    QStringList rtfs;
    for (const Client& c : clients) {
        const QString out = QDir(work).filePath(c.name);
        const CliRun r = RunArbor7(
            { "assemble", c.file, "--all", "--out-dir", out, "--today", "2026-12-13" }, QDir(work).filePath("home"));
        ASSERT_EQ(r.exitCode, 0) << c.name.toStdString() << ": " << r.err.toStdString();
        // One folder for the one run, each file named after its client: the documents share their names.
        for (const QString& f : QDir(out).entryList({ "page*.rtf" }, QDir::Files)) {
            if (!c.pages.contains(f.mid(4, f.indexOf(' ') - 4).toInt()))
                continue;
            const QString copy = QDir(work).filePath("recorded/" + c.name + " " + f);
            QDir().mkpath(QFileInfo(copy).path());
            ASSERT_TRUE(QFile::copy(QDir(out).filePath(f), copy)) << copy.toStdString();
            rtfs << copy;
        }
    }
    // A deed names its parcel at the end: "Owner07 page42 (parcel 2)" is "Owner07 page42 ... (parcel 2).rtf".
    for (const QString& document : expected) {
        const QStringList parts = document.split(QStringLiteral(" ("));
        const QStringList found = rtfs.filter(parts[0]);
        EXPECT_TRUE(parts.size() == 1 ? !found.isEmpty() : !found.filter(" (" + parts[1] + ".rtf").isEmpty())
            << document.toStdString() << " was not assembled";
    }

    const QString pdfDir = QDir(work).filePath("pdf");
    QDir().mkpath(pdfDir);
    QElapsedTimer timer;
    timer.start();
    const cli::PdfConversion converted = cli::ConvertToPdf(rtfs, pdfDir, office);
    const qint64 ms = timer.elapsed();
    ASSERT_TRUE(converted.ok) << converted.message.toStdString();
    std::cout << "[ recorder ] " << rtfs.size() << " recorded documents converted in one LibreOffice run in " << ms
              << " ms" << std::endl;

    int laterPages = 0;
    for (const QString& rtf : rtfs) {
        const QString base = QFileInfo(rtf).completeBaseName();
        const QString& where = base;
        const std::vector<PdfPage> pages = WordBoxes(QDir(pdfDir).filePath(base + ".pdf"));
        ASSERT_FALSE(pages.empty()) << where.toStdString() << ": no PDF";
        for (size_t n = 0; n < pages.size(); ++n) {
            const PdfPage& page = pages[n];
            EXPECT_FALSE(page.words.empty()) << where.toStdString() << " page " << n + 1 << " is blank";
            const double top = (n == 0 ? 3.0 : 1.5) * kInch - kTolerance;
            laterPages += n > 0;
            // One failure a page, naming the first word out of place.
            int outside = 0;
            QString first;
            for (const Word& w : page.words) {
                if (w.yMin >= top && w.xMin >= kInch - kTolerance && w.xMax <= page.width - kInch + kTolerance
                    && w.yMax <= page.height - kInch + kTolerance)
                    continue;
                if (outside++ == 0)
                    first = QStringLiteral("\"%1\" at left %2 in, top %3 in, right %4 in, bottom %5 in")
                                .arg(w.text)
                                .arg(w.xMin / kInch, 0, 'f', 3)
                                .arg(w.yMin / kInch, 0, 'f', 3)
                                .arg((page.width - w.xMax) / kInch, 0, 'f', 3)
                                .arg((page.height - w.yMax) / kInch, 0, 'f', 3);
            }
            EXPECT_EQ(outside, 0) << where.toStdString() << " page " << n + 1 << ": " << first.toStdString();
        }
        // The preparer's block stands whole with the notary's certificate, no part of it alone on a last page.
        const auto has = [](const PdfPage& page, const char* word) {
            return std::any_of(page.words.begin(), page.words.end(), [&](const Word& w) { return w.text == word; });
        };
        // The notary's certificate stands below the instrument's signing, never opening a page of its own.
        const auto opensWithCertificate = [](const PdfPage& page) {
            std::vector<Word> words = page.words;
            std::sort(words.begin(), words.end(), [](const Word& x, const Word& y) {
                return std::tie(x.yMin, x.xMin) < std::tie(y.yMin, y.xMin);
            });
            const QString opening = words.size() < 2 ? QString() : words[0].text + ' ' + words[1].text;
            return opening == "STATE OF" || opening == "Sworn to" || opening == "The foregoing";
        };
        for (size_t n = 0; n < pages.size(); ++n) {
            if (has(pages[n], "prepared") || has(pages[n], "Registration"))
                EXPECT_TRUE(has(pages[n], "prepared") && has(pages[n], "Registration") && has(pages[n], "Notary"))
                    << where.toStdString() << " page " << n + 1 << ": the preparer's block is split or alone";
            if (n > 0 && has(pages[n], "Notary"))
                EXPECT_FALSE(opensWithCertificate(pages[n]))
                    << where.toStdString() << " page " << n + 1 << ": the notary's certificate stands alone";
        }
    }
    EXPECT_GT(laterPages, 5) << "the later pages' 1.5 inch top is measured too";
}

} // namespace
