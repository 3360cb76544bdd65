#include "assembly/Holes.h"

#include "answers/GlobalDefaults.h"
#include "assembly/FieldCaptions.h"
#include "assembly/SigningBlanks.h"
#include "calc/CalcTable.h"
#include "calc/TrustPapers.h"
#include "errors/ErrorMessages.h"
#include "text/Cp1252.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace arbor7 {

namespace {

// Destinations whose text is not the reader's: tables, metadata, pictures, field instructions.
bool isHiddenDestination(QStringView word)
{
    static const std::array<QStringView, 14> hidden = { u"fonttbl", u"colortbl", u"stylesheet", u"info", u"pict",
        u"listtable", u"listoverridetable", u"rsidtbl", u"generator", u"xmlnstbl", u"themedata",
        u"colorschememapping", u"latentstyles", u"datastore" };
    return std::find(hidden.begin(), hidden.end(), word) != hidden.end();
}

int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

template <typename Ch> QString plainText(const Ch* p, qsizetype n)
{
    struct Group {
        bool hidden;
        int uc;
    };
    // Every character written consumes at least one read, so the text fits in n.
    QString out(n, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    qsizetype length = 0;
    std::vector<Group> stack;
    bool hidden = false;
    int uc = 1; // fallback characters that follow "\u"
    int fallback = 0; // of those, still to be skipped
    bool groupStart = false;
    auto at = [&](qsizetype i) -> char16_t {
        if (i >= n)
            return 0;
        if constexpr (sizeof(Ch) == 1)
            return static_cast<unsigned char>(p[i]);
        else
            return char16_t(p[i]);
    };
    auto put = [&](QChar c) {
        if (hidden)
            return;
        if (fallback > 0) {
            --fallback;
            return;
        }
        o[length++] = c.unicode();
    };
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = at(i);
        if (c == u'{') {
            stack.push_back({ hidden, uc });
            groupStart = true;
            ++i;
            continue;
        }
        if (c == u'}') {
            if (!stack.empty()) {
                hidden = stack.back().hidden;
                uc = stack.back().uc;
                stack.pop_back();
            }
            groupStart = false;
            fallback = 0;
            ++i;
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            ++i;
            continue;
        }
        if (c != u'\\') {
            groupStart = false;
            put(QChar(c));
            ++i;
            continue;
        }
        const char16_t next = at(i + 1);
        if (isAsciiLetter(next)) {
            qsizetype j = i + 1;
            char16_t buffer[32];
            qsizetype size = 0;
            for (; j < n && isAsciiLetter(at(j)); ++j)
                if (size < 32)
                    buffer[size++] = at(j);
            const QStringView word(buffer, size);
            bool hasParam = false;
            int param = 0;
            bool negative = false;
            if (at(j) == u'-' && at(j + 1) >= u'0' && at(j + 1) <= u'9') {
                negative = true;
                ++j;
            }
            while (j < n && at(j) >= u'0' && at(j) <= u'9') {
                hasParam = true;
                param = param * 10 + (at(j++) - u'0');
                if (param > 1000000)
                    param = 1000000;
            }
            if (negative)
                param = -param;
            if (at(j) == u' ')
                ++j;
            i = j;
            if (groupStart && isHiddenDestination(word))
                hidden = true;
            groupStart = false;
            if (word == u"par" || word == u"line" || word == u"sect" || word == u"page" || word == u"row")
                put(u'\n');
            else if (word == u"tab" || word == u"cell")
                put(u'\t');
            else if (word == u"ldblquote" || word == u"rdblquote")
                put(u'"');
            else if (word == u"lquote" || word == u"rquote")
                put(u'\'');
            else if (word == u"endash")
                put(QChar(0x2013));
            else if (word == u"emdash")
                put(QChar(0x2014));
            else if (word == u"bullet")
                put(QChar(0x2022));
            else if (word == u"emspace" || word == u"enspace" || word == u"qmspace")
                put(u' ');
            else if (word == u"uc" && hasParam)
                uc = std::max(0, param);
            else if (word == u"u" && hasParam) {
                put(QChar(char16_t(param < 0 ? param + 65536 : param)));
                if (!hidden)
                    fallback = uc;
            }
            continue;
        }
        groupStart = false;
        if (next == u'*') {
            hidden = true; // "{\*\dest ...}": a destination a reader may not know; never shown
            i += 2;
            continue;
        }
        if (next == u'\'') {
            const int hi = hexValue(at(i + 2));
            const int lo = hexValue(at(i + 3));
            if (hi >= 0 && lo >= 0)
                put(Cp1252Char(static_cast<unsigned char>(hi * 16 + lo)));
            i += 4;
            continue;
        }
        if (next == u'\\' || next == u'{' || next == u'}')
            put(QChar(next));
        else if (next == u'~')
            put(u' ');
        else if (next == u'_')
            put(u'-');
        else if (next == u'\r' || next == u'\n')
            put(u'\n');
        i += 2;
    }
    out.truncate(length);
    return out;
}

// A place where the text shows a hole, before overlapping finds are merged.
struct Candidate {
    int rank; // earlier kinds of find win over later ones at the same place
    THoleKind kind;
    qsizetype hole; // where the missing words belong
    qsizetype start, end; // the text that shows it
    bool mark; // the excerpt marks the place of the missing words
};

bool isWordish(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u')' || c == u'"' || c == u'\'';
}

bool opensWords(QChar c)
{
    return c.isLetter() || c == u'(' || c == u'"' || c == u'\'';
}

bool isSigilChar(QChar c)
{
    return c == u'*' || c == u'$' || c == u'%' || c == u'#' || c == u'&' || c == u'@' || c == u'^' || c == u'<'
        || c == u'+';
}

bool isClause(QChar c)
{
    return c == u',' || c == u';' || c == u':' || c == u'.';
}

// Control and format characters: direction overrides and marks, zero-width spaces and joiners,
// a byte-order mark, a soft hyphen, and the control codes other than tab and line end.
bool isInvisible(char16_t u)
{
    if (u < 0x20)
        return u != u'\t' && u != u'\n' && u != u'\r';
    return u >= 0x7F && (u < 0xA0 || QChar::category(u) == QChar::Other_Format);
}

bool opensPattern(char16_t u)
{
    return u == u'*' || u == u'/' || u == u'\\' || u == u'{' || u == u',' || u == u'(';
}

// One pass over the text for every pattern an empty answer leaves; far cheaper than one regular
// expression per pattern, which matters because every document of a batch is read.
std::vector<Candidate> scan(QStringView t)
{
    std::vector<Candidate> out;
    const qsizetype n = t.size();
    auto at = [&](qsizetype i) { return i >= 0 && i < n ? t[i] : QChar(); };
    auto blanksFrom = [&](qsizetype i) {
        while (i < n && t[i] == u' ')
            ++i;
        return i;
    };
    const char16_t* p = t.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        if (isInvisible(p[i])) {
            out.push_back({ 1, THoleKind::InvisibleCharacter, i, i, i + 1, false });
            continue;
        }
        // Most characters start nothing: not a mark that opens a pattern, not before a blank, not
        // at the start of a line.
        const char16_t u = p[i];
        if (u < 128 && !opensPattern(u) && (i + 1 >= n || p[i + 1] != u' ') && i > 0 && p[i - 1] != u'\n')
            continue;
        const QChar c(u);
        // A paragraph that begins with punctuation: its first words are missing.
        if (i == 0 || t[i - 1] == u'\n') {
            qsizetype j = i;
            while (j < n && (t[j] == u' ' || t[j] == u'\t'))
                ++j;
            if (j < n && isClause(t[j]) && at(j + 1) != u'.')
                out.push_back({ 5, THoleKind::MissingWords, j, i, j + 1, true });
        }
        if (c == u'*' && at(i + 1) == u'*' && at(i + 2) == u'*') {
            qsizetype j = i;
            while (j < n && t[j] == u'*')
                ++j;
            out.push_back({ 0, THoleKind::DraftingNote, i, i, j, false });
            i = j - 1;
            continue;
        }
        if (c == u'/' && isSigilChar(at(i + 1)) && at(i + 2).isDigit()) {
            out.push_back({ 1, THoleKind::PlaceholderShowing, i, i, std::min(n, i + 6), false });
            continue;
        }
        if ((c == u'\\' && (at(i + 1).isLetter() || at(i + 1) == u'\n' || i + 1 == n))
            || (c == u'{' && at(i + 1) == u'\\')) {
            qsizetype j = i + 1;
            while (j < n && (t[j].isLetterOrNumber() || t[j] == u'\\' || t[j] == u'-'))
                ++j;
            out.push_back({ 2, THoleKind::RtfCodeShowing, i, i, j, false });
            continue;
        }
        if (at(i + 1) == u' ' && isWordish(c)) {
            const qsizetype j = blanksFrom(i + 1);
            // "appoint  to be": two blanks where a name belongs.
            if (j - i - 1 >= 2 && j < n && opensWords(t[j]))
                out.push_back({ 3, THoleKind::MissingWords, i + 2, i, j + 1, true });
            // "my , as", "married on .", "the , Franklin County": a blank, then punctuation.
            if (j < n && isClause(t[j]) && at(j + 1) != u'.' && !(at(j + 1).isLetterOrNumber() || at(j + 1) == u'_'))
                out.push_back({ 4, THoleKind::MissingWords, i + 2, i, j + 1, true });
        }
        // ", ," ", ." ",)": a comma with nothing after it (one that ends a paragraph may lead into a block).
        if (c == u',') {
            const qsizetype j = blanksFrom(i + 1);
            if (j < n && (isClause(t[j]) || t[j] == u')'))
                out.push_back({ 6, THoleKind::DanglingComma, i + 1, i, j + 1, true });
        }
        if (c == u'(') {
            const qsizetype j = blanksFrom(i + 1);
            if (j < n && (t[j] == u')' || t[j] == u',' || t[j] == u';' || t[j] == u':')) {
                out.push_back({ 7, THoleKind::EmptyParentheses, i + 1, i, j + 1, true });
            } else {
                // "(Phone - )": a label with nothing after it.
                for (qsizetype k = i + 1; k < n && k <= i + 41; ++k) {
                    const QChar d = t[k];
                    if (d == u'(' || d == u')' || d == u'\n')
                        break;
                    if (d == u'-' || d == u':') {
                        const qsizetype e = blanksFrom(k + 1);
                        if (e < n && t[e] == u')') {
                            out.push_back({ 7, THoleKind::EmptyParentheses, k + 1, i, e + 1, true });
                            break;
                        }
                    }
                }
            }
        }
    }
    return out;
}

QString excerptAround(QStringView text, qsizetype start, qsizetype end, qsizetype hole, bool mark)
{
    constexpr qsizetype kContext = 32;
    qsizetype from = std::max<qsizetype>(0, start - kContext);
    qsizetype to = std::min<qsizetype>(text.size(), end + kContext);
    const qsizetype lineStart = text.lastIndexOf(u'\n', start > 0 ? start - 1 : 0);
    if (lineStart >= 0 && lineStart + 1 > from && lineStart < start)
        from = lineStart + 1;
    const qsizetype lineEnd = text.indexOf(u'\n', end);
    if (lineEnd >= 0 && lineEnd < to)
        to = lineEnd;
    auto clean = [](QStringView s) {
        QString t = s.toString();
        t.replace(u'\t', u' ');
        return t;
    };
    QString before = clean(text.mid(from, (mark ? hole : end) - from));
    QString after = clean(text.mid(mark ? hole : end, to - (mark ? hole : end)));
    if (mark) {
        while (before.endsWith(u' ') && before.endsWith(QStringLiteral("  ")))
            before.chop(1);
        return (from > 0 && text[from - 1] != u'\n' ? QStringLiteral("...") : QString()) + before
            + QStringLiteral("[...]") + after.trimmed().prepend(after.startsWith(u' ') ? QStringLiteral(" ") : QString())
            + QStringLiteral("...");
    }
    return QStringLiteral("...") + before + after + QStringLiteral("...");
}

// The words before a place in the text, on its line, with blanks collapsed.
QString wordsBefore(QStringView text, qsizetype pos, qsizetype stopAt = -1)
{
    qsizetype from = text.lastIndexOf(u'\n', pos > 0 ? pos - 1 : 0) + 1;
    if (pos == 0)
        from = 0;
    from = std::max({ from, stopAt, pos - 40 });
    return text.mid(from, pos - from).toString().simplified();
}

QString wordsAfter(QStringView text, qsizetype pos, qsizetype stopAt = -1)
{
    qsizetype to = text.indexOf(u'\n', pos);
    if (to < 0)
        to = text.size();
    if (stopAt >= 0)
        to = std::min(to, stopAt);
    to = std::min(to, pos + 40);
    return text.mid(pos, to - pos).toString().simplified();
}

// An empty answer's placeholder in the template and the template's words beside it.
struct EmptyPlaceholder {
    int slot;
    QString before;
    QString after;
};

std::vector<EmptyPlaceholder> emptyPlaceholders(const TAnswerList& list, const QString& templateText)
{
    std::vector<EmptyPlaceholder> out;
    const QString plain = RtfPlainText(QStringView(templateText));
    static const QRegularExpression placeholder(QStringLiteral(R"re(/[*$%#&@^<+]([0-9]{1,3})/)re"));
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    std::vector<int> numbers;
    for (auto it = placeholder.globalMatch(plain); it.hasNext();) {
        const auto m = it.next();
        spans.emplace_back(m.capturedStart(), m.capturedEnd());
        numbers.push_back(m.captured(1).toInt());
    }
    for (size_t k = 0; k < spans.size(); ++k) {
        const int slot = numbers[k];
        if (slot >= TAnswerList::Count() || !list.Get(slot).trimmed().isEmpty())
            continue;
        const qsizetype prevEnd = k > 0 ? spans[k - 1].second : -1;
        const qsizetype nextStart = k + 1 < spans.size() ? spans[k + 1].first : -1;
        out.push_back({ slot, wordsBefore(plain, spans[k].first, prevEnd), wordsAfter(plain, spans[k].second, nextStart) });
    }
    return out;
}

// Where the same words stand around several placeholders ("on the [...] day of" of the signing and of
// the acknowledgment), holes are traced in text order: a placeholder not yet traced comes first.
int traceToSlot(const std::vector<EmptyPlaceholder>& empties, QStringView doc, qsizetype hole, std::vector<int>& traced)
{
    const QString before = wordsBefore(doc, hole);
    const QString after = wordsAfter(doc, hole);
    auto tail = [](const QString& s) { return s.right(std::min<qsizetype>(14, s.size())); };
    auto head = [](const QString& s) { return s.left(std::min<qsizetype>(14, s.size())); };
    const std::function<bool(const EmptyPlaceholder&)> tests[] = {
        [&](const EmptyPlaceholder& e) {
            return !e.before.isEmpty() && !before.isEmpty() && before.endsWith(tail(e.before))
                && (e.after.isEmpty() || after.startsWith(head(e.after)));
        },
        [&](const EmptyPlaceholder& e) {
            return !e.before.isEmpty() && !before.isEmpty() && before.endsWith(tail(e.before));
        },
        [&](const EmptyPlaceholder& e) {
            return e.before.isEmpty() && !e.after.isEmpty() && after.startsWith(head(e.after));
        },
    };
    for (const auto& matches : tests) {
        int first = -1;
        for (size_t k = 0; k < empties.size(); ++k) {
            if (!matches(empties[k]))
                continue;
            if (std::find(traced.begin(), traced.end(), static_cast<int>(k)) == traced.end()) {
                traced.push_back(static_cast<int>(k));
                return empties[k].slot;
            }
            if (first < 0)
                first = static_cast<int>(k);
        }
        if (first >= 0)
            return empties[static_cast<size_t>(first)].slot;
    }
    return -1;
}

} // namespace

QString RtfPlainText(QByteArrayView rtf)
{
    return plainText(rtf.data(), rtf.size());
}

QString RtfPlainText(QStringView rtf)
{
    return plainText(reinterpret_cast<const char16_t*>(rtf.utf16()), rtf.size());
}

std::vector<TTextHole> FindTextHoles(QStringView text)
{
    std::vector<Candidate> candidates = scan(text);
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<TTextHole> found;
    for (const Candidate& c : candidates) {
        // One run of code or one note is one hole, however many words of it match.
        const bool runOn = c.kind == THoleKind::RtfCodeShowing || c.kind == THoleKind::PlaceholderShowing
            || c.kind == THoleKind::DraftingNote;
        const bool overlaps = std::any_of(found.begin(), found.end(), [&](const TTextHole& h) {
            return std::abs(h.Position - c.hole) <= 1
                || (runOn && h.Kind == c.kind && c.hole >= h.Position && c.hole - h.Position <= 48);
        });
        if (overlaps)
            continue;
        QString excerpt = excerptAround(text, c.start, c.end, c.hole, c.mark);
        // What cannot be seen is named by its code.
        if (c.kind == THoleKind::InvisibleCharacter)
            for (qsizetype k = excerpt.size(); k-- > 0;)
                if (isInvisible(excerpt[k].unicode()))
                    excerpt.replace(k, 1,
                        QStringLiteral("[U+%1]").arg(excerpt[k].unicode(), 4, 16, QLatin1Char('0')).toUpper());
        found.push_back({ c.kind, c.hole, excerpt });
    }
    std::sort(found.begin(), found.end(), [](const TTextHole& a, const TTextHole& b) { return a.Position < b.Position; });
    return found;
}

QString HoleKindLabel(THoleKind kind)
{
    switch (kind) {
    case THoleKind::DraftingNote:
        return QStringLiteral("a drafting note is left in the text");
    case THoleKind::MissingWords:
        return QStringLiteral("a name, place or date is missing");
    case THoleKind::DanglingComma:
        return QStringLiteral("a comma stands where words are missing");
    case THoleKind::EmptyParentheses:
        return QStringLiteral("parentheses with nothing in them");
    case THoleKind::PlaceholderShowing:
        return QStringLiteral("a placeholder shows in the text");
    case THoleKind::RtfCodeShowing:
        return QStringLiteral("RTF code shows in the text");
    case THoleKind::InvisibleCharacter:
        return QStringLiteral("an invisible character is in the text");
    }
    return {};
}

QString THole::Where() const
{
    if (Slot < 0)
        return QStringLiteral("the document's own text (no field)");
    const QString page = Cont > 0 ? QStringLiteral("page %1, parcel %2").arg(Page).arg(Cont + 1)
                                  : QStringLiteral("page %1").arg(Page);
    return QStringLiteral("%1, field \"%2\"").arg(page, Field);
}

namespace {
// The answer an invisible character came from: the page's own entries first, then the worksheets,
// then any page.
std::pair<int, int> answerHolding(const TAnswer& answers, int page, int cont, QChar c)
{
    auto slotIn = [&](int p, int k) {
        const TAnswerList& list = answers.AnswerList(p, k);
        for (int s = 0; s < kSlotCount; ++s)
            if (list.Get(s).contains(c))
                return s;
        return -1;
    };
    if (const int s = slotIn(page, cont); s >= 0)
        return { page, s };
    for (int p = 0; p < kPageCount; ++p)
        if (p != page)
            if (const int s = slotIn(p, 0); s >= 0)
                return { p, s };
    return { page, -1 };
}
} // namespace


namespace {
// Marks each hole whose field is a blank left for the signing.
void markSigningBlanks(const TAnswer& answers, std::vector<THole>& holes)
{
    std::map<int, TPageFields> fieldsOf;
    for (THole& h : holes) {
        // A contradiction is no blank, and a hole in the template's own text has no field.
        if (h.Wrong || h.Slot < 0)
            continue;
        if (!fieldsOf.count(h.Page))
            fieldsOf[h.Page] = PageFields(h.Page);
        const int onCont = HasContinuations(h.Page) ? h.Cont : 0;
        h.SigningBlank = SigningBlankName(answers.AnswerList(h.Page, onCont), fieldsOf[h.Page], h.Slot);
        h.AtSigning = !h.SigningBlank.isEmpty();
    }
}
} // namespace

std::vector<THole> DocumentHoles(const TAnswer& answers, int page, int cont, QByteArrayView mergedRtf,
    const std::function<QString()>& templateText)
{
    std::vector<THole> holes;
    for (TMissingEntry& m : MissingRequirements(answers, page, cont)) {
        THole h;
        h.Label = std::move(m.Label);
        h.Wrong = m.Wrong;
        h.Page = m.Page;
        h.Cont = m.Cont;
        h.Slot = m.Slot;
        h.Control = std::move(m.Control);
        h.Field = std::move(m.Field);
        holes.push_back(std::move(h));
    }
    const QString text = RtfPlainText(mergedRtf);
    const std::vector<TTextHole> found = FindTextHoles(text);
    if (found.empty()) {
        markSigningBlanks(answers, holes);
        return holes;
    }

    const int listCont = HasContinuations(page) ? cont : 0;
    const QString tpl = templateText ? templateText() : QString();
    const std::vector<EmptyPlaceholder> empties
        = tpl.isEmpty() ? std::vector<EmptyPlaceholder> {} : emptyPlaceholders(answers.AnswerList(page, listCont), tpl);
    const size_t required = holes.size();
    std::vector<int> traced; // the placeholders holes were traced to, by their place in the template
    // A field is named as the page shows it, and Go To lands on it; an entry the page does not show is
    // computed wording.
    const auto nameField = [&](THole& h, int onPage) {
        const TFieldCaption shown = FieldCaption(onPage, h.Slot);
        h.Field = shown.caption.isEmpty() ? QStringLiteral("computed wording of the page (no field of its own)")
                                          : shown.caption;
        if (h.Control.isEmpty())
            h.Control = shown.control;
    };
    for (const TTextHole& t : found) {
        THole h;
        h.Label = HoleKindLabel(t.Kind);
        h.Excerpt = t.Excerpt;
        h.Page = page;
        h.Cont = listCont;
        const bool traceable = t.Kind == THoleKind::MissingWords || t.Kind == THoleKind::DanglingComma
            || t.Kind == THoleKind::EmptyParentheses;
        h.Slot = traceable ? traceToSlot(empties, text, t.Position, traced) : -1;
        if (t.Kind == THoleKind::InvisibleCharacter) {
            std::tie(h.Page, h.Slot) = answerHolding(answers, page, listCont, text[t.Position]);
            if (h.Page != page)
                h.Cont = 0;
            // A name is printed many times: its character is named once.
            const bool named = std::any_of(holes.begin(), holes.end(), [&](const THole& o) {
                return o.Label == h.Label && o.Page == h.Page && o.Slot == h.Slot && o.Slot >= 0;
            });
            if (named)
                continue;
            if (h.Slot >= 0)
                nameField(h, h.Page);
            holes.push_back(std::move(h));
            continue;
        }
        if (h.Slot >= 0) {
            const bool namedAlready = std::any_of(holes.begin(), holes.begin() + static_cast<qsizetype>(required),
                [&](const THole& r) { return r.Page == page && r.Slot == h.Slot; });
            if (namedAlready)
                continue;
            nameField(h, page);
        }
        holes.push_back(std::move(h));
    }
    markSigningBlanks(answers, holes);
    return holes;
}

std::vector<THole> Faults(const std::vector<THole>& holes)
{
    std::vector<THole> out;
    std::copy_if(holes.begin(), holes.end(), std::back_inserter(out), [](const THole& h) { return !h.AtSigning; });
    return out;
}

std::vector<THole> LeftForSigning(const std::vector<THole>& holes)
{
    std::vector<THole> out;
    std::copy_if(holes.begin(), holes.end(), std::back_inserter(out), [](const THole& h) { return h.AtSigning; });
    return out;
}

namespace {
class SilentReporter final : public IErrorReporter {
public:
    void Show(int, const QString&) override { }
};
} // namespace

bool HoldsTypedEntries(TAnswer& answers, int page, int cont)
{
    const int listCont = HasContinuations(page) ? cont : 0;
    TAnswerList& list = answers.AnswerList(page, listCont);
    bool anything = false;
    for (int s = 0; s < TAnswerList::Count(); ++s) {
        if (list.Get(s).isEmpty())
            continue;
        if (list.GetObject(s).OvRide)
            return true;
        anything = true;
    }
    if (!anything)
        return false;

    // What the page would hold with nothing typed: its calculation and a paste of every default.
    TGlobalDefaults every;
    for (QString* field : every.Fields())
        *field = QStringLiteral("x");
    TAnswerList saved = list;
    const int deeds = answers.NoOfDeeds;
    list = TAnswerList();
    {
        SilentReporter silent;
        ScopedErrorReporter quiet(&silent);
        try {
            if (const CalcRoutine calc = FindCalcRoutine(page))
                calc(answers, listCont);
            if (const GlobalsPaste paste = FindGlobalsPaste(page))
                paste(answers, every, listCont);
        } catch (...) {
            // A calculation that fails on an empty page derives nothing; what is typed still counts.
        }
    }
    TAnswerList derived = std::move(list);
    list = std::move(saved);
    answers.NoOfDeeds = deeds;
    for (int s = 0; s < TAnswerList::Count(); ++s)
        if (!list.Get(s).isEmpty() && derived.Get(s).isEmpty())
            return true;
    return false;
}

bool CalledFor(TAnswer& answers, int page, int cont)
{
    if (HoldsTypedEntries(answers, page, cont))
        return true;
    return trustPapers::FollowsTheLivingTrust(page) && HoldsTypedEntries(answers, livingTrust::kPage, 0);
}

std::vector<TMissingEntry> MissingAfterCalculation(TAnswer& answers, int page, int cont)
{
    const int listCont = HasContinuations(page) ? cont : 0;
    TAnswerList& list = answers.AnswerList(page, listCont);
    TAnswerList saved = list;
    const int deeds = answers.NoOfDeeds;
    std::vector<TMissingEntry> missing;
    {
        SilentReporter silent;
        ScopedErrorReporter quiet(&silent);
        try {
            answers.CalculatePage(page, listCont);
            missing = MissingRequirements(answers, page, listCont);
            std::erase_if(missing, [&](const TMissingEntry& m) {
                return !m.Wrong && m.Slot >= 0
                    && !SigningBlankName(
                        answers.AnswerList(m.Page, HasContinuations(m.Page) ? m.Cont : 0), PageFields(m.Page), m.Slot)
                            .isEmpty();
            });
        } catch (...) {
            missing.clear();
        }
    }
    list = std::move(saved);
    answers.NoOfDeeds = deeds;
    return missing;
}

} // namespace arbor7
