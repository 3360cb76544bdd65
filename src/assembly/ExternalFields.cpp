#include "assembly/ExternalFields.h"

#include <QRegularExpression>

#include <algorithm>

namespace arbor7 {

namespace {
// One past the "}" that closes the group opened at start; the text's end when it never closes.
qsizetype groupEnd(QStringView t, qsizetype start)
{
    int depth = 0;
    for (qsizetype i = start; i < t.size(); ++i) {
        if (t[i] == u'\\') {
            ++i;
        } else if (t[i] == u'{') {
            ++depth;
        } else if (t[i] == u'}' && --depth == 0) {
            return i + 1;
        }
    }
    return t.size();
}

// The "{" of the group that holds position pos.
qsizetype groupStart(QStringView t, qsizetype pos)
{
    int depth = 0;
    for (qsizetype i = pos; i-- > 0;) {
        const bool escaped = i > 0 && t[i - 1] == u'\\';
        if (escaped)
            continue;
        if (t[i] == u'}')
            ++depth;
        else if (t[i] == u'{' && depth-- == 0)
            return i;
    }
    return -1;
}

// The instruction as Word reads it: the group's text without control words and braces.
QString instructionText(QStringView group)
{
    static const QRegularExpression controls(QStringLiteral("\\\\[a-zA-Z]+-?\\d* ?|\\\\\\*|[{}]"));
    return group.toString().remove(controls).simplified();
}

const QRegularExpression& fetching()
{
    static const QRegularExpression words(QStringLiteral("^(INCLUDEPICTURE|INCLUDETEXT|LINK|DDEAUTO|DDE|IMPORT)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}
} // namespace

std::vector<ExternalReference> FindExternalReferences(QStringView rtf)
{
    std::vector<ExternalReference> found;
    for (qsizetype at = rtf.indexOf(u"\\fldinst"); at >= 0; at = rtf.indexOf(u"\\fldinst", at + 1)) {
        // The group the instruction opens, "{\*\fldinst" or "{\fldinst"; an escaped backslash is text.
        const qsizetype start = groupStart(rtf, at);
        if (start < 0 || (at - start != 1 && rtf.sliced(start, at - start) != u"{\\*"))
            continue;
        const qsizetype end = groupEnd(rtf, start);
        const QString instruction = instructionText(rtf.sliced(start, end - start));
        if (fetching().match(instruction).hasMatch())
            found.push_back({ start, end, instruction.left(200) });
    }
    for (const QStringView word : { QStringView(u"\\objautlink"), QStringView(u"\\objlink") }) {
        for (qsizetype at = rtf.indexOf(word); at >= 0; at = rtf.indexOf(word, at + 1)) {
            // A control word of its own, not the start of a longer one.
            const qsizetype after = at + word.size();
            if (after < rtf.size() && rtf[after].isLetter())
                continue;
            const qsizetype start = groupStart(rtf, at);
            if (start >= 0)
                found.push_back({ start, groupEnd(rtf, start), QStringLiteral("a linked object") });
        }
    }
    return found;
}

QString DisarmExternalReferences(const QString& rtf)
{
    std::vector<ExternalReference> found = FindExternalReferences(rtf);
    if (found.empty())
        return rtf;
    // From the end, so that earlier positions hold.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.start > b.start; });
    QString out = rtf;
    qsizetype limit = out.size();
    for (const ExternalReference& ref : found) {
        if (ref.end > limit)
            continue; // inside a group already replaced
        const QStringView group = QStringView(out).sliced(ref.start, ref.end - ref.start);
        QString replacement = QStringLiteral("{\\*\\fldinst }");
        if (ref.what == QLatin1String("a linked object")) {
            const qsizetype result = group.indexOf(u"{\\result");
            replacement = result < 0 ? QString() : group.sliced(result, groupEnd(group, result) - result).toString();
        }
        out.replace(ref.start, ref.end - ref.start, replacement);
        limit = ref.start;
    }
    return out;
}

} // namespace arbor7
