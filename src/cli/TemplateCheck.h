#pragma once
// Reads an RTF template the way a document author needs it read: every placeholder with
// its line and column, and everything that would spoil a merge, with the place it is at.
#include <QString>

#include <vector>

namespace arbor7::cli {

struct TextPosition {
    int line = 1; // 1-based
    int column = 1; // 1-based, in characters
};

struct FoundPlaceholder {
    TextPosition at;
    QChar sigil;
    int slot = 0;
    QString text; // as written in the file, line breaks included
    bool acrossLines = false;
};

enum class Problem {
    SplitRepairable, // RTF codes inside the placeholder; fix-template removes them
    SplitUnrepairable, // RTF codes inside the placeholder that fix-template leaves
    LeadingZero, // "/*05/": the merge removes by the number's value and leaves a "/"
    TooManyDigits, // more than three digits
    NoSlotNumber, // a sigil with no digit after it
    BadDigit, // something other than a digit or the closing slash
    NoClosingSlash, // three digits not followed by "/": the merge eats the next character
    BreakBeforeSlash, // a line break after the third digit
    UnmatchedClose, // "}" without its "{"
    UnclosedGroup, // "{" never closed
    NoWingdings, // a check box, and no Wingdings entry in the font table
    ExternalField, // a field or object that fetches from outside the document
};

struct TemplateIssue {
    TextPosition at;
    Problem problem;
    QString message;
};

struct TemplateReport {
    std::vector<FoundPlaceholder> placeholders;
    std::vector<TemplateIssue> issues;
    bool ok() const { return issues.empty(); }
};

TemplateReport CheckTemplate(const QString& text);

// Why no document may be made from the template file: its groups do not balance (a file cut
// short, a brace lost in editing) or it is no RTF at all. Empty when it is whole; a file that
// cannot be read is left to the merge, which says so.
QString TemplateDamage(const QString& path);

} // namespace arbor7::cli
