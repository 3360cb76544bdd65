// What a desktop user expects of the window: its title, the usual shortcuts, a tree that works
// from the keyboard, readable fields at every zoom, and no RTF code on screen.
#include "app/MainWindow.h"
#include "BuildPaths.h"
#include "answers/AppState.h"
#include "app/DialogCommands.h"
#include "app/dialogs/PartyDialog.h"
#include "app/EditingTools.h"
#include "app/FileCommands.h"
#include "app/PageNavigator.h"
#include "app/PrintCommands.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"
#include "support/AppTest.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace arbor7;

namespace {

using test::CodeRecorder;

QTreeWidgetItem* treeItem(QTreeWidget* tree, int page)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == page)
            return *it;
    return nullptr;
}

} // namespace

class WindowFinishTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::AppEnvironment> env;
    std::unique_ptr<test::ScriptedPrompts> prompts;
    std::unique_ptr<CodeRecorder> reporter;
    std::unique_ptr<TfrmMain> w;

    void start(int width, int height = 1000) { QVERIFY(test::StartWindow(w, width, height)); }
    QLineEdit* edit(int tag) { return test::EditByTag(*w, tag); }
    void show(int page) { test::ShowPage(*w, page); }

private slots:
    void init()
    {
        env = std::make_unique<test::AppEnvironment>();
        prompts = std::make_unique<test::ScriptedPrompts>();
        reporter = std::make_unique<CodeRecorder>();
        start(1920, 1080);
    }
    void cleanup()
    {
        test::CloseWindow(w);
        QVERIFY2(prompts->unexpected.isEmpty(), qPrintable(prompts->unexpected.join(" / ")));
        reporter.reset();
        prompts.reset();
        env.reset();
    }

    // The window comes back at the size and place it was closed at, with the tree as wide as it was left.
    void windowPlaceIsRestoredAtTheNextStart()
    {
        test::CloseWindow(w);
        auto open = [&] {
            w = std::make_unique<TfrmMain>(DesktopOptions {});
            w->show();
            return QTest::qWaitForWindowExposed(w.get());
        };
        QVERIFY(open());
        // The first start puts the frame's top on the usable screen.
        QVERIFY(w->frameGeometry().top() >= w->screen()->availableGeometry().top());
        w->resize(1000, 700);
        w->pnlTreeView->setFixedWidth(260);
        QApplication::processEvents();
        test::CloseWindow(w);
        QVERIFY(open());
        QCOMPARE(w->size(), QSize(1000, 700));
        QCOMPARE(w->pnlTreeView->width(), 260);
    }

    void titleNamesTheFileAndMarksChanges()
    {
        QCOMPARE(w->windowTitle(), QStringLiteral("Untitled.qv7[*] - Arbor7"));
        QVERIFY(!w->isWindowModified());
        edit(1000)->setFocus();
        QTest::keyClicks(edit(1000), QStringLiteral("Jo"));
        QVERIFY(w->isWindowModified());
        prompts->fileNames.push_back(QDir(App().ClientFileDir).filePath(QStringLiteral("jo.qv7")));
        w->Files().SaveFile();
        QCOMPARE(w->windowTitle(), QStringLiteral("jo.qv7[*] - Arbor7"));
        QVERIFY(!w->isWindowModified());
    }

    void usualShortcuts_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        QTest::newRow("quit") << "actExit" << "Ctrl+Q";
        QTest::newRow("save as") << "actSaveAs" << "Ctrl+Shift+S";
        QTest::newRow("print is the File menu's") << "actPrint" << "Ctrl+P";
        QTest::newRow("save") << "actSave" << "Ctrl+S";
        QTest::newRow("page tree") << "actPageTree" << "F9";
    }
    void usualShortcuts()
    {
        QFETCH(QString, action);
        QFETCH(QString, keys);
        QCOMPARE(w->Action(action)->shortcut(), QKeySequence(keys));
        // No second command answers the same keys.
        for (QAction* a : w->findChildren<QAction*>())
            if (a != w->Action(action) && !a->shortcut().isEmpty())
                QVERIFY2(a->shortcut() != QKeySequence(keys), qPrintable(a->objectName()));
    }

    void ctrlQQuits()
    {
        QVERIFY(w->isVisible());
        QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w->isVisible());
    }

    void treeWorksFromTheKeyboard()
    {
        QTreeWidget* tree = w->TreeView1;
        tree->setFocus();
        tree->setCurrentItem(treeItem(tree, 3));
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(App().CurrentPage, 3);
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);
        QTRY_COMPARE(App().CurrentPage, 4);
        // The arrows keep browsing.
        QVERIFY(tree->hasFocus());
        QTest::keyClick(tree, Qt::Key_Down);
        QTRY_COMPARE(App().CurrentPage, 7);
        // After the print command the tree shows the page, not the command.
        tree->setCurrentItem(treeItem(tree, -2));
        prompts->dialogs.push_back([](QDialog&) { return int(QDialog::Rejected); });
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(tree->currentItem(), treeItem(tree, 7));
        QVERIFY(treeItem(tree, 7)->isSelected());
    }

    void longEntriesShowTheirBeginning()
    {
        show(15);
        const QString name = QStringLiteral("The Robert James Whitfield and Margaret Ann Whitfield Revocable Living "
                                            "Trust dated the first day of December, two thousand twenty-six");
        App().TheAnswers->Put(15, 8, name);
        show(15);
        QLineEdit* e = edit(1008);
        QCOMPARE(e->cursorPosition(), 0);
        e->setFocus();
        e->end(false);
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(e->cursorPosition(), 0);
    }

    // RTF fragments are shown as the words the document prints; the code stays in the answer.
    void noRtfCodeOnScreen()
    {
        prompts->fileNames.push_back(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples/Whitfield, Robert and Margaret.qv7"));
        w->Files().OpenClick();
        for (int page : { 30, 15, 39, 22, 36 }) {
            show(page);
            for (QWidget* c : w->pageRoot->findChildren<QWidget*>()) {
                const ControlKind kind = KindOf(c);
                if (kind != ControlKind::Label && kind != ControlKind::EditBox)
                    continue;
                const QString text = ControlText(c);
                QVERIFY2(!text.contains(QStringLiteral("\\b")) && !text.contains(QStringLiteral("\\par")),
                    qPrintable(QStringLiteral("page %1, %2: %3").arg(page).arg(c->objectName(), text)));
            }
        }
        show(30);
        QCOMPARE(edit(1004)->text(), QStringLiteral("Robert James Whitfield"));
        const QString rtf = App().TheAnswers->AnswerList(30).Get(4);
        QVERIFY(rtf.contains(QStringLiteral("\\b ")));
        show(2);
        QCOMPARE(App().TheAnswers->AnswerList(30).Get(4), rtf);
    }

    void zoomGrowsTheTextInsideFields()
    {
        show(15);
        const int before = QFontInfo(edit(1008)->font()).pixelSize();
        const int memoBefore = QFontInfo(w->pageRoot->findChild<QPlainTextEdit*>()->font()).pixelSize();
        QCOMPARE(memoBefore, before);
        w->Tools().ApplyWindowScale(2.0);
        QVERIFY2(QFontInfo(edit(1008)->font()).pixelSize() >= 2 * before - 1,
            qPrintable(QString::number(QFontInfo(edit(1008)->font()).pixelSize())));
        QVERIFY(QFontInfo(w->pageRoot->findChild<QPlainTextEdit*>()->font()).pixelSize() >= 2 * memoBefore - 1);
    }

    void shrinkFontsShowsAtOnce()
    {
        show(15);
        auto caption = [&] {
            for (QLabel* l : w->pageRoot->findChildren<QLabel*>())
                if (StyleOf(l) == QStringLiteral("CAPTION"))
                    return QFontInfo(l->font()).pixelSize();
            return 0;
        };
        const int before = caption();
        w->Tools().ShrinkFontsClick();
        QVERIFY2(caption() < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(caption())));
        QVERIFY(w->Action("mnuShrinkFonts")->isChecked());
    }

    void narrowScreensStillOfferThePageTree_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1024 x 768") << 1024 << 768;
        QTest::newRow("1600 x 1000 at scale 2") << 800 << 500;
    }
    void narrowScreensStillOfferThePageTree()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        reporter->codes.clear();
        start(width, height);
        QVERIFY(!w->isMinimized());
        QVERIFY(w->pnlTreeView->isHidden());
        QToolButton* pages = w->Button(QStringLiteral("cbtnPagesSml"));
        QVERIFY(pages && pages->isVisible());
        pages->click();
        QVERIFY(w->pnlTreeView->isVisible());
        QVERIFY(w->pnlTreeView->width() > 100);
        w->Action(QStringLiteral("actPageTree"))->trigger();
        QVERIFY(w->pnlTreeView->isHidden());
    }

    void pageNumberOfNoPageShowsNothingAndNoError()
    {
        App().CurrentPage = -1;
        w->Navigator().ClearPage();
        show(0);
        QVERIFY(reporter->codes.isEmpty());
        QVERIFY(w->Image1->isVisible());
    }

    void partyDialogIsTitledByItsRole()
    {
        App().TheAnswers->Put(5, 1, QStringLiteral("Parcel 1"));
        show(42);
        QString title;
        prompts->dialogs.push_back([&](QDialog& d) {
            title = d.windowTitle();
            return int(QDialog::Rejected);
        });
        auto* grantees = w->pageRoot->findChild<QPushButton*>(QStringLiteral("btnGrantees"));
        QVERIFY(grantees);
        grantees->click();
        QCOMPARE(title, QStringLiteral("Grantees - Arbor7"));
    }
};

QTEST_MAIN(WindowFinishTest)
#include "WindowFinishTest.moc"
