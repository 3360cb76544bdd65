#include "cli/DocumentChecks.h"

#include "assembly/Merge.h"
#include "cli/Office.h"

#include <QFile>

#include <algorithm>

namespace arbor7::cli {

DocumentPlan PlanDocuments(TAnswer& answers)
{
    DocumentPlan plan;
    answers.NoOfDeeds = CountDeeds(answers);
    for (const PrintableDocument& doc : PrintableDocuments()) {
        const bool perParcel = HasContinuations(doc.page);
        const bool worksheet = doc.page <= 11;
        if (!perParcel) {
            const QString base = DocumentFileBase(doc, 0, false);
            if (CalledFor(answers, doc.page, 0))
                plan.calledFor.push_back({ doc, 0, false, base, worksheet });
            else
                plan.notCalledFor << base;
            continue;
        }
        const int parcels = CountDeeds(answers);
        if (parcels == 0) {
            // Answers typed on the deed page itself still ask for a deed that has no land.
            if (HoldsTypedEntries(answers, doc.page, 0))
                plan.withoutParcel << DocumentFileBase(doc, 0, false);
            else
                plan.notCalledFor << DocumentFileBase(doc, 0, false);
            continue;
        }
        bool any = false;
        for (int parcel = 0; parcel < parcels && parcel <= kMaxContinuation; ++parcel) {
            if (!HoldsTypedEntries(answers, doc.page, parcel))
                continue;
            any = true;
            plan.calledFor.push_back({ doc, parcel, true, DocumentFileBase(doc, parcel, true), false });
        }
        if (!any)
            plan.notCalledFor << DocumentFileBase(doc, 0, false);
    }
    return plan;
}

QString ReadTemplateText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeTemplateBytes(file.readAll());
}

std::vector<THole> CheckDocument(
    const TAnswer& answers, int page, int cont, const QByteArray& rtf, const QString& templatePath)
{
    // Fields are named from the page definitions the program found at start.
    return DocumentHoles(answers, page, cont, rtf, [&] { return ReadTemplateText(templatePath); });
}

QString HoleLine(const QString& document, const THole& hole)
{
    if (hole.Wrong)
        return QStringLiteral("%1: %2 (%3)").arg(document, hole.Label, hole.Where());
    if (hole.Excerpt.isEmpty())
        return QStringLiteral("%1: missing %2 (%3)").arg(document, hole.Label, hole.Where());
    return QStringLiteral("%1: %2: \"%3\" (%4)").arg(document, hole.Label, hole.Excerpt, hole.Where());
}

QString SigningLine(const QString& document, const std::vector<THole>& holes)
{
    // Names grouped by where they are entered, each named once, in the order found.
    std::vector<std::pair<QString, QStringList>> byPlace;
    for (const THole& h : holes) {
        if (!h.AtSigning)
            continue;
        const QString place = h.Cont > 0 ? QStringLiteral("page %1, parcel %2").arg(h.Page).arg(h.Cont + 1)
                                         : QStringLiteral("page %1").arg(h.Page);
        auto it = std::find_if(byPlace.begin(), byPlace.end(), [&](const auto& p) { return p.first == place; });
        if (it == byPlace.end())
            it = byPlace.insert(byPlace.end(), { place, {} });
        if (!it->second.contains(h.SigningBlank))
            it->second << h.SigningBlank;
    }
    if (byPlace.empty())
        return {};
    QStringList parts;
    for (const auto& [place, names] : byPlace)
        parts << QStringLiteral("%1 (%2)").arg(names.join(QStringLiteral(", ")), place);
    return QStringLiteral("%1: to complete at the signing: %2").arg(document, parts.join(QStringLiteral("; ")));
}

} // namespace arbor7::cli
