#include "app/OverrideCommands.h"

#include "answers/AppState.h"
#include "app/MainWindow.h"
#include "app/PageNavigator.h"
#include "app/Prompts.h"
#include "pages/Controls.h"

#include <QAction>
#include <QApplication>
#include <QPropertyAnimation>
#include <QToolButton>

namespace arbor7 {

namespace {

void slideIn(QToolButton* button)
{
    if (!AnimationsEnabled() || !button->parentWidget())
        return;
    const QPoint end = button->pos();
    auto* anim = new QPropertyAnimation(button, "pos", button);
    anim->setDuration(220);
    anim->setStartValue(QPoint(button->parentWidget()->width(), end.y()));
    anim->setEndValue(end);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void setVisibleSliding(QToolButton* button, bool visible)
{
    const bool appearing = visible && button->isHidden();
    button->setVisible(visible);
    if (appearing)
        slideIn(button);
}

} // namespace

void OverrideCommands::ShowOverrideButtons(bool overridePair, bool cancelPair)
{
    setVisibleSliding(w_.Button("cbtnOverride"), overridePair);
    w_.Button("cbtnOverrideSml")->setVisible(overridePair);
    setVisibleSliding(w_.Button("cbtnCancelOverride"), cancelPair);
    w_.Button("cbtnCancelOverrideSml")->setVisible(cancelPair);
}

void OverrideCommands::OverrideClick(QWidget* control)
{
    if (!control)
        control = QApplication::focusWidget();
    const ControlKind kind = KindOf(control);
    if (kind != ControlKind::EditBox && kind != ControlKind::Memo && kind != ControlKind::CheckBox)
        return;
    const QString style = StyleOf(control);
    if (kind == ControlKind::EditBox) {
        const bool overridden = style == "EDITOVERRIDDEN";
        SetStyle(control, overridden ? "EDITOVERRIDEABLE" : "EDITOVERRIDDEN");
        SetReadOnly(control, overridden);
    } else if (kind == ControlKind::Memo) {
        const bool overridden = style == "MEMOOVERRIDDEN";
        SetStyle(control, overridden ? "MEMOOVERRIDEABLE" : "MEMOOVERRIDDEN");
        SetReadOnly(control, overridden);
    } else {
        SetStyle(control, style == "CHECKBOXOVERRIDDEN" ? "CHECKBOXOVERRIDEABLE" : "CHECKBOXOVERRIDDEN");
    }
    TAppState& app = App();
    TAObj& flag = CurrentAnswerList().GetObject(OverrideSlot(control));
    flag.OvRide = !flag.OvRide;
    ShowOverrideButtons(!flag.OvRide, flag.OvRide);
    w_.Navigator().Recalculate(true);
    app.AnswersChanged = true;
    w_.Navigator().UpdateMenuItems(control);
    control->setFocus(Qt::OtherFocusReason);
}

void OverrideCommands::SetOverride(QWidget* control)
{
    QAction* menuOverride = w_.Action("mnuOverride");
    QAction* menuCancel = w_.Action("mnuCancelOverride");
    QAction* popOverride = w_.Action("popOverride");
    QAction* popCancel = w_.Action("popCancelOverride");
    const auto showMenus = [&](bool ov, bool cancel) {
        menuOverride->setVisible(ov);
        popOverride->setVisible(ov);
        menuCancel->setVisible(cancel);
        popCancel->setVisible(cancel);
    };
    const ControlKind kind = KindOf(control);
    if (kind != ControlKind::EditBox && kind != ControlKind::Memo && kind != ControlKind::CheckBox) {
        showMenus(false, false);
    } else {
        const QString style = StyleOf(control);
        bool ov = false;
        bool cancel = false;
        if (kind == ControlKind::CheckBox) {
            ov = style == "CHECKBOXOVERRIDEABLE";
            cancel = style == "CHECKBOXOVERRIDDEN";
        } else if (IsOverridableStyle(style)) {
            ov = IsReadOnly(control);
            cancel = !ov;
        }
        showMenus(ov, cancel);
        ShowOverrideButtons(ov, cancel);
    }
    const bool lines = menuOverride->isVisible() || menuCancel->isVisible();
    w_.Action("mnuOverrideLine")->setVisible(lines);
    w_.Action("popOverrideLine")->setVisible(lines);
}

} // namespace arbor7
