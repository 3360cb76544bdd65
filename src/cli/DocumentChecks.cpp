#include "cli/DocumentChecks.h"

#include "assembly/Merge.h"
#include "cli/Office.h"

#include <QFile>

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

QString ReadPageDefinitionText(int page)
{
    const QString data = ShippedDataDir();
    if (data.isEmpty())
        return {};
    QFile file(QStringLiteral("%1/psf/page%2.psf").arg(data).arg(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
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
    return DocumentHoles(answers, page, cont, rtf, [&] { return ReadTemplateText(templatePath); },
        [](int onPage) { return ReadPageDefinitionText(onPage); });
}

QString HoleLine(const QString& document, const THole& hole)
{
    if (hole.Wrong)
        return QStringLiteral("%1: %2 (%3)").arg(document, hole.Label, hole.Where());
    if (hole.Excerpt.isEmpty())
        return QStringLiteral("%1: missing %2 (%3)").arg(document, hole.Label, hole.Where());
    return QStringLiteral("%1: %2: \"%3\" (%4)").arg(document, hole.Label, hole.Excerpt, hole.Where());
}

} // namespace arbor7::cli
