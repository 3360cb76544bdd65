// Answer and settings files from outside: odd bytes never crash the readers, a failed
// read says why and keeps what it had, and whatever was read saves back unchanged.
#include "answers/AnswerFile.h"
#include "answers/Settings.h"
#include "assembly/Merge.h"

#include <gtest/gtest.h>

using namespace arbor7;

namespace {
QByteArray Lines(std::initializer_list<QByteArray> lines)
{
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

// Reads a saved store back and compares every list.
void ExpectSavesBackUnchanged(TAnswer& store)
{
    const QByteArray saved = WriteAnswerFile(store, "client.qv7", 3);
    TAnswer again;
    ASSERT_TRUE(ReadAnswerFile(again, saved).ok());
    EXPECT_EQ(again.ProgramName, store.ProgramName);
    store.ForEachList([&](int page, int cont, TAnswerList& list) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            ASSERT_EQ(again.AnswerList(page, cont).Get(slot), list.Get(slot)) << page << "/" << cont << "/" << slot;
            ASSERT_EQ(again.AnswerList(page, cont).GetObject(slot).OvRide, list.GetObject(slot).OvRide);
        }
    });
}
} // namespace

TEST(AnswerFileRobustness, TextsThatStartLikeAByteOrderMarkSaveBackUnchanged)
{
    const QString texts[] = {
        // "ï»¿" in Windows-1252 is the byte sequence of the UTF-8 byte-order mark.
        QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBF"),
        // A zero-width no-break space pasted at the start of an entry, in a file that must be UTF-8.
        QString(QChar(0xFEFF)) + QChar(0x141),
    };
    for (const QString& text : texts) {
        TAnswer store;
        store.ProgramName = text + "Arbor7";
        store.Put(0, 1, text);
        ExpectSavesBackUnchanged(store);

        TAppState settings;
        settings.ClientFileDir = text + "/clients/";
        settings.RecentFiles = QStringList { text + "/a.qv7" };
        TAppState read;
        ASSERT_TRUE(ParseSettings(read, SettingsBytes(settings)).ok());
        EXPECT_EQ(read.ClientFileDir, settings.ClientFileDir);
        EXPECT_EQ(read.RecentFiles, settings.RecentFiles);
    }
}

TEST(TemplateFileRobustness, LeadingZeroWidthNoBreakSpaceSurvivesEveryEncoding)
{
    const QString text = QString(QChar(0xFEFF)) + "{\\rtf1 /*1/}\r\n";
    for (TextEncoding encoding : { TextEncoding::Utf8Bom, TextEncoding::Utf16LeBom, TextEncoding::Utf16BeBom }) {
        TextEncoding read = TextEncoding::Cp1252;
        EXPECT_EQ(DecodeTemplateBytes(EncodeTemplateText(text, encoding), &read), text) << int(encoding);
        EXPECT_EQ(read, encoding);
    }
}

TEST(AnswerFileRobustness, OddFilesReadAsFarAsTheyGo)
{
    const QByteArray head = Lines({ "Arbor7 Demo", " 3.10000000000000E+0000", "5", "Page 0; Continuation No. 0" });
    const QByteArray megabyte(1 << 20, 'a');
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 37) & 0xFF);

    struct Case {
        const char* name;
        QByteArray bytes;
        int code; // 0 or "Invalid numeric input"
        QString slot0; // page 0 slot 0 afterwards
        QString slot1;
    };
    const Case cases[] = {
        { "a line of a megabyte", head + Lines({ megabyte, "0", "after", "1" }), 0, QString::fromLatin1(megabyte),
            "after" },
        { "override beyond 32 bits", head + Lines({ "kept", "3000000000", "lost", "0" }), kInvalidNumericInput, "kept",
            "" },
        { "page number beyond 32 bits", Lines({ "Arbor7 Demo", "3.1", "99999999999" }), kInvalidNumericInput, "", "" },
        { "lone CR line ends, no final line end", head + "first\r1\rsecond\r0", 0, "first", "second" },
        { "binary junk", junk, -1, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAnswer store;
        IoStatus status;
        ASSERT_NO_THROW(status = ReadAnswerFile(store, c.bytes));
        if (c.code >= 0) {
            EXPECT_EQ(status.code, c.code);
            EXPECT_EQ(store.Get(0, 0), c.slot0);
            EXPECT_EQ(store.Get(0, 1), c.slot1);
        }
        if (!status.ok()) {
            EXPECT_FALSE(status.message.isEmpty());
        }
        ExpectSavesBackUnchanged(store);
    }
}

TEST(SettingsRobustness, RecentFileCountsThatDoNotFitTheFile)
{
    const QByteArray head = Lines({ "/clients/", "/temp/", "reserved", "reserved" });
    struct Case {
        const char* name;
        QByteArray bytes;
        int code;
        QStringList recent;
    };
    const Case cases[] = {
        { "more than the file holds", head + Lines({ "2147483647", "/a.qv7" }), 0, { "/a.qv7" } },
        { "negative", head + Lines({ "-5", "X" }), 0, {} },
        { "beyond 32 bits", head + Lines({ "4294967296", "/a.qv7" }), kInvalidNumericInput, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAppState state;
        const IoStatus status = ParseSettings(state, c.bytes);
        EXPECT_EQ(status.code, c.code);
        EXPECT_EQ(state.RecentFiles, c.recent);
        EXPECT_EQ(state.ClientFileDir, "/clients/"); // what was read before stays
    }
}
