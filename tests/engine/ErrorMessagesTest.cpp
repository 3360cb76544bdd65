#include "errors/ErrorMessages.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;

TEST(ErrorMessages, CodesShowTheirMessage)
{
    LastMergePage = 30;
    LastMergeSlot = 12;
    const struct {
        int code;
        const char* text;
        const char* message;
    } cases[] = {
        { 21180, "",
            "2118-Str2Float_P. An error occurred while Arbor7 was converting an entry to a real number. "
            "This can occur when a date field contains text that it cannot read. When in doubt, use MM/DD/YY "
            "format and let Arbor7 do the conversions. If available: Page - 30; Var - 12" },
        { 21182, "ignored",
            "2118-Str2Float_P. An error occurred while Arbor7 was converting an entry to a real "
            "number. This can occur when a date field contains text that it cannot read. When in "
            "doubt, use MM/DD/YY format and let Arbor7 do the conversions. If available: Page - "
            "30; Var - 12" },
        { 21202, "12x",
            "2120-Str2Float_2. An error occurred while Arbor7 was converting an entry to a real number: 12x" },
        { 11300, "",
            "1130-Your globals don't appear to be set. At least the attorney/preparer name field is empty. If "
            "you haven't set globals yet, go to the Tools menu and choose Set Global Defaults." },
        { 21010, "", "2101-ConvertTeens. There was a dollar error on the attorney fee form. " },
        { 16010, "X", "1601-The gender column can only have 3 values: \"M\", \"F\" or empty. Remove: X" },
        { 11070, "boom", "1107-Error in New Form routine - boom" },
        { 11260, "boom", "1126-Error in Delete Form routine - boom" },
        { 12100, "abc", "1210-Test New Customized Error. The test text string used was: abc" },
        { 11069, "not shown", "1106 -An error occurred while attempting to View a continuation page. " },
        { 11100, "",
            "1110-THIS IS NOT AN ERROR. Note that when you install the update, any template changes we make "
            "will likely overwrite any template customizations you may have made. Therefore, if you have "
            "customized any templates, make sure to backup the Templates folder located at: "
            "C:\\Quorvane\\Arbor7\\Templates\\." },
        { 15010, "",
            "1501-The directory choice is not valid. You'll need to reset the default qv7 file location when "
            "the dialog opens. The default path is C:\\Quorvane\\Arbor7\\Files\\" },
        { 5, "",
            "0-There is no help topic for the control you selected. Help is mostly provided for blue fields to "
            "indicate the source of the information Arbor7 is placing in that field. " },
        { 21390, "",
            "2139-Font reduction below zero. This error usually denotes a corrupt RTF file. Reinstallation may "
            "fix this problem. " },
        { 20000, "", "2000-Error messages go here. " },
        { 22000, "", "2200-Error messages go here" },
        { 38000, "", "3800-Error messages go here" },
        // Numbers without a row show the code itself.
        { 11533, "", "Unidentified error -  11533" },
        { 16020, "x", "Unidentified error -  16020" },
        { 21340, "", "Unidentified error -  21340" },
        { 21400, "", "Unidentified error -  21400" },
        { 31000, "", "Unidentified error -  31000" },
        { 32000, "", "Unidentified error -  32000" },
        { 65535, "", "Unidentified error -  65535" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateErrorString(c.code, c.text), QString::fromLatin1(c.message)) << c.code;
    LastMergePage = LastMergeSlot = 0;
}

TEST(ErrorMessages, EveryRowBeginsWithItsNumber)
{
    int rows = 0;
    for (int number = 0; number < 6554; ++number) {
        const QString message = CreateErrorString(number * 10);
        if (message.startsWith("Unidentified error -  "))
            continue;
        ++rows;
        const QString prefix = QString::number(number) + (number == 1106 ? " -" : "-");
        EXPECT_TRUE(message.startsWith(prefix)) << message.toStdString();
    }
    EXPECT_EQ(rows, 83);
}

TEST(ErrorMessages, ReportErrorHandsTheMessageToTheReporter)
{
    test::CapturingReporter reporter;
    ReportError(21010);
    ReportError(16010, "Q");
    ASSERT_EQ(reporter.Codes(), (std::vector<int> { 21010, 16010 }));
    EXPECT_EQ(reporter.entries[1].message, CreateErrorString(16010, "Q"));
}

TEST(ErrorMessages, LongAdditionsAreCut)
{
    const QString entry(1 << 20, '7');
    const QString message = CreateErrorString(21202, entry);
    EXPECT_TRUE(message.startsWith(CreateErrorString(21202) + QString(200, '7')));
    EXPECT_TRUE(message.endsWith("..."));
    EXPECT_EQ(CreateErrorString(21202, QString(200, '7')), CreateErrorString(21202) + QString(200, '7'));
}
