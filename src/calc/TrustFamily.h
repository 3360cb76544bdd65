#pragma once
// What the irrevocable trust pages share: trustee caption, names in capitals,
// signature blocks and the parties clause.
#include "answers/Answers.h"

#include <QString>
#include <QStringList>

namespace arbor7::trusts {

struct TTrustLayout {
    int TrusteeBase; // five groups of three
    int PlainTrustees; // plain copy of the trustee list (slot 9)
    int Caption;
    int PluralTest; // second trustee's name
    const char* CaptionPlural;
    const char* CaptionSingular;
    int UpperNames; // five slots
    int Signatures;
    int Persons; // "persons"/"their" slots; -1 when the page words them itself
    int Their;
    int Clause;
    int ClausePlain;
    const char* Role; // " as Trustor and " / " as Grantor and "
    bool BoldClause; // bold around the trustor list, closing bold after the trustee list
    int Upper1, Upper2; // county and notary of the acknowledgment
    int SecondGrantor = -1; // the second grantor's name, which makes the role plural; -1: one grantor only
};

// "The Grantor resides" or "The Grantors reside", by the grantors' number (the opening of the grantor trusts).
constexpr int kGrantorsResideSlot = 964;

// Bold first name, then for each further non-empty name an underlined-tab signature line and the
// bold name; with the first name empty the block starts with the next one's line.
QString SignatureBlock(const QStringList& upperNames);

// Caption, upper-cased names and signature block of a five-group table.
void NamesAndSignatures(TAnswerList& p, int base, int captionSlot, int pluralTest, const char* plural,
    const char* singular, int upperNames, int signatureSlot);

// The family recital of a trust: who the children born to or adopted by the trustor are (names as in
// childrenList, an RTF list) and which of them have died, in sentences that hold for none, one or several.
QString FamilyRecital(const TAnswer& answers, const QString& childrenList);

// The successor trustee a grantor trust names (typed in slot 65), as the opening of its Section 6.2 sentence
// "<name> shall serve as successor Trustee; if ..."; empty when none is named or the one named may not serve.
constexpr int kSuccessorTrustee = 65;
constexpr int kSuccessorTrusteeWords = 66;
QString SuccessorTrusteeWords(const QString& successor, const QStringList& barred);

// Every common step of the family on its page.
void CommonSteps(TAnswerList& p, const TTrustLayout& layout);

} // namespace arbor7::trusts
