#pragma once
// What the user typed reaches a document as text, whatever it looks like. Before a document's
// calculation runs, a copy of the store has every typed backslash and brace, and every slash that
// would open a placeholder, replaced by a mark of its own; the calculation carries the marks into
// its wording like any other character, and the merge writes each mark as the character typed.
// Only what the calculation itself writes is RTF.
#include "answers/Answers.h"

#include <memory>

namespace arbor7 {

// Characters of the Unicode private use area that no keyboard types.
constexpr char16_t kTypedBackslash = 0xE05C;
constexpr char16_t kTypedOpenBrace = 0xE07B;
constexpr char16_t kTypedCloseBrace = 0xE07D;
constexpr char16_t kTypedSlash = 0xE02F;

inline bool IsTypedMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == kTypedBackslash || u == kTypedOpenBrace || u == kTypedCloseBrace || u == kTypedSlash;
}

// The text with its structure characters marked as typed.
QString MarkTyped(const QString& text);
// A copy of every list, text and override flag; the counters too.
std::unique_ptr<TAnswer> CopyAnswers(const TAnswer& answers);
// The copy a document is made from: every answer marked as typed, then the page's calculation
// run on it (silently: the caller's own calculation has reported what it found).
std::unique_ptr<TAnswer> TypedCopyCalculated(const TAnswer& answers, int page, int cont);

} // namespace arbor7
