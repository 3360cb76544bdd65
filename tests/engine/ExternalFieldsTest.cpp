// A client's document never fetches from outside itself, whatever its template holds.
#include "assembly/ExternalFields.h"

#include <gtest/gtest.h>

using namespace arbor7;

TEST(ExternalFields, FetchingFieldsAndLinkedObjectsAreDisarmedOthersStay)
{
    const struct {
        const char* what;
        const char* rtf;
        const char* becomes;
    } cases[] = {
        { "a picture from the web",
            "A{\\field{\\*\\fldinst { INCLUDEPICTURE \"http://example.invalid/a.png\" \\\\d }}{\\fldrslt {seal}}}B",
            "A{\\field{\\*\\fldinst }{\\fldrslt {seal}}}B" },
        { "a DDE link", "{\\field{\\*\\fldinst DDEAUTO excel \"x\"}{\\fldrslt 5}}", "{\\field{\\*\\fldinst }{\\fldrslt 5}}" },
        { "a linked object keeps what it shows", "x{\\object\\objlink{\\*\\objclass W}{\\*\\objdata 01}{\\result {shown}}}y",
            "x{\\result {shown}}y" },
        { "the page number is no fetch", "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}",
            "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}" },
        { "the word typed as text", "{\\rtf1 see \\\\fldinst LINK}", "{\\rtf1 see \\\\fldinst LINK}" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DisarmExternalReferences(QString::fromLatin1(c.rtf)), QString::fromLatin1(c.becomes));
    }
}
