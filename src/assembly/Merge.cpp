#include "assembly/Merge.h"

#include "answers/TextFile.h"
#include "assembly/AnswerRtf.h"
#include "errors/ErrorMessages.h"
#include "text/Amounts.h"
#include "text/Conversions.h"
#include "text/Cp1252.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <vector>

namespace arbor7 {

namespace {

constexpr int kTransferAnswersError = 21030;
constexpr int kGetNumFromTextError = 21070;
// An answer that leads back to itself; reported once a merge, the placeholder stays.
constexpr int kSelfReferenceError = 21250;
// Far beyond any real document; past these the answers cannot be meant and the merge stops.
// The bound is on the text the answers add: a template may be large with its pictures.
constexpr qsizetype kMaxInsertedLength = qsizetype(1) << 25;
constexpr qsizetype kMaxExpansions = 1'000'000;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class MergeAbandoned : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString colour(const TAnswerList& list, int slot, const QString& text)
{
    if (list.GetObject(slot).OvRide)
        return QStringLiteral("\\cf1 ") + text + QStringLiteral("\\cf0 ");
    return text;
}

bool isWorksheetWithBlankAmounts(int page)
{
    return page >= 4 && page <= 11;
}

// The scan of TransferAnswers, reading the document once from front to back: everything before
// the scan position is finished output, the rest is a stack of pending pieces (inserted answers
// over the text they interrupt), so an insertion never moves the rest of the document.
class Scanner {
public:
    Scanner(TAnswer& answers, int page, int cont, const QString& document)
        : answers_(answers)
        , page_(page)
        , cont_(cont)
    {
        answers.AnswerList(page, cont); // an address outside the store fails the merge here
        TMergeState& st = MergeState();
        slotFormats_ = st.SlotFormats;
        wingdings_ = st.WingdingsFont;
        nodes_.push_back({ -1, -1 });
        out_.reserve(document.size() + document.size() / 4);
        if (!document.isEmpty())
            segs_.push_back({ document, 0, 0 });
        pending_ = document.size();
    }

    QString Run()
    {
        scan();
        flushRest();
        return std::move(out_);
    }

private:
    struct Seg {
        QString text;
        qsizetype pos;
        int node;
    };
    struct LChar {
        QChar c;
        int node;
    };
    // One expansion: the slot and the expansion it happened inside.
    struct Node {
        int slot;
        int parent;
    };

    // Pulls characters until k+1 are looked ahead; false at the end of the document.
    bool ensure(qsizetype k)
    {
        while (qsizetype(look_.size()) <= k) {
            while (!segs_.empty() && segs_.back().pos >= segs_.back().text.size())
                segs_.pop_back();
            if (segs_.empty())
                return false;
            Seg& s = segs_.back();
            look_.push_back({ s.text.at(s.pos++), s.node });
        }
        return true;
    }
    QChar at(qsizetype k) const { return look_[size_t(k)].c; }
    void erase(qsizetype k)
    {
        look_.erase(look_.begin() + k);
        --pending_;
    }
    // Deletes CR and LF at offset k; false when nothing is left there.
    bool removeLineBreaks(qsizetype k)
    {
        while (ensure(k) && (at(k) == u'\r' || at(k) == u'\n'))
            erase(k);
        return ensure(k);
    }

    void track(QChar c)
    {
        // The last "\f<number>" written decides the font in effect.
        switch (fontState_) {
        case FontState::Idle:
            break;
        case FontState::Backslash:
            // After a backslash a second one is an escaped character, not the start of a word.
            fontState_ = c == u'f' ? FontState::F : FontState::Idle;
            return;
        case FontState::F:
        case FontState::Digits:
            if (isDigit(c)) {
                const int d = c.unicode() - u'0';
                fontRun_ = fontState_ == FontState::F ? d : (fontRun_ > 100000000 ? fontRun_ : fontRun_ * 10 + d);
                lastFont_ = fontRun_;
                fontState_ = FontState::Digits;
                return;
            }
            fontState_ = FontState::Idle;
            break;
        }
        if (c == u'\\')
            fontState_ = FontState::Backslash;
    }
    void emitOne()
    {
        const QChar c = at(0);
        look_.pop_front();
        --pending_;
        out_.append(c);
        track(c);
    }
    // Copies a run without "/" or "\" straight from the top piece.
    bool emitRun()
    {
        if (!look_.empty() || segs_.empty())
            return false;
        Seg& s = segs_.back();
        const qsizetype left = s.text.size() - s.pos;
        if (left <= 0)
            return false;
        const QChar* p = s.text.constData() + s.pos;
        qsizetype n = 0;
        const qsizetype limit = std::min(left, pending_ - 4);
        while (n < limit && p[n] != u'/' && p[n] != u'\\')
            ++n;
        if (n == 0)
            return false;
        out_.append(p, n);
        for (qsizetype k = 0; k < n && fontState_ != FontState::Idle; ++k)
            track(p[k]);
        s.pos += n;
        pending_ -= n;
        return true;
    }

    bool inAncestry(int node, int slot) const
    {
        for (int n = node; n > 0; n = nodes_[size_t(n)].parent)
            if (nodes_[size_t(n)].slot == slot)
                return true;
        return false;
    }

    void trackFontSize()
    {
        // "\fs" and a digit, not within the last characters of the document.
        if (pending_ < 7 || !ensure(3) || at(1) != u'f' || at(2) != u's' || !isDigit(at(3)))
            return;
        if (pending_ == 7) {
            ReportError(kGetNumFromTextError);
            MergeState().CurrentFontSize = -1;
            return;
        }
        QString run;
        for (qsizetype k = 3; ensure(k) && isDigit(at(k)); ++k)
            run.append(at(k));
        MergeState().CurrentFontSize = Str2Int(run);
    }

    void scan()
    {
        while (pending_ > 4) {
            if (emitRun())
                continue;
            ensure(0);
            if (at(0) == u'\\') {
                trackFontSize();
                emitOne();
                // An escaped character is text: "\\fs24" sets no size.
                if (ensure(0) && (at(0) == u'\\' || at(0) == u'{' || at(0) == u'}'))
                    emitOne();
                continue;
            }
            if (at(0) != u'/') {
                emitOne();
                continue;
            }
            if (!removeLineBreaks(1))
                return;
            const QChar sigil = at(1);
            if (!IsSigil(sigil)) {
                emitOne();
                continue;
            }
            const int node = look_.front().node;
            if (!removeLineBreaks(2))
                return;
            if (!isDigit(at(2))) {
                emitOne();
                continue;
            }
            int slot = at(2).unicode() - u'0';
            if (!removeLineBreaks(3))
                return;
            if (at(3) != u'/') {
                if (!isDigit(at(3))) {
                    emitOne();
                    continue;
                }
                slot = slot * 10 + (at(3).unicode() - u'0');
                if (!removeLineBreaks(4))
                    return;
                if (at(4) != u'/') {
                    if (!isDigit(at(4))) {
                        emitOne();
                        continue;
                    }
                    slot = slot * 10 + (at(4).unicode() - u'0');
                }
            }
            if (inAncestry(node, slot)) {
                if (!selfReferenceReported_) {
                    selfReferenceReported_ = true;
                    LastMergePage = page_;
                    LastMergeSlot = slot;
                    ReportError(kSelfReferenceError);
                }
                emitOne();
                continue;
            }
            insertString(slot, FormatCodeForSigil(sigil, slot, slotFormats_), node);
        }
    }

    void insertString(int slot, int code, int node)
    {
        LastMergePage = page_;
        LastMergeSlot = slot;
        if (++expansions_ > kMaxExpansions)
            throw MergeAbandoned("too many expansions");
        const qsizetype length = slot < 10 ? 4 : slot < 100 ? 5 : 6;
        for (qsizetype k = 0; k < length && ensure(0); ++k) {
            // Three digits take the next character as their closing slash; a brace or backslash
            // there is structure and stays.
            if (at(0) == u'{' || at(0) == u'}' || at(0) == u'\\')
                break;
            look_.pop_front();
            --pending_;
        }
        RenderContext ctx;
        ctx.wingdingsFont = wingdings_;
        ctx.currentFontSize = MergeState().CurrentFontSize;
        ctx.currentFontNumber = lastFont_;
        const QString text = RenderAnswer(answers_, page_, cont_, slot, code, ctx);
        if (text.isEmpty())
            return;
        inserted_ += text.size();
        if (inserted_ > kMaxInsertedLength)
            throw MergeAbandoned("document too long");
        // What was looked ahead comes after the inserted text, each piece keeping its origin.
        while (!look_.empty()) {
            const int origin = look_.back().node;
            QString piece;
            while (!look_.empty() && look_.back().node == origin) {
                piece.prepend(look_.back().c);
                look_.pop_back();
            }
            segs_.push_back({ piece, 0, origin });
        }
        nodes_.push_back({ slot, node });
        segs_.push_back({ text, 0, int(nodes_.size() - 1) });
        pending_ += text.size();
    }

    void flushRest()
    {
        for (const LChar& l : look_)
            out_.append(l.c);
        look_.clear();
        for (auto it = segs_.rbegin(); it != segs_.rend(); ++it)
            out_.append(QStringView(it->text).mid(it->pos));
        segs_.clear();
        pending_ = 0;
    }

    enum class FontState { Idle, Backslash, F, Digits };

    TAnswer& answers_;
    int page_;
    int cont_;
    const SlotFormatTable* slotFormats_ = nullptr;
    QString wingdings_;
    QString out_;
    std::vector<Seg> segs_;
    std::deque<LChar> look_;
    std::vector<Node> nodes_;
    qsizetype pending_ = 0;
    qsizetype expansions_ = 0;
    qsizetype inserted_ = 0;
    FontState fontState_ = FontState::Idle;
    int fontRun_ = 0;
    int lastFont_ = -1;
    bool selfReferenceReported_ = false;
};

} // namespace

TMergeState& MergeState()
{
    static TMergeState state;
    return state;
}

bool IsSigil(QChar c)
{
    switch (c.unicode()) {
    case u'*':
    case u'$':
    case u'%':
    case u'#':
    case u'&':
    case u'@':
    case u'^':
    case u'<':
    case u'+':
        return true;
    default:
        return false;
    }
}

int FormatCodeForSigil(QChar sigil, int slot, const SlotFormatTable* slotFormats)
{
    switch (sigil.unicode()) {
    case u'*':
        return 0;
    case u'$':
        // Without a table of its own a "$" placeholder renders like "*".
        return slotFormats && slot >= 0 && slot < kSlotFormatCount ? (*slotFormats)[size_t(slot)] : 0;
    case u'%':
        return 3;
    case u'#':
    case u'+':
        return 4;
    case u'&':
        return 5;
    case u'@':
        return 6;
    case u'^':
        return 8;
    case u'<':
        return 9;
    default:
        return -1;
    }
}

QString FindFontNumber(QStringView document, QStringView fontName)
{
    if (fontName.isEmpty() || !document.contains(fontName, Qt::CaseSensitive))
        return {};
    const QString upperName = fontName.toString().toUpper();
    const qsizetype table = document.indexOf(u"fonttbl");
    qsizetype p = table < 0 ? 6 : table + 7;
    const qsizetype length = document.size();
    // 0-based p stands for 1-based p + 1: "p < length - 3" becomes p + 1 < length - 3.
    while (p + 1 < length - 3) {
        if (document[p] == u'\\' && document[p + 1] == u'f' && p + 2 < length && isDigit(document[p + 2])) {
            qsizetype q = p + 2;
            QString number;
            while (q < length && number.size() < 3 && isDigit(document[q]))
                number.append(document[q++]);
            if (number.size() < 3)
                ++q; // the control word's delimiter
            qsizetype end = q;
            while (end < length && end - q < 100 && document[end] != u';')
                ++end;
            if (end < length && end - q < 100 && document[end] == u';')
                ++end;
            const QString entry = document.mid(q, end - q).toString().toUpper();
            if (entry.contains(upperName))
                return QStringLiteral("\\f") + number + QStringLiteral(" ");
            p = std::max(end, p + 1);
            continue;
        }
        ++p;
    }
    return {};
}

int GetNumFromText(QStringView document, qsizetype pos)
{
    // 1-based "p >= length - 3".
    if (pos + 1 >= document.size() - 3) {
        ReportError(kGetNumFromTextError);
        return -1;
    }
    qsizetype end = pos;
    while (end < document.size() && isDigit(document[end]))
        ++end;
    return Str2Int(document.mid(pos, end - pos).toString());
}

int CurrentFontNumber(QStringView document, qsizetype pos)
{
    int last = -1;
    pos = std::min(pos, document.size());
    for (qsizetype p = 0; p + 2 < pos; ++p)
        if (document[p] == u'\\' && document[p + 1] == u'f' && isDigit(document[p + 2]))
            last = GetNumFromText(document, p + 2);
    return last;
}

QString RenderAnswer(const TAnswer& answers, int page, int cont, int slot, int code, const RenderContext& ctx)
{
    const TAnswerList& list = answers.AnswerList(page, cont);
    const QString& answer = list.Get(slot);
    switch (code) {
    case 2:
    case 6: {
        const QString s = RemoveCommasAndSigns(answer);
        if (s.isEmpty() && isWorksheetWithBlankAmounts(page))
            return {};
        const double v = Str2Float_2(s);
        if (!std::isfinite(v))
            return AnswerToRtf(answer);
        const QString amount = FormatAmount(v);
        return code == 2 ? amount : amount.rightJustified(8, u' ');
    }
    case 3: {
        if (answer.isEmpty())
            return {};
        const double v = Str2Float_P(answer);
        if (!std::isfinite(v))
            return AnswerToRtf(answer);
        return FormatAmount(v);
    }
    case 4:
        return AnswerToRtf(answer);
    case 5: {
        const QString glyph = answer == QStringLiteral("X") ? QStringLiteral("\\u61693") : QStringLiteral("\\u61551");
        // Without a size seen yet, restore the RTF default of 12 points.
        const int size = ctx.currentFontSize > 0 ? ctx.currentFontSize : 24;
        QString text = ctx.wingdingsFont + QStringLiteral("\\fs24 \\uc0") + glyph + QStringLiteral(" \\fs")
            + QString::number(size);
        if (ctx.currentFontNumber >= 0)
            text += QStringLiteral("\\f") + QString::number(ctx.currentFontNumber);
        return text + QStringLiteral(" ");
    }
    case 8: {
        const NormalizedDate n = NormalizeDate(answer);
        return colour(list, slot, AnswerToRtf(n.accepted ? ConvertDate(answer) : answer));
    }
    default:
        return colour(list, slot, AnswerToRtf(answer));
    }
}

bool TransferAnswers(TAnswer& answers, int page, int cont)
{
    TMergeState& st = MergeState();
    try {
        st.WingdingsFont = FindFontNumber(st.DocumentText, u"Wingdings");
        Scanner scanner(answers, page, cont, st.DocumentText);
        st.DocumentText = scanner.Run();
        return true;
    } catch (const std::exception&) {
    } catch (...) {
    }
    ReportError(kTransferAnswersError);
    return false;
}

QString JoinLinesCrLf(const QStringList& lines)
{
    QString text;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool MergeTemplate(TAnswer& answers, QStringList& templateLines, int page, int cont)
{
    TMergeState& st = MergeState();
    st.DocumentText = JoinLinesCrLf(templateLines);
    if (!TransferAnswers(answers, page, cont))
        return false;
    templateLines = SplitLines(st.DocumentText);
    return true;
}

QString TemplateFileName(int page)
{
    return QStringLiteral("page%1.rtf").arg(page);
}

QString DecodeTemplateBytes(const QByteArray& bytes, TextEncoding* encoding)
{
    TextEncoding enc = TextEncoding::Cp1252;
    QString text;
    // Past the file's own byte-order mark a U+FEFF is text and stays.
    auto decode = [&](QStringDecoder::Encoding e, qsizetype bom) {
        QStringDecoder d(e, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return QString(d(QByteArrayView(bytes).sliced(bom)));
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        enc = TextEncoding::Utf8Bom;
        text = decode(QStringDecoder::Utf8, 3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        enc = TextEncoding::Utf16LeBom;
        text = decode(QStringDecoder::Utf16LE, 2);
    } else if (bytes.startsWith("\xFE\xFF")) {
        enc = TextEncoding::Utf16BeBom;
        text = decode(QStringDecoder::Utf16BE, 2);
    } else {
        text = DecodeCp1252(bytes);
    }
    if (encoding)
        *encoding = enc;
    return text;
}

QByteArray EncodeTemplateText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LeBom: {
        QStringEncoder e(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(e(text));
    }
    case TextEncoding::Utf16BeBom: {
        QStringEncoder e(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(e(text));
    }
    case TextEncoding::Cp1252:
        break;
    }
    return EncodeCp1252(text);
}

LoadTemplateResult LoadTemplate(
    TAnswer& answers, QStringList& templateLines, const QString& folder, int page, int cont, IParcelChooser* chooser)
{
    LoadTemplateResult result;
    if (page < 0 || page >= kPageCount)
        return result;
    TMergeState& st = MergeState();
    int list = 0;
    if (HasContinuations(page)) {
        if (st.QuickPrintMode || !chooser) {
            st.SelectedParcel = cont;
        } else {
            const std::optional<int> parcel = chooser->ChooseParcel(answers, page);
            if (!parcel) {
                result.status = MergeStatus::Cancelled;
                return result;
            }
            st.SelectedParcel = *parcel;
            // The print calculated continuation 0 only; a parcel never shown would go out without its words.
            if (st.SelectedParcel >= 0 && st.SelectedParcel <= kMaxContinuation)
                answers.CalculatePage(page, st.SelectedParcel);
        }
        list = st.SelectedParcel;
    }
    const QString path = WithTrailingSeparator(folder) + TemplateFileName(page);
    QByteArray bytes;
    if (const IoStatus read = LoadWholeFile(path, bytes, kMaxTemplateFileBytes); !read.ok()) {
        result.status = MergeStatus::TemplateUnreadable;
        result.message = read.message;
        return result;
    }
    templateLines = SplitLines(DecodeTemplateBytes(bytes));
    if (!MergeTemplate(answers, templateLines, page, list)) {
        result.status = MergeStatus::MergeFailed;
        result.message = CreateErrorString(kTransferAnswersError);
        return result;
    }
    st.MergedText = st.DocumentText;
    result.status = MergeStatus::Merged;
    return result;
}

} // namespace arbor7
