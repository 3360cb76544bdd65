#include "app/MainWindow.h"
#include "app/PacketCommand.h"

#include "answers/AnswerFile.h"
#include "answers/AppState.h"
#include "answers/Settings.h"
#include "app/DataLocation.h"
#include "assembly/FieldCaptions.h"
#include "assembly/ShippedTemplates.h"
#include "app/DialogCommands.h"
#include "app/EditingTools.h"
#include "app/FileCommands.h"
#include "app/OverrideCommands.h"
#include "app/PageNavigator.h"
#include "app/PageTable.h"
#include "app/PrintCommands.h"
#include "app/Prompts.h"
#include "assembly/WordProcessor.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"
#include "pages/StyleBook.h"
#include "text/Conversions.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QSettings>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

// Resources of a static library are registered by hand, outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(app);
}

namespace arbor7 {

namespace {
// The shipped picture with the program's name written on it.
QPixmap SplashPicture()
{
    QPixmap picture(QStringLiteral(":/icons/splash.png"));
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(QStringLiteral("#ffffff")));
    QFont title = painter.font();
    title.setPixelSize(56);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(300, 40, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Arbor7"));
    QFont line = title;
    line.setPixelSize(17);
    line.setBold(false);
    painter.setFont(line);
    painter.setPen(QColor(QStringLiteral("#dfe8f3")));
    painter.drawText(QRect(300, 105, 320, 120), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Estate-planning documents under Ohio law: wills, trusts, powers of attorney, "
                       "health-care directives, deeds, gifts and transfer-on-death affidavits."));
    return picture;
}
// Templates of a new release that the user's own versions keep out, and copies that failed, are said
// once; what was copied or replaced needs no word.
void reportTemplateSync(const TemplateSync& sync, const QString& dataDir)
{
    if (!sync.newerThanEdited.isEmpty())
        ShowInformation(QStringLiteral("This release of Arbor7 has newer versions of templates you have edited:\n\n%1\n\n"
                                       "Your versions are kept. The new ones are in \"%2\"; compare them with yours "
                                       "and copy over what you want to keep.")
                            .arg(sync.newerThanEdited.join(QStringLiteral(", ")),
                                QDir::toNativeSeparators(QDir(dataDir).filePath(QStringLiteral("templates")))));
    if (!sync.failed.isEmpty())
        ShowWarning(QStringLiteral("Some templates could not be installed:\n\n%1").arg(sync.failed.join(QChar('\n'))));
}
} // namespace

// Hands the key presses of one widget to a function first.
class KeyHook : public QObject {
public:
    KeyHook(QObject* parent, std::function<bool(QKeyEvent*)> f)
        : QObject(parent)
        , f_(std::move(f))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && f_(static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent*)> f_;
};

void ReportCommandFailure(const char* what, const QString& detail)
{
    ShowWarning(QStringLiteral("%1 could not be completed.%2")
                    .arg(QString::fromLatin1(what), detail.isEmpty() ? QString() : QStringLiteral("\n\n") + detail));
}

TfrmMain::TfrmMain(const DesktopOptions& options, QWidget* parent)
    : QMainWindow(parent)
    , options_(options)
{
    initResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/arbor7.png")));
    nav_ = std::make_unique<PageNavigator>(*this);
    files_ = std::make_unique<FileCommands>(*this);
    override_ = std::make_unique<OverrideCommands>(*this);
    tools_ = std::make_unique<EditingTools>(*this);
    print_ = std::make_unique<PrintCommands>(*this);
    dialogs_ = std::make_unique<DialogCommands>(*this);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pnlToolBar = new QWidget(central);
    pnlToolBar->setObjectName(QStringLiteral("pnlToolBar"));
    pnlToolBar->setFixedHeight(42);
    pnlToolBar->setAttribute(Qt::WA_StyledBackground);
    pnlCaptionButtonBar = new QWidget(central);
    pnlCaptionButtonBar->setObjectName(QStringLiteral("pnlCaptionButtonBar"));
    pnlCaptionButtonBar->setFixedHeight(24);
    pnlCaptionButtonBar->setAttribute(Qt::WA_StyledBackground);
    column->addWidget(pnlToolBar);
    column->addWidget(pnlCaptionButtonBar);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    column->addLayout(body, 1);
    pnlTreeView = new QWidget(central);
    pnlTreeView->setObjectName(QStringLiteral("pnlTreeView"));
    pnlTreeView->setFixedWidth(209);
    auto* treeLayout = new QVBoxLayout(pnlTreeView);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new QTreeWidget(pnlTreeView);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    treeLayout->addWidget(TreeView1);
    body->addWidget(pnlTreeView);

    VertScrollBox1 = new QScrollArea(central);
    VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
    VertScrollBox1->setWidgetResizable(true);
    VertScrollBox1->setFrameShape(QFrame::NoFrame);
    pnlMainForm = new QWidget;
    pnlMainForm->setObjectName(QStringLiteral("pnlMainForm"));
    pnlMainForm->setAttribute(Qt::WA_StyledBackground);
    pnlMainForm->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* panelLayout = new QVBoxLayout(pnlMainForm);
    panelLayout->setContentsMargins(12, 12, 12, 12);
    panelLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    VertScrollBox1->setWidget(pnlMainForm);
    body->addWidget(VertScrollBox1, 1);

    Image1 = new QLabel(VertScrollBox1->viewport());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(SplashPicture());
    Image1->setScaledContents(true);
    setCentralWidget(central);
    setStyleSheet(WindowStyleSheet());
    pnlMainForm->setStyleSheet(PageStyleSheet());

    buildToolBars();
    buildTree();
    buildMenus();
    buildPopup();
    FormCreate();
    resize(1100, 760);
}

TfrmMain::~TfrmMain() = default;

QSize TfrmMain::ScreenSize() const
{
    if (options_.screenWidth > 0)
        return { options_.screenWidth, options_.screenHeight > 0 ? options_.screenHeight : 1080 };
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1920, 1080);
}

QToolButton* TfrmMain::addIconButton(
    QWidget* bar, const QString& name, const QString& icon, const QString& tip, std::function<void()> run)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(icon)));
    b->setIconSize(QSize(30, 30));
    b->setFixedSize(38, 38);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    bar->layout()->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, run, name] { Guard(name.toLatin1().constData(), run); });
    buttons.insert(name, b);
    return b;
}

QToolButton* TfrmMain::addLabelButton(QWidget* bar, const QString& name, const QString& text, std::function<void()> run)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setText(text);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    bar->layout()->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, run, text] { Guard(text.toLatin1().constData(), run); });
    buttons.insert(name, b);
    return b;
}

void TfrmMain::buildToolBars()
{
    auto* icons = new QHBoxLayout(pnlToolBar);
    icons->setContentsMargins(6, 2, 6, 2);
    icons->setSpacing(2);
    auto* labels = new QHBoxLayout(pnlCaptionButtonBar);
    labels->setContentsMargins(6, 0, 6, 0);
    labels->setSpacing(0);
    struct Cmd {
        const char* icon;
        const char* label;
        const char* picture;
        const char* text;
        std::function<void()> run;
    };
    const std::vector<Cmd> cmds = {
        { "cbtnNew", "cbtnNewSml", "new", "New", [this] { files_->NewClick(); } },
        { "cbtnOpen", "cbtnOpenSml", "open", "Open", [this] { files_->OpenClick(); } },
        { "cbtnSave", "cbtnSaveSml", "save", "Save", [this] { files_->SaveFile(); } },
        { "cbtnPrint", "cbtnPrintSml", "print", "Print", [this] { print_->QuickPrint(); } },
        { "cbtnModifyTemplates", "cbtnSmlModifyTemplates", "template", "Modify Templates",
            [this] { print_->ModifyTemplates(); } },
        { "CornerButton1", "cbtnSetGlobals", "globals", "Paste Globals", [this] { dialogs_->TransferGlobals(); } },
        { "cbtnPrior", "cbtnPrior2", "prior", "Prior", [this] { nav_->PriorClick(); } },
        { "cbtnNext", "cbtnNext2", "next", "Next", [this] { nav_->NextClick(); } },
        { "cbtnOverride", "cbtnOverrideSml", "override", "Override", [this] { override_->OverrideClick(nullptr); } },
        { "cbtnCancelOverride", "cbtnCancelOverrideSml", "canceloverride", "Cancel Override",
            [this] { override_->OverrideClick(nullptr); } },
        { "cbtnRefresh", "cbtnRefreshSml", "refresh", "Refresh", [this] { nav_->RefreshClick(); } },
        { "cbtnExit", "cbtnExit2", "exit", "Exit", [this] { close(); } },
    };
    for (const Cmd& c : cmds) {
        if (QString(c.icon) == "cbtnExit") {
            icons->addStretch(1);
            labels->addStretch(1);
            lblParcel = new QLabel(pnlCaptionButtonBar);
            lblParcel->setObjectName(QStringLiteral("lblParcel"));
            lblParcel->setStyleSheet(QStringLiteral("color: #23324a; font-weight: 600; padding: 0px 12px;"));
            labels->addWidget(lblParcel);
        }
        addIconButton(pnlToolBar, c.icon, c.picture, c.text, c.run);
        addLabelButton(pnlCaptionButtonBar, c.label, c.text, c.run);
    }
    for (const char* name : { "cbtnCancelOverrideSml", "cbtnCancelOverride", "cbtnOverrideSml", "cbtnOverride" })
        buttons.value(name)->hide();
    // Folds the page tree in and out; shown where the screen starts with the tree folded.
    QToolButton* pages = addLabelButton(pnlCaptionButtonBar, QStringLiteral("cbtnPagesSml"), QStringLiteral("Pages"),
        [this] { actions.value("actPageTree")->trigger(); });
    static_cast<QHBoxLayout*>(pnlCaptionButtonBar->layout())->insertWidget(0, pages);
    pages->hide();
}

void TfrmMain::buildTree()
{
    QFont big = TreeView1->font();
    big.setPointSizeF(big.pointSizeF() * 1.15);
    TreeView1->setFont(big);
    auto* top = new QTreeWidgetItem(TreeView1, { QStringLiteral("Follow these steps") });
    top->setData(0, Qt::UserRole, -1);
    const auto group = [&](const QString& text, const std::vector<int>& pages) {
        auto* g = new QTreeWidgetItem(top, { text });
        g->setData(0, Qt::UserRole, -1);
        QFont f = g->font(0);
        f.setBold(true);
        g->setFont(0, f);
        for (int page : pages) {
            auto* item = new QTreeWidgetItem(g, { QString(FindPage(page)->treeText).replace("&&", "&") });
            item->setData(0, Qt::UserRole, page);
        }
        return g;
    };
    group(QStringLiteral("1. Complete Worksheets"), WorksheetTreeOrder());
    group(QStringLiteral("2. Planning Documents"), PlanningOrder());
    group(QStringLiteral("3. Transfer Documents"), TransferOrder());
    auto* print = new QTreeWidgetItem(top, { QStringLiteral("4. Preview & Print") });
    print->setData(0, Qt::UserRole, -2);
    QFont f = print->font(0);
    f.setBold(true);
    print->setFont(0, f);

    connect(TreeView1, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem* item) { Guard("Showing the page", [&] { treeClicked(item); }); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        Guard("Opening the reference", [&] {
            const int page = item->data(0, Qt::UserRole).toInt();
            if (std::find(PlanningOrder().begin(), PlanningOrder().end(), page) != PlanningOrder().end())
                tools_->OpenReferenceLink(page);
        });
    });
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { popMain->popup(TreeView1->viewport()->mapToGlobal(at)); });
    // The keyboard works the tree as the mouse does: Enter acts on the item, the arrow keys
    // show the page they arrive at.
    TreeView1->installEventFilter(new KeyHook(TreeView1, [this](QKeyEvent* key) {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (QTreeWidgetItem* item = TreeView1->currentItem())
                Guard("Showing the page", [&] { treeClicked(item); });
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            QTimer::singleShot(0, this, [this] {
                QTreeWidgetItem* item = TreeView1->currentItem();
                const int page = item ? item->data(0, Qt::UserRole).toInt() : -1;
                if (page >= 0 && page != App().CurrentPage) {
                    Guard("Showing the page", [&] { nav_->DisplayAPage(page); });
                    // Browsing with the arrows stays in the tree; Enter goes into the page.
                    TreeView1->setFocus(Qt::OtherFocusReason);
                }
            });
            return false;
        default:
            return false;
        }
    }));
}

void TfrmMain::treeClicked(QTreeWidgetItem* item)
{
    const int page = item->data(0, Qt::UserRole).toInt();
    if (page == -2) {
        print_->PreviewPrint();
        // The tree marks the page shown, not the command.
        TreeView1->clearSelection();
        nav_->SelectTreeItem(App().CurrentPage);
    } else if (page == -1) {
        item->setExpanded(!item->isExpanded());
    } else {
        nav_->DisplayAPage(page);
    }
}

QAction* TfrmMain::addAction(
    QMenu* menu, const QString& name, const QString& text, const QKeySequence& key, std::function<void()> run)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    if (run)
        connect(a, &QAction::triggered, this, [this, run, text] {
            QString plain = text;
            Guard(plain.remove('&').toLatin1().constData(), run);
        });
    if (menu)
        menu->addAction(a);
    actions.insert(name, a);
    return a;
}

void TfrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    addAction(mnuFile, "actNew", "&New", QKeySequence("Ctrl+N"), [this] { files_->NewClick(); });
    addAction(mnuFile, "actNewForSpouse", "New File for the S&pouse...", {}, [this] { files_->NewForSpouseClick(); });
    addAction(mnuFile, "actOpen", "&Open...", QKeySequence("Ctrl+O"), [this] { files_->OpenClick(); });
    addAction(mnuFile, "actSave", "&Save", QKeySequence("Ctrl+S"), [this] { files_->SaveFile(); });
    addAction(mnuFile, "actSaveAs", "Save &As...", QKeySequence("Ctrl+Shift+S"), [this] { files_->SaveAsClick(); });
    // Ctrl+P is the File menu's Print, where a user looks for it; the tool bar's Print prints
    // the page shown at once.
    addAction(mnuFile, "actPrint", "&Print...", QKeySequence("Ctrl+P"), [this] {
        print_->PreviewPrint();
    })->setToolTip(QStringLiteral("Print selected forms"));
    addAction(mnuFile, "actSigningPacket", "Signing Pac&ket...", {}, [this] { MakeSigningPacket(*this); })
        ->setToolTip(QStringLiteral("All the client's documents in one PDF, in signing order"));
    addAction(nullptr, "actQuickPrint", "Quick Print", {}, [this] { print_->QuickPrint(); });
    mnuFile->addSeparator();
    addAction(mnuFile, "actExit", "E&xit", QKeySequence("Ctrl+Q"), [this] { close(); });
    HX_Line = mnuFile->addSeparator();
    for (int k = 0; k < 9; ++k) {
        QAction* item
            = addAction(mnuFile, QStringLiteral("HX%1").arg(k), {}, {}, [this, k] { files_->ReOpenClick(k); });
        item->setVisible(false);
        HX.append(item);
    }
    HX_Line->setVisible(false);

    QMenu* display = bar->addMenu(QStringLiteral("&Display"));
    const auto pageMenu = [&](const QString& title, const std::vector<int>& pages) {
        QMenu* sub = display->addMenu(title);
        for (int page : pages)
            addAction(sub, QStringLiteral("mnuPage%1").arg(page), FindPage(page)->menuText, {},
                [this, page] { nav_->DisplayAPage(page); });
    };
    pageMenu(QStringLiteral("Worksheets"), WorksheetMenuOrder());
    pageMenu(QStringLiteral("Planning Documents"), PlanningOrder());
    pageMenu(QStringLiteral("Transfer Documents"), TransferOrder());

    mnuTools = bar->addMenu(QStringLiteral("&Tools"));
    addAction(mnuTools, "mnuInsertUnderline", "Insert &Underline", QKeySequence("Ctrl+L"),
        [this] { tools_->InsertUnderlineClick(); });
    addAction(
        mnuTools, "mnuInsertToday", "Insert &Today", QKeySequence("Ctrl+T"), [this] { tools_->InsertTodayClick(); });
    actions.insert("mnuOverrideLine", mnuTools->addSeparator());
    addAction(mnuTools, "mnuOverride", "&Override", QKeySequence("Ctrl+Alt+V"),
        [this] { override_->OverrideClick(nullptr); });
    addAction(mnuTools, "mnuCancelOverride", "&Cancel Override", QKeySequence("Ctrl+Alt+U"),
        [this] { override_->OverrideClick(nullptr); });
    mnuTools->addSeparator();
    addAction(
        mnuTools, "mnuPasteGlobals", "&Paste Globals", QKeySequence("Ctrl+G"), [this] { dialogs_->TransferGlobals(); });
    addAction(mnuTools, "mnuSetGlobals", "Set &Global Defaults", {}, [this] { dialogs_->SetGlobalDefaults(); });
    mnuTools->addSeparator();
    addAction(mnuTools, "mnuModifyTemplates", "&Modify Templates", {}, [this] { print_->ModifyTemplates(); });
    addAction(mnuTools, "mnuCheckFixTemplate", "Check/&Fix Template", {}, [this] { print_->CheckFixTemplate(); });
    QMenu* locations = mnuTools->addMenu(QStringLiteral("&Default File Locations"));
    addAction(locations, "mnuQV7Location", "&QV7 File Location", QKeySequence("Ctrl+Shift+F1"),
        [this] { dialogs_->DefaultFileLocation(0); });
    addAction(locations, "mnuTemplateLocation", "&Template File Location", QKeySequence("Ctrl+Shift+F2"),
        [this] { dialogs_->DefaultFileLocation(1); });
    addAction(locations, "mnuTempLocation", "Temporary RTF", {}, [this] { dialogs_->DefaultFileLocation(2); });
    mnuTools->addSeparator();
    addAction(mnuTools, "mnuGhostPrompts", "Ghost Prompts", {}, [this] {
        tools_->GhostPromptsClick();
    })->setCheckable(true);
    addAction(mnuTools, "mnuShrinkFonts", "Shrink Fonts", {}, [this] {
        tools_->ShrinkFontsClick();
    })->setCheckable(true);
    mnuTools->addSeparator();
    addAction(mnuTools, "mnuForceWord", ForceWordCaption(), {}, [this] { print_->ForceWordClick(); })->setCheckable(true);
    addAction(mnuTools, "mnuFindWord", FindWordCaption(App()), {}, [this] { print_->FindWordClick(); });

    QMenu* window = bar->addMenu(QStringLiteral("&Window"));
    addAction(window, "actMinimize", "Mi&nimize", QKeySequence("Ctrl+M"), [this] { tools_->MinimizeClick(); });
    addAction(window, "actZoom", "&Zoom...", {}, [this] { tools_->ZoomClick(); });
    addAction(window, "actPageTree", "Page &Tree", QKeySequence("F9"), [this] {
        pnlTreeView->setVisible(actions.value("actPageTree")->isChecked());
    })->setCheckable(true);
    actions.value("actPageTree")->setChecked(true);
    // From the keyboard to the tree and back to the page without the mouse.
    addAction(window, "actFocusPageTree", "&Go to Page Tree", QKeySequence("Ctrl+F9"), [this] {
        if (QAction* tree = actions.value("actPageTree"); tree && !tree->isChecked())
            tree->trigger();
        pnlTreeView->setVisible(true);
        TreeView1->setFocus(Qt::ShortcutFocusReason);
    });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    addAction(help, "mnuHelpForPage", "&Help for This Page", QKeySequence("F1"),
        [this] { tools_->HelpForPageClick(); });
    addAction(help, "mnuTableOfContents", "&Table of Contents", {}, [this] { tools_->TableOfContentsClick(); });
    addAction(help, "mnuManual", "&Manual", {}, [this] { tools_->ManualClick(); });
    // The shipped clients, to try the program on a whole plan; each opens as a copy of its own.
    QMenu* samples = help->addMenu(QStringLiteral("Open a &Sample Client"));
    samples->setObjectName(QStringLiteral("mnuSamples"));
    const QDir sampleDir(QDir(FindDataDir(QCoreApplication::applicationDirPath())).filePath(QStringLiteral("samples")));
    for (const QString& name : sampleDir.entryList({ QStringLiteral("*.qv7") }, QDir::Files, QDir::Name)) {
        const QString path = sampleDir.filePath(name);
        samples->addAction(QFileInfo(name).completeBaseName(), this, [this, path] { files_->OpenSampleClient(path); });
    }
    samples->setEnabled(!samples->isEmpty());
    addAction(help, "mnuAbout", "&About", {}, [this] { tools_->AboutBoxClick(); });
}

void TfrmMain::buildPopup()
{
    popMain = new QMenu(this);
    popMain->setObjectName(QStringLiteral("popMain"));
    addAction(popMain, "popInsertUnderline", "Insert Underline", QKeySequence("Ctrl+L"), [this] {
        tools_->InsertUnderlineClick();
    })->setShortcutContext(Qt::WidgetShortcut);
    actions.insert("popUnderlineLine", popMain->addSeparator());
    addAction(
        popMain, "popOverride", "Override", QKeySequence("Ctrl+E"), [this] { override_->OverrideClick(nullptr); });
    addAction(popMain, "popCancelOverride", "Cancel Override", QKeySequence("Ctrl+U"),
        [this] { override_->OverrideClick(nullptr); });
    actions.insert("popOverrideLine", popMain->addSeparator());
    addAction(popMain, "popCopy", "Copy", {}, [this] { tools_->Copy2Clipboard(); });
    addAction(popMain, "popPaste", "Paste", {}, [this] { tools_->Paste2Clipboard(); });
    addAction(popMain, "popCut", "Cut", {}, [this] { tools_->Cut2Clipboard(); });
    actions.insert("popClipboardLine", popMain->addSeparator());
    addAction(popMain, "popExpand", "Expand Tree View", {}, [this] { TreeView1->expandAll(); });
    addAction(popMain, "popCollapse", "Collapse Tree View", {}, [this] { TreeView1->collapseAll(); });
    popMain->addSeparator();
    addAction(popMain, "popNew", "New", {}, [this] { files_->NewClick(); });
    addAction(popMain, "popOpen", "Open", {}, [this] { files_->OpenClick(); });
    addAction(popMain, "popSave", "Save", {}, [this] { files_->SaveFile(); });
    addAction(popMain, "popSaveAs", "Save As", {}, [this] { files_->SaveAsClick(); });
    addAction(popMain, "popPreviewPrint", "Preview/Print", {}, [this] { print_->PreviewPrint(); });
    // The context menu's own shortcuts work while it is closed, too.
    for (const char* name : { "popOverride", "popCancelOverride" }) {
        actions.value(name)->setShortcutContext(Qt::WindowShortcut);
        QWidget::addAction(actions.value(name));
    }
    connect(pnlMainForm, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { popMain->popup(pnlMainForm->mapToGlobal(at)); });
}

void TfrmMain::FormCreate()
{
    TAppState& app = App();
    try {
        app.TheAnswers = std::make_unique<TAnswer>();
        app.RecentFiles.clear();
        app.TemplateLines.clear();
        app.ForceWord = false;
        app.ForceWordPad = false;
        app.WordPath.clear();
        app.GhostPrompts = true;
        app.ShrinkFonts = false;
        SetDefaultFolders(app);
        const QString exeDir = QCoreApplication::applicationDirPath();
        app.ProgramDir = WithTrailingSeparator(exeDir);
        const QString dataDir = FindDataDir(exeDir);
        for (const QString& folder : { app.SettingsDir, app.ClientFileDir, app.SendToWordDir, app.TemplateDir })
            EnsureFolder(folder);
        app.WordFound = DetectWord();
        if (const IoStatus status = ReadINI(app); !status.ok())
            ShowWarning(QStringLiteral("The settings file \"%1\" could not be read completely.\n\n%2")
                            .arg(QDir::toNativeSeparators(SettingsFilePath(app)), status.message));
        app.PageDefDir = WithTrailingSeparator(
            options_.pageDefDir.isEmpty() ? QDir(dataDir).filePath(QStringLiteral("psf")) : options_.pageDefDir);
        SetPageDefinitionFolder(app.PageDefDir);
        reportTemplateSync(
            SyncShippedTemplates(QDir(dataDir).filePath(QStringLiteral("templates")), app.TemplateDir), dataDir);
        app.CurrentPage = -1;
        app.CurrentContNo = -1;
        app.WindowScale = 1.0;
        app.CurrentFileName = QStringLiteral("Untitled.qv7");
        app.AnswersChanged = false;
        const QString defaults = QDir(app.ClientFileDir).filePath(kDefaultAnswerFileName);
        if (QFileInfo::exists(defaults))
            if (const IoStatus status = LoadAnswerFile(*app.TheAnswers, defaults); !status.ok())
                ShowWarning(QStringLiteral("The default answers \"%1\" could not be read completely.\n\n%2")
                                .arg(QDir::toNativeSeparators(defaults), status.message));
    } catch (const std::exception&) {
        ReportError(16040, QStringLiteral("FormCreate"));
    }
}

void TfrmMain::FormShow()
{
    TAppState& app = App();
    try {
        const QSize screen = ScreenSize();
        const int W = screen.width();
        const int H = screen.height();
        int height = H - int(0.075 * H);
        int width = 800;
        int tree = 209;
        bool treeScaled = false;
        if (W < 1024) {
            app.WindowScale = 0.9;
            tree = 0;
        } else if (W < 1152) {
            width = 1024, tree = 0, treeScaled = true;
        } else if (W < 1176) {
            width = 1100, tree = 116, treeScaled = true;
        } else if (W < 1280) {
            width = 1100, tree = 140, treeScaled = true;
        } else if (W < 1366) {
            width = 1280, tree = 244, treeScaled = true;
        } else if (W < 1400) {
            width = 1366, tree = 330;
        } else if (W < 1920) {
            width = 1400, tree = 376;
        } else if (W < 10000) {
            width = 1435, tree = 400;
        }
        // On narrow screens the tree starts folded away; Window > Page Tree (F9) and the
        // "Pages" button unfold it over part of the page.
        const bool narrow = tree == 0;
        pnlTreeView->setFixedWidth(narrow ? 220 : tree);
        pnlTreeView->setVisible(!narrow);
        actions.value("actPageTree")->setChecked(!narrow);
        buttons.value("cbtnPagesSml")->setVisible(narrow);
        if (treeScaled) {
            QFont f = TreeView1->font();
            f.setPointSizeF(f.pointSizeF() * 0.8);
            TreeView1->setFont(f);
        }
        resize(std::min(width, W), height);
        // The frame's top at the top of the usable screen, below any panel, so the title bar shows.
        const QScreen* shown = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const QPoint origin = options_.screenWidth > 0 || !shown ? QPoint(0, 0) : shown->availableGeometry().topLeft();
        move(origin.x() + (W - std::min(width, W)) / 2, origin.y());
        restoreWindowPlace();
        TreeView1->expandAll();
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
        files_->RebuildRecentMenu();
        PlaceSplash();
        nav_->DisplayAPage(2);
        nav_->UpdateMenuItems(nullptr);
        // A small screen (or a large scale factor) gets the warning and a window that can be
        // worked in: never a minimised one the user has to look for.
        if (W < 1024)
            ReportError(11080);
    } catch (const std::exception&) {
        ReportError(16050, QStringLiteral("FormShow"));
    }
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        Guard("Starting", [this] { FormShow(); });
    }
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    bool close = true;
    Guard("Closing", [&] {
        if (!files_->CloseQuestion()) {
            close = false;
            return;
        }
        saveWindowPlace();
        if (const IoStatus status = WriteINI(App()); !status.ok()) {
            // The answers are safe by now; only the settings would be lost.
            const PromptButton answer = Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
                QStringLiteral("The settings could not be saved to \"%1\".\n\n%2\n\nClose Arbor7 anyway?")
                    .arg(QDir::toNativeSeparators(SettingsFilePath(App())), status.message),
                { PromptButton::Yes, PromptButton::No });
            close = answer == PromptButton::Yes;
        }
    });
    if (close)
        event->accept();
    else
        event->ignore();
}

namespace {
QString windowPlaceFile()
{
    return WithTrailingSeparator(App().SettingsDir) + QStringLiteral("window.ini");
}
} // namespace

void TfrmMain::restoreWindowPlace()
{
    // A screen size given on the command line (tests, support) lays the window out for that screen.
    if (options_.screenWidth > 0 || !QFileInfo::exists(windowPlaceFile()))
        return;
    QSettings place(windowPlaceFile(), QSettings::IniFormat);
    // Qt moves a place that lies off every screen now (a monitor unplugged) back onto one.
    restoreGeometry(place.value(QStringLiteral("geometry")).toByteArray());
    const int tree = place.value(QStringLiteral("treeWidth"), 0).toInt();
    if (tree >= 100 && tree <= width() / 2)
        pnlTreeView->setFixedWidth(tree);
}

void TfrmMain::saveWindowPlace()
{
    if (options_.screenWidth > 0)
        return;
    QSettings place(windowPlaceFile(), QSettings::IniFormat);
    place.setValue(QStringLiteral("geometry"), saveGeometry());
    place.setValue(QStringLiteral("treeWidth"), pnlTreeView->width());
    place.sync();
}

void TfrmMain::PlaceSplash()
{
    const int width = std::max(100, VertScrollBox1->viewport()->width() - 50);
    Image1->setGeometry((VertScrollBox1->viewport()->width() - width) / 2, 20, width, width / 2);
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    PlaceSplash();
}

void TfrmMain::keyPressEvent(QKeyEvent* event)
{
    if (!tools_->KeyDown(focusWidget(), event))
        QMainWindow::keyPressEvent(event);
}

void TfrmMain::ControlChange()
{
    if (!tools_->InExitCalc) {
        App().AnswersChanged = true;
        setWindowModified(true);
    }
}

void TfrmMain::DialogDispatch(QAbstractButton* button)
{
    Guard("The dialog", [&] { dialogs_->DialogDispatch(button); });
}

void TfrmMain::CalloutDispatch(QAbstractButton* button)
{
    Guard("The help", [&] { ToggleCallouts(button); });
}

QWidget* TfrmMain::ControlByTag(int tag) const
{
    if (!pageRoot)
        return nullptr;
    for (QWidget* w : pageRoot->findChildren<QWidget*>())
        if (KindOf(w) != ControlKind::Other && w->property(kTagProperty).isValid() && TagOf(w) == tag)
            return w;
    return nullptr;
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* control = qobject_cast<QWidget*>(watched);
    // Events of a memo's viewport belong to the memo.
    if (control && KindOf(control) == ControlKind::Other && control->parentWidget()
        && KindOf(control->parentWidget()) == ControlKind::Memo)
        control = control->parentWidget();
    if (!control)
        return QMainWindow::eventFilter(watched, event);
    bool handled = false;
    Guard("The field", [&] {
        switch (event->type()) {
        case QEvent::FocusIn:
            nav_->ScrollOnEnter(control);
            break;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Leaving the window or opening a menu is not leaving the field.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                const ControlKind kind = KindOf(control);
                if (kind == ControlKind::EditBox || kind == ControlKind::CheckBox)
                    tools_->CalcOnExit(control);
                // The field left shows the beginning of its text.
                if (auto* edit = qobject_cast<QLineEdit*>(control))
                    edit->setCursorPosition(0);
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (control->property(kOverridableProperty).toBool() && KindOf(control) != ControlKind::CheckBox) {
                override_->OverrideClick(control);
                handled = true;
            }
            break;
        case QEvent::KeyPress:
            handled = tools_->KeyDown(control, static_cast<QKeyEvent*>(event));
            break;
        case QEvent::ContextMenu: {
            control->setFocus(Qt::OtherFocusReason);
            nav_->UpdateMenuItems(control);
            popMain->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            handled = true;
            break;
        }
        default:
            break;
        }
    });
    return handled || QMainWindow::eventFilter(watched, event);
}

} // namespace arbor7
