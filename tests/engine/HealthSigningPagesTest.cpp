// The health-care power of attorney's and the living will's signing pages and persons to notify, for principals
// unlike the samples: a widow whose friend is her health-care agent, a married man with empty optional fields.
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kHealth = 23;
constexpr int kLivingWill = 28;

class SigningPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        PinUsLocale();
        SetClient(a, "Rose Adler", "F");
        a.Put(2, 5, "Xenia");
        SetChild(a, 0, { "Tim Adler", BirthText(45), "M" });
        a.Put(3, 2, "8 Vine Street");
        a.Put(3, 4, "Xenia");
    }
    void type(int page, int slot, const QString& text)
    {
        a.Put(page, slot, text);
        a.AnswerList(page).GetObject(slot).OvRide = true;
    }
    void friendAsAgent(const char* address, const char* phone)
    {
        type(kHealth, 5, "Janet Moss");
        type(kHealth, 6, "friend");
        type(kHealth, 7, address);
        type(kHealth, 41, phone);
    }
    ScopedClock clock { CalcToday() };
    TAnswer a;
};

// A date of birth the worksheets give is printed under the signature; without one no bare label is.
TEST_F(SigningPages, DateOfBirthLinesOnlyWithADate)
{
    friendAsAgent("77 River Road, Dayton", "(937) 555-0144");
    for (int page : { kHealth, kLivingWill }) {
        SCOPED_TRACE(page);
        a.Put(2, 15, "");
        MergedDocument doc = MergeShipped(a, page);
        EXPECT_FALSE(doc.text.contains("Date of birth"))
            << doc.text.mid(doc.text.indexOf("ROSE ADLER,"), 80).toStdString();
        EXPECT_TRUE(doc.holes.empty()) << doc.holes.front().Label.toStdString();
        a.Put(2, 15, "3/4/1950");
        doc = MergeShipped(a, page);
        EXPECT_TRUE(doc.text.contains(
            "ROSE ADLER, " + QString(page == kHealth ? "Principal" : "Declarant") + " Date of birth: March 4, 1950"));
    }
}

// The agent's address and telephone are part of the designation: missing, they are holes the check names.
TEST_F(SigningPages, AgentWithoutAddressOrTelephoneIsAHole)
{
    struct Case {
        const char* name;
        const char* address;
        const char* phone;
        std::vector<const char*> holes;
    } cases[] = {
        { "Janet Moss", "77 River Road, Dayton", "(937) 555-0144", {} },
        { "Janet Moss", "", "(937) 555-0144", { "the health care agent's address" } },
        { "Janet Moss", "77 River Road, Dayton", "", { "the health care agent's telephone" } },
        // Nobody named: the one hole is the agent, not each of the agent's details.
        { "", "", "", { "the health care agent" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + "/" + c.phone);
        TAnswer fresh;
        SetClient(fresh, "Rose Adler", "F");
        fresh.Put(2, 5, "Xenia");
        for (const auto& [slot, text] : { std::pair { 5, c.name }, { 7, c.address }, { 41, c.phone } }) {
            fresh.Put(kHealth, slot, text);
            fresh.AnswerList(kHealth).GetObject(slot).OvRide = true;
        }
        const MergedDocument doc = MergeShipped(fresh, kHealth);
        std::vector<QString> labels;
        for (const THole& h : doc.holes)
            labels.push_back(h.Label);
        std::vector<QString> expected(c.holes.begin(), c.holes.end());
        EXPECT_EQ(labels, expected);
    }
}

// A witness's address not known in advance has a line to be written on.
TEST_F(SigningPages, LivingWillWitnessesHaveAPlaceForTheirAddresses)
{
    a.Put(kLivingWill, 17, "ANN WITNESS");
    a.Put(kLivingWill, 20, "BEN WITNESS");
    a.Put(kLivingWill, 21, "5 Oak Lane, Xenia, Ohio 45385");
    const MergedDocument doc = MergeShipped(a, kLivingWill);
    // The address line, then the second witness's signature line.
    EXPECT_TRUE(doc.text.contains("residing at ANN WITNESS _________________________________ "
                                  "_________________________________ residing at BEN WITNESS"))
        << doc.text.mid(doc.text.indexOf("residing at") - 40, 300).toStdString();
    EXPECT_TRUE(doc.text.contains("residing at BEN WITNESS 5 Oak Lane, Xenia, Ohio 45385"));
}

// The persons the physician notifies include the health-care agent when the agent is not already among them.
TEST_F(SigningPages, PersonsToNotifyIncludeTheHealthCareAgent)
{
    struct Case {
        bool married;
        bool friendAgent;
        const char* first;
        const char* second;
    } cases[] = {
        { false, false, "Tim Adler", "" },
        { false, true, "Janet Moss", "Tim Adler" },
        { true, false, "Carl Adler", "Tim Adler" },
        { true, true, "Janet Moss", "Carl Adler" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.married ? "married" : "single") + (c.friendAgent ? ", friend agent" : ""));
        SetSpouse(a, c.married ? "Carl Adler" : "", "M");
        a.AnswerList(kHealth) = TAnswerList();
        a.AnswerList(kLivingWill) = TAnswerList();
        if (c.friendAgent)
            friendAsAgent("77 River Road, Dayton, Ohio 45402", "(937) 555-0144");
        Calc23(a, 0);
        Calc28(a, 0);
        EXPECT_EQ(a.Get(kLivingWill, 3), c.first);
        EXPECT_EQ(a.Get(kLivingWill, 7), c.second);
        if (c.friendAgent) {
            EXPECT_EQ(a.Get(kLivingWill, 4), "77 River Road");
            EXPECT_EQ(a.Get(kLivingWill, 5), "Dayton, Ohio 45402");
            EXPECT_EQ(a.Get(kLivingWill, 6), "(937) 555-0144");
        }
    }

    // Merged: the list under its article; with nobody to notify the article is left out, not printed empty.
    MergedDocument doc = MergeShipped(a, kLivingWill);
    EXPECT_TRUE(doc.text.contains("6. Persons to Be Notified. Before any life-sustaining treatment is withheld or "
                                  "withdrawn under this declaration, I direct my attending physician to make a "
                                  "reasonable effort to notify the following persons, in the order named, and to "
                                  "tell them of the decision: Janet Moss Carl Adler 77 River Road Dayton, Ohio 45402 (937) "
                                  "555-0144 7. Other Documents."))
        << doc.text.mid(doc.text.indexOf("6. Persons"), 400).toStdString();
    TAnswer alone;
    SetClient(alone, "Rose Adler", "F");
    alone.Put(2, 5, "Xenia");
    doc = MergeShipped(alone, kLivingWill);
    EXPECT_FALSE(doc.text.contains("Persons to Be Notified"));
    EXPECT_TRUE(doc.text.contains("the fetus would not be born alive. 6. Other Documents. If I have appointed an "
                                  "agent"))
        << doc.text.mid(doc.text.indexOf("5. Comfort"), 400).toStdString();
}

} // namespace
