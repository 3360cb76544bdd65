#include "support/TestSupport.h"

namespace arbor7::test {

std::vector<int> CapturingReporter::Codes() const
{
    std::vector<int> codes;
    for (const auto& e : entries)
        codes.push_back(e.code);
    return codes;
}

void PinUsLocale() { SetAppLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }

QString TestDataPath(const QString& name) { return QStringLiteral(ARBOR7_TEST_DATA_DIR "/") + name; }

} // namespace arbor7::test
