// The affidavit of surviving tenant: who died, who swears, and what the recorder reads.
#include "calc/Calcs.h"
#include "calc/PageRequirements.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "text/Clock.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kPage = 44;

// A couple on Personal Information and a parcel on Real Property; the page says nothing yet.
TAnswer Couple(const char* client, const char* clientGender, const char* spouse, const char* spouseGender)
{
    TAnswer a;
    SetClient(a, client, clientGender);
    SetSpouse(a, spouse, spouseGender);
    a.Put(2, 2, "88 Orchard Lane");
    a.Put(2, 5, "Dayton");
    a.Put(2, 7, "Ohio");
    a.Put(2, 8, "45402");
    a.Put(5, 0, "R72-004-0019");
    a.Put(5, 4, "Montgomery");
    a.Put(5, 8, "Situated in the City of Dayton, being Lot 19 of Orchard Park");
    return a;
}

void Facts(TAnswer& a, int deceasedBox)
{
    TAnswerList& p = a.AnswerList(kPage);
    p.Put(deceasedBox, "X");
    p.Put(5, "2/3/2027");
    p.Put(7, "Montgomery");
    p.Put(301, "1");
    p.Put(4, "Instrument No. 201904020012345, Montgomery County Recorder's Office");
    p.Put(1, "Montgomery");
}

TEST(SurvivingTenant, PronounsFollowWhoDiedAndWhoSurvives)
{
    struct Case {
        const char* name;
        const char* client;
        const char* clientGender;
        const char* spouse;
        const char* spouseGender;
        int deceasedBox; // 10 the client, 11 the spouse, 12 another person
        const char* survivor;
        const char* deceased;
        const char* relationship;
        const char* hisHer; // the deceased's
        const char* heShe; // the survivor's
    } cases[] = {
        // The client's husband dies; the widow swears.
        { "widow", "Dolores Ibarra", "F", "Tomasz Ibarra", "M", 11, "Dolores Ibarra", "Tomasz Ibarra",
            ", the Affiant's husband,", "his", "she" },
        // The client's wife dies; the husband swears.
        { "husband", "Kwame Osei", "M", "Abena Osei", "F", 11, "Kwame Osei", "Abena Osei", ", the Affiant's wife,",
            "her", "he" },
        // The client dies: the spouse swears without being chosen.
        { "client died", "Kwame Osei", "M", "Abena Osei", "F", 10, "Abena Osei", "Kwame Osei",
            ", the Affiant's husband,", "his", "she" },
    };
    for (const Case& c : cases) {
        TAnswer a = Couple(c.client, c.clientGender, c.spouse, c.spouseGender);
        Facts(a, c.deceasedBox);
        Calc44(a, 0);
        const TAnswerList& p = a.AnswerList(kPage);
        EXPECT_EQ(p.Get(100), c.survivor) << c.name;
        EXPECT_EQ(p.Get(101), QString(c.survivor).toUpper()) << c.name;
        EXPECT_EQ(p.Get(104), c.deceased) << c.name;
        EXPECT_EQ(p.Get(113), c.relationship) << c.name;
        EXPECT_EQ(p.Get(111), c.hisHer) << c.name;
        EXPECT_EQ(p.Get(110), c.heShe) << c.name;
        EXPECT_EQ(p.Get(114), "February 3, 2027") << c.name;
        EXPECT_EQ(p.Get(115), "Montgomery County, Ohio") << c.name;
        EXPECT_EQ(p.Get(20), "88 Orchard Lane, Dayton, Ohio 45402") << c.name;
        EXPECT_EQ(p.Get(3), "R72-004-0019") << c.name;
        EXPECT_EQ(p.Get(6), "Montgomery") << c.name;
        EXPECT_TRUE(MissingRequirements(a, kPage, 0).empty()) << c.name;
    }
}

TEST(SurvivingTenant, AnotherPersonIsNoSpouseAndAnUnknownGenderSaysBoth)
{
    // A widowed mother and her son held by survivorship; the son swears to her death.
    TAnswer a = Couple("Ruth Adler", "F", "", "");
    Facts(a, 10);
    TAnswerList& p = a.AnswerList(kPage);
    p.Put(17, "X");
    p.Put(18, "Jonah Adler");
    p.Put(19, "m");
    p.Put(20, "4 Pine Court, Kettering, Ohio 45429");
    p.GetObject(20).OvRide = true;
    Calc44(a, 0);
    EXPECT_EQ(p.Get(100), "Jonah Adler");
    EXPECT_EQ(p.Get(104), "Ruth Adler");
    EXPECT_EQ(p.Get(113), "") << "a son is not called the Affiant's spouse";
    EXPECT_EQ(p.Get(111), "her");
    EXPECT_EQ(p.Get(110), "he");
    EXPECT_EQ(p.Get(20), "4 Pine Court, Kettering, Ohio 45429");
    EXPECT_EQ(p.Get(117), "4 Pine Court, Kettering, Ohio 45429") << "tax bills go to the affiant by default";

    p.Put(19, "");
    p.Put(29, "PO Box 12, Kettering, Ohio 45429");
    Calc44(a, 0);
    EXPECT_EQ(p.Get(110), "he or she");
    EXPECT_EQ(p.Get(117), "PO Box 12, Kettering, Ohio 45429");

    // The name typed over as the deed spells it is the one that swears and signs.
    p.Put(100, "Jonah R. Adler");
    p.GetObject(100).OvRide = true;
    Calc44(a, 0);
    EXPECT_EQ(p.Get(101), "JONAH R. ADLER");
    EXPECT_EQ(p.Get(103), "\\b Jonah R. Adler\\b0 ");
}

TEST(SurvivingTenant, MissingFactsAreHoles)
{
    const auto labels = [](const TAnswer& a) {
        QStringList out;
        for (const TMissingEntry& m : MissingRequirements(a, kPage, 0))
            out << m.Label;
        return out;
    };
    {
        // Nothing on the page but the client: no one has died, no date, no parcel.
        TAnswer a = Couple("Dolores Ibarra", "F", "Tomasz Ibarra", "M");
        a.AnswerList(5).Put(0, "");
        a.AnswerList(5).Put(8, "");
        Calc44(a, 0);
        const QStringList missing = labels(a);
        for (const char* label : { "the deceased tenant", "the date of death", "the permanent parcel number",
                 "the county where the affidavit is sworn",
                 "the legal description", "the prior instrument reference of the survivorship deed" })
            EXPECT_TRUE(missing.contains(label)) << label << ": " << missing.join(", ").toStdString();
        EXPECT_FALSE(missing.contains("the surviving tenant")) << "the client survives by default";
        EXPECT_EQ(a.Get(kPage, 114), "________________") << "the date is a blank, never an empty gap";
    }
    {
        // The same person chosen on both sides cannot swear to her own death.
        TAnswer a = Couple("Dolores Ibarra", "F", "Tomasz Ibarra", "M");
        Facts(a, 10);
        a.Put(kPage, 15, "X");
        Calc44(a, 0);
        EXPECT_TRUE(labels(a).contains("the deceased tenant"));
    }
    {
        // Another person chosen but not named.
        TAnswer a = Couple("Dolores Ibarra", "F", "Tomasz Ibarra", "M");
        Facts(a, 11);
        a.Put(kPage, 17, "X");
        Calc44(a, 0);
        EXPECT_TRUE(labels(a).contains("the surviving tenant"));
    }
}

TEST(SurvivingTenant, EstateRecoveryStatementAnswersOrAsksToMark)
{
    struct Case {
        std::vector<int> boxes;
        const char* deceased;
        const char* spouse;
    } cases[] = {
        { {}, "the deceased tenant (mark one): ____ had been a Medicaid recipient; ____ had never been",
            "No spouse of the deceased tenant died before the deceased tenant." },
        { { 22 }, "the deceased tenant had never been a Medicaid recipient",
            "No spouse of the deceased tenant died before the deceased tenant." },
        { { 21, 24, 27 }, "the deceased tenant had been a Medicaid recipient",
            "The deceased tenant's spouse, Ezra Adler, died before the deceased tenant, and the Affiant does not know "
            "whether that spouse had ever been a Medicaid recipient." },
    };
    for (const Case& c : cases) {
        TAnswer a = Couple("Ruth Adler", "F", "", "");
        Facts(a, 10);
        a.Put(kPage, 28, "Ezra Adler");
        for (int box : c.boxes)
            a.Put(kPage, box, "X");
        Calc44(a, 0);
        EXPECT_TRUE(a.Get(kPage, 118).startsWith(c.deceased)) << a.Get(kPage, 118).toStdString();
        EXPECT_EQ(a.Get(kPage, 119), c.spouse);
    }
}

TEST(SurvivingTenant, MergedAffidavitReadsCompleteWithAJuratForTheNotaryToDate)
{
    ScopedClock clock(CalcToday());
    TAnswer a = Couple("Dolores Ibarra", "F", "Tomasz Ibarra", "M");
    Facts(a, 11);
    a.Put(kPage, 22, "X");
    const MergedDocument doc = MergeShipped(a, kPage);
    ASSERT_TRUE(doc.ok);
    for (const char* phrase : { "AFFIDAVIT OF SURVIVING TENANT", "COUNTY OF MONTGOMERY, ss:",
             "Dolores Ibarra (the \"Affiant\"), whose address is 88 Orchard Lane, Dayton, Ohio 45402, being first "
             "duly sworn",
             "Tomasz Ibarra, the Affiant's husband, died on February 3, 2027, in Montgomery County, Ohio.",
             "At his death he and the Affiant held title",
             "recorded as Instrument No. 201904020012345, Montgomery County Recorder's Office",
             "Situated in the City of Dayton, being Lot 19 of Orchard Park.", "Permanent Parcel Number: R72-004-0019",
             "certified copy of the death certificate of Tomasz Ibarra.", "and she now holds it as its sole owner",
             "the deceased tenant had never been a Medicaid recipient", "DOLORES IBARRA",
             "Sworn to and subscribed before me by Dolores Ibarra on the ________________ day of ________________, "
             "20____.",
             "(SEAL)", "This instrument was prepared by:" })
        EXPECT_TRUE(doc.text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << doc.text.toStdString();
    EXPECT_TRUE(doc.holes.empty()) << doc.holes.front().Label.toStdString();
}

} // namespace
