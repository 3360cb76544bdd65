// The shipped will and trust templates keep every signature line with the name printed under it and with the
// text above it: a page never ends between a signer's line and the signer's name.
#include "BuildPaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace {

QString templateText(int page)
{
    QFile f(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates/page%1.rtf").arg(page));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// A paragraph keeps with the next when \keepn stands among its opening control words.
bool keepsWithNext(const QString& paragraph)
{
    const qsizetype text = paragraph.indexOf(QRegularExpression(QStringLiteral("\\\\[a-z]+-?\\d* [^\\\\]")));
    return paragraph.left(text < 0 ? paragraph.size() : text + 1).contains(QStringLiteral("\\keepn"));
}

TEST(SignatureLayout, LinesAndFurtherSignersKeepWithWhatFollows)
{
    struct Case {
        int page;
        std::vector<int> furtherSigners; // slots holding the rules and names of the second and later signers
    } cases[] = {
        { 15, {} },
        { 33, {} },
        { 36, {} },
        { 34, { 33 } },
        { 35, { 70 } },
        { 39, { 141, 143 } },
        { 40, { 33 } },
        { 43, { 199, 963 } },
        { 45, { 110 } },
        { 46, { 110 } },
    };
    const QString rule(33, QLatin1Char('_'));
    for (const auto& c : cases) {
        const QString rtf = templateText(c.page);
        ASSERT_FALSE(rtf.isEmpty()) << c.page;
        for (const QString& paragraph : rtf.split(QStringLiteral("\\pard"))) {
            bool signs = paragraph.contains(rule);
            for (int slot : c.furtherSigners)
                signs = signs || paragraph.contains(QStringLiteral("/*%1/").arg(slot));
            if (signs)
                EXPECT_TRUE(keepsWithNext(paragraph)) << "page " << c.page << ": " << paragraph.left(120).toStdString();
        }
    }
}

} // namespace
