/*
 * Keeps the process-wide "today" behind a replaceable IClock pointer that starts at the system
 * clock. ScopedClock installs a fixed day and restores the previous clock when it ends, so nested
 * scopes must end in reverse order.
 */
#include "text/Clock.h"

namespace arbor7 {

namespace {
class SystemClock : public IClock {
public:
    QDate Today() const override { return QDate::currentDate(); }
};
const SystemClock systemClock;
const IClock* activeClock = &systemClock;
} // namespace

QDate Today() { return activeClock->Today(); }

void SetClock(const IClock* clock) { activeClock = clock ? clock : &systemClock; }

const IClock* CurrentClock() { return activeClock; }

ScopedClock::ScopedClock(QDate day) : clock_(day), previous_(activeClock) { activeClock = &clock_; }

ScopedClock::~ScopedClock() { activeClock = previous_; }

} // namespace arbor7
