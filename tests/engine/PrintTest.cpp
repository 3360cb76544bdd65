#include "assembly/Print.h"
#include "answers/AppState.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/RecordingLauncher.h"

using namespace arbor7;
using arbor7::test::RecordingLauncher;

namespace {

class ScriptedSelection : public IPageSelection {
public:
    explicit ScriptedSelection(std::optional<int> page)
        : page_(page)
    {
    }
    std::optional<int> SelectPage(SelectionMode mode) override
    {
        modes.push_back(mode);
        return page_;
    }
    std::vector<SelectionMode> modes;

private:
    std::optional<int> page_;
};

class ScriptedParcels : public IParcelChooser {
public:
    explicit ScriptedParcels(std::optional<int> parcel)
        : parcel_(parcel)
    {
    }
    std::optional<int> ChooseParcel(const TAnswer&, int) override
    {
        ++asked;
        return parcel_;
    }
    int asked = 0;

private:
    std::optional<int> parcel_;
};

class RecordingView : public IPageView {
public:
    void Components2Answers() override { calls.push_back("c2a"); }
    void Answer2Components() override { calls.push_back("a2c"); }
    void UpdateMenuItems() override { }
    void SetBusyCursor(bool) override { }
    std::vector<std::string> calls;
};

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::PinUsLocale();
        ResetAppState();
        MergeState() = TMergeState {};
        ASSERT_TRUE(dir.isValid());
        TAppState& s = App();
        s.TemplateDir = dir.filePath("Templates") + "/";
        s.SendToWordDir = dir.filePath("Temp") + "/";
        s.WordFound = true;
        s.WordPath = "/opt/lo/program/soffice";
        QDir().mkpath(s.TemplateDir);
        writeTemplate(60, "{\\rtf1 Client: /*1/}");
        writeTemplate(42, "{\\rtf1 Parcel: /*999/}");
    }
    void TearDown() override
    {
        ResetAppState();
        MergeState() = TMergeState {};
    }
    void writeTemplate(int page, const QByteArray& text)
    {
        QFile f(App().TemplateDir + QStringLiteral("page%1.rtf").arg(page));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text + "\r\n");
    }
    QStringList tempFiles() const { return QDir(App().SendToWordDir).entryList(QDir::Files); }

    ScopedClock clock { QDate(2018, 6, 15) };
    test::CapturingReporter reporter;
    RecordingLauncher launcher;
    ScopedProcessLauncher launcherScope { &launcher };
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrintTest, PreviewPrintWritesTheChosenPageAndOpensIt)
{
    TAppState& s = App();
    s.CurrentPage = 2;
    s.TheAnswers->Put(60, 1, "Ann Lee");
    ScriptedSelection selection(60);
    RecordingView view;
    const PrintOutcome outcome = PreviewPrint(s, &selection, nullptr, &view, HostOs::Unix);
    ASSERT_TRUE(outcome.written) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.launched);
    EXPECT_EQ(selection.modes, std::vector<SelectionMode> { SelectionMode::Print });
    EXPECT_EQ(view.calls, std::vector<std::string> { "c2a" });
    EXPECT_EQ(s.CurrentPage, 2);
    // Named after the client (none entered: the file's name) and the document, in the client's folder.
    const QString folder = s.SendToWordDir + "Untitled client";
    const QString path = folder + "/Untitled client - page 60.rtf";
    EXPECT_EQ(outcome.path, path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "{\\rtf1 Client: Ann Lee}\r\n");
    ASSERT_EQ(launcher.requests.size(), 1u);
    EXPECT_EQ(launcher.requests[0].program, "/opt/lo/program/soffice");
    EXPECT_EQ(launcher.requests[0].arguments, QStringList { path });
    EXPECT_EQ(QDir(launcher.requests[0].workingDir).absolutePath(), folder);
}

TEST_F(PrintTest, NothingIsWrittenOrOpenedWhenAStepStops)
{
    TAppState& s = App();
    const struct {
        const char* what;
        std::optional<int> page;
        std::optional<int> parcel;
        MergeStatus status;
    } cases[] = {
        { "selection closed", std::nullopt, std::nullopt, MergeStatus::Cancelled },
        { "parcel cancelled", 42, std::nullopt, MergeStatus::Cancelled },
        { "template missing", 61, std::nullopt, MergeStatus::TemplateUnreadable },
    };
    for (const auto& c : cases) {
        ScriptedSelection selection(c.page);
        ScriptedParcels parcels(c.parcel);
        const PrintOutcome outcome = PreviewPrint(s, &selection, &parcels, nullptr, HostOs::Unix);
        EXPECT_EQ(outcome.status, c.status) << c.what;
        EXPECT_FALSE(outcome.written) << c.what;
        EXPECT_TRUE(tempFiles().isEmpty()) << c.what;
        EXPECT_TRUE(launcher.requests.empty()) << c.what;
    }
    EXPECT_TRUE(reporter.entries.empty());
}

TEST_F(PrintTest, QuickPrintTakesThePageAndParcelShown)
{
    TAppState& s = App();
    s.CurrentPage = 42;
    s.CurrentContNo = 2;
    s.TheAnswers->AnswerList(42, 2).Put(999, "Lot 3"); // a slot no calculation writes
    RecordingView view;
    const PrintOutcome outcome = QuickPrint(s, &view, HostOs::Unix);
    ASSERT_TRUE(outcome.written) << outcome.message.toStdString();
    EXPECT_FALSE(MergeState().QuickPrintMode);
    EXPECT_EQ(MergeState().SelectedParcel, 2);
    QFile written(outcome.path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "{\\rtf1 Parcel: Lot 3}\r\n");
    EXPECT_EQ(launcher.requests.size(), 1u);
}

TEST_F(PrintTest, SelectionDialogRules)
{
    EXPECT_EQ(SelectablePages().size(), 39u);
    const struct {
        std::vector<int> checked;
        int previous;
        int selected;
    } cases[] = {
        { { 2, 3 }, 0, 3 },
        { { 3, 2 }, 0, 3 },
        { {}, 15, 15 },
        { { 22, 42 }, 0, 22 },
        { { 99 }, 7, 7 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectedPageFromChecks(c.checked, c.previous), c.selected);
    EXPECT_EQ(SelectionCaption(SelectionMode::CheckTemplate), "Check Template");
    EXPECT_EQ(SelectionOkText(SelectionMode::Print), "Preview/Print");

    test::CapturingReporter reporter;
    TAppState state;
    state.ForceWord = true;
    WarnIfWordForcedButMissing(state);
    state.WordFound = true;
    WarnIfWordForcedButMissing(state);
    EXPECT_EQ(reporter.Codes(), std::vector<int> { 11500 });
}
