#pragma once
// The grant-of-powers articles of the durable power of attorney, kept as data.
#include "answers/Answers.h"

#include <QString>

#include <vector>

namespace arbor7 {

struct PowerArticle {
    int box; // check box on the page that selects the article
    int slot; // slot that receives the article's text
    bool plainHeading; // heading without \keepn and \pard; unused, as such a heading can end a page alone
    const char* heading;
    const char* opening;
    std::vector<const char*> items; // lettered (A), (B), ... in order
};

// In the order in which selected articles are numbered.
const std::vector<PowerArticle>& PowerArticles();

// The article as RTF, numbered with the Roman numeral of number; without a spouse its wording names none.
QString PowerArticleText(const PowerArticle& article, int number, bool married = true);

// Further items of the retirement article, chosen by their own boxes; they continue its lettering.
struct RetirementItem {
    int box;
    int slot;
    const char* wording; // without the letter
};
const std::vector<RetirementItem>& RetirementItems();
constexpr int kRetirementArticleBox = 108;
constexpr int kRetirementArticleSlot = 60;
// Letter of the retirement article's last fixed item.
constexpr char kRetirementLastLetter = 'D';

// Wording the powers of attorney and the living will share.

// City, state and ZIP code with one blank before the ZIP code and no runs of blanks; empty when all are empty.
QString AddressLine(const QString& city, const QString& state, const QString& zip);

// "Name of street, city (telephone ...)": empty parts and their commas left out; the telephone number never
// breaks across lines.
QString PersonWithAddress(const QString& name, const QString& street, const QString& cityLine, const QString& phone,
    bool boldName = false);

// The nomination of a guardian of the scope given ("person", "estate", "person and estate" or empty) in the
// document named, which revokes earlier nominations except the one in the other document named, signed with it.
QString GuardianNominationSentence(
    const QString& scope, const QString& person, const QString& document, const QString& otherOfEvenDate = {});
// The other power of attorney (financial on page 29, health care on page 23) when it nominates a guardian too
// and their pages date them the same day, so that the two leave each other's nomination standing; else empty.
QString OtherNominationOfEvenDate(const TAnswer& answers, int page);
QString SuccessorGuardianSentence(const QString& scope, const QString& person);
QString NoGuardianSentence(const QString& document);

// The successor attorney in fact, ending with its paragraph mark; empty without a name.
QString SuccessorAgentParagraph(const QString& person, int agentCount);

// The date of a signing as typed, or a line to write it on at the signing.
QString SigningDateOrLine(const QString& typed);

// "Date of birth: <date>" under a signature, or empty when the worksheets give none, so no label stands alone.
QString BirthDateLine(const QString& birthDate);

// The optional page on which an attorney in fact certifies the power when relying on it.
QString AgentCertificationPage(const QString& principal);

} // namespace arbor7
