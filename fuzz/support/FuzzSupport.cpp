#include "support/FuzzSupport.h"

#include "errors/ErrorMessages.h"
#include "text/Clock.h"
#include "text/Locale.h"

#include <cstdio>
#include <cstdlib>

namespace arbor7::fuzz {

namespace {
class CountingReporter : public IErrorReporter {
public:
    void Show(int, const QString&) override { ++count; }
    int count = 0;
};
CountingReporter reporter;
FixedClock clock(QDate(2018, 6, 15));
} // namespace

void Setup()
{
    SetAppLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    SetClock(&clock);
    SetErrorReporter(&reporter);
}

int TakeReportedCount()
{
    const int n = reporter.count;
    reporter.count = 0;
    return n;
}

void Require(bool cond, const char* what, const QString& detail)
{
    if (cond)
        return;
    std::fprintf(stderr, "\nproperty failed: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", detail.left(2000).toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace arbor7::fuzz
