#pragma once
// The main window: tool bars, page tree, page panel and menus. The commands live in
// small classes; the window only wires them up.
#include "pages/PagePreparation.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace arbor7 {

class PageNavigator;
class FileCommands;
class OverrideCommands;
class EditingTools;
class PrintCommands;
class DialogCommands;

struct DesktopOptions {
    // Folder of the page definitions; empty: the shipped ones.
    QString pageDefDir;
    // The screen width the layout follows; 0: the real screen.
    int screenWidth = 0;
    int screenHeight = 0;
};

class TfrmMain : public QMainWindow, public IPageEvents {
    Q_OBJECT
public:
    explicit TfrmMain(const DesktopOptions& options = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Parts of the window, for the command classes and for tests.
    QWidget* pnlToolBar = nullptr;
    QWidget* pnlCaptionButtonBar = nullptr;
    QWidget* pnlTreeView = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QScrollArea* VertScrollBox1 = nullptr;
    QWidget* pnlMainForm = nullptr;
    QLabel* Image1 = nullptr;
    // Which parcel a deed page shows.
    QLabel* lblParcel = nullptr;
    QMenu* popMain = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* HX_Line = nullptr;
    QList<QAction*> HX;
    QMap<QString, QToolButton*> buttons;
    QMap<QString, QAction*> actions;
    QPointer<QWidget> pageRoot;

    PageNavigator& Navigator() { return *nav_; }
    FileCommands& Files() { return *files_; }
    OverrideCommands& Override() { return *override_; }
    EditingTools& Tools() { return *tools_; }
    PrintCommands& Print() { return *print_; }
    DialogCommands& Dialogs() { return *dialogs_; }

    // The control of the page with this Tag (depth first), or nullptr.
    QWidget* ControlByTag(int tag) const;
    QToolButton* Button(const QString& name) const { return buttons.value(name); }
    QAction* Action(const QString& name) const { return actions.value(name); }
    // The screen size the layout follows.
    QSize ScreenSize() const;

    // Runs a command, catching whatever it throws: nothing escapes an event handler.
    template <typename F> void Guard(const char* what, F&& f);

    // IPageEvents
    QObject* ControlEventFilter() override { return this; }
    void ControlChange() override;
    void DialogDispatch(QAbstractButton* button) override;
    void CalloutDispatch(QAbstractButton* button) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    void PlaceSplash();

private:
private:
    void FormCreate();
    void FormShow();
    // The window's size, place and page-tree width of the last session, kept beside the settings.
    void restoreWindowPlace();
    void saveWindowPlace();
    void buildToolBars();
    void buildTree();
    void buildMenus();
    void buildPopup();
    QAction* addAction(
        QMenu* menu, const QString& name, const QString& text, const QKeySequence& key, std::function<void()> run);
    QToolButton* addIconButton(
        QWidget* bar, const QString& name, const QString& icon, const QString& tip, std::function<void()> run);
    QToolButton* addLabelButton(QWidget* bar, const QString& name, const QString& text, std::function<void()> run);
    void treeClicked(QTreeWidgetItem* item);

    DesktopOptions options_;
    std::unique_ptr<PageNavigator> nav_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<OverrideCommands> override_;
    std::unique_ptr<EditingTools> tools_;
    std::unique_ptr<PrintCommands> print_;
    std::unique_ptr<DialogCommands> dialogs_;
    bool shown_ = false;
};

void ReportCommandFailure(const char* what, const QString& detail);

template <typename F> void TfrmMain::Guard(const char* what, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        ReportCommandFailure(what, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ReportCommandFailure(what, QString());
    }
}

} // namespace arbor7
