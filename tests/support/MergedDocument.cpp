#include "support/MergedDocument.h"

#include "answers/GlobalDefaults.h"
#include "assembly/Document.h"
#include "calc/CalcTable.h"
#include "support/TestSupport.h"

namespace arbor7::test {

bool MergedDocument::Names(const char* label) const
{
    for (const THole& h : holes)
        if (h.Label.contains(QString::fromUtf8(label)))
            return true;
    return false;
}

MergedDocument MergeShipped(TAnswer& answers, int page, int cont)
{
    answers.CalculatePage(page, cont);
    TGlobalDefaults defaults;
    for (QString* field : defaults.Fields())
        *field = QStringLiteral("Franklin");
    defaults.Month = QStringLiteral("December");
    defaults.Year = QStringLiteral("2026");
    if (const GlobalsPaste paste = FindGlobalsPaste(page))
        paste(answers, defaults, cont);
    AssembleRequest request;
    request.page = page;
    request.cont = cont;
    request.templateDir = TestDataPath("../../data/templates");
    request.quickPrint = true;
    const AssembleResult result = AssembleDocument(answers, request);
    MergedDocument doc;
    doc.ok = result.ok();
    doc.rtf = result.rtf;
    doc.text = RtfPlainText(QByteArrayView(result.rtf)).simplified();
    doc.holes = DocumentHoles(answers, page, cont, result.rtf);
    return doc;
}

} // namespace arbor7::test
