#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "text/Cp1252.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace arbor7;

namespace {
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (auto& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

QByteArray fileOf(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + "\r\n";
    return out;
}

void fillRandomly(TAnswer& a, quint32 seed)
{
    QRandomGenerator rng(seed);
    const QString alphabet = QStringLiteral("abc XYZ 019 ,.;$%()-/*\\{}\u00e9\u00fc\u20ac\u2019");
    a.ForEachList([&](int, int, TAnswerList& list) {
        for (int i = 0; i < 40; ++i) {
            const int slot = rng.bounded(kSlotCount);
            QString text;
            const int len = rng.bounded(30);
            for (int k = 0; k < len; ++k)
                text += alphabet[rng.bounded(alphabet.size())];
            list.Put(slot, text.trimmed().isEmpty() ? QStringLiteral("x") : text);
            list.GetObject(rng.bounded(kSlotCount)).OvRide = true;
        }
    });
}

void expectSameStore(TAnswer& a, TAnswer& b)
{
    a.ForEachList([&](int page, int cont, TAnswerList& list) {
        const TAnswerList& other = b.AnswerList(page, cont);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            ASSERT_EQ(list.Get(slot), other.Get(slot)) << page << "/" << cont << "/" << slot;
            ASSERT_EQ(list.GetObject(slot).OvRide, other.GetObject(slot).OvRide) << page << "/" << cont << "/" << slot;
        }
    });
}
} // namespace

TEST(AnswerFile, FreshStoreLayoutIsExact)
{
    TAnswer a;
    const QByteArray bytes = WriteAnswerFile(a, "/tmp/client.qv7", 5);
    const auto lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 216327);
    EXPECT_EQ(bytes.count("\r\n"), 216327);
    EXPECT_EQ(bytes.count('\n'), 216327);
    EXPECT_EQ(lines[0], "Arbor7 Demo");
    EXPECT_EQ(lines[1], " 3.10000000000000E+0000");
    EXPECT_EQ(lines[2], "5");
    EXPECT_EQ(lines[3], "Page 0; Continuation No. 0");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "0");
    // Block k (1-based) starts at line 3 + (k-1) * 2003.
    const auto headerOf = [&](int block) { return lines[3 + (block - 1) * 2003]; };
    EXPECT_EQ(headerOf(8), "Page 7; Continuation No. 0");
    for (int block = 23; block <= 27; ++block)
        EXPECT_EQ(headerOf(block), "Page 22; Continuation No. 0");
    EXPECT_EQ(headerOf(28), "Page 23; Continuation No. 0");
    for (int block = 47; block <= 51; ++block)
        EXPECT_EQ(headerOf(block), "Page 42; Continuation No. 0");
    EXPECT_EQ(headerOf(108), "Page 99; Continuation No. 0");
    // Digest of the whole file as an independent script writes it.
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(),
              QByteArray("9a2b2259c9a1fb7bc8945e3b020ebd70c9d5321823cb3584d51402d2b4543410"));
}

TEST(AnswerFile, LastDocNoFollowsPageAndDefaultFileName)
{
    struct Case {
        const char* file;
        int page;
        const char* line3;
    } cases[] = {
        {"/x/client.qv7", -1, "-1"},
        {"/x/client.qv7", 22, "22"},
        {"/x/default.qv7", 15, "-1"},
        {"/x/DeFaUlT.QV7", 15, "-1"},
        {"/x/default.qv7.bak", 15, "15"},
    };
    for (const auto& c : cases) {
        TAnswer a;
        EXPECT_EQ(linesOf(WriteAnswerFile(a, c.file, c.page))[2], c.line3) << c.file;
        EXPECT_EQ(QString::number(a.LastDocNo), c.line3);
    }
}

TEST(AnswerFile, RoundTripKeepsEveryTextAndFlag)
{
    TAnswer a;
    fillRandomly(a, 7);
    a.ProgramName = "Arbor7 Office";
    a.AnswerList(22, 4).Put(1000, "last deed, last slot");
    a.AnswerList(42, 3).GetObject(0).OvRide = true;
    const QByteArray bytes = WriteAnswerFile(a, "c.qv7", 36);
    TAnswer b;
    b.VersionNo = 9;
    ASSERT_TRUE(ReadAnswerFile(b, bytes).ok());
    expectSameStore(a, b);
    EXPECT_EQ(b.ProgramName, "Arbor7 Office");
    EXPECT_EQ(b.LastDocNo, 36);
    EXPECT_DOUBLE_EQ(b.VersionNo, 3.1);
}

TEST(AnswerFile, EncodingKeepsEveryCharacter)
{
    // Windows-1252 while every text fits; UTF-8 with a byte-order mark once one does not.
    TAnswer a;
    a.Put(2, 0, QStringLiteral("Ren\u00e9e Zo\u00eb"));
    QByteArray bytes = WriteAnswerFile(a, "c.qv7", 2);
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("Ren\xE9" "e Zo\xEB"));
    TAnswer b;
    ASSERT_TRUE(ReadAnswerFile(b, bytes).ok());
    EXPECT_EQ(b.Get(2, 0), a.Get(2, 0));

    a.Put(2, 25, QStringLiteral("\u0141ukasz \u65e5\u672c"));
    bytes = WriteAnswerFile(a, "c.qv7", 2);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    TAnswer c;
    ASSERT_TRUE(ReadAnswerFile(c, bytes).ok());
    EXPECT_EQ(c.Get(2, 0), a.Get(2, 0));
    EXPECT_EQ(c.Get(2, 25), a.Get(2, 25));
}

TEST(AnswerFile, LenientReading)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int code;
        QString slot0, slot1, slot2;
        bool ov0, ov1;
    };
    const Case cases[] = {
        {"three lines only", fileOf({"P", "3.1", "4"}), 0, "", "", "", false, false},
        {"plain version, flag 2 is set", fileOf({"P", "3.1", "4", "Page 0", "a", "2", "b", "0"}), 0, "a", "b", "", true, false},
        {"blank line where a flag is due shifts the reading",
         fileOf({"P", " 3.10000000000000E+0000", "4", "Page 0", "a", "", "1", "b", "0", "c"}), 0, "a", "b", "c", true, false},
        {"flag followed by junk on its line", fileOf({"P", "3.1 x", "4 y", "Page 0", "a", "1 trailing", "b"}), 0, "a", "b", "", true, false},
        {"bad flag stops with what was read", fileOf({"P", "3.1", "4", "Page 0", "a", "1", "b", "1x", "c", "0"}), 106, "a", "b", "", true, false},
        {"bad version", fileOf({"P", "three", "4", "Page 0", "a", "1"}), 106, "", "", "", false, false},
        {"LF line ends", QByteArray("P\n3.1\n4\nPage 0\na\n1\nb\n0\n"), 0, "a", "b", "", true, false},
    };
    for (const auto& c : cases) {
        TAnswer a;
        a.Put(0, 2, "from defaults");
        const IoStatus status = ReadAnswerFile(a, c.bytes);
        EXPECT_EQ(status.code, c.code) << c.name;
        EXPECT_EQ(a.Get(0, 0), c.slot0) << c.name;
        EXPECT_EQ(a.Get(0, 1), c.slot1) << c.name;
        EXPECT_EQ(a.AnswerList(0).GetObject(0).OvRide, c.ov0) << c.name;
        EXPECT_EQ(a.AnswerList(0).GetObject(1).OvRide, c.ov1) << c.name;
        if (c.code == 0) {
            EXPECT_EQ(a.Get(0, 2), c.slot2) << c.name << ": a short file empties what the defaults had";
            EXPECT_DOUBLE_EQ(a.VersionNo, 3.1);
        } else {
            EXPECT_EQ(a.Get(0, 2), "from defaults") << c.name << ": the reading stopped before it";
        }
    }
}

TEST(AnswerFile, MemoJoinedLinesSurviveWithLaterSlotsIntact)
{
    TAnswer a;
    a.Put(36, 100, "first line | second line");
    a.Put(36, 101, "after");
    a.Put(99, 1000, "end");
    TAnswer b;
    ASSERT_TRUE(ReadAnswerFile(b, WriteAnswerFile(a, "c.qv7", 36)).ok());
    EXPECT_EQ(b.Get(36, 100), "first line | second line");
    EXPECT_EQ(b.Get(36, 101), "after");
    EXPECT_EQ(b.Get(99, 1000), "end");
}

TEST(AnswerFile, SaveAndLoadFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("client.qv7");
    TAnswer a;
    a.Put(2, 0, "Jane Doe");
    ASSERT_TRUE(SaveAnswerFile(a, path, 2).ok());
    TAnswer b;
    ASSERT_TRUE(LoadAnswerFile(b, path).ok());
    EXPECT_EQ(b.Get(2, 0), "Jane Doe");

    const IoStatus missing = LoadAnswerFile(b, dir.filePath("gone.qv7"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.message.contains("gone.qv7"));

    const IoStatus noFolder = SaveAnswerFile(a, dir.filePath("no/such/folder/c.qv7"), 2);
    EXPECT_FALSE(noFolder.ok());
    EXPECT_TRUE(noFolder.message.contains("c.qv7"));
}

TEST(AnswerFile, FailedSaveLeavesThePreviousFileIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("client.qv7");
    TAnswer a;
    a.Put(2, 0, "Original");
    ASSERT_TRUE(SaveAnswerFile(a, path, 2).ok());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // A file-size limit below the file's size stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &small);
    a.Put(2, 0, "Changed");
    const IoStatus status = SaveAnswerFile(a, path, 2);
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.message.contains(path)) << status.message.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"client.qv7"}) << "no temporary file left";
}

TEST(AnswerFile, WhatLiesBeyondTheFormatIsNamedNotDroppedInSilence)
{
    TAnswer store;
    store.Put(2, 0, QStringLiteral("Nadia"));
    const QByteArray whole = WriteAnswerFile(store, QStringLiteral("c.qv7"), 2);
    QByteArray morePages = whole;
    for (int page = 100; page < 103; ++page) {
        morePages += QStringLiteral("Page %1; Continuation No. 0\r\n").arg(page).toLatin1();
        for (int slot = 0; slot < 5; ++slot)
            morePages += "text\r\n0\r\n";
    }
    const struct {
        const char* what;
        QByteArray bytes;
        int linesBeyond;
        int pagesBeyond;
    } cases[] = {
        { "exact", whole, 0, 0 },
        { "blank lines after the last slot", whole + "\r\n\r\n  \r\n", 0, 0 },
        { "three pages more", morePages, 3 * 11, 3 },
        { "one stray line", whole + "stray", 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TAnswer read;
        AnswerFileRead info;
        ASSERT_TRUE(ReadAnswerFile(read, c.bytes, &info).ok());
        EXPECT_EQ(info.complete, c.linesBeyond == 0);
        EXPECT_EQ(info.linesBeyond, c.linesBeyond);
        EXPECT_EQ(info.pagesBeyond, c.pagesBeyond);
        EXPECT_EQ(read.Get(2, 0), QStringLiteral("Nadia"));
        if (c.linesBeyond)
            EXPECT_TRUE(DamageMessage(info).contains(QStringLiteral("lines 216328 to %1%2 lie beyond")
                                                         .arg(216327 + c.linesBeyond)
                                                         .arg(c.pagesBeyond ? " (3 more pages)" : "")))
                << DamageMessage(info).toStdString();
    }
}

TEST(AnswerFile, BytesThatAreNotUtf8AreNamedByTheirLine)
{
    TAnswer store;
    store.Put(2, 0, QString::fromUtf16(u"Zo\u00eb \u8a9e")); // makes the file UTF-8
    store.Put(2, 1, QStringLiteral("good"));
    const QByteArray utf8 = WriteAnswerFile(store, QStringLiteral("c.qv7"), 2);
    ASSERT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    // Page 2's header is line 4 + 2 * 2003; slot 1's text two lines after slot 0's.
    const int slot1Line = 4 + 2 * 2003 + 1 + 2 * 1;
    QByteArray damaged = utf8;
    damaged.replace("good", "go\xC3\x28" "d");
    const struct {
        const char* what;
        QByteArray bytes;
        std::vector<int> lines;
    } cases[] = {
        { "valid", utf8, {} },
        { "a broken sequence", damaged, { slot1Line } },
        { "Windows-1252 has no invalid bytes", QByteArray("Arbor7\r\n3.1\r\n2\r\n\x81\x8d\r\n"), {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TAnswer read;
        AnswerFileRead info;
        ASSERT_TRUE(ReadAnswerFile(read, c.bytes, &info).ok());
        EXPECT_EQ(info.invalidUtf8Lines, c.lines);
        EXPECT_EQ(InvalidTextMessage(info).isEmpty(), c.lines.empty());
        if (!c.lines.empty())
            EXPECT_TRUE(InvalidTextMessage(info).startsWith(QStringLiteral("line %1 holds bytes").arg(slot1Line)));
    }
}

TEST(AnswerFile, AFileLongerThanTheFormatThatStillRunsOutSaysWhy)
{
    // Blank lines everywhere: the reading skips them where numbers belong and runs out late.
    const QByteArray blanks = "Arbor7\r\n3.1\r\n2\r\n" + QByteArray("\r\n").repeated(400000);
    TAnswer read;
    AnswerFileRead info;
    ASSERT_TRUE(ReadAnswerFile(read, blanks, &info).ok());
    ASSERT_FALSE(info.complete);
    EXPECT_GT(info.lines, kAnswerFileLines);
    EXPECT_FALSE(DamageMessage(info).contains(QStringLiteral("ends early"))) << DamageMessage(info).toStdString();
    EXPECT_TRUE(DamageMessage(info).contains(QStringLiteral("numbers are missing where the format has them")));
}
