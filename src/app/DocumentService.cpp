#include "app/DocumentService.h"

namespace arbor7 {

namespace {

// Until the assembly engine is part of the build, printing says so instead of failing silently.
class UnavailableDocumentService : public IDocumentService {
public:
    bool DetectWord() override { return false; }
    bool Assemble(int, int, bool, QByteArray&, QString& message) override
    {
        message = QStringLiteral("Document assembly is not available in this build.");
        return false;
    }
    QString WriteTemporaryDocument(const QByteArray&, QString& message) override
    {
        message = QStringLiteral("Document assembly is not available in this build.");
        return {};
    }
    bool Launch(const QString&, const QString&) override { return false; }
    QString FindWord() override { return QStringLiteral("Did not find Word installation."); }
    bool FixTemplate(const QString&, QString& message) override
    {
        message = QStringLiteral("Template repair is not available in this build.");
        return false;
    }
};

} // namespace

std::unique_ptr<IDocumentService> CreateDocumentService()
{
    return std::make_unique<UnavailableDocumentService>();
}

} // namespace arbor7
