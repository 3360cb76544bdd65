// What a user typed prints as typed; only the formatting the calculations write reaches a
// document as RTF.
#include "BuildPaths.h"

#include "answers/AnswerFile.h"
#include "assembly/AnswerRtf.h"
#include "assembly/Merge.h"
#include "assembly/Print.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace arbor7;

TEST(AnswerRtf, TypedTextIsEscapedAndCalculatedFormattingPasses)
{
    const struct {
        const char* answer;
        const char* rtf;
    } cases[] = {
        { "Whitfield Family Trust}", "Whitfield Family Trust\\}" },
        { "}{Robert", "\\}\\{Robert" },
        { "{Robert} }", "{Robert} \\}" },
        { "Delgado\\Reyes Law Offices", "Delgado\\\\Reyes Law Offices" },
        { "C:\\", "C:\\\\" },
        { "\\\\server\\share", "\\\\\\\\server\\\\share" },
        // What the calculations write, as they write it.
        { "\\b Robert James Whitfield\\b0 , \\par\\par\\pard\\ql\\tab I give",
            "\\b Robert James Whitfield\\b0 , \\par\\par\\pard\\ql\\tab I give" },
        { "\\par\\b\\keepn\\qc\\f1 ITEM IX\\b0\\par\\keepn\\f0\\par",
            "\\par\\b\\keepn\\qc\\f1 ITEM IX\\b0\\par\\keepn\\f0\\par " },
        { "\\pard\\tx4680 Date: \\ul\\tab\\ul0 \\qr\\qj x", "\\pard\\tx4680 Date: \\ul\\tab\\ul0 \\qr\\qj x" },
        { "\\pard\\plain\\qj\\li720\\fi-360\\sb120\\sa240\\sl276\\slmult1 {\\b 5.4 Power.} (telephone\\~(614)) "
          "\\ldblquote A\\rdblquote\\line B\\pagebb",
            "\\pard\\plain\\qj\\li720\\fi-360\\sb120\\sa240\\sl276\\slmult1 {\\b 5.4 Power.} (telephone\\~(614)) "
            "\\ldblquote A\\rdblquote\\line B\\pagebb " },
        { "caf\\u233?", "caf\\u233?" },
        { "\\fs24 big \\fs20", "\\fs24 big \\fs20 " },
        { "\\pard\\plain\\qj\\li720\\fi-360\\sa120\\sl276\\slmult1 (1)\\line \\ldblquote x\\rdblquote",
            "\\pard\\plain\\qj\\li720\\fi-360\\sa120\\sl276\\slmult1 (1)\\line \\ldblquote x\\rdblquote " },
        { "\\sa99999 \\page \\pagebb", "\\\\sa99999 \\\\page \\pagebb " },
        // Anything else is shown, not obeyed: hidden text, fields, links, colours, tiny sizes.
        { "{\\v hidden}", "{\\\\v hidden}" },
        { "{\\field{\\*\\fldinst HYPERLINK \"file:///etc/passwd\"}}",
            "{\\\\field{\\\\*\\\\fldinst HYPERLINK \"file:///etc/passwd\"}}" },
        { "\\~ \\- \\_", "\\~ \\\\- \\\\_" },
        { "\\cf1 red\\cf0", "\\\\cf1 red\\\\cf0" },
        { "\\fs1 tiny", "\\\\fs1 tiny" },
        { "\\par5 \\bold \\b2 \\Par \\'41", "\\\\par5 \\\\bold \\\\b2 \\\\Par \\\\'41" },
        { "\\b", "\\b " },
        { "\\u233", "\\u233?" },
        { "\\", "\\\\" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerToRtf(QString::fromLatin1(c.answer)), QString::fromLatin1(c.rtf)) << c.answer;
}

TEST(AnswerRtf, BracesAndBackslashesTypedIntoAnswersKeepTheWholeDocument)
{
    test::CapturingReporter reports;
    TAnswer answers;
    answers.Put(39, 1, "\\b Whitfield Family Trust}\\b0 ");
    answers.Put(39, 2, "Delgado\\Reyes Law Offices");
    answers.AnswerList(39).GetObject(2).OvRide = true;
    answers.Put(39, 3, "{\\v secret}}");
    TMergeState& st = MergeState();
    st.DocumentText = QStringLiteral("{\\rtf1{\\b TRUST:} /*1/\\par By /*2/ /#3/\\par The rest of the trust.\\par}");
    ASSERT_TRUE(TransferAnswers(answers, 39, 0));
    EXPECT_EQ(st.DocumentText,
        QStringLiteral("{\\rtf1{\\b TRUST:} \\b Whitfield Family Trust\\}\\b0 \\par By \\cf1 Delgado\\\\Reyes Law "
                       "Offices\\cf0  {\\\\v secret}\\}\\par The rest of the trust.\\par}"));
}

TEST(AnswerRtf, EveryAnswerOfTheSampleClientsPassesUnchanged)
{
    // Old answer files keep working: what the calculations wrote into them renders as before.
    const QDir samples(QStringLiteral(ARBOR7_SOURCE_DATA_DIR "/samples"));
    const QStringList files = samples.entryList({ QStringLiteral("*.qv7") });
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        TAnswer answers;
        ASSERT_TRUE(LoadAnswerFile(answers, samples.filePath(file)).ok());
        test::CapturingReporter reports;
        for (const SelectablePage& p : SelectablePages())
            answers.CalculatePage(p.page, 0);
        int formatted = 0;
        answers.ForEachList([&](int page, int cont, TAnswerList& list) {
            for (int slot = 0; slot < kSlotCount; ++slot) {
                const QString& text = list.Get(slot);
                if (!text.contains(u'\\'))
                    continue;
                ++formatted;
                QString expected = text;
                static const QRegularExpression wordAtEnd(QStringLiteral("\\\\[a-z]+-?\\d*$"));
                if (wordAtEnd.match(text).hasMatch())
                    expected += u' ';
                EXPECT_EQ(AnswerToRtf(text), expected) << "page " << page << " cont " << cont << " slot " << slot;
            }
        });
        EXPECT_GT(formatted, 50);
    }
}
