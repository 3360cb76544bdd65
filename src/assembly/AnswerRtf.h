#pragma once
// The one boundary between answers and the RTF of a document. The formatting the calculations
// write (bold, paragraphs and their spacing and indents, line breaks, tabs and tab stops,
// alignment, keep-with-next, underline, font and size, quotes, non-breaking spaces, Unicode
// characters, and groups the answer opens and closes itself) passes; everything else in an
// answer - a brace without its partner, a lone backslash, any other control word - is text,
// escaped so that it prints as typed. Templates are trusted and never pass through here.
#include <QString>
#include <QStringView>

#include <optional>

namespace arbor7 {

// The answer as RTF text for a document.
QString AnswerToRtf(QStringView answer);

// True for a control word (name without "\", parameter if written) an answer may carry.
bool IsAnswerControlWord(QStringView name, std::optional<long long> parameter);

} // namespace arbor7
