// The health care power of attorney's notice carries what section 1337.17 requires of it, and the document
// says how a revocation takes effect once the attending physician knows of it (section 1337.14(A)).
#include "calc/Calcs.h"
#include "support/CalcFixtures.h"
#include "support/MergedDocument.h"
#include "support/TestSupport.h"
#include "text/Clock.h"

#include <gtest/gtest.h>

using namespace arbor7;
using namespace arbor7::test;

namespace {

constexpr int kHealth = 23;

TEST(HealthCareNotice, SaysWhatTheStatuteRequiresAndTheRevocationFollowsIt)
{
    PinUsLocale();
    ScopedClock clock(CalcToday());
    struct Case {
        const char* name;
        const char* gender;
        bool guardian;
        const char* revocationNumber;
    } cases[] = { { "a man, no guardian", "M", false, "11. Revocation." },
        { "a woman, guardian nominated", "F", true, "12. Revocation." } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An unmarried principal whose friend is the agent; no children.
        TAnswer a;
        SetClient(a, "Tomas Reyes", c.gender);
        a.Put(2, 5, "Dayton");
        TAnswerList& hc = a.AnswerList(kHealth);
        hc.Put(5, "Lena Ortiz");
        hc.GetObject(5).OvRide = true;
        hc.Put(7, "5 Oak Street, Dayton, Ohio 45402");
        hc.GetObject(7).OvRide = true;
        hc.Put(41, "937-555-0100");
        hc.GetObject(41).OvRide = true;
        hc.Put(42, "");
        hc.Put(43, c.guardian ? "X" : "");
        if (c.guardian) {
            hc.Put(44, "Lena Ortiz");
            hc.GetObject(44).OvRide = true;
        }
        const MergedDocument doc = MergeShipped(a, kHealth);
        ASSERT_TRUE(doc.ok);
        const qsizetype start = doc.text.indexOf("NOTICE TO ADULT EXECUTING THIS DOCUMENT This is an important legal "
                                                 "document.");
        ASSERT_NE(start, -1) << doc.text.left(300).toStdString();
        const QString notice = doc.text.mid(start, doc.text.indexOf("HEALTH CARE POWER OF ATTORNEY OF") - start);
        for (const char* element : { // who decides, and when
                 "only for as long as, your attending physician finds that you have lost the capacity to make "
                 "informed health care decisions for yourself",
                 // the limits of section 1337.13
                 "may never refuse or withdraw comfort care",
                 "may refuse or withdraw life-sustaining treatment only if your attending physician and one other "
                 "physician who examines you find that you are in a terminal condition or in a permanently "
                 "unconscious state",
                 "only if you have authorized it by placing your initials beside the statement in capital letters "
                 "or other conspicuous type in this document",
                 // who may not be the agent
                 "You may name any competent adult as your agent, except your attending physician, the "
                 "administrator of a nursing home in which you are receiving care, or an employee or agent of your "
                 "attending physician or of a health care facility in which you are being treated; such an employee "
                 "or agent may serve only if he or she is a competent adult related to you by blood, marriage or "
                 "adoption",
                 // revocation, section 1337.14(A)
                 "You may revoke the appointment of your agent, or this entire document, at any time and in any "
                 "manner.",
                 "once you have made your attending physician aware of this document, a revocation takes effect "
                 "only when it is communicated to your attending physician, by you, by a witness to the revocation, "
                 "or by other health care personnel to whom such a witness has communicated it.",
                 // the formalities and who may not witness
                 "either acknowledged before a notary public or signed by two adult witnesses",
                 "nor may your agent or an alternate agent, your attending physician, or the administrator of a "
                 "nursing home in which you are receiving care",
                 "ask a lawyer to explain it to you before you sign it." })
            EXPECT_TRUE(notice.contains(element)) << element;
        // A pregnancy is spoken of to a woman only, as in the document itself.
        EXPECT_EQ(notice.contains("6. If you are pregnant, your agent may not refuse or withdraw health care if "
                                  "doing so would end the pregnancy"),
            QString(c.gender) == "F");
        EXPECT_EQ(notice.contains("pregnan"), QString(c.gender) == "F");
        // Telling the physician or the agent is not the only way to revoke.
        EXPECT_FALSE(notice.contains("by telling your attending physician or your agent"));
        EXPECT_TRUE(doc.text.contains(QString(c.revocationNumber)
            + " I may revoke the designation of my agent, or this entire document, at any time and in any manner. A "
              "revocation takes effect when I express my intention to revoke, except that, once my attending "
              "physician knows of this document, a revocation takes effect only when it is communicated to my "
              "attending physician"))
            << doc.text.mid(doc.text.indexOf("General Provisions"), 1200).toStdString();
        EXPECT_TRUE(doc.holes.empty()) << doc.holes.front().Label.toStdString()
                                       << doc.holes.front().Excerpt.toStdString();
    }
}

} // namespace
