#include "cli/CliSupport.h"
#include "cli/Commands.h"

namespace arbor7::cli {

int RunAssemble(const QStringList&)
{
    return Fail(QStringLiteral("assemble is not available in this build"));
}
int RunFixTemplate(const QStringList&)
{
    return Fail(QStringLiteral("fix-template is not available in this build"));
}

} // namespace arbor7::cli
