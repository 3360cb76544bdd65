#include "assembly/AnswerRtf.h"

#include "assembly/TypedText.h"

#include <array>
#include <vector>

namespace arbor7 {

namespace {

enum class Param { None, Flag, Required };

struct AllowedWord {
    const char16_t* name;
    Param param;
    long long min;
    long long max;
};

// What the calculations write. Sizes below 6 points would hide text, so they are not formatting.
constexpr std::array kAllowed {
    AllowedWord { u"b", Param::Flag, 0, 1 },
    AllowedWord { u"par", Param::None, 0, 0 },
    AllowedWord { u"pard", Param::None, 0, 0 },
    AllowedWord { u"tab", Param::None, 0, 0 },
    AllowedWord { u"tx", Param::Required, 0, 31680 },
    AllowedWord { u"ql", Param::None, 0, 0 },
    AllowedWord { u"qc", Param::None, 0, 0 },
    AllowedWord { u"qr", Param::None, 0, 0 },
    AllowedWord { u"qj", Param::None, 0, 0 },
    AllowedWord { u"keepn", Param::None, 0, 0 },
    AllowedWord { u"ul", Param::Flag, 0, 1 },
    AllowedWord { u"ulnone", Param::None, 0, 0 },
    AllowedWord { u"f", Param::Required, 0, 999 },
    AllowedWord { u"fs", Param::Required, 12, 144 },
    AllowedWord { u"u", Param::Required, -32768, 65535 },
    // Spacing, indents, line and page breaks and typographic quotes of the calculated clauses and pages.
    AllowedWord { u"plain", Param::None, 0, 0 },
    AllowedWord { u"sa", Param::Required, 0, 2880 },
    AllowedWord { u"sb", Param::Required, 0, 2880 },
    AllowedWord { u"sl", Param::Required, -2880, 2880 },
    AllowedWord { u"slmult", Param::Flag, 0, 1 },
    AllowedWord { u"li", Param::Required, -31680, 31680 },
    AllowedWord { u"ri", Param::Required, -31680, 31680 },
    AllowedWord { u"fi", Param::Required, -31680, 31680 },
    AllowedWord { u"line", Param::None, 0, 0 },
    AllowedWord { u"pagebb", Param::None, 0, 0 },
    AllowedWord { u"ldblquote", Param::None, 0, 0 },
    AllowedWord { u"rdblquote", Param::None, 0, 0 },
    // Tables of the worksheet printouts: rows, cells and their rules.
    AllowedWord { u"trowd", Param::None, 0, 0 },
    AllowedWord { u"trgaph", Param::Required, 0, 1440 },
    AllowedWord { u"trleft", Param::Required, -31680, 31680 },
    AllowedWord { u"trkeep", Param::None, 0, 0 },
    AllowedWord { u"trhdr", Param::None, 0, 0 },
    AllowedWord { u"clbrdrt", Param::None, 0, 0 },
    AllowedWord { u"clbrdrb", Param::None, 0, 0 },
    AllowedWord { u"brdrs", Param::None, 0, 0 },
    AllowedWord { u"brdrw", Param::Required, 1, 75 },
    AllowedWord { u"cellx", Param::Required, 0, 31680 },
    AllowedWord { u"intbl", Param::None, 0, 0 },
    AllowedWord { u"cell", Param::None, 0, 0 },
    AllowedWord { u"row", Param::None, 0, 0 },
};

// A reader takes every letter into a control word's name, capitals too.
bool isLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

bool IsAnswerControlWord(QStringView name, std::optional<long long> parameter)
{
    for (const AllowedWord& word : kAllowed) {
        if (name != QStringView(word.name))
            continue;
        switch (word.param) {
        case Param::None:
            return !parameter;
        case Param::Flag:
            return !parameter || (*parameter >= word.min && *parameter <= word.max);
        case Param::Required:
            return parameter && *parameter >= word.min && *parameter <= word.max;
        }
    }
    return false;
}

QString AnswerToRtf(QStringView answer)
{
    const qsizetype n = answer.size();
    // A group the answer opens and closes itself is formatting; a brace without its partner is text.
    std::vector<bool> paired(size_t(n), false);
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < n; ++i) {
        if (answer[i] == u'{') {
            open.push_back(i);
        } else if (answer[i] == u'}' && !open.empty()) {
            paired[size_t(open.back())] = paired[size_t(i)] = true;
            open.pop_back();
        }
    }
    QString out;
    out.reserve(n + 8);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = answer[i];
        // What the user typed, carried by a calculation: the characters themselves, never structure.
        switch (c.unicode()) {
        case kTypedBackslash:
            out += QStringLiteral("\\\\");
            continue;
        case kTypedOpenBrace:
            out += QStringLiteral("\\{");
            continue;
        case kTypedCloseBrace:
            out += QStringLiteral("\\}");
            continue;
        case kTypedSlash:
            // Written as its code, so that no placeholder starts here.
            out += QStringLiteral("\\'2f");
            continue;
        default:
            break;
        }
        if (c == u'{' || c == u'}') {
            if (!paired[size_t(i)])
                out += u'\\';
            out += c;
            continue;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        // The non-breaking space is the one control symbol the calculations write.
        if (i + 1 < n && answer[i + 1] == u'~') {
            out += QStringLiteral("\\~");
            ++i;
            continue;
        }
        // A control word: lower-case letters, an optional signed number, an optional blank.
        qsizetype k = i + 1;
        while (k < n && k - i <= 32 && isLetter(answer[k]))
            ++k;
        const QStringView name = answer.sliced(i + 1, k - i - 1);
        std::optional<long long> parameter;
        if (!name.isEmpty()) {
            qsizetype d = k;
            if (d < n && answer[d] == u'-')
                ++d;
            const qsizetype digits = d;
            while (d < n && d - digits < 10 && isDigit(answer[d]))
                ++d;
            if (d > digits && (d >= n || !isDigit(answer[d]))) {
                parameter = answer.sliced(k, d - k).toLongLong();
                k = d;
            } else if (d > digits) {
                k = -1; // a number too long to be a parameter
            }
        }
        if (name.isEmpty() || k < 0 || (k < n && isLetter(answer[k])) || !IsAnswerControlWord(name, parameter)) {
            out += QStringLiteral("\\\\"); // the backslash is text; what follows is read on as text
            continue;
        }
        out += answer.sliced(i, k - i);
        if (k < n && answer[k] == u' ') {
            out += u' ';
            ++k;
        } else if (k >= n || answer[k] == u'/') {
            // The word must end here, not run on into the text that follows the answer or that a
            // placeholder right after it brings.
            out += name == u"u" ? u'?' : u' ';
        }
        i = k - 1;
    }
    return out;
}

} // namespace arbor7
