/*
 * Classifies page widgets into the control kinds the page logic knows, and reads and writes the
 * dynamic properties they carry: Tag, style name, date flag and attention mark. Tag numbers decode
 * to answer slots, so OverrideSlot combines KindOf and TagOf with the slot rules of the header.
 * Text and read-only access each go through one function that dispatches on the widget's Qt class,
 * so callers can treat edit boxes, plain and rich memos, labels and buttons alike. Setting a style
 * or a mark re-polishes the widget so that property-based style sheet rules match again.
 */
#include "pages/Controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>

namespace arbor7 {

ControlKind KindOf(const QObject* object)
{
    // Null and non-widget objects are Other, so every later qobject_cast works on a widget.
    if (!object || !object->isWidgetType())
        return ControlKind::Other;
    if (qobject_cast<const QLineEdit*>(object))
        return ControlKind::EditBox;
    if (qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTextEdit*>(object))
        return ControlKind::Memo;
    // Check boxes and radio buttons are tested before QAbstractButton, which they derive from; in
    // the other order they would all read as Button.
    if (qobject_cast<const QCheckBox*>(object))
        return ControlKind::CheckBox;
    if (qobject_cast<const QRadioButton*>(object))
        return ControlKind::RadioButton;
    if (qobject_cast<const QAbstractButton*>(object))
        return ControlKind::Button;
    if (qobject_cast<const QLabel*>(object))
        return ControlKind::Label;
    // Only a plain QFrame is a Callout: the exact meta-object test leaves out QFrame subclasses
    // such as QLabel and the text edits.
    if (object->metaObject() == &QFrame::staticMetaObject)
        return ControlKind::Callout;
    return ControlKind::Other;
}

bool IsBindable(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::EditBox || kind == ControlKind::Memo
        || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

int TagOf(const QObject* object)
{
    const QVariant v = object ? object->property(kTagProperty) : QVariant();
    bool ok = false;
    // A Tag that is missing or does not convert to an int reads 0; a string property "abc" is one
    // example.
    const int tag = v.toInt(&ok);
    return ok ? tag : 0;
}

void SetTag(QObject* object, int tag)
{
    object->setProperty(kTagProperty, tag);
}

QString StyleOf(const QObject* object)
{
    return object ? object->property(kStyleProperty).toString().toUpper() : QString();
}

bool IsDateField(const QObject* object)
{
    return object && object->property(kDateProperty).toBool();
}

bool IsEntryMarked(const QObject* object)
{
    return object && object->property(kMarkedProperty).toBool();
}

void SetEntryMarked(QWidget* widget, bool marked, const QString& why)
{
    if (!widget)
        return;
    // The tooltip is set on every call, so the reason text can change while the mark stays; the
    // re-polish below only happens when the mark flips.
    widget->setToolTip(marked ? why : QString());
    if (IsEntryMarked(widget) == marked)
        return;
    widget->setProperty(kMarkedProperty, marked);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void SetStyle(QWidget* widget, const QString& style)
{
    // The stored name is compared as it is, not upper-cased, against the new one.
    if (widget->property(kStyleProperty).toString() == style)
        return;
    widget->setProperty(kStyleProperty, style);
    // Style sheets match on the property: make the new look take effect.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

bool IsOverridableStyle(const QString& style)
{
    static const QStringList styles = { "EDITOVERRIDEABLE", "EDITOVERRIDDEN", "MEMOOVERRIDEABLE", "MEMOOVERRIDDEN",
        "CHECKBOXOVERRIDEABLE", "CHECKBOXOVERRIDDEN" };
    return styles.contains(style);
}

int OverrideSlot(const QObject* object)
{
    // An edit box with Tag 2015 follows slot 15, a check box with Tag 1007 follows slot 7, and a
    // memo follows its Tag itself; labels, buttons and radio buttons have no override flag.
    const int tag = TagOf(object);
    switch (KindOf(object)) {
    case ControlKind::EditBox:
        return EditSlot(tag);
    case ControlKind::Memo:
        return tag;
    case ControlKind::CheckBox:
        return CheckBoxSlot(tag);
    default:
        return -1;
    }
}

QString ControlText(const QWidget* widget)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    // Rich text edits give their plain text, so any formatting is not read back.
    if (auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->toPlainText();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // Check boxes and radio buttons land here and give their caption.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

void SetControlText(QWidget* widget, const QString& text)
{
    // Only a real change touches the control: keeps the cursor and spares change signals.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != text) {
            edit->setText(text);
            // A long entry shows its beginning, not its end, unless it is being typed in.
            if (!edit->hasFocus())
                edit->setCursorPosition(0);
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        if (rich->toPlainText() != text)
            rich->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != text)
            label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != text)
            button->setText(text);
    }
}

bool IsReadOnly(const QWidget* widget)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->isReadOnly();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->isReadOnly();
    // Labels, buttons and all other widgets count as never read-only.
    return false;
}

void SetReadOnly(QWidget* widget, bool readOnly)
{
    // Widgets without a read-only state are left unchanged.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setReadOnly(readOnly);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setReadOnly(readOnly);
    else if (auto* rich = qobject_cast<QTextEdit*>(widget))
        rich->setReadOnly(readOnly);
}

} // namespace arbor7
