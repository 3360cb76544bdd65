#include "app/PageNavigator.h"

#include "answers/AppState.h"
#include "app/EditingTools.h"
#include "app/MainWindow.h"
#include "app/OverrideCommands.h"
#include "app/PageTable.h"
#include "app/Prompts.h"
#include "assembly/WordProcessor.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"
#include "pages/PageBinding.h"
#include "pages/PageLoader.h"
#include "pages/PageScale.h"
#include "pages/StyleBook.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace arbor7 {

namespace {

void setCaption(TfrmMain& w)
{
    // "client.qv7 - Arbor7", marked while the answers differ from the file.
    w.setWindowTitle(QFileInfo(App().CurrentFileName).fileName() + QStringLiteral("[*] - Arbor7"));
    w.setWindowModified(App().AnswersChanged);
}

void fadeIn(QWidget* panel)
{
    if (!AnimationsEnabled())
        return;
    auto* effect = new QGraphicsOpacityEffect(panel);
    effect->setOpacity(0.0);
    panel->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", effect);
    anim->setDuration(180);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    // The effect slows drawing: it goes once the page is fully shown.
    QObject::connect(anim, &QPropertyAnimation::finished, panel, [panel] { panel->setGraphicsEffect(nullptr); });
    anim->start();
}

} // namespace

void PageNavigator::DisplayAPage(int page)
{
    if (page == -1)
        return;
    // A page number that names no page (an empty file says 0) shows nothing, like -1.
    if (!FindPage(page)) {
        if (App().CurrentPage == -1)
            ShowSplash();
        return;
    }
    if (App().CurrentPage != -1)
        Components2Answers();
    w_.Image1->hide();
    LoadPage(page);
    UpdateMenuItems(nullptr);
}

void PageNavigator::ClearPage()
{
    try {
        if (w_.pageRoot) {
            QWidget* root = w_.pageRoot;
            w_.pageRoot = nullptr;
            // Hiding moves the focus away: that is no field being left by the user.
            bool& inExit = w_.Tools().InExitCalc;
            const bool wasInExit = inExit;
            inExit = true;
            root->hide();
            inExit = wasInExit;
            root->deleteLater();
            // Gone from the walks at once, even before the event loop deletes it.
            root->setParent(nullptr);
        }
    } catch (const std::exception&) {
        ReportError(14010);
    }
}

void PageNavigator::LoadPage(int page)
{
    TAppState& app = App();
    SetBusyCursor(true);
    w_.pnlMainForm->setGraphicsEffect(nullptr);
    app.CurrentPage = page;
    if (app.CurrentContNo == -1)
        app.CurrentContNo = 0;
    const bool changed = app.AnswersChanged;
    try {
        w_.pnlToolBar->show();
        const int focusTag = FirstFocusTag(page);
        ClearPage();
        w_.VertScrollBox1->verticalScrollBar()->setValue(0);
        w_.VertScrollBox1->horizontalScrollBar()->setValue(0);
        QString error;
        QWidget* root = LoadPageDefinition(PageDefinitionPath(app.PageDefDir, page), w_.pnlMainForm, &error);
        if (!root)
            throw std::runtime_error(error.toStdString());
        root->setObjectName(QStringLiteral("pageRoot"));
        w_.pageRoot = root;
        w_.pnlMainForm->layout()->addWidget(root);
        PreparePage(root, w_, { page, app.GhostPrompts, app.ShrinkFonts });
        ScalePage(root, app.WindowScale);
        root->show();
        app.TheAnswers->Calculate(page, app.CurrentContNo, false, this);
        FocusByTag(focusTag);
    } catch (const std::exception& e) {
        // One box: the numbered message and which file failed.
        ShowWarning(CreateErrorString(16020, QStringLiteral("DisplayPage")) + QStringLiteral("\n\n")
            + QString::fromLocal8Bit(e.what()));
    }
    setCaption(w_);
    w_.TreeView1->clearSelection();
    SelectTreeItem(page);
    app.AnswersChanged = changed;
    fadeIn(w_.pnlMainForm);
    SetBusyCursor(false);
}

void PageNavigator::FocusByTag(int tag)
{
    if (tag == -1 || !w_.pageRoot)
        return;
    // Depth first, a control's children before the control itself.
    std::function<QWidget*(QWidget*)> find = [&](QWidget* parent) -> QWidget* {
        for (QObject* child : parent->children()) {
            if (!child->isWidgetType())
                continue;
            auto* c = static_cast<QWidget*>(child);
            if (QWidget* hit = find(c))
                return hit;
            const ControlKind kind = KindOf(c);
            if ((kind == ControlKind::EditBox || kind == ControlKind::CheckBox || kind == ControlKind::Button
                    || kind == ControlKind::Memo)
                && TagOf(c) == tag)
                return c;
        }
        return nullptr;
    };
    if (QWidget* target = find(w_.pageRoot))
        target->setFocus(Qt::OtherFocusReason);
}

void PageNavigator::SelectTreeItem(int page)
{
    if (!FindPage(page))
        return;
    for (QTreeWidgetItemIterator it(w_.TreeView1); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == page) {
            w_.TreeView1->setCurrentItem(*it);
            (*it)->setSelected(true);
            return;
        }
}

void PageNavigator::PriorClick()
{
    StepParcel(-1);
}

void PageNavigator::NextClick()
{
    StepParcel(+1);
}

void PageNavigator::StepParcel(int step)
{
    TAppState& app = App();
    if (!HasContinuations(app.CurrentPage))
        return;
    const int deeds = app.TheAnswers ? app.TheAnswers->NoOfDeeds : 0;
    const int target = std::clamp(app.CurrentContNo + step, 0, std::clamp(deeds - 1, 0, kMaxContinuation));
    if (target == app.CurrentContNo)
        return;
    // The entries belong to the parcel shown: they are stored before the parcel changes,
    // or they would land in the list of the parcel about to be shown.
    w_.Tools().CommitField();
    Components2Answers();
    app.CurrentContNo = target;
    w_.Image1->hide();
    LoadPage(app.CurrentPage);
    UpdateMenuItems(nullptr);
}

void PageNavigator::RefreshClick()
{
    TAppState& app = App();
    if (app.CurrentPage == -1)
        return;
    Recalculate(true);
    DisplayAPage(app.CurrentPage);
}

void PageNavigator::Recalculate(bool componentTransfer)
{
    TAppState& app = App();
    if (app.CurrentPage == -1 || !app.TheAnswers)
        return;
    app.TheAnswers->Calculate(app.CurrentPage, app.CurrentContNo, componentTransfer, this);
}

void PageNavigator::UpdateMenuItems(QObject* sender)
{
    TAppState& app = App();
    const bool deed = HasContinuations(app.CurrentPage);
    const int deeds = app.TheAnswers ? app.TheAnswers->NoOfDeeds : 0;
    const bool prior = deed && app.CurrentContNo > 0;
    const bool next = deed && app.CurrentContNo < deeds - 1;
    for (const char* name : { "cbtnPrior", "cbtnPrior2" })
        w_.Button(name)->setVisible(prior);
    for (const char* name : { "cbtnNext", "cbtnNext2" })
        w_.Button(name)->setVisible(next);
    if (deed && deeds > 1)
        w_.lblParcel->setText(QStringLiteral("Parcel %1 of %2").arg(app.CurrentContNo + 1).arg(deeds));
    else
        w_.lblParcel->clear();

    QWidget* focused = QApplication::focusWidget();
    // Without a sender the commands follow the field being edited.
    QWidget* control = qobject_cast<QWidget*>(sender);
    if (!control && focused && w_.pageRoot && w_.pageRoot->isAncestorOf(focused))
        control = focused;
    w_.Override().SetOverride(control);

    const ControlKind kind = KindOf(focused);
    const bool editing = kind == ControlKind::EditBox || kind == ControlKind::Memo;
    for (const char* name : { "popCopy", "popPaste", "popCut", "popClipboardLine" })
        w_.Action(name)->setVisible(editing);
    const bool pageShown = app.CurrentPage != -1;
    for (const char* name : { "mnuInsertUnderline", "popInsertUnderline", "popUnderlineLine" })
        w_.Action(name)->setVisible(pageShown);

    w_.Action("mnuGhostPrompts")->setChecked(app.GhostPrompts);
    w_.Action("mnuShrinkFonts")->setChecked(app.ShrinkFonts);
    w_.Action("mnuForceWord")->setChecked(app.ForceWord);
    w_.Action("mnuFindWord")->setText(FindWordCaption(app));
    setCaption(w_);
}

void PageNavigator::ScrollOnEnter(QWidget* control)
{
    w_.Override().SetOverride(control);
    QScrollArea* box = w_.VertScrollBox1;
    const int offset = box->verticalScrollBar()->value();
    const int top = control->mapTo(box->widget(), QPoint(0, 0)).y();
    const int height = box->viewport()->height();
    if (top + control->height() > offset + height || top < offset)
        box->verticalScrollBar()->setValue(top - height / 2);
    UpdateMenuItems(control);
}

void PageNavigator::ShowSplash()
{
    w_.Image1->show();
    w_.Image1->raise();
}

void PageNavigator::ApplyScale()
{
    ApplyStyleBook();
    if (w_.pageRoot)
        ScalePage(w_.pageRoot, App().WindowScale);
}

void PageNavigator::ApplyStyleBook()
{
    // Font sizes of the style book follow the scale and Shrink Fonts; re-applying an
    // unchanged sheet would cost a full re-polish of the page.
    const QString sheet = PageStyleSheet(App().WindowScale, App().ShrinkFonts);
    if (w_.pnlMainForm->styleSheet() != sheet)
        w_.pnlMainForm->setStyleSheet(sheet);
}

void PageNavigator::Components2Answers()
{
    arbor7::Components2Answers(w_.pageRoot);
}

void PageNavigator::Answer2Components()
{
    if (!w_.pageRoot)
        return;
    arbor7::Answer2Components(w_.pageRoot);
    // Bequest buttons follow their Name(s) field.
    const int page = App().CurrentPage;
    if (page == 33 || page == 36)
        for (QAbstractButton* b : w_.pageRoot->findChildren<QAbstractButton*>())
            if (const int k = BequestNumber(TagOf(b)); k > 0 && KindOf(b) == ControlKind::Button)
                b->setText(BequestCaption(App().TheAnswers->AnswerList(page).Get(76 + 9 * (k - 1)), k));
}

void PageNavigator::SetBusyCursor(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace arbor7
