#include "app/EditingTools.h"

#include "answers/AppState.h"
#include "app/DataLocation.h"
#include "app/HelpWindow.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/WindowScaleDialog.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/PageTable.h"
#include "calc/DefaultFill.h"
#include "app/Prompts.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"
#include "pages/PageBinding.h"
#include "text/Clock.h"
#include "text/Conversions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>

namespace arbor7 {

namespace {
// The control shows something else than its answer holds.
bool EntryChanged(QWidget* control)
{
    const int tag = TagOf(control);
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() != (CurrentAnswerList().Get(CheckBoxSlot(tag)) == QLatin1String("X"));
    if (KindOf(control) == ControlKind::EditBox)
        return ControlText(control) != CurrentAnswerList().Get(EditSlot(tag));
    return false;
}
} // namespace

void EditingTools::CalcOnExit(QWidget* control)
{
    TAppState& app = App();
    if (!app.TheAnswers || InExitCalc || !control)
        return;
    InExitCalc = true;
    QString impossibleDate;
    try {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            const int tag = TagOf(edit);
            const int kind = EditKind(tag);
            const QString stored = CurrentAnswerList().Get(EditSlot(tag));
            if (kind >= 2 && kind <= 5 && !IsNumberEntry(edit->text())) {
                // Letters in a number: the previous entry stays, and the user is told so.
                const QString typed = edit->text();
                SetControlText(edit, FormatForDisplay(kind, stored, app.CurrentPage));
                ReportError(21202,
                    QStringLiteral("\"%1\"\n\nThat is not a number. The field keeps its previous entry%2; "
                                   "type the figure with digits only, for example 1,234.50.")
                        .arg(typed, edit->text().isEmpty() ? QString() : QStringLiteral(", ") + edit->text()));
            } else if (kind >= 2 && kind <= 5) {
                SetControlText(edit, ReformatOnExit(kind, edit->text()).trimmed());
            } else if (IsDateField(edit) && edit->text() != stored
                && CheckDateEntry(edit->text()) == DateEntry::Impossible) {
                impossibleDate = edit->text();
            }
        }
        // Before a worksheet entry changes, the documents' default names are recognised as
        // defaults while they still match it, so that they follow the new entry.
        if (app.CurrentPage >= 2 && app.CurrentPage <= 11 && EntryChanged(control))
            SettleDefaults(*app.TheAnswers);
        w_.Navigator().Recalculate(true);
        w_.Navigator().Components2Answers();
    } catch (const std::exception&) {
        ReportError(16030, QStringLiteral("CalcOnExit"));
    }
    InExitCalc = false;
    // Told after the field is stored: the entry is kept as typed and the field stays marked.
    if (!impossibleDate.isEmpty())
        ShowWarning(QStringLiteral("\"%1\" is not a date on the calendar.\n\nThe entry is kept as typed and the field "
                                   "is marked until it holds a real date (for example 2/28/2026 or February 28, 2026).")
                        .arg(impossibleDate));
}

void EditingTools::CommitField()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !w_.pageRoot || !w_.pageRoot->isAncestorOf(focused))
        return;
    const ControlKind kind = KindOf(focused);
    if (kind == ControlKind::EditBox || kind == ControlKind::CheckBox)
        CalcOnExit(focused);
    else if (kind == ControlKind::Memo)
        w_.Navigator().Components2Answers();
}

bool EditingTools::KeyDown(QWidget* target, QKeyEvent* event)
{
    const int key = event->key();
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    QScrollBar* bar = w_.VertScrollBox1->verticalScrollBar();
    const int half = w_.VertScrollBox1->viewport()->height() / 2;
    // Memos keep Enter for their line breaks.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && KindOf(target) != ControlKind::Memo && mods == 0) {
        if (target) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(target, &tab);
        }
        return true;
    }
    if (key == Qt::Key_Home && mods == Qt::ControlModifier) {
        bar->setValue(0);
        return true;
    }
    if (key == Qt::Key_End && mods == Qt::ControlModifier) {
        bar->setValue(w_.pnlMainForm->height());
        return true;
    }
    if (key == Qt::Key_PageUp && mods == 0) {
        bar->setValue(bar->value() - half);
        return true;
    }
    if (key == Qt::Key_PageDown && mods == 0) {
        bar->setValue(bar->value() + half);
        return true;
    }
    return false;
}

void EditingTools::InsertUnderlineClick()
{
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit || edit->isReadOnly())
        return;
    const QString text = edit->text();
    for (QChar c : text)
        if (c != QChar('_'))
            return;
    edit->setText(text + QStringLiteral("_____"));
}

void EditingTools::InsertTodayClick()
{
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit || edit->isReadOnly())
        return;
    edit->setText(ConvertDate(FormatShortDate(Today())));
}

namespace {
template <typename F> void onFocusedText(F&& f)
{
    QWidget* w = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        f(edit);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        f(memo);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        f(rich);
}
} // namespace

void EditingTools::Copy2Clipboard()
{
    onFocusedText([](auto* e) { e->copy(); });
}
void EditingTools::Cut2Clipboard()
{
    onFocusedText([](auto* e) { e->cut(); });
}
void EditingTools::Paste2Clipboard()
{
    onFocusedText([](auto* e) { e->paste(); });
}

void EditingTools::GhostPromptsClick()
{
    App().GhostPrompts = !App().GhostPrompts;
    w_.Navigator().RefreshClick();
    w_.Navigator().UpdateMenuItems(nullptr);
}

void EditingTools::ShrinkFontsClick()
{
    App().ShrinkFonts = !App().ShrinkFonts;
    // Seen at once, not only on the next page.
    w_.Navigator().ApplyStyleBook();
    w_.Navigator().UpdateMenuItems(nullptr);
}

void EditingTools::MinimizeClick()
{
    w_.showMinimized();
}

void EditingTools::ZoomClick()
{
    TfrmWindowScale dialog(App().WindowScale, &w_);
    if (Prompts().Exec(dialog) == QDialog::Accepted)
        ApplyWindowScale(dialog.Value());
}

void EditingTools::ApplyWindowScale(double scale)
{
    if (scale <= 0)
        return;
    TAppState& app = App();
    app.WindowScale = scale;
    w_.Navigator().ApplyScale();
    QFont treeFont = w_.TreeView1->font();
    treeFont.setPointSizeF(std::max(6.0, QApplication::font().pointSizeF() * 1.15 * scale));
    w_.TreeView1->setFont(treeFont);
    w_.pnlTreeView->setFixedWidth(int(w_.pnlTreeView->width() * scale));
    const QSize screen = w_.ScreenSize();
    const int width = std::min(int(w_.width() * scale), screen.width());
    w_.resize(width, w_.height());
    w_.move((screen.width() - width) / 2, w_.y());
}

THelpWindow* EditingTools::HelpWindow()
{
    if (!help_)
        help_ = new THelpWindow(
            QDir(FindDataDir(QCoreApplication::applicationDirPath())).filePath(QStringLiteral("help")), &w_);
    return help_;
}

void EditingTools::TableOfContentsClick()
{
    THelpWindow* help = HelpWindow();
    help->ShowTopic(QStringLiteral("index.html"));
    help->show();
    help->raise();
}

void EditingTools::HelpForPageClick()
{
    THelpWindow* help = HelpWindow();
    help->ShowTopic(HelpTopicForPage(
        QDir(FindDataDir(QCoreApplication::applicationDirPath())).filePath(QStringLiteral("help")), App().CurrentPage));
    help->show();
    help->raise();
}

QString EditingTools::ManualPath()
{
    const QString beside = QDir(App().ProgramDir).filePath(QStringLiteral("arbor7.pdf"));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(FindDataDir(QCoreApplication::applicationDirPath())).filePath(QStringLiteral("arbor7.pdf"));
}

void EditingTools::ManualClick()
{
    const QString manual = ManualPath();
    if (!QFileInfo::exists(manual)) {
        Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
            QStringLiteral("The specified file was not found.") + QStringLiteral("\n\n") + manual,
            { PromptButton::Yes, PromptButton::No, PromptButton::Cancel });
        return;
    }
    if (!Prompts().OpenUrl(manual))
        Prompts().Ask(PromptIcon::Warning, QStringLiteral("Arbor7"),
            QStringLiteral("There is no application associated with the given filename extension.\n\nThe manual is "
                           "\"%1\"; install a web browser (for example with \"apt-get install firefox-esr\") to read it.")
                .arg(QDir::toNativeSeparators(manual)),
            { PromptButton::Yes, PromptButton::No, PromptButton::Cancel });
}

void EditingTools::AboutBoxClick()
{
    TfrmAbout about(&w_);
    Prompts().Exec(about);
}

void EditingTools::OpenReferenceLink(int page)
{
    const QString link = ReferenceLink(page);
    if (link.isEmpty())
        return;
    if (!Prompts().OpenUrl(link))
        ShowWarning(QStringLiteral("Could not open %1: no web browser could be started. Install one (for example with "
                                   "\"apt-get install firefox-esr\") or open the address by hand.")
                        .arg(link));
}

} // namespace arbor7
