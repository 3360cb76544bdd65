#pragma once
// The spouse's answers made from a married client's: the same facts seen from the other side,
// so that each spouse signs a will, powers of attorney and health-care documents of their own.
#include "answers/Answers.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace arbor7 {

// The slot of the personal information worksheet that keeps the other spouse's answer file.
constexpr int kSpouseFileSlot = 61;

// What became of the client's document pages in the spouse's file.
struct TSpouseFileReport {
    std::vector<int> mirrored; // the spouse's own document of the same kind
    std::vector<int> joint; // signed once by both: left empty in the spouse's file
    std::vector<int> clientOnly; // the client's alone (a gift, a disclaimer): left out
    QStringList notes; // what the attorney should read again in the spouse's documents
};

// The documents a couple signs once, together (the joint trust, the deeds, the bill of transfer).
bool SignedByBoth(int page);
// True when the page (or a deed's further parcel) holds an entry.
bool PageInUse(const TAnswer& answers, int page);

// Why the client has no spouse to make a file for; empty when there is one.
QString NoSpouseReason(const TAnswer& client);

// The spouse's answers; the client's store is not changed. link is kept as the other file's name
// in the new file (empty: none). Null when NoSpouseReason says why. Made again from the spouse's
// file, the answers of the worksheets and of the mirrored documents are the client's again.
std::unique_ptr<TAnswer> MakeSpouseAnswers(
    const TAnswer& client, const QString& link = {}, TSpouseFileReport* report = nullptr);

// The other spouse's answer file named in these answers, as a path beside ownFile when it is a bare
// name; empty when none is named.
QString LinkedSpouseFile(const TAnswer& answers, const QString& ownFile);

// What the other spouse's file says differently of the couple and their children (names, addresses,
// deceased children), one line each; empty when the two agree.
QStringList SpouseFileDifferences(const TAnswer& answers, const TAnswer& other);

} // namespace arbor7
