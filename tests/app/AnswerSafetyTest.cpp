// Entries must reach the right list and survive mistakes: parcels of the deeds, amounts and
// dates typed wrong, names changed on the worksheets after the documents were filled.
#include "app/MainWindow.h"
#include "BuildPaths.h"
#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "app/EditingTools.h"
#include "app/FileCommands.h"
#include "app/PageNavigator.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"
#include "support/AppTest.h"
#include "support/WindowTest.h"
#include "text/Conversions.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using namespace arbor7;

namespace {

using test::CodeRecorder;

const QString kSample = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7");

} // namespace

class AnswerSafetyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;
    std::unique_ptr<test::ScriptedPrompts> prompts;
    std::unique_ptr<CodeRecorder> reporter;
    std::unique_ptr<TfrmMain> w;

    QLineEdit* edit(int tag) { return test::EditByTag(*w, tag); }
    QString slot(int page, int s, int cont = 0) { return App().TheAnswers->AnswerList(page, cont).Get(s); }
    void show(int page) { test::ShowPage(*w, page); }
    void openSample()
    {
        prompts->fileNames.push_back(kSample);
        w->Files().OpenClick();
    }
    void focus(QWidget* control) { test::FocusByTab(control); }
    void type(int tag, const QString& text) { test::TypeInto(*w, tag, text); }

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        prompts = std::make_unique<test::ScriptedPrompts>();
        reporter = std::make_unique<CodeRecorder>();
        QVERIFY(test::StartWindow(w));
    }
    void cleanup()
    {
        test::CloseWindow(w);
        QVERIFY2(prompts->unexpected.isEmpty(), qPrintable(prompts->unexpected.join(" / ")));
        reporter.reset();
        prompts.reset();
        env.reset();
    }

    // Prior and Next keep every parcel's entries in its own list, both ways.
    void parcelsKeepTheirOwnEntries_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("fields");
        // Prior instrument, tax-mailing address, marital status of grantors and grantees.
        QTest::newRow("quit-claim") << 42 << QList<int> { 3, 4, 11, 25, 69 };
        QTest::newRow("warranty") << 22 << QList<int> { 3, 4, 10, 25, 69 };
    }
    void parcelsKeepTheirOwnEntries()
    {
        QFETCH(int, page);
        QFETCH(QList<int>, fields);
        openSample();
        // Each parcel's own prior instrument, whatever the sample holds.
        App().TheAnswers->AnswerList(page, 0).Put(4, QStringLiteral("Instrument No. 1, Franklin County"));
        App().TheAnswers->AnswerList(page, 1).Put(4, QStringLiteral("Official Records Volume 9, Page 2, Ottawa County"));
        TAnswer saved;
        for (int cont : { 0, 1 })
            for (int s : fields)
                saved.AnswerList(page, cont).Put(s, App().TheAnswers->AnswerList(page, cont).Get(s));
        show(page);
        QCOMPARE(edit(1004)->text(), saved.AnswerList(page, 0).Get(4));
        w->Navigator().NextClick();
        QCOMPARE(App().CurrentContNo, 1);
        QCOMPARE(edit(1004)->text(), saved.AnswerList(page, 1).Get(4));
        w->Navigator().PriorClick();
        QCOMPARE(App().CurrentContNo, 0);
        w->Navigator().NextClick();
        for (int cont : { 0, 1 })
            for (int s : fields)
                QVERIFY2(slot(page, s, cont) == saved.AnswerList(page, cont).Get(s),
                    qPrintable(QStringLiteral("parcel %1, slot %2: \"%3\"").arg(cont + 1).arg(s).arg(slot(page, s, cont))));
        // An entry typed on the second parcel stays there.
        type(1004, QStringLiteral("Instrument 2"));
        w->Navigator().PriorClick();
        QCOMPARE(slot(page, 4, 1), QStringLiteral("Instrument 2"));
        QCOMPARE(slot(page, 4, 0), saved.AnswerList(page, 0).Get(4));
        QCOMPARE(edit(1004)->text(), saved.AnswerList(page, 0).Get(4));
    }

    // Letters in a number field: the message names the entry and the previous figure stays.
    void lettersInANumberKeepThePreviousEntry_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("shown");
        QTest::newRow("worksheet amount") << 5 << 2006 << "212000" << "212,000.00";
        QTest::newRow("worksheet amount, empty") << 5 << 2006 << "" << "";
        QTest::newRow("deed consideration") << 22 << 2007 << "10.00" << "10.00";
    }
    void lettersInANumberKeepThePreviousEntry()
    {
        QFETCH(int, page);
        QFETCH(int, tag);
        QFETCH(QString, before);
        QFETCH(QString, shown);
        App().TheAnswers->Put(5, 1, QStringLiteral("Parcel 1"));
        App().TheAnswers->Put(page, tag % 1000, before);
        show(page);
        QVERIFY2(edit(tag), "no such field");
        QCOMPARE(edit(tag)->text(), shown);
        type(tag, QStringLiteral("12x34"));
        QCOMPARE(reporter->codes, QList<int> { 21202 });
        QVERIFY(reporter->texts.first().contains(QStringLiteral("12x34")));
        QCOMPARE(edit(tag)->text(), shown);
        QCOMPARE(Str2Float_2(slot(page, tag % 1000)), Str2Float_2(before));
        // The user corrects it.
        type(tag, QStringLiteral("1234.5"));
        QVERIFY(edit(tag)->text().startsWith(QStringLiteral("1,234")) || edit(tag)->text().startsWith(QStringLiteral("1234")));
        QCOMPARE(reporter->codes.size(), 1);
    }

    // A date the calendar lacks is named once when the field is left, kept as typed and marked.
    void impossibleDateIsNamedKeptAndMarked_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("typed");
        QTest::newRow("day and month swapped") << 2 << 1015 << "31/02/2026";
        QTest::newRow("thirtieth of February") << 2 << 1015 << "2/30/2026";
        QTest::newRow("worded") << 30 << 1002 << "February 30, 2026";
        QTest::newRow("child's birth date") << 3 << 1026 << "4/31/2010";
    }
    void impossibleDateIsNamedKeptAndMarked()
    {
        QFETCH(int, page);
        QFETCH(int, tag);
        QFETCH(QString, typed);
        show(page);
        QVERIFY2(edit(tag) && IsDateField(edit(tag)), "not a date field");
        prompts->answers.push_back(PromptButton::Ok);
        type(tag, typed);
        QCOMPARE(prompts->asked.size(), 1);
        QVERIFY(prompts->asked.first().contains(typed));
        QCOMPARE(edit(tag)->text(), typed);
        QCOMPARE(slot(page, tag % 1000), typed);
        QVERIFY(IsEntryMarked(edit(tag)));
        // Leaving it again unchanged does not ask again; the mark survives a new display.
        focus(edit(tag));
        QTest::keyClick(edit(tag), Qt::Key_Tab);
        show(page);
        QCOMPARE(prompts->asked.size(), 1);
        QVERIFY(IsEntryMarked(edit(tag)));
        type(tag, QStringLiteral("2/28/2026"));
        QVERIFY(!IsEntryMarked(edit(tag)));
        // Blanks for a date written by hand are no date at all, and no mistake.
        type(tag, QStringLiteral("__________"));
        QVERIFY(!IsEntryMarked(edit(tag)));
        QCOMPARE(prompts->asked.size(), 1);
    }

    // A client renamed on the worksheet: the will's name as signed and the trust's default
    // trustor list follow, on the page shown and after Refresh.
    void renamedClientReachesTheDocuments()
    {
        openSample();
        show(15);
        QCOMPARE(edit(1150)->text(), QStringLiteral("Robert James Whitfield"));
        show(2);
        type(1000, QStringLiteral("Robert Quentin Whitfield"));
        show(15);
        QCOMPARE(edit(1150)->text(), QStringLiteral("Robert Quentin Whitfield"));
        QCOMPARE(slot(15, 37), QStringLiteral("Robert Quentin Whitfield"));
        QCOMPARE(edit(1001)->text(), QStringLiteral("Robert Quentin Whitfield"));
        // Typed over, the name is the user's.
        type(1150, QStringLiteral("Robert Q. Whitfield"));
        show(2);
        type(1000, QStringLiteral("Robert Quincy Whitfield"));
        show(15);
        w->Navigator().RefreshClick();
        QCOMPARE(edit(1150)->text(), QStringLiteral("Robert Q. Whitfield"));
        QCOMPARE(edit(1001)->text(), QStringLiteral("Robert Quincy Whitfield"));
    }
};

QTEST_MAIN(AnswerSafetyTest)
#include "AnswerSafetyTest.moc"
