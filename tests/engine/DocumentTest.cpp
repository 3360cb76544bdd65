#include "assembly/Document.h"
#include "answers/AppState.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace arbor7;

namespace {

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::PinUsLocale();
        MergeState() = TMergeState {};
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { MergeState() = TMergeState {}; }

    ScopedClock clock { QDate(2018, 6, 15) };
    test::CapturingReporter reporter;
    QTemporaryDir dir;
};

class ScriptedParcels : public IParcelChooser {
public:
    explicit ScriptedParcels(std::optional<int> answer)
        : answer_(answer)
    {
    }
    std::optional<int> ChooseParcel(const TAnswer&, int page) override
    {
        asked.push_back(page);
        return answer_;
    }
    std::vector<int> asked;

private:
    std::optional<int> answer_;
};

} // namespace

TEST(RtfAscii, NonAsciiBecomesScopedUnicodeEscapes)
{
    const struct {
        const char16_t* in;
        const char* out;
    } cases[] = {
        { u"plain", "plain\r\n" },
        { u"Zo\u00eb", "Zo{\\uc1\\u235?}\r\n" },
        { u"\u2014\u20ac", "{\\uc1\\u8212?}{\\uc1\\u8364?}\r\n" },
        // Above 32767 the number is written negative, as a signed 16-bit value.
        { u"\u8a9e", "{\\uc1\\u-30050?}\r\n" },
        { u"\uffff", "{\\uc1\\u-1?}\r\n" },
        // Outside the basic plane: the two halves of the pair, in one group.
        { u"a\U0001F600b", "a{\\uc1\\u-10179?\\u-8704?}b\r\n" },
        { u"\xd800x", "{\\uc1\\u-10240?}x\r\n" },
        { u"a\nb\rc\r\nd\r\n", "a\r\nb\r\nc\r\nd\r\n" },
        { u"", "" },
        { u"\r\n\r\n", "\r\n\r\n" },
    };
    for (const auto& c : cases) {
        const QByteArray out = ToRtfAscii(QString::fromUtf16(c.in));
        EXPECT_EQ(out, QByteArray(c.out)) << c.out;
        for (char b : out)
            EXPECT_LT(static_cast<unsigned char>(b), 0x80);
    }
}

TEST_F(DocumentTest, GoldenMerges)
{
    const QString data = test::TestDataPath("assembly");
    {
        TAnswer a;
        TAnswerList& will = a.AnswerList(15);
        will.Put(12, QString::fromUtf8("Zo\xc3\xab Ann M\xc3\xbcller"));
        will.GetObject(12).OvRide = true;
        will.Put(13, "Franklin");
        will.Put(30, "\\pard\\b ARTICLE I\\b0\\par I give my estate to /*31/ and /*32/.\\par ");
        will.Put(31, "my husband, /*41/");
        will.Put(32, QString::fromUtf16(u"my children \u2014 \u8a9e \U0001F600"));
        will.Put(41, QString::fromUtf8("Adam M\xc3\xbcller"));
        will.Put(7, "1/5/2018");
        will.Put(50, "X");
        will.Put(60, "1234.5");
        will.Put(61, "5");
        will.Put(5, "five");
        AssembleRequest request;
        request.page = 15;
        request.templateDir = data + "/will";
        const AssembleResult result = AssembleDocument(a, request);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_EQ(result.rtf, test::ReadFileBytes(data + "/will/expected.rtf"));
        EXPECT_TRUE(reporter.entries.empty());
        EXPECT_EQ(LastMergePage, 15);
        EXPECT_EQ(LastMergeSlot, 12);
    }
    {
        // The deed of the parcel the user picks: its continuation list is calculated and merged.
        TAnswer a;
        a.AnswerList(22, 0).Put(999, "Lot 1 of Green Acres");
        a.AnswerList(22, 2).Put(999, "Lot 3 of Green Acres");
        a.AnswerList(22, 2).Put(998, "John Doe");
        a.Put(5, 9 * 2 + 2, "12 Elm Street");
        ScriptedParcels parcels(2);
        AssembleRequest request;
        request.page = 22;
        request.templateDir = data + "/deed";
        request.parcelChooser = &parcels;
        const AssembleResult result = AssembleDocument(a, request);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_EQ(parcels.asked, std::vector<int> { 22 });
        EXPECT_EQ(result.rtf, test::ReadFileBytes(data + "/deed/expected.rtf"));
        EXPECT_EQ(MergeState().SelectedParcel, 2);
    }
}

TEST_F(DocumentTest, AssemblyStopsWithoutADocument)
{
    const QString data = test::TestDataPath("assembly");
    TAnswer a;
    MergeState().MergedText = "previous";
    const struct {
        int page;
        QString folder;
        std::optional<int> parcel;
        bool quick;
        MergeStatus status;
        const char* messagePart;
        std::vector<int> codes;
    } cases[] = {
        { 15, dir.path(), std::nullopt, false, MergeStatus::TemplateUnreadable, "page15.rtf", {} },
        { 100, data + "/will", std::nullopt, false, MergeStatus::NotPrintable, "", {} },
        { -1, data + "/will", std::nullopt, false, MergeStatus::NotPrintable, "", {} },
        { 22, data + "/deed", std::nullopt, false, MergeStatus::Cancelled, "", {} },
        // A parcel beyond the deed's lists cannot be merged.
        { 22, data + "/deed", 7, false, MergeStatus::MergeFailed, "2103", { 21030 } },
    };
    for (const auto& c : cases) {
        reporter.entries.clear();
        ScriptedParcels parcels(c.parcel);
        AssembleRequest request;
        request.page = c.page;
        request.templateDir = c.folder;
        request.parcelChooser = &parcels;
        request.quickPrint = c.quick;
        const AssembleResult result = AssembleDocument(a, request);
        EXPECT_EQ(result.status, c.status) << c.page;
        EXPECT_TRUE(result.rtf.isEmpty());
        EXPECT_TRUE(result.message.contains(c.messagePart)) << result.message.toStdString();
        EXPECT_EQ(reporter.Codes(), c.codes) << c.page;
        EXPECT_EQ(MergeState().MergedText, "previous");
    }
    // Quick print takes the parcel shown and does not ask.
    ScriptedParcels parcels(0);
    AssembleRequest request;
    request.page = 22;
    request.cont = 1;
    request.templateDir = data + "/deed";
    request.parcelChooser = &parcels;
    request.quickPrint = true;
    EXPECT_TRUE(AssembleDocument(a, request).ok());
    EXPECT_TRUE(parcels.asked.empty());
    EXPECT_EQ(MergeState().SelectedParcel, 1);
    EXPECT_FALSE(MergeState().QuickPrintMode);
}

TEST_F(DocumentTest, TemplateEncodingFollowsItsByteOrderMark)
{
    TAnswer a;
    a.AnswerList(30).Put(1, "A");
    const struct {
        QByteArray bytes;
        QByteArray out;
    } cases[] = {
        { "{\\rtf1 caf\xe9 /*1/}", "{\\rtf1 caf{\\uc1\\u233?} A}\r\n" },
        { "\xef\xbb\xbf{\\rtf1 caf\xc3\xa9 /*1/}", "{\\rtf1 caf{\\uc1\\u233?} A}\r\n" },
        { QByteArray("\xff\xfe{\0\\\0r\0t\0f\0 \0/\0*\0\x31\0/\0}\0", 24), "{\\rtf A}\r\n" },
    };
    for (const auto& c : cases) {
        test::WriteFileBytes(dir.filePath("page30.rtf"), c.bytes);
        AssembleRequest request;
        request.page = 30;
        request.templateDir = dir.path();
        const AssembleResult result = AssembleDocument(a, request);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.rtf, c.out);
    }
}

TEST_F(DocumentTest, TemporaryDocumentReplacesThePreviousOne)
{
    const QString folder = dir.filePath("Temp");
    TempDocumentResult first = WriteTempDocument(folder, "one\r\n");
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    EXPECT_EQ(first.path, folder + "/send_temp.RTF");
    EXPECT_EQ(test::ReadFileBytes(first.path), "one\r\n");
    // The previous print's file goes whatever the case of its name.
    QFile::remove(first.path);
    test::WriteFileBytes(folder + "/send_temp.rtf", "old");
    const TempDocumentResult second = WriteTempDocument(folder, "two\r\n");
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.path, folder + "/send_temp.RTF");
    EXPECT_FALSE(QFile::exists(folder + "/send_temp.rtf"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { "send_temp.RTF" });
}

TEST_F(DocumentTest, TemporaryDocumentHeldOpenGetsARandomName)
{
    const QString folder = dir.path();
    ASSERT_TRUE(WriteTempDocument(folder, "first").ok);
    // LibreOffice marks a document it has open with a lock file beside it.
    test::WriteFileBytes(folder + "/.~lock.send_temp.RTF#", "lock");
    ASSERT_TRUE(IsHeldOpen(folder + "/send_temp.RTF"));
    const TempDocumentResult second = WriteTempDocument(folder, "second", [] { return 417; });
    ASSERT_TRUE(second.ok) << second.message.toStdString();
    EXPECT_EQ(second.path, folder + "/send_temp417.rtf");
    EXPECT_EQ(test::ReadFileBytes(folder + "/send_temp.RTF"), "first");
    EXPECT_EQ(test::ReadFileBytes(second.path), "second");
    // That name held open as well: the next free number.
    test::WriteFileBytes(folder + "/.~lock.send_temp417.rtf#", "lock");
    const TempDocumentResult third = WriteTempDocument(folder, "third", [] { return 417; });
    EXPECT_EQ(third.path, folder + "/send_temp418.rtf");
    // A stale numbered file that is not open is simply replaced; numbers wrap at 998.
    test::WriteFileBytes(folder + "/send_temp998.rtf", "stale");
    const TempDocumentResult fourth = WriteTempDocument(folder, "fourth", [] { return 998; });
    EXPECT_EQ(fourth.path, folder + "/send_temp998.rtf");
    EXPECT_EQ(test::ReadFileBytes(fourth.path), "fourth");
    // Closed again: back to the plain name.
    QFile::remove(folder + "/.~lock.send_temp.RTF#");
    EXPECT_EQ(WriteTempDocument(folder, "fifth").path, folder + "/send_temp.RTF");
}

// The attorney's edits saved in the word processor survive the next print of the same document.
TEST_F(DocumentTest, ClientDocumentIsNeverWrittenOverOnceTheAttorneyChangedIt)
{
    const QString root = dir.filePath("Documents");
    const TClientDocumentName name { "Whitfield, Robert", "Whitfield, Robert - Will, Pour Over" };
    const QString plain = root + "/Whitfield, Robert/Whitfield, Robert - Will, Pour Over.rtf";
    const TempDocumentResult first = WriteClientDocument(root, name, "one");
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    EXPECT_EQ(first.path, plain);
    // Unchanged since: replaced in place.
    const TempDocumentResult again = WriteClientDocument(root, name, "two");
    EXPECT_EQ(again.path, plain);
    EXPECT_TRUE(again.kept.isEmpty());
    EXPECT_EQ(test::ReadFileBytes(plain), "two");

    // Edited and saved by the attorney: kept, and the new one goes beside it, then beside that.
    test::WriteFileBytes(plain, "two, with the attorney's changes");
    const TempDocumentResult third = WriteClientDocument(root, name, "three");
    EXPECT_EQ(third.kept, plain);
    EXPECT_EQ(third.path, root + "/Whitfield, Robert/Whitfield, Robert - Will, Pour Over (2).rtf");
    EXPECT_EQ(test::ReadFileBytes(plain), "two, with the attorney's changes");
    EXPECT_EQ(test::ReadFileBytes(third.path), "three");
    // The copy beside it is this program's own until it is changed: replaced by the next print.
    EXPECT_EQ(WriteClientDocument(root, name, "four").path, third.path);

    // Open in the word processor: not written over even when unchanged.
    test::WriteFileBytes(root + "/Whitfield, Robert/.~lock.Whitfield, Robert - Will, Pour Over (2).rtf#", "lock");
    const TempDocumentResult fifth = WriteClientDocument(root, name, "five");
    EXPECT_EQ(fifth.path, root + "/Whitfield, Robert/Whitfield, Robert - Will, Pour Over (3).rtf");
    EXPECT_EQ(test::ReadFileBytes(third.path), "four");

    // A document of that name that this program did not write (an older copy put there by hand) is kept too.
    const TClientDocumentName other { "Whitfield, Robert", "Whitfield, Robert - HIPAA" };
    test::WriteFileBytes(root + "/Whitfield, Robert/Whitfield, Robert - HIPAA.rtf", "by hand");
    EXPECT_FALSE(WriteClientDocument(root, other, "x").kept.isEmpty());
}

TEST(ClientDocumentName, AfterTheClientAndTheDocument)
{
    const struct {
        const char* client;
        const char* file;
        int page, parcel;
        const char* folder;
        const char* base;
    } cases[] = {
        { "Robert James Whitfield", "w.qv7", 15, 0, "Whitfield, Robert", "Whitfield, Robert - Will, Pour Over" },
        { "John Q. Adams Jr.", "a.qv7", 42, 1, "Adams Jr., John", "Adams Jr., John - Deed, Quit-Claim (parcel 2)" },
        { "Cher", "c.qv7", 36, 0, "Cher", "Cher - Will, Generic" },
        { "", "/clients/Okafor, David.qv7", 29, 0, "Okafor, David", "Okafor, David - Power of Attorney" },
        { "", "Untitled.qv7", 72, 0, "Untitled client", "Untitled client - Medical Release (HIPAA)" },
        { "Ann/Lee: \"Test\"", "x.qv7", 15, 0, "", "" },
        { "Mary Smith", "m.qv7", 2, 0, "Smith, Mary", "Smith, Mary - Personal Worksheet" },
    };
    for (const auto& c : cases) {
        TAnswer a;
        a.Put(2, 0, QString::fromUtf8(c.client));
        const TClientDocumentName n = ClientDocumentName(a, QString::fromUtf8(c.file), c.page, c.parcel);
        EXPECT_FALSE(n.folder.contains('/') || n.base.contains('/') || n.base.contains(':')) << c.client;
        if (*c.base) {
            EXPECT_EQ(n.folder, c.folder) << c.client;
            EXPECT_EQ(n.base, c.base) << c.client;
        }
    }
}

TEST_F(DocumentTest, TemporaryDocumentThatCannotBeWrittenSaysWhy)
{
    // A file where the folder should be.
    test::WriteFileBytes(dir.filePath("blocked"), "x");
    const TempDocumentResult result = WriteTempDocument(dir.filePath("blocked"), "doc");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.message.contains("blocked")) << result.message.toStdString();
}
