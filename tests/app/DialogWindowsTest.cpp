// The dialog windows: what the user does in them reaches the answers, and only on Ok.
#include "answers/AppState.h"
#include "app/dialogs/PartyDialog.h"
#include "app/dialogs/RecordDialogs.h"
#include "app/dialogs/SelectedFormsDialog.h"
#include "app/dialogs/SmallDialogs.h"
#include "errors/ErrorMessages.h"
#include "support/AppTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

using namespace arbor7;

using test::CodeRecorder;

class DialogWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;
    std::unique_ptr<test::ScriptedPrompts> prompts;

    TAnswerList& page22() { return App().TheAnswers->AnswerList(22); }

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        prompts = std::make_unique<test::ScriptedPrompts>();
        App().CurrentPage = 22;
        App().CurrentContNo = 0;
    }
    void cleanup()
    {
        QVERIFY2(prompts->unexpected.isEmpty(), qPrintable(prompts->unexpected.join(" / ")));
        prompts.reset();
        env.reset();
    }

    void partyGridLoadsItsBlockAndOkWritesIt()
    {
        page22().Put(200, QStringLiteral("James J. Smith"));
        page22().Put(201, QStringLiteral("M"));
        page22().Put(202, QStringLiteral("Husband"));
        TfrmPartyID dialog(*FindPartyDialog(225), nullptr);
        QCOMPARE(dialog.Cell(0, 0), QStringLiteral("James J. Smith"));
        QCOMPARE(dialog.Cell(0, 2), QStringLiteral("Husband"));
        QVERIFY(!dialog.StringGrid1->isColumnHidden(2));
        dialog.SetCell(1, 0, QStringLiteral("Mary J. Smith"));
        dialog.SetCell(1, 1, QStringLiteral("F"));
        dialog.SetCell(1, 2, QStringLiteral("Wife"));
        dialog.crnbtnOk->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(page22().Get(2), QStringLiteral("\\b James J. Smith\\b0 , Husband and \\b Mary J. Smith\\b0 , Wife"));
        QCOMPARE(page22().Get(203), QStringLiteral("Mary J. Smith"));
        QVERIFY(App().AnswersChanged);
    }

    void genderCellIsCheckedOnLeavingIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("reported");
        QTest::newRow("female") << "female"
                                << "F" << false;
        QTest::newRow("m") << "m"
                           << "M" << false;
        QTest::newRow("other") << "x"
                               << "x" << true;
    }
    void genderCellIsCheckedOnLeavingIt()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, reported);
        CodeRecorder reporter;
        TfrmPartyID dialog(*FindPartyDialog(225), nullptr);
        dialog.StringGrid1->setCurrentCell(0, 1);
        dialog.SetCell(0, 1, typed);
        dialog.StringGrid1->setCurrentCell(0, 2);
        QCOMPARE(dialog.Cell(0, 1), kept);
        QCOMPARE(reporter.codes.contains(16010), reported);
    }

    void deleteRowMovesTheRowsBelowUp()
    {
        for (int r = 0; r < 3; ++r)
            page22().Put(200 + 3 * r, QStringLiteral("Party %1").arg(r + 1));
        TfrmPartyID dialog(*FindPartyDialog(225), nullptr);
        dialog.StringGrid1->setCurrentCell(1, 0);
        prompts->answers.push_back(PromptButton::No);
        dialog.crnbtnDeleteRow->click();
        QCOMPARE(dialog.Cell(1, 0), QStringLiteral("Party 2"));
        prompts->answers.push_back(PromptButton::Yes);
        dialog.crnbtnDeleteRow->click();
        QCOMPARE(dialog.Cell(1, 0), QStringLiteral("Party 3"));
        QCOMPARE(dialog.StringGrid1->currentRow(), 1);
        QCOMPARE(page22().Get(203), QStringLiteral("Party 2"));
        dialog.crnbtnOk->click();
        QCOMPARE(page22().Get(203), QStringLiteral("Party 3"));
        QCOMPARE(page22().Get(206), QString());
    }

    void resetEmptiesTheBlockOnlyOnYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void resetEmptiesTheBlockOnlyOnYes()
    {
        QFETCH(bool, yes);
        page22().Put(200, QStringLiteral("James"));
        page22().Put(2, QStringLiteral("\\b James\\b0 "));
        TfrmPartyID dialog(*FindPartyDialog(225), nullptr);
        prompts->answers.push_back(yes ? PromptButton::Yes : PromptButton::No);
        dialog.cbtnReset->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(page22().Get(200).isEmpty(), yes);
        QCOMPARE(page22().Get(2).isEmpty(), yes);
    }

    void cancelLeavesTheBlock()
    {
        page22().Put(200, QStringLiteral("James"));
        TfrmPartyID dialog(*FindPartyDialog(225), nullptr);
        dialog.SetCell(0, 0, QStringLiteral("Changed"));
        dialog.crnbtnCancel->click();
        QCOMPARE(page22().Get(200), QStringLiteral("James"));
        QVERIFY(!App().AnswersChanged);
    }

    void bequestChoicesExcludeEachOther()
    {
        TAnswerList& list = App().TheAnswers->AnswerList(36);
        TfrmSpecBeqDlg dialog(list, 75, nullptr);
        QCOMPARE(dialog.edtOwnership->text(), QStringLiteral("absolutely and in fee simple"));
        QTest::keyClicks(dialog.edtContingent, QStringLiteral("Red Cross"));
        dialog.rbtnPerCapita->click();
        QVERIFY(dialog.rbtnPerCapita->isChecked());
        QCOMPARE(dialog.edtContingent->text(), QString());
        QTest::keyClicks(dialog.edtContingent, QStringLiteral("Red Cross"));
        QVERIFY(!dialog.rbtnPerCapita->isChecked());
        QVERIFY(!dialog.rbtnPerStirpes->isChecked());
        dialog.memDescription->setPlainText(QStringLiteral("first\nsecond"));
        dialog.Save();
        QCOMPARE(list.Get(75), QStringLiteral("first | second"));
        QCOMPARE(list.Get(79), QStringLiteral("absolutely and in fee simple"));
        QCOMPARE(list.Get(82), QString());
        QCOMPARE(list.Get(83), QStringLiteral("Red Cross"));
    }

    void realtyListShowsTheParcelsAndGivesTheRow()
    {
        App().TheAnswers->Put(5, 1, QStringLiteral("12 Elm Street"));
        App().TheAnswers->Put(5, 10, QStringLiteral("Lake lot"));
        TfrmSelectRealty dialog(ParcelChoices(*App().TheAnswers), nullptr);
        QCOMPARE(dialog.ComboBox1->count(), 2);
        QCOMPARE(dialog.ComboBox1->itemText(1), QStringLiteral("Lake lot"));
        dialog.ComboBox1->setCurrentIndex(1);
        QCOMPARE(dialog.SelectedParcel(), 1);
        // Opened from the second parcel's deed, that parcel is proposed.
        TfrmSelectRealty fromDeed(ParcelChoices(*App().TheAnswers), nullptr, 1);
        QCOMPARE(fromDeed.SelectedParcel(), 1);
    }

    void globalsChangeOnlyOnOk()
    {
        TGlobalDefaults globals;
        globals.AttorneyName = QStringLiteral("A. Lawyer");
        {
            TfrmGlobalsDlg dialog(globals, nullptr);
            QCOMPARE(dialog.edits.value("edtAttorneyName")->text(), QStringLiteral("A. Lawyer"));
            dialog.edits.value("edtAttorneyName")->setText(QStringLiteral("changed"));
            dialog.reject();
        }
        QCOMPARE(globals.AttorneyName, QStringLiteral("A. Lawyer"));
        TfrmGlobalsDlg dialog(globals, nullptr);
        dialog.edits.value("edtCounty")->setText(QStringLiteral("  Franklin"));
        dialog.Save();
        QCOMPARE(globals.County, QStringLiteral("  Franklin"));
        QCOMPARE(dialog.edits.size(), 14);
    }

    void selectionDialogChecksThePageShownAndTheLastBoxWins()
    {
        TfrmSelectedForms dialog(SelectionMode::Print, 15, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preview and Print"));
        QCOMPARE(dialog.tabs->currentIndex(), 1);
        QCOMPARE(dialog.CheckedPages(), std::vector<int> { 15 });
        dialog.BoxForPage(15)->setChecked(false);
        dialog.BoxForPage(2)->setChecked(true);
        dialog.BoxForPage(3)->setChecked(true);
        QCOMPARE(SelectedPageFromChecks(dialog.CheckedPages(), 0), 3);
        TfrmSelectedForms other(SelectionMode::CheckTemplate, 50, nullptr);
        QCOMPARE(other.windowTitle(), QStringLiteral("Check Template"));
        QCOMPARE(other.tabs->currentIndex(), 2);
        QVERIFY(other.CheckedPages().empty());
        // The income-only trust is a page of its own, so showing it proposes its document.
        TfrmSelectedForms medicaid(SelectionMode::Print, 40, nullptr);
        QCOMPARE(medicaid.CheckedPages(), std::vector<int> { 40 });
        QCOMPARE(medicaid.tabs->currentIndex(), 1);
    }

    void windowScaleShowsPercent()
    {
        TfrmWindowScale dialog(1.0, nullptr);
        QCOMPARE(dialog.lblValue->text(), QStringLiteral("100%"));
        dialog.TrackBar1->setValue(125);
        QCOMPARE(dialog.lblValue->text(), QStringLiteral("125%"));
        QCOMPARE(dialog.Value(), 1.25);
    }
};

QTEST_MAIN(DialogWindowsTest)
#include "DialogWindowsTest.moc"
