#pragma once
// Moving answers between the list of the page shown and the controls of the page panel.
#include <QString>

class QWidget;

namespace arbor7 {

// Fills every bound control inside the container from CurrentAnswerList and sets the
// override styles; AnswersChanged is left as it was.
void Answer2Components(QWidget* container);
// Writes every bound control inside the container into CurrentAnswerList.
void Components2Answers(QWidget* container);

// An edit box's text shown from a stored answer, by kind (Tag div 1000).
QString FormatForDisplay(int kind, const QString& answer, int page);
// The text an edit box takes when the user leaves it.
QString ReformatOnExit(int kind, const QString& text);
// The answer stored from an edit box's text.
QString StoredFromEditBox(int kind, const QString& text);
// Memo text as stored: line breaks become " | ".
QString MemoToAnswer(const QString& text);

// Applies the flag-driven override style, read-only state and colour to one control.
void ApplyOverrideStyle(QWidget* control, bool overridden);

} // namespace arbor7
