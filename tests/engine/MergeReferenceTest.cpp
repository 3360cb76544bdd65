// The merge reads the document once from front to back. This test holds it against the
// plain way of doing the same thing: edit one string in place, position by position.
#include "answers/Answers.h"
#include "assembly/Merge.h"
#include "errors/ErrorMessages.h"
#include "support/TestSupport.h"
#include "text/Conversions.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <vector>

using namespace arbor7;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The scan written straight from its rules, on a 1-based string with each character's origin.
class ReferenceMerge {
public:
    ReferenceMerge(const TAnswer& answers, int page, QString doc)
        : a_(answers)
        , page_(page)
        , d_(std::move(doc))
    {
        origin_.assign(size_t(d_.size()), 0);
        nodes_.push_back({ -1, -1 });
    }

    QString Run()
    {
        TMergeState& st = MergeState();
        st.WingdingsFont = FindFontNumber(d_, u"Wingdings");
        qsizetype i = 1;
        bool reported = false;
        while (i < L() - 3) {
            // An escaped backslash or brace is text: it starts no control word.
            if (ch(i) == u'\\' && (ch(i + 1) == u'\\' || ch(i + 1) == u'{' || ch(i + 1) == u'}')) {
                i += 2;
                continue;
            }
            if (ch(i) == u'\\' && ch(i + 1) == u'f' && ch(i + 2) == u's' && isDigit(ch(i + 3)) && i + 3 <= L() - 3) {
                if (i + 3 >= L() - 3) {
                    ReportError(21070);
                    st.CurrentFontSize = -1;
                } else {
                    QString run;
                    for (qsizetype p = i + 3; p <= L() && isDigit(ch(p)); ++p)
                        run += ch(p);
                    st.CurrentFontSize = Str2Int(run);
                }
            }
            if (ch(i) != u'/') {
                ++i;
                continue;
            }
            if (!removeBreaks(i + 1))
                break;
            const QChar sigil = ch(i + 1);
            if (!IsSigil(sigil)) {
                ++i;
                continue;
            }
            if (!removeBreaks(i + 2))
                break;
            if (!isDigit(ch(i + 2))) {
                ++i;
                continue;
            }
            int slot = ch(i + 2).unicode() - u'0';
            if (!removeBreaks(i + 3))
                break;
            bool malformed = false;
            if (ch(i + 3) != u'/') {
                if (!isDigit(ch(i + 3))) {
                    malformed = true;
                } else {
                    slot = slot * 10 + (ch(i + 3).unicode() - u'0');
                    if (!removeBreaks(i + 4))
                        break;
                    if (ch(i + 4) != u'/') {
                        if (!isDigit(ch(i + 4)))
                            malformed = true;
                        else
                            slot = slot * 10 + (ch(i + 4).unicode() - u'0');
                    }
                }
            }
            if (malformed) {
                ++i;
                continue;
            }
            const int node = origin_[size_t(i - 1)];
            bool cycle = false;
            for (int n = node; n > 0; n = nodes_[size_t(n)].second)
                cycle = cycle || nodes_[size_t(n)].first == slot;
            if (cycle) {
                if (!reported) {
                    reported = true;
                    LastMergePage = page_;
                    LastMergeSlot = slot;
                    ReportError(21250);
                }
                ++i;
                continue;
            }
            LastMergePage = page_;
            LastMergeSlot = slot;
            qsizetype length = std::min<qsizetype>(slot < 10 ? 4 : slot < 100 ? 5 : 6, L() - i + 1);
            // A brace or backslash taken for the closing slash stays.
            for (qsizetype k = 0; k < length; ++k)
                if (ch(i + k) == u'{' || ch(i + k) == u'}' || ch(i + k) == u'\\')
                    length = k;
            d_.remove(i - 1, length);
            origin_.erase(origin_.begin() + (i - 1), origin_.begin() + (i - 1 + length));
            RenderContext ctx;
            ctx.wingdingsFont = st.WingdingsFont;
            ctx.currentFontSize = st.CurrentFontSize;
            ctx.currentFontNumber = fontBefore(i - 1);
            const QString text = RenderAnswer(a_, page_, 0, slot, FormatCodeForSigil(sigil, slot, nullptr), ctx);
            nodes_.push_back({ slot, node });
            d_.insert(i - 1, text);
            origin_.insert(origin_.begin() + (i - 1), size_t(text.size()), int(nodes_.size() - 1));
        }
        return d_;
    }

private:
    qsizetype L() const { return d_.size(); }
    // The last "\f<number>" wholly before pos (0-based); the merge reads nothing past the placeholder.
    int fontBefore(qsizetype pos) const
    {
        int last = -1;
        for (qsizetype p = 0; p + 2 < pos; ++p) {
            if (d_[p] == u'\\' && (d_[p + 1] == u'\\' || d_[p + 1] == u'{' || d_[p + 1] == u'}')) {
                ++p;
                continue;
            }
            if (d_[p] != u'\\' || d_[p + 1] != u'f' || !isDigit(d_[p + 2]))
                continue;
            int n = 0;
            for (qsizetype q = p + 2; q < pos && isDigit(d_[q]); ++q)
                n = n > 100000000 ? n : n * 10 + (d_[q].unicode() - u'0');
            last = n;
        }
        return last;
    }
    QChar ch(qsizetype p) const { return p >= 1 && p <= L() ? d_[p - 1] : QChar(u'\0'); }
    bool removeBreaks(qsizetype p)
    {
        if (p > L())
            return false;
        while (p <= L() && (ch(p) == u'\r' || ch(p) == u'\n')) {
            d_.remove(p - 1, 1);
            origin_.erase(origin_.begin() + (p - 1));
        }
        return p <= L();
    }

    const TAnswer& a_;
    int page_;
    QString d_;
    std::vector<int> origin_;
    std::vector<std::pair<int, int>> nodes_;
};

QString randomText(QRandomGenerator& rng, int tokens)
{
    static const char* const pieces[] = { "/", "*", "&", "#", "%", "1", "2", "0", "7", "\r", "\n", "\\", "f", "s", "a",
        " ", "{", "}", "/*1/", "/*2/", "/&3/", "/*12/", "/#4/", "/*0", "5/", "/&", "\\fs", "20 ", "\\f1 ", "\\fs18 ",
        "/*05/", "/*1\r\n2/", "/*7/", "/&8/", "/$9/", "/*11/" };
    QString s;
    for (int k = 0; k < tokens; ++k)
        s += QString::fromLatin1(pieces[rng.bounded(int(std::size(pieces)))]);
    return s;
}

} // namespace

TEST(MergeReference, OnePassAgreesWithEditingInPlace)
{
    test::PinUsLocale();
    ScopedClock clock { QDate(2018, 6, 15) };
    QRandomGenerator rng(20181215);
    const QString fonts = QStringLiteral("{\\fonttbl{\\f0 Times;}{\\f2\\fnil Wingdings;}}");
    for (int round = 0; round < 3000; ++round) {
        TAnswer answers;
        for (int slot = 0; slot < 13; ++slot)
            answers.AnswerList(30).Put(slot, rng.bounded(3) == 0 ? QString() : randomText(rng, rng.bounded(6)));
        answers.AnswerList(30).Put(3, rng.bounded(2) ? "X" : "");
        answers.AnswerList(30).Put(8, "X");
        const QString doc = (rng.bounded(2) ? fonts : QString()) + randomText(rng, rng.bounded(40));
        const int startSize = rng.bounded(3) * 10;

        test::CapturingReporter expectedReports;
        MergeState() = TMergeState {};
        MergeState().CurrentFontSize = startSize;
        LastMergeSlot = -7;
        const QString expected = ReferenceMerge(answers, 30, doc).Run();
        const int expectedSize = MergeState().CurrentFontSize;
        const int expectedSlot = LastMergeSlot;

        test::CapturingReporter reports;
        MergeState() = TMergeState {};
        MergeState().CurrentFontSize = startSize;
        MergeState().DocumentText = doc;
        LastMergeSlot = -7;
        ASSERT_TRUE(TransferAnswers(answers, 30, 0));
        if (MergeState().DocumentText != expected) {
            const QString& got = MergeState().DocumentText;
            qsizetype k = 0;
            while (k < got.size() && k < expected.size() && got[k] == expected[k])
                ++k;
            FAIL() << "round " << round << " differs at " << k << "\n  merged:    " << got.mid(k - 30, 60).toStdString()
                   << "\n  reference: " << expected.mid(k - 30, 60).toStdString()
                   << "\n  document:  " << doc.toStdString();
        }
        EXPECT_EQ(MergeState().CurrentFontSize, expectedSize) << "round " << round;
        EXPECT_EQ(reports.Codes(), expectedReports.Codes()) << "round " << round;
        EXPECT_EQ(LastMergeSlot, expectedSlot) << "round " << round;
    }
    MergeState() = TMergeState {};
}
