/*
 * Copies answers between the current answer list and a page's controls in both directions, walking
 * the widget tree and binding each control through its Tag. Answer2Components fills the controls:
 * it formats edit boxes by the kind encoded in the Tag, checks date fields and applies override
 * styles from each slot's OvRide flag. Components2Answers reads the controls back, turning
 * edit-box text, memo lines and check marks into stored strings. The format helpers are shared
 * with callers that reformat an edit box when the user leaves it. Both entry points do nothing
 * without a container or a loaded answer set.
 */
#include "pages/PageBinding.h"

#include "answers/AppState.h"
#include "errors/ErrorMessages.h"
#include "pages/Controls.h"
#include "text/Conversions.h"
#include "text/Locale.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

namespace arbor7 {

namespace {

QString formatNumber(double value, int decimals, bool grouped)
{
    QLocale locale = AppLocale();
    // Numbers follow the application's locale; without grouping, 1234.5 with 2 decimals reads
    // 1234.50 instead of 1,234.50 in an English locale.
    locale.setNumberOptions(grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString generalNumber(double value)
{
    QLocale locale = AppLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The 'g' format with precision 15 keeps up to 15 significant digits and drops trailing zeros,
    // so a value of 12.5 is written as 12.5.
    return locale.toString(value, 'g', 15);
}

bool isWorksheet(int page)
{
    // Pages 4 to 11 inclusive count as worksheets, where a zero amount shows as an empty field.
    return page >= 4 && page <= 11;
}

// The stored value of a set check box or radio button; any other value reads as unset.
const QString kChecked = QStringLiteral("X");

// One of a control's two override styles ("EDITOVERRIDEABLE" / "EDITOVERRIDDEN" and so on).
bool isPair(const QString& style, const char* kind)
{
    const QString k = QString::fromLatin1(kind);
    return style == k + QStringLiteral("OVERRIDEABLE") || style == k + QStringLiteral("OVERRIDDEN");
}

// Children that are widgets; the internals of edit boxes and memos are not page controls.
bool walkInto(ControlKind kind)
{
    return kind == ControlKind::Other || kind == ControlKind::Callout;
}

void fillControl(QWidget* w, ControlKind kind, TAnswerList& list, int page)
{
    const int tag = TagOf(w);
    switch (kind) {
    case ControlKind::Label:
        // Labels show what the reader of the document reads, never RTF code.
        if (tag != 0)
            SetControlText(w, RtfDisplayText(list.Get(tag)));
        break;
    case ControlKind::RadioButton:
        // Tag 0 marks an unbound radio button: it is neither filled here nor stored by storeWalk.
        if (tag != 0)
            static_cast<QRadioButton*>(w)->setChecked(list.Get(tag) == kChecked);
        break;
    case ControlKind::Memo:
        // Memos are filled from their whole Tag, with no split into kind and slot.
        SetControlText(w, list.Get(tag));
        if (isPair(StyleOf(w), "MEMO"))
            ApplyOverrideStyle(w, list.GetObject(tag).OvRide);
        break;
    case ControlKind::EditBox: {
        // Tag 2015 gives kind 2 and slot 15. Kind 1 shows the slot's text without RTF code, kinds
        // 2 to 5 go through FormatForDisplay, and any other kind leaves the box as it was.
        const int kind = EditKind(tag);
        const int slot = EditSlot(tag);
        if (kind == 1)
            SetControlText(w, RtfDisplayText(list.Get(slot)));
        else if (kind >= 2 && kind <= 5)
            SetControlText(w, FormatForDisplay(kind, list.Get(slot), page));
        // The check runs on the text just shown, so a stored impossible date is marked as soon as
        // the page opens; a valid one clears an earlier mark and its tooltip.
        if (IsDateField(w))
            SetEntryMarked(w, CheckDateEntry(ControlText(w)) == DateEntry::Impossible,
                QStringLiteral("Not a date on the calendar: correct it before printing."));
        if (isPair(StyleOf(w), "EDIT"))
            ApplyOverrideStyle(w, list.GetObject(slot).OvRide);
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(w);
        const int slot = CheckBoxSlot(tag);
        const bool checked = list.Get(slot) == kChecked;
        box->setChecked(checked);
        // Tags from 1000 up are the EST boxes, whose caption reads EST only while checked.
        if (tag >= 1000)
            box->setText(checked ? QStringLiteral("EST") : QString());
        if (isPair(StyleOf(w), "CHECKBOX"))
            ApplyOverrideStyle(w, list.GetObject(slot).OvRide);
        break;
    }
    default:
        break;
    }
}

void fillWalk(QWidget* container, TAnswerList& list, int page)
{
    try {
        // An exception stops only this container's loop: it is reported here, and the caller's
        // walk goes on with the next sibling.
        for (QObject* child : container->children()) {
            if (!child->isWidgetType())
                continue;
            auto* w = static_cast<QWidget*>(child);
            const ControlKind kind = KindOf(w);
            fillControl(w, kind, list, page);
            if (walkInto(kind))
                fillWalk(w, list, page);
        }
    } catch (const std::exception&) {
        ReportError(14010, QStringLiteral("Answer2Components"));
    }
}

void storeWalk(QWidget* container, TAnswerList& list)
{
    try {
        for (QObject* child : container->children()) {
            if (!child->isWidgetType())
                continue;
            auto* w = static_cast<QWidget*>(child);
            const ControlKind kind = KindOf(w);
            const int tag = TagOf(w);
            switch (kind) {
            case ControlKind::EditBox: {
                const int k = EditKind(tag);
                // A text shown without its RTF code keeps the code while the user leaves it alone.
                const int slot = EditSlot(tag);
                if (k == 1 && ControlText(w) == RtfDisplayText(list.Get(slot)))
                    break;
                // Kind 0 and kinds above 5 are never written back; kind 3 is stored as a plain
                // number through StoredFromEditBox.
                if (k >= 1 && k <= 5)
                    list.Put(slot, StoredFromEditBox(k, ControlText(w)));
                break;
            }
            case ControlKind::Memo:
                // Line breaks are folded into " | " so the stored answer stays on one line.
                list.Put(tag, MemoToAnswer(ControlText(w)));
                break;
            case ControlKind::CheckBox:
                // EST boxes store into Tag - 1000, the same slot their fill reads.
                list.Put(CheckBoxSlot(tag), static_cast<QCheckBox*>(w)->isChecked() ? kChecked : QString());
                break;
            case ControlKind::RadioButton:
                // An untagged radio button would overwrite slot 0: it is not bound.
                if (tag != 0)
                    list.Put(tag, static_cast<QRadioButton*>(w)->isChecked() ? kChecked : QString());
                break;
            default:
                break;
            }
            if (walkInto(kind))
                storeWalk(w, list);
        }
    } catch (const std::exception&) {
        ReportError(14020, QStringLiteral("Components2Answers"));
    }
}

} // namespace

QString FormatForDisplay(int kind, const QString& answer, int page)
{
    switch (kind) {
    case 1:
    case 5:
        return answer;
    case 2:
    case 3:
    case 4: {
        // The zero test parses with Str2Float_2 for all three kinds; on worksheet pages a zero
        // amount gives an empty box.
        if (Str2Float_2(answer) == 0 && isWorksheet(page))
            return {};
        if (kind == 2)
            return formatNumber(Str2Float_2(answer), 2, true);
        // Kind 3 is a percentage shown with 2 decimals and no grouping; the % sign is added only
        // by ReformatOnExit.
        if (kind == 3)
            return formatNumber(Str2Float_P(answer), 2, false);
        return formatNumber(Str2Float_0(answer), 0, true);
    }
    default:
        return answer;
    }
}

QString ReformatOnExit(int kind, const QString& text)
{
    switch (kind) {
    case 2:
        return formatNumber(Str2Float_2(text), 2, true);
    case 3:
        return formatNumber(Str2Float_P(text), 2, false) + QStringLiteral("%");
    // Kind 5 is shown as stored, but when the user leaves the box it is reformatted as a grouped
    // whole number, like kind 4.
    case 4:
    case 5:
        return formatNumber(Str2Float_0(text), 0, true);
    default:
        return text;
    }
}

QString StoredFromEditBox(int kind, const QString& text)
{
    // Only kind 3 is normalised, so stored percentages carry no % sign or locale grouping; the
    // text of every other kind is kept as typed.
    return kind == 3 ? generalNumber(Str2Float_P(text)) : text;
}

QString MemoToAnswer(const QString& text)
{
    QString s = text;
    // CRLF is replaced first so a Windows line break becomes one separator, not two: "a\r\nb" ends
    // as "a | b".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    s.replace(QChar('\n'), QStringLiteral(" | "));
    return s;
}

void ApplyOverrideStyle(QWidget* control, bool overridden)
{
    switch (KindOf(control)) {
    case ControlKind::EditBox:
        SetStyle(control, overridden ? "EDITOVERRIDDEN" : "EDITOVERRIDEABLE");
        // An overridden field becomes editable and one that is not overridden stays read-only;
        // check boxes only change their look.
        SetReadOnly(control, !overridden);
        break;
    case ControlKind::Memo:
        SetStyle(control, overridden ? "MEMOOVERRIDDEN" : "MEMOOVERRIDEABLE");
        SetReadOnly(control, !overridden);
        break;
    case ControlKind::CheckBox:
        SetStyle(control, overridden ? "CHECKBOXOVERRIDDEN" : "CHECKBOXOVERRIDEABLE");
        break;
    default:
        break;
    }
}

void Answer2Components(QWidget* container)
{
    TAppState& app = App();
    if (!container || !app.TheAnswers || !app.TheAnswers->PAnsw)
        return;
    // The flag is saved before filling and restored after it, so loading answers into the controls
    // leaves it as it was even though their change signals fire.
    const bool changed = app.AnswersChanged;
    try {
        TAnswerList& list = CurrentAnswerList();
        fillWalk(container, list, app.CurrentPage);
    } catch (const std::exception&) {
        // This catch also covers a failure of CurrentAnswerList itself, reported under the same
        // message number as the walk.
        ReportError(14010, QStringLiteral("Answer2Components"));
    }
    app.AnswersChanged = changed;
}

void Components2Answers(QWidget* container)
{
    TAppState& app = App();
    if (!container || !app.TheAnswers || !app.TheAnswers->PAnsw)
        return;
    try {
        TAnswerList& list = CurrentAnswerList();
        storeWalk(container, list);
    } catch (const std::exception&) {
        // This catch also covers a failure of CurrentAnswerList itself, reported under the same
        // message number as the walk.
        ReportError(14020, QStringLiteral("Components2Answers"));
    }
}

} // namespace arbor7
