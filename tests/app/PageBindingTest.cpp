// Answers to controls and back, and page preparation, on pages built in code.
#include "pages/PageBinding.h"
#include "answers/AppState.h"
#include "pages/Controls.h"
#include "pages/PagePreparation.h"
#include "support/AppTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace arbor7;

namespace {

template <typename W> W* add(QWidget* parent, int tag, const QString& style = {}, const QString& name = {})
{
    auto* w = new W(parent);
    w->setProperty("Tag", tag);
    if (!style.isEmpty())
        w->setProperty("StyleLookup", style);
    if (!name.isEmpty())
        w->setObjectName(name);
    return w;
}

class NoEvents : public IPageEvents {
public:
    QObject* ControlEventFilter() override { return &filter; }
    void ControlChange() override { ++changes; }
    void DialogDispatch(QAbstractButton* b) override { dialogs.append(b); }
    void CalloutDispatch(QAbstractButton* b) override { ToggleCallouts(b); }
    QObject filter;
    int changes = 0;
    QList<QAbstractButton*> dialogs;
};

} // namespace

class PageBindingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;

    TAnswerList& list(int page) { return App().TheAnswers->AnswerList(page); }

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        App().CurrentContNo = 0;
    }
    void cleanup() { env.reset(); }

    void editBoxShowsByKind_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text as stored") << 30 << 1003 << "John Q. Public"
                                        << "John Q. Public";
        QTest::newRow("amount") << 30 << 2003 << "1234.5"
                                << "1,234.50";
        QTest::newRow("amount zero on a document page") << 30 << 2003 << ""
                                                        << "0.00";
        QTest::newRow("amount zero on a worksheet") << 7 << 2003 << ""
                                                    << "";
        QTest::newRow("percent") << 30 << 3010 << "12.5"
                                 << "12.50";
        QTest::newRow("whole amount rounds") << 30 << 4001 << "1234.56"
                                             << "1,235";
        QTest::newRow("whole zero on a worksheet") << 11 << 4001 << "0"
                                                   << "";
        QTest::newRow("kind 5 as stored") << 30 << 5003 << "2024"
                                          << "2024";
    }
    void editBoxShowsByKind()
    {
        QFETCH(int, page);
        QFETCH(int, tag);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        App().CurrentPage = page;
        list(page).Put(tag % 1000, answer);
        QWidget root;
        auto* edit = add<QLineEdit>(&root, tag);
        Answer2Components(&root);
        QCOMPARE(edit->text(), shown);
    }

    void editBoxStoresByKind_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("amount as shown") << 2003 << "1,234.50"
                                         << "1,234.50";
        QTest::newRow("percent as a plain number") << 3010 << "12.50%"
                                                   << "12.5";
        QTest::newRow("text") << 1005 << "a | b"
                              << "a | b";
    }
    void editBoxStoresByKind()
    {
        QFETCH(int, tag);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        App().CurrentPage = 30;
        QWidget root;
        add<QLineEdit>(&root, tag)->setText(typed);
        Components2Answers(&root);
        QCOMPARE(list(30).Get(tag % 1000), stored);
    }

    void reformatOnLeaving_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount") << 2 << "1234.5"
                                << "1,234.50";
        QTest::newRow("percent") << 3 << "12.5"
                                 << "12.50%";
        QTest::newRow("whole") << 4 << "1234.56"
                               << "1,235";
        QTest::newRow("year-like number") << 5 << "2024"
                                          << "2,024";
        QTest::newRow("text unchanged") << 1 << " x "
                                        << " x ";
    }
    void reformatOnLeaving()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(ReformatOnExit(kind, typed), shown);
    }

    void unboundEditBoxIsLeftAlone()
    {
        App().CurrentPage = 30;
        list(30).Put(500, QStringLiteral("kept"));
        QWidget root;
        auto* edit = add<QLineEdit>(&root, 500, "EDITOVERRIDEABLE");
        edit->setText(QStringLiteral("design text"));
        list(30).GetObject(500).OvRide = true;
        Answer2Components(&root);
        QCOMPARE(edit->text(), QStringLiteral("design text"));
        QCOMPARE(StyleOf(edit), QStringLiteral("EDITOVERRIDDEN"));
        Components2Answers(&root);
        QCOMPARE(list(30).Get(500), QStringLiteral("kept"));
    }

    void checkBoxesRadioButtonsAndMemos()
    {
        App().CurrentPage = 30;
        TAnswerList& l = list(30);
        l.Put(5, QStringLiteral("X"));
        l.Put(6, QStringLiteral("x"));
        l.Put(7, QStringLiteral("X"));
        QWidget root;
        auto* frame = new QFrame(&root); // controls at any depth
        auto* est = add<QCheckBox>(frame, 1005);
        auto* lower = add<QCheckBox>(frame, 6);
        auto* radio = add<QRadioButton>(frame, 7);
        auto* untagged = add<QRadioButton>(frame, 0);
        auto* memo = add<QPlainTextEdit>(&root, 8);
        auto* label = add<QLabel>(&root, 0);
        label->setText(QStringLiteral("Design caption"));
        Answer2Components(&root);
        QVERIFY(est->isChecked());
        QCOMPARE(est->text(), QStringLiteral("EST"));
        QVERIFY2(!lower->isChecked(), "only an upper-case X checks a box");
        QVERIFY(radio->isChecked());
        QCOMPARE(label->text(), QStringLiteral("Design caption"));

        est->setChecked(false);
        untagged->setChecked(true);
        memo->setPlainText(QStringLiteral("a\nb"));
        l.Put(0, QStringLiteral("slot zero"));
        Components2Answers(&root);
        QCOMPARE(l.Get(5), QString());
        QCOMPARE(l.Get(6), QString());
        QCOMPARE(l.Get(8), QStringLiteral("a | b"));
        QCOMPARE(l.Get(0), QStringLiteral("slot zero"));
        Answer2Components(&root);
        QCOMPARE(est->text(), QString());
        QCOMPARE(memo->toPlainText(), QStringLiteral("a | b"));
    }

    void overrideStylesFollowTheFlag()
    {
        App().CurrentPage = 15;
        TAnswerList& l = list(15);
        QWidget root;
        auto* edit = add<QLineEdit>(&root, 1001, "EDITOVERRIDEABLE");
        auto* memo = add<QPlainTextEdit>(&root, 64, "MEMOOVERRIDEABLE");
        auto* box = add<QCheckBox>(&root, 1082, "CHECKBOXOVERRIDEABLE");
        l.GetObject(1).OvRide = true;
        l.GetObject(64).OvRide = true;
        l.GetObject(82).OvRide = true;
        Answer2Components(&root);
        QCOMPARE(StyleOf(edit), QStringLiteral("EDITOVERRIDDEN"));
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(StyleOf(memo), QStringLiteral("MEMOOVERRIDDEN"));
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(StyleOf(box), QStringLiteral("CHECKBOXOVERRIDDEN"));
        l.GetObject(1).OvRide = false;
        l.GetObject(64).OvRide = false;
        Answer2Components(&root);
        QCOMPARE(StyleOf(edit), QStringLiteral("EDITOVERRIDEABLE"));
        QVERIFY(edit->isReadOnly());
        QVERIFY(memo->isReadOnly());
    }

    void fillingNeverMarksTheAnswersChanged()
    {
        App().CurrentPage = 2;
        list(2).Put(0, QStringLiteral("Jane"));
        NoEvents events;
        QWidget root;
        auto* edit = add<QLineEdit>(&root, 1000);
        PreparePage(&root, events, { 2, true, false });
        App().AnswersChanged = false;
        Answer2Components(&root);
        QCOMPARE(edit->text(), QStringLiteral("Jane"));
        QVERIFY(!App().AnswersChanged);
    }

    void preparationInstallsHandlersByName()
    {
        App().CurrentPage = 15;
        NoEvents events;
        QWidget root;
        auto* help = add<QPushButton>(&root, 0, "HELP", "btnHelp12");
        auto* callout = new QFrame(&root);
        callout->setObjectName(QStringLiteral("calloutHelp12"));
        help->setProperty("Callout", QStringLiteral("calloutHelp12"));
        auto* dialog = add<QPushButton>(&root, 195, {}, "btnExecutor");
        auto* readOnlyMemo = add<QPlainTextEdit>(&root, 9, "MemoReadOnly");
        auto* edit = add<QLineEdit>(&root, 1001);
        edit->setPlaceholderText(QStringLiteral("prompt"));
        root.show();
        PreparePage(&root, events, { 15, true, false });
        QVERIFY(callout->isHidden());
        help->click();
        QVERIFY(!callout->isHidden());
        help->click();
        QVERIFY(callout->isHidden());
        QVERIFY(events.dialogs.isEmpty());
        dialog->click();
        QCOMPARE(events.dialogs.size(), 1);
        QCOMPARE(readOnlyMemo->focusPolicy(), Qt::NoFocus);
        QCOMPARE(edit->placeholderText(), QStringLiteral("prompt"));

        QWidget second;
        auto* noPrompt = add<QLineEdit>(&second, 1001);
        noPrompt->setPlaceholderText(QStringLiteral("prompt"));
        PreparePage(&second, events, { 15, false, false });
        QCOMPARE(noPrompt->placeholderText(), QString());
    }

    void bequestButtonsTakeTheirNames_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("named") << 36 << 302 << 85 << "gold watch"
                               << "gold watch";
        QTest::newRow("unnamed") << 36 << 302 << 85 << ""
                                 << "Specific Bequest 2";
        QTest::newRow("last of page 33") << 33 << 421 << 256 << ""
                                         << "Specific Bequest 21";
        QTest::newRow("other pages keep their caption") << 15 << 302 << 85 << "gold watch"
                                                        << "Design";
    }
    void bequestButtonsTakeTheirNames()
    {
        QFETCH(int, page);
        QFETCH(int, tag);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        App().CurrentPage = page;
        list(page).Put(slot, name);
        NoEvents events;
        QWidget root;
        auto* button = add<QPushButton>(&root, tag, {}, "btnBequest");
        button->setText(QStringLiteral("Design"));
        PreparePage(&root, events, { page, true, false });
        QCOMPARE(button->text(), caption);
    }
};

QTEST_MAIN(PageBindingTest)
#include "PageBindingTest.moc"
