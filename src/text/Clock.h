#pragma once
// The one source of "today", so that tests and the command line can fix it.
#include <QDate>

namespace arbor7 {

class IClock {
public:
    virtual ~IClock() = default;
    virtual QDate Today() const = 0;
};

class FixedClock : public IClock {
public:
    explicit FixedClock(QDate day) : day_(day) {}
    QDate Today() const override { return day_; }

private:
    QDate day_;
};

QDate Today();
// nullptr restores the system clock. The clock must outlive its use.
void SetClock(const IClock* clock);
const IClock* CurrentClock();

class ScopedClock {
public:
    explicit ScopedClock(QDate day);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    FixedClock clock_;
    const IClock* previous_;
};

} // namespace arbor7
