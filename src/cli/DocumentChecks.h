#pragma once
// What the batch and the check command share: which documents a client's answers call for, and
// the holes of a merged document as lines for the user.
#include "answers/Answers.h"
#include "assembly/Holes.h"
#include "cli/Office.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace arbor7::cli {

struct PlannedDocument {
    PrintableDocument doc;
    int parcel = 0;
    bool perParcel = false;
    QString base; // "page42 Deed, Quit-Claim (parcel 2)"
    bool worksheet = false; // a worksheet printout: written when it has a template, never required
};

struct DocumentPlan {
    std::vector<PlannedDocument> calledFor; // in page order, deeds once per parcel
    // Called for but impossible: the deed pages typed on while no parcel is listed.
    QStringList withoutParcel;
    QStringList notCalledFor; // "page12 Gift, Anatomical", ...: nothing typed on them
};
// The documents the answers call for: a page holding an entry the user typed (the trustee's papers with
// their living trust); a deed once per parcel whose list holds one.
DocumentPlan PlanDocuments(TAnswer& answers);

// The template's text as it reads from the file; empty when it cannot be read.
QString ReadTemplateText(const QString& path);

// The page has been calculated and merged: its holes.
std::vector<THole> CheckDocument(
    const TAnswer& answers, int page, int cont, const QByteArray& rtf, const QString& templatePath);

// "<document>: missing <label> (page 29, field "Attorneys in fact")" and, for a hole in the text,
// "<document>: <what>: "...excerpt..." (<where>)".
QString HoleLine(const QString& document, const THole& hole);

// "<document>: to complete at the signing: day of signing, month of signing (page 29)" for the
// blanks left for the signing among the holes; empty when there are none.
QString SigningLine(const QString& document, const std::vector<THole>& holes);

} // namespace arbor7::cli
