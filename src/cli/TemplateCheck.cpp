#include "cli/TemplateCheck.h"

#include "answers/TextFile.h"
#include "assembly/ExternalFields.h"
#include "assembly/Merge.h"
#include "assembly/TemplateMaintenance.h"

#include <algorithm>
#include <optional>

namespace arbor7::cli {

namespace {

constexpr int kMaxCandidateLength = 400;
constexpr int kMaxUnclosedReported = 5;

bool isSigil(QChar c)
{
    return QStringView(u"*$%#&@^<+").contains(c);
}
bool isLineBreak(QChar c)
{
    return c == '\r' || c == '\n';
}

class Scanner {
public:
    explicit Scanner(const QString& text)
        : t_(text)
    {
        lineStarts_.push_back(0);
        for (qsizetype i = 0; i < t_.size(); ++i) {
            if (t_[i] == '\n' || (t_[i] == '\r' && (i + 1 >= t_.size() || t_[i + 1] != '\n')))
                lineStarts_.push_back(i + 1);
        }
    }

    TextPosition Position(qsizetype i) const
    {
        const auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), i);
        const qsizetype lineStart = *(it - 1);
        return { static_cast<int>(it - lineStarts_.begin()), static_cast<int>(i - lineStart + 1) };
    }

    // Length of the RTF group brace or control word at i, 0 when there is none.
    // "\'hh" and the other control symbols stand for text and end a placeholder.
    qsizetype NoiseAt(qsizetype i) const
    {
        if (i >= t_.size())
            return 0;
        const QChar c = t_[i];
        if (c == '{' || c == '}')
            return 1;
        if (c != '\\' || i + 1 >= t_.size())
            return 0;
        const QChar next = t_[i + 1];
        if (next == '*')
            return 2;
        if (!isAsciiLetter(next))
            return 0;
        qsizetype k = i + 1;
        while (k < t_.size() && isAsciiLetter(t_[k]))
            ++k;
        if (k < t_.size() && t_[k] == '-')
            ++k;
        while (k < t_.size() && t_[k].isDigit())
            ++k;
        if (k < t_.size() && t_[k] == ' ')
            ++k;
        return k - i;
    }

    const QString& Text() const { return t_; }

private:
    static bool isAsciiLetter(QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    const QString& t_;
    std::vector<qsizetype> lineStarts_;
};

QString shown(QString raw)
{
    raw.remove('\r');
    raw.replace('\n', ' ');
    if (raw.size() > 60)
        raw = raw.left(57) + "...";
    return '"' + raw + '"';
}

struct Candidate {
    qsizetype end = -1; // index of the closing "/", -1 when there is none
    QChar sigil;
    QString digits;
    bool noise = false;
    bool lineBreak = false;
    bool breakAfterThird = false;
    QChar stopChar;
    qsizetype stop = 0; // where the reading stopped when there is no closing "/"
};

// Reads a placeholder at the "/" at i, stepping over line breaks and RTF codes; nullopt when
// no sigil follows.
std::optional<Candidate> readCandidate(const Scanner& sc, qsizetype i)
{
    const QString& t = sc.Text();
    Candidate c;
    qsizetype k = i + 1;
    auto skip = [&] {
        while (k < t.size() && k - i < kMaxCandidateLength) {
            if (isLineBreak(t[k])) {
                c.lineBreak = true;
                if (c.digits.size() >= 3)
                    c.breakAfterThird = true;
                ++k;
            } else if (const qsizetype n = sc.NoiseAt(k)) {
                c.noise = true;
                k += n;
            } else {
                break;
            }
        }
    };
    skip();
    if (k >= t.size() || !isSigil(t[k]))
        return std::nullopt;
    c.sigil = t[k++];
    while (true) {
        skip();
        c.stop = k;
        if (k >= t.size() || k - i >= kMaxCandidateLength)
            return c;
        const QChar ch = t[k];
        if (ch == '/') {
            c.end = k;
            return c;
        }
        if (!ch.isDigit() || c.digits.size() >= 6) {
            c.stopChar = ch;
            return c;
        }
        c.digits += ch;
        ++k;
    }
}

QString canonical(QChar sigil, const QString& digits)
{
    return '/' + QString(sigil) + digits + '/';
}

void checkBraces(const Scanner& sc, TemplateReport& report)
{
    const QString& t = sc.Text();
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == '\\') {
            ++i;
        } else if (c == '{') {
            open.push_back(i);
        } else if (c == '}') {
            if (open.empty())
                report.issues.push_back({ sc.Position(i), Problem::UnmatchedClose, "\"}\" closes no group" });
            else
                open.pop_back();
        }
    }
    for (size_t n = 0; n < open.size() && n < kMaxUnclosedReported; ++n)
        report.issues.push_back(
            { sc.Position(open[n]), Problem::UnclosedGroup, "\"{\" opens a group that is never closed" });
}

// The merge finds the Wingdings font by its exact name, then by an entry of the font table.
bool hasWingdingsEntry(const QString& t)
{
    if (!t.contains(QStringLiteral("Wingdings")))
        return false;
    const qsizetype table = t.indexOf(QStringLiteral("\\fonttbl"));
    if (table < 0)
        return false;
    int depth = 1;
    qsizetype end = table;
    for (; end < t.size() && depth > 0; ++end) {
        if (t[end] == '\\')
            ++end;
        else if (t[end] == '{')
            ++depth;
        else if (t[end] == '}')
            --depth;
    }
    return t.mid(table, end - table).contains(QStringLiteral("wingdings"), Qt::CaseInsensitive);
}

} // namespace

TemplateReport CheckTemplate(const QString& text)
{
    TemplateReport report;
    const Scanner sc(text);
    const FixRtfOutcome repairs = RepairPlaceholders(text);
    std::optional<TextPosition> firstCheckBox;

    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '/')
            continue;
        const auto c = readCandidate(sc, i);
        if (!c)
            continue;
        const TextPosition at = sc.Position(i);
        const QString raw = text.mid(i, (c->end >= 0 ? c->end + 1 : c->stop) - i);
        auto issue = [&](Problem p, const QString& message) { report.issues.push_back({ at, p, message }); };

        if (c->end < 0) {
            if (c->digits.isEmpty())
                issue(Problem::NoSlotNumber,
                    QStringLiteral("%1 is not followed by a slot number; the merge leaves it "
                                   "in the document")
                        .arg(shown(QString('/') + c->sigil)));
            else if (c->digits.size() == 3 && !c->noise && !c->breakAfterThird)
                issue(Problem::NoClosingSlash,
                    QStringLiteral("%1 has no closing \"/\" after its three digits; the merge removes the character "
                                   "after them instead")
                        .arg(shown(raw + c->stopChar)));
            else
                issue(Problem::BadDigit,
                    QStringLiteral("%1 holds a character that is not a digit; the merge leaves "
                                   "the placeholder in the document")
                        .arg(shown(raw + c->stopChar)));
            continue;
        }

        const QString clean = canonical(c->sigil, c->digits);
        if (c->digits.isEmpty()) {
            issue(Problem::NoSlotNumber, QStringLiteral("%1 has no slot number").arg(shown(raw)));
        } else if (c->digits.size() > 3) {
            issue(Problem::TooManyDigits, QStringLiteral("%1: a slot number has at most three digits").arg(shown(raw)));
        } else if (c->digits.size() > 1 && c->digits[0] == '0') {
            issue(Problem::LeadingZero,
                QStringLiteral("%1: a slot number with a leading zero leaves a \"/\" in the document; write %2")
                    .arg(shown(raw), canonical(c->sigil, QString::number(c->digits.toInt()))));
        } else {
            FoundPlaceholder found { at, c->sigil, c->digits.toInt(), raw, c->lineBreak };
            report.placeholders.push_back(found);
            if (c->sigil == '&' && !firstCheckBox)
                firstCheckBox = at;
            if (c->noise) {
                // What fix-template itself does with this place of the text.
                const auto repair = std::find_if(repairs.repairs.begin(), repairs.repairs.end(),
                    [&](const PlaceholderRepair& r) { return r.at == i && r.repaired(); });
                if (repair != repairs.repairs.end() && repair->after.startsWith(clean))
                    issue(Problem::SplitRepairable,
                        QStringLiteral("%1 is split by RTF codes: %2; fix-template repairs it").arg(clean, shown(raw)));
                else
                    issue(Problem::SplitUnrepairable,
                        QStringLiteral("%1 is split by RTF codes: %2; fix-template cannot repair it, retype it in "
                                       "one piece")
                            .arg(clean, shown(raw)));
            } else if (c->breakAfterThird) {
                issue(Problem::BreakBeforeSlash,
                    QStringLiteral("%1 has a line break before its closing \"/\"; the merge leaves the \"/\" in the "
                                   "document")
                        .arg(clean));
            }
        }
        i = c->end; // the closing slash belongs to this placeholder
    }

    checkBraces(sc, report);
    for (const ExternalReference& ref : FindExternalReferences(text))
        report.issues.push_back({ sc.Position(ref.start), Problem::ExternalField,
            QStringLiteral("%1 fetches from outside the document; documents are made without it")
                .arg(ref.what == QLatin1String("a linked object") ? QStringLiteral("a linked object")
                                                                  : QStringLiteral("the field \"%1\"").arg(ref.what)) });
    if (firstCheckBox && !hasWingdingsEntry(text))
        report.issues.push_back({ *firstCheckBox, Problem::NoWingdings,
            QStringLiteral("check boxes are printed but the font table has no Wingdings entry; "
                           "the boxes would print as letters of the text font") });
    std::stable_sort(report.issues.begin(), report.issues.end(), [](const TemplateIssue& a, const TemplateIssue& b) {
        return a.at.line != b.at.line ? a.at.line < b.at.line : a.at.column < b.at.column;
    });
    return report;
}

QString TemplateDamage(const QString& path)
{
    QByteArray bytes;
    if (!LoadWholeFile(path, bytes, kMaxTemplateFileBytes).ok())
        return {};
    const QString text = DecodeTemplateBytes(bytes);
    if (!text.trimmed().startsWith(QStringLiteral("{\\rtf")))
        return QStringLiteral("the template \"%1\" is not an RTF file").arg(path);
    const TemplateReport report = CheckTemplate(text);
    for (const TemplateIssue& issue : report.issues)
        if (issue.problem == Problem::UnmatchedClose || issue.problem == Problem::UnclosedGroup)
            return QStringLiteral("the template \"%1\" is damaged: %2 (line %3, column %4); it may have been cut "
                                  "short. Run check-template on it, or restore it")
                .arg(path, issue.message)
                .arg(issue.at.line)
                .arg(issue.at.column);
    return {};
}

} // namespace arbor7::cli
