// Holes in a document: the text a reader sees, the patterns an empty answer leaves, and where they come from.
#include "assembly/Holes.h"
#include "calc/CalcHelpers2.h"

#include <gtest/gtest.h>

namespace arbor7 {
namespace {

TEST(RtfPlainText, ReadsTheDocumentAsAReaderSeesIt)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}{\\colortbl;\\red0;}{\\info{\\title T}}"
                           "{\\*\\generator x;}\\pard I, \\b Ann\\b0 , of \\ldblquote here\\rdblquote\\par\r\n"
                           "Caf\\'e9 {\\uc1\\u8212?} end\\tab x \\{y\\} \\'93q\\'94}";
    EXPECT_EQ(RtfPlainText(QByteArrayView(rtf)),
        QString::fromUtf8("I, Ann, of \"here\"\nCaf\xC3\xA9 \xE2\x80\x94 end\tx {y} \xE2\x80\x9Cq\xE2\x80\x9D"));
}

TEST(TextHoles, PatternsAnEmptyAnswerLeaves)
{
    struct Case {
        const char* text;
        std::vector<THoleKind> kinds;
    } cases[] = {
        { "I hereby appoint  to be my Attorney in Fact.", { THoleKind::MissingWords } },
        { "I designate my , as my attorney in fact.", { THoleKind::MissingWords } },
        { "otherwise, to , absolutely and in fee simple.", { THoleKind::MissingWords } },
        { "a resident of the , Franklin County, Ohio", { THoleKind::MissingWords } },
        { "We were married on . We have two children.", { THoleKind::MissingWords } },
        { "of Worthington, (Phone - ). This nomination", { THoleKind::EmptyParentheses } },
        { "signed on the day of , 2026", { THoleKind::MissingWords } },
        { "Anna and Bob, , jointly", { THoleKind::DanglingComma } },
        { "***** override and complete with instructions", { THoleKind::DraftingNote } },
        { "to my trustee /*61/ to be added", { THoleKind::PlaceholderShowing } },
        { "to my trustee \\b Ann to be added", { THoleKind::RtfCodeShowing } },
        { ", Attorney at Law", { THoleKind::MissingWords } },
        // Complete wording stays quiet: blanks to be filled by hand, a ZIP after two blanks, a period in "No.".
        { "on the ________________ day of December, 2026, at Columbus, Ohio.", {} },
        { "Worthington, Ohio  43085 (Phone - (614) 555-0142).", {} },
        { "I designate my spouse,\nMargaret Ann Whitfield", {} },
        { "Supreme Court of Ohio Registration No. 0071234 (Ohio).", {} },
    };
    for (const Case& c : cases) {
        std::vector<THoleKind> kinds;
        for (const TTextHole& h : FindTextHoles(QString::fromUtf8(c.text)))
            kinds.push_back(h.Kind);
        EXPECT_EQ(kinds, c.kinds) << c.text;
    }
    const auto holes = FindTextHoles(u"I hereby appoint  to be my Attorney");
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(holes[0].Excerpt, "I hereby appoint [...] to be my Attorney...");
}

TEST(DocumentHoles, MissingRequirementsFirstAndTextHolesTracedToTheirField)
{
    TAnswer answers;
    answers.Put(2, 0, "Ann Client");
    TAnswerList& will = answers.AnswerList(36);
    will.Put(9, "Ann Client");
    will.Put(11, "Bob Executor");
    const QString tpl = "{\\rtf1 I give the rest to \\b /*66/\\b0 , absolutely. Witness: /*40/ of /*41/.\\par}";
    const QByteArray merged = "{\\rtf1 I give the rest to \\b \\b0 , absolutely. Witness: Carl of .\\par}";
    const auto holes = DocumentHoles(answers, 36, 0, merged, [&] { return tpl; });
    ASSERT_EQ(holes.size(), 2u);
    EXPECT_EQ(holes[0].Label, "a residuary beneficiary");
    EXPECT_EQ(holes[0].Control, "btnResiduary");
    EXPECT_TRUE(holes[0].Excerpt.isEmpty());
    // The gap after "rest to" is the same field: named once. The one after "of" is traced to slot 41.
    EXPECT_EQ(holes[1].Slot, 41);
    EXPECT_TRUE(holes[1].Excerpt.contains("Carl of [...]")) << holes[1].Excerpt.toStdString();
}

TEST(DocumentHoles, ChildWithoutABirthDateIsNamedWhereAgesMatter)
{
    TAnswer answers;
    answers.Put(2, 0, "Ann Client");
    answers.Put(3, 0, "Kid One");
    answers.Put(3, 15, "Kid Two");
    answers.Put(3, 26, "1/2/1990");
    const auto missing = MissingRequirements(answers, 29, 0);
    ASSERT_FALSE(missing.empty());
    EXPECT_TRUE(missing.back().Label.startsWith("the birth date of Kid One"));
    EXPECT_EQ(missing.back().Page, 3);
    EXPECT_EQ(missing.back().Control, "edt011");
    EXPECT_EQ(std::count_if(missing.begin(), missing.end(), [](const auto& m) { return m.Label.contains("Kid Two"); }), 0);
    // A page where age does not matter does not ask for it.
    for (const auto& m : MissingRequirements(answers, 72, 0))
        EXPECT_FALSE(m.Label.contains("birth date of")) << m.Label.toStdString();
}

TEST(CalledFor, OnlyEntriesTheUserMadeCallForADocument)
{
    TAnswer answers;
    answers.Put(2, 0, "Ann Client");
    answers.Put(2, 5, "Columbus");
    EXPECT_FALSE(HoldsTypedEntries(answers, 29, 0)) << "an empty page";
    answers.CalculatePage(29, 0);
    ASSERT_FALSE(answers.Get(29, 1).isEmpty());
    EXPECT_FALSE(HoldsTypedEntries(answers, 29, 0)) << "what the calculation derived";
    answers.Put(29, 48, "Pasted Attorney");
    EXPECT_FALSE(HoldsTypedEntries(answers, 29, 0)) << "a default the globals paste fills";
    answers.Put(29, 125, "X");
    EXPECT_TRUE(HoldsTypedEntries(answers, 29, 0)) << "a box the user checked";
    EXPECT_EQ(answers.Get(29, 125), "X") << "the page is left as it was";
    answers.Put(29, 125, "");
    answers.AnswerList(29).GetObject(1).OvRide = true;
    EXPECT_TRUE(HoldsTypedEntries(answers, 29, 0)) << "an override";
}

TEST(CalledFor, MissingEntriesAreFoundAfterTheCalculationWithoutChangingTheAnswers)
{
    TAnswer answers;
    answers.Put(2, 0, "Ann Client");
    answers.Put(29, 125, "X");
    const auto missing = MissingAfterCalculation(answers, 29, 0);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].Label, "an attorney in fact (agent)");
    EXPECT_TRUE(answers.Get(29, 1).isEmpty()) << "the calculation's results are not kept";
    EXPECT_EQ(answers.Get(29, 125), "X");
}

TEST(OptionalParts, EmptyPartsLeaveNoSeparators)
{
    struct Case {
        QString street, city, phone, expected;
    } cases[] = {
        { "1 Elm St", "Kent, OH 44240", "555-0100", " of 1 Elm St, Kent, OH 44240 (Phone - 555-0100)" },
        { "", "Kent, OH 44240", "", " of Kent, OH 44240" },
        { "1 Elm St", "", " ", " of 1 Elm St" },
        { "", "", "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfAddress(c.street, c.city) + PhoneSuffix(c.phone), c.expected);
    EXPECT_EQ(CityLine("Kent", "OH", "44240"), "Kent, OH 44240");
    EXPECT_EQ(CityLine("", "OH", "44240"), "OH 44240");
    EXPECT_EQ(CityLine("Kent", "", ""), "Kent");
    EXPECT_EQ(MarriedOnSentence(""), "");
    EXPECT_EQ(MarriedOnSentence("6/14/1986"), "We were married on June 14, 1986. ");
}

TEST(OptionalParts, ClientPhrasesDropEmptyEntries)
{
    struct Case {
        QString born, subdivision, street, city, county, state;
        QString bornPhrase, residence, address;
    } cases[] = {
        { "April 22, 1958", "City of Worthington", "1428 Maple Ridge Drive", "Worthington", "Franklin", "Ohio",
            "born April 22, 1958, ", "a resident of the City of Worthington, Franklin County, Ohio",
            "of 1428 Maple Ridge Drive, Worthington, Franklin County, Ohio" },
        { "", "City of Worthington", "1428 Maple Ridge Drive", "Worthington", "Franklin", "Ohio", "",
            "a resident of the City of Worthington, Franklin County, Ohio",
            "of 1428 Maple Ridge Drive, Worthington, Franklin County, Ohio" },
        { " ", "", "", "Worthington", "Franklin", "Ohio", "", "a resident of Franklin County, Ohio",
            "of Worthington, Franklin County, Ohio" },
        { "April 22, 1958", "City of Worthington", "1428 Maple Ridge Drive", "", "", "Ohio", "born April 22, 1958, ",
            "a resident of the City of Worthington, Ohio", "of 1428 Maple Ridge Drive, Ohio" },
        { "", "", "", "", "", "", "", "", "" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BornPhrase(c.born), c.bornPhrase);
        EXPECT_EQ(ResidencePhrase(c.subdivision, c.county, c.state), c.residence);
        EXPECT_EQ(AddressPhrase(c.street, c.city, c.county, c.state), c.address);
    }
}

} // namespace
} // namespace arbor7
