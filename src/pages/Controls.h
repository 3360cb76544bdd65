#pragma once
// What the page logic knows of a control: its kind, its Tag and its style name.
#include <QString>

class QObject;
class QWidget;

namespace arbor7 {

enum class ControlKind { Other, Label, EditBox, Memo, CheckBox, RadioButton, Button, Callout };

ControlKind KindOf(const QObject* object);
bool IsBindable(ControlKind kind);

// The dynamic properties every page control may carry; a missing Tag reads 0.
int TagOf(const QObject* object);
void SetTag(QObject* object, int tag);
// Upper-cased, as styles are compared.
QString StyleOf(const QObject* object);
// Sets the style name and re-polishes the control when it changed.
void SetStyle(QWidget* widget, const QString& style);

// Slot of an edit box (Tag mod 1000) and its kind of value (Tag div 1000).
inline int EditSlot(int tag)
{
    return tag % 1000;
}
inline int EditKind(int tag)
{
    return tag / 1000;
}
// Slot of a check box: Tag, or Tag - 1000 for the "EST" boxes.
inline int CheckBoxSlot(int tag)
{
    return tag >= 1000 ? tag - 1000 : tag;
}

// The slot whose override flag a control follows; -1 for controls without one.
int OverrideSlot(const QObject* object);
bool IsOverridableStyle(const QString& style);

// Text and read-only state of edit boxes and memos alike.
QString ControlText(const QWidget* widget);
void SetControlText(QWidget* widget, const QString& text);
bool IsReadOnly(const QWidget* widget);
void SetReadOnly(QWidget* widget, bool readOnly);

// An edit box that takes a date (its page definition says so).
bool IsDateField(const QObject* object);
// Marks a field whose entry needs the user's attention (drawn in the style book's warning look).
void SetEntryMarked(QWidget* widget, bool marked, const QString& why = {});
bool IsEntryMarked(const QObject* object);

// Property names.
inline constexpr const char* kTagProperty = "Tag";
inline constexpr const char* kStyleProperty = "StyleLookup";
inline constexpr const char* kDateProperty = "DateEntry";
inline constexpr const char* kMarkedProperty = "EntryMarked";

} // namespace arbor7
