#pragma once
// The client's signing packet: the documents in the order they are signed, a cover sheet of
// who signs what and before whom, and copies for paper, in black.
#include "answers/Answers.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace arbor7 {

// What signing a document takes. Texts are for the cover sheet.
struct SigningFormalities {
    int page;
    const char* signers;
    const char* witnesses;
    const char* notary;
    const char* mayNotWitness;
    const char* original;
    // Signed by a survivor after a death: never at the client's meeting, so the packet lists it apart.
    bool afterDeath = false;
};
// Null for a page that is no document to sign (the worksheets).
const SigningFormalities* FormalitiesOf(int page);
// True when a before b at the meeting: trusts before the wills that pour into them, then the
// deeds and transfers that fund them, then the powers and the health-care papers. Ties by page.
// The papers signed after a death come after all of them.
bool SignedBefore(int pageA, int pageB);

// A couple's packet keeps what both sign together, then each spouse's own documents together.
enum class TPacketGroup { Both = 0, Client = 1, Spouse = 2 };

struct PacketEntry {
    int page = 0;
    int parcel = 0;
    QString title; // "Deed, Quit-Claim (parcel 2)"
    TPacketGroup group = TPacketGroup::Both; // a single client's documents all stay in one group
};
// Puts the entries in signing order, group by group, and drops those that are no document to sign.
std::vector<PacketEntry> SigningOrder(std::vector<PacketEntry> entries);

// The cover sheet as an RTF document: the client, the date, and a row per entry. With the spouse's
// answers, the rows are headed by group and the spouse's own documents name the spouse as signer.
QByteArray CoverSheetRtf(
    const TAnswer& answers, const std::vector<PacketEntry>& entries, const TAnswer* spouseAnswers = nullptr);

// The document for paper: every text colour back to automatic (black); the colour that marks an
// overridden answer helps on screen only.
QByteArray BlackText(const QByteArray& rtf);

} // namespace arbor7
