// What the user typed prints as typed in a client's document, whichever calculation carries it
// and whatever control words, braces or placeholders it holds; the calculations' own formatting
// still shapes the document.
#include "BuildPaths.h"

#include "assembly/Document.h"
#include "assembly/Holes.h"
#include "assembly/TypedText.h"
#include "support/CalcFixtures.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace arbor7;

namespace {

struct Printed {
    QByteArray rtf;
    QString text;
};

Printed print(const TAnswer& answers, int page)
{
    AssembleRequest request;
    request.page = page;
    request.templateDir = QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/templates");
    request.quickPrint = true;
    const AssembleResult result = AssembleClientDocument(answers, request);
    EXPECT_TRUE(result.ok()) << result.message.toStdString();
    return { result.rtf, RtfPlainText(QByteArrayView(result.rtf)) };
}

} // namespace

TEST(TypedText, TypedControlWordsBracesAndPlaceholdersPrintAsTyped)
{
    ScopedClock clock { test::CalcToday() };
    test::CapturingReporter reporter;
    const struct {
        const char* what;
        int page;
        int slot; // where it is typed
        QString typed;
        const char* never; // what must not reach the document as RTF
    } cases[] = {
        // The client's name runs through the will's revocation clause and signature block.
        { "a name that would set 72-point symbols", 2, 0, QStringLiteral("Ruth \\par\\fs144\\f2 Okafor"), "\\fs144" },
        { "braces in a name", 2, 0, QStringLiteral("Ruth {Okafor} } {"), nullptr },
        { "a placeholder in a name", 2, 0, QStringLiteral("TN /*4/ END"), nullptr },
        { "page breaks in a name", 2, 0, QStringLiteral("Ruth\\pagebb\\pagebb\\pagebb Okafor"), "\\pagebb\\pagebb" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TAnswer answers;
        test::SetClient(answers, QStringLiteral("Ruth Okafor"), QStringLiteral("F"));
        answers.Put(c.page, c.slot, c.typed);
        answers.CalculatePage(36, 0);
        const Printed doc = print(answers, 36);
        EXPECT_TRUE(doc.text.contains(c.typed)) << doc.text.left(600).toStdString();
        // As a control word, not as the escaped text it now is.
        if (c.never)
            EXPECT_FALSE(QString::fromLatin1(doc.rtf).contains(
                QRegularExpression(QStringLiteral("(?<!\\\\)") + QRegularExpression::escape(c.never))));
        // The will keeps its own formatting around the typed text.
        EXPECT_TRUE(doc.rtf.contains("\\b ")) << doc.rtf.left(400).constData();
        // The store itself is never marked.
        EXPECT_EQ(answers.Get(c.page, c.slot), c.typed);
    }
}

TEST(TypedText, APartyNameTypedInTheDialogKeepsTheListsBoldAndPrintsAsTyped)
{
    ScopedClock clock { test::CalcToday() };
    test::CapturingReporter reporter;
    TAnswer answers;
    test::SetClient(answers, QStringLiteral("Ruth Okafor"), QStringLiteral("F"));
    // The guardians of the pour-over will, as the party dialog saves them.
    TAnswerList& will = answers.AnswerList(15);
    will.Put(82, QStringLiteral("X"));
    const QString typed = QStringLiteral("Ada \\b0\\f2 Lin");
    test::SetParty(will, 200, 0, typed, QStringLiteral("F"));
    will.Put(73, QStringLiteral("\\b ") + typed + QStringLiteral("\\b0 "));
    answers.CalculatePage(15, 0);
    const Printed doc = print(answers, 15);
    EXPECT_TRUE(doc.text.contains(QStringLiteral("I request the appointment of ") + typed + QStringLiteral(" as Guardian")))
        << doc.text.toStdString();
    EXPECT_TRUE(doc.rtf.contains("appointment of \\b Ada \\\\b0\\\\f2 Lin\\b0")) << doc.rtf.constData();
}

TEST(TypedText, MarksCoverStructureOnlyAndEverySlotOfTheCopy)
{
    EXPECT_EQ(MarkTyped(QStringLiteral("4/22/1958, 50% / year")), QStringLiteral("4/22/1958, 50% / year"));
    EXPECT_EQ(MarkTyped(QStringLiteral("a\\b{c}/*4/")),
        QString::fromUtf16(u"a\uE05Cb\uE07Bc\uE07D\uE02F*4/"));
    TAnswer answers;
    answers.AnswerList(42, 3).Put(7, QStringLiteral("x"));
    answers.AnswerList(42, 3).GetObject(7).OvRide = true;
    const auto copy = CopyAnswers(answers);
    EXPECT_EQ(copy->AnswerList(42, 3).Get(7), QStringLiteral("x"));
    EXPECT_TRUE(copy->AnswerList(42, 3).GetObject(7).OvRide);
}

TEST(TypedText, AnInvisibleCharacterInANameIsNamedOnceAsAHole)
{
    ScopedClock clock { test::CalcToday() };
    test::CapturingReporter reporter;
    TAnswer answers;
    // A right-to-left override makes "Ruth Okafor" show as something else on paper.
    test::SetClient(answers, QString::fromUtf16(u"Ruth \u202Erofako"), QStringLiteral("F"));
    answers.CalculatePage(36, 0);
    const Printed doc = print(answers, 36);
    std::vector<THole> invisible;
    for (const THole& h : DocumentHoles(answers, 36, 0, QByteArrayView(doc.rtf)))
        if (h.Label == QStringLiteral("an invisible character is in the text"))
            invisible.push_back(h);
    ASSERT_EQ(invisible.size(), 1u);
    // Traced to an entry that holds it (the will's own copy of the name, or the worksheet's).
    ASSERT_GE(invisible[0].Slot, 0);
    EXPECT_TRUE(answers.AnswerList(invisible[0].Page, invisible[0].Cont).Get(invisible[0].Slot).contains(QChar(0x202E)));
    EXPECT_TRUE(invisible[0].Excerpt.contains(QStringLiteral("Ruth [U+202E]rofako"))) << invisible[0].Excerpt.toStdString();
}
