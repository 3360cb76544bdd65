// The template checker: where placeholders are, and what breaks a merge.
#include "cli/TemplateCheck.h"
#include "assembly/TemplateMaintenance.h"

#include <gtest/gtest.h>

#include <optional>

using namespace arbor7;
using namespace arbor7::cli;

namespace {

const QString kHead = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Times;}{\\f3\\fnil\\fcharset2 Wingdings;}}\r\n");

std::vector<Problem> problems(const TemplateReport& r)
{
    std::vector<Problem> out;
    for (const auto& i : r.issues)
        out.push_back(i.problem);
    return out;
}

struct Case {
    const char* name;
    const char* body; // placed on line 2 of a document whose font table has Wingdings
    std::optional<Problem> problem;
    int placeholders;
};

TEST(TemplateCheck, FindsWhatBreaksAMerge)
{
    const Case cases[] = {
        { "clean", "A /*7/ and /%123/ and /&5/", std::nullopt, 3 },
        { "back to back", "/*1//*2/", std::nullopt, 2 },
        { "broken across lines where the merge allows", "/*1\r\n2/", std::nullopt, 1 },
        { "dates and control symbols are text", "1/2/2018 {\\*\\generator Riched20;} and/or", std::nullopt, 0 },
        { "split by a group, repairable", "/*{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\lang1033\\langfe1033 12}/",
            Problem::SplitRepairable, 1 },
        { "split by a control word, repairable", "/+1\\cf1 2/", Problem::SplitRepairable, 1 },
        { "split, sigil the repair leaves alone", "/%{\\b 12}/", Problem::SplitUnrepairable, 1 },
        { "split by a word without blank", "/*1{\\b}2/", Problem::SplitUnrepairable, 1 },
        { "leading zero", "/*05/", Problem::LeadingZero, 0 },
        { "four digits", "/*1234/", Problem::TooManyDigits, 0 },
        { "sigil without slot", "/*/", Problem::NoSlotNumber, 0 },
        { "comment-like text", "/* note */", Problem::NoSlotNumber, 0 },
        { "letter in the number", "/*1x/", Problem::BadDigit, 0 },
        { "three digits and no slash", "/#123x", Problem::NoClosingSlash, 0 },
        { "line break after the third digit", "/*123\r\n/", Problem::BreakBeforeSlash, 1 },
        { "stray closing brace", "text}", Problem::UnmatchedClose, 0 },
        { "escaped braces are text", "\\{ and \\}", std::nullopt, 0 },
        { "a picture fetched from outside",
            "{\\field{\\*\\fldinst { INCLUDEPICTURE \"http://example.invalid/seal.png\" \\\\d }}{\\fldrslt x}}",
            Problem::ExternalField, 0 },
        { "text fetched from a file", "{\\field{\\*\\fldinst {\\b includetext} C:\\\\x.doc}{\\fldrslt y}}",
            Problem::ExternalField, 0 },
        { "a linked object", "{\\object\\objautlink{\\*\\objclass Word}{\\result z}}", Problem::ExternalField, 0 },
        { "a page number field stays", "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}", std::nullopt, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemplateReport r = CheckTemplate(kHead + QString::fromUtf8(c.body) + "\r\n}");
        EXPECT_EQ(static_cast<int>(r.placeholders.size()), c.placeholders);
        if (c.problem)
            EXPECT_EQ(problems(r), std::vector<Problem> { *c.problem });
        else
            EXPECT_TRUE(r.ok()) << r.issues.front().message.toStdString();
    }
}

TEST(TemplateCheck, RepairableMeansTheRepairMakesItClean)
{
    // The checker's promise about fix-template, held against the repair itself.
    for (const char* body : { "/*{\\rtlch\\fcs1 \\af0 12}/", "/+1\\cf1 2/", "/&{\\f3 \r\n4}/", "/%{\\b 12}/",
             "/*1{\\b}2/", "/${\\*\\bkmkstart x}9/" }) {
        SCOPED_TRACE(body);
        const QString text = kHead + QString::fromUtf8(body) + "\r\n}";
        const TemplateReport before = CheckTemplate(text);
        ASSERT_EQ(before.issues.size(), 1u);
        const bool repaired = CheckTemplate(FixRtfText(text)).ok();
        EXPECT_EQ(before.issues[0].problem == Problem::SplitRepairable, repaired);
    }
}

TEST(TemplateCheck, GivesLinesAndColumnsAndTheUnclosedGroup)
{
    const TemplateReport r = CheckTemplate("{\\rtf1\r\nab /*12/\rcd\n  /&3/\r\n{\\b unclosed\r\n}");
    ASSERT_EQ(r.placeholders.size(), 2u);
    EXPECT_EQ(r.placeholders[0].at.line, 2);
    EXPECT_EQ(r.placeholders[0].at.column, 4);
    EXPECT_EQ(r.placeholders[1].at.line, 4);
    EXPECT_EQ(r.placeholders[1].at.column, 3);
    // The check box has no Wingdings entry, and the first group is never closed.
    ASSERT_EQ(problems(r), (std::vector<Problem> { Problem::UnclosedGroup, Problem::NoWingdings }));
    EXPECT_EQ(r.issues[0].at.line, 1);
    EXPECT_EQ(r.issues[1].at.line, 4);
}

TEST(TemplateCheck, WingdingsMustBeAnEntryOfTheFontTable)
{
    const QString box = QStringLiteral("\\par /&5/\\par\r\n}");
    EXPECT_TRUE(CheckTemplate(kHead + box).ok());
    const QString inTextOnly = QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Times;}}\r\nWingdings ") + box;
    EXPECT_EQ(problems(CheckTemplate(inTextOnly)), std::vector<Problem> { Problem::NoWingdings });
    // No check box, no need for the font.
    EXPECT_TRUE(CheckTemplate(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Times;}}\r\n/*5/\r\n}")).ok());
}

} // namespace
