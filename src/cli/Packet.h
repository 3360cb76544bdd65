#pragma once
// One PDF of the client's documents with a bookmark each, joined by qpdf.
#include <QString>
#include <QStringList>

#include <vector>

namespace arbor7::cli {

// "qpdf" on the PATH, or empty.
QString FindQpdf();
// Why there is no qpdf to join with.
QString QpdfMissingMessage();

struct PacketPart {
    QString pdf;
    QString title; // the bookmark
    QString group; // parts in a row with the same group share a bookmark above theirs; empty: none
};
struct JoinResult {
    bool ok = false;
    QString message;
};
// Joins the parts in order into out, a bookmark on the first page of each part (under its group's).
JoinResult JoinWithBookmarks(const std::vector<PacketPart>& parts, const QString& out, const QString& qpdf);

} // namespace arbor7::cli

#include "answers/Answers.h"
#include "assembly/SigningPacket.h"

#include <functional>
#include <QByteArray>

namespace arbor7::cli {

// A document the batch has written.
struct BatchDocument {
    int page = 0;
    int parcel = 0;
    QString title; // "Deed, Quit-Claim (parcel 2)"
    QString rtfPath;
    QByteArray rtf;
    TPacketGroup group = TPacketGroup::Both;
};
struct BatchCopies {
    QString outDir;
    bool pdf = false; // a PDF beside each RTF
    bool docx = false; // a Word document beside each RTF
    QString packet; // the signing packet's file, or empty
};
struct CopiesFailed {
    int pdf = 0;
    int docx = 0;
    bool packet = false;
    int total() const { return pdf + docx + (packet ? 1 : 0); }
};
// The PDF and Word copies and the packet, with one LibreOffice process; a line per problem goes to
// progress. With the spouse's answers the packet is the couple's, grouped by who signs.
CopiesFailed WriteBatchCopies(const TAnswer& answers, const std::vector<BatchDocument>& docs, const BatchCopies& copies,
    const QString& officeProgram, const std::function<void(const QString&)>& progress,
    const TAnswer* spouseAnswers = nullptr);

} // namespace arbor7::cli
