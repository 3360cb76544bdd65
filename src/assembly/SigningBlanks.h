#pragma once
// Blanks a document leaves on purpose, to be written in by hand when it is signed. They are listed
// apart from the holes ("to complete at the signing"), never as faults.
//
// The rule goes by the field the blank traces to, as its page shows it: the heading of its part of
// the page and its own caption.
// - A date of signing: a field captioned Day, Month, Year, Date, Date signed or Date witnessed under
//   a heading that begins with "Signing", "Acknowledgment" or "Notary" (the notary's certificate),
//   and every field under "Dates of signing".
// - The place of signing: a field captioned City, Political subdivision, County or State under a
//   heading that begins with "Signing", only while that signing's date is left open as a whole (each
//   of its date fields empty or a line to write on). Once a part of the date is entered the signing
//   is planned, and a place missing from it is a hole.
// Everything else is a hole: the names of signers, witnesses and the notary, the county and city of
// an acknowledgment, the preparer.
#include "answers/Answers.h"
#include "assembly/FieldCaptions.h"

#include <QString>

namespace arbor7 {

// What the blank at the slot is called ("day of signing", "year of the acknowledgment of the
// trustees"); empty when an empty answer there is a hole. list holds the page's answers.
QString SigningBlankName(const TAnswerList& list, const TPageFields& fields, int slot);

} // namespace arbor7
