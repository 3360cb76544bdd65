#pragma once
// What every fuzz target needs: a fixed locale and today, silent messages, and a
// check that stops the run with a readable reason when a property does not hold.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace arbor7::fuzz {

// United States English, a fixed today and a reporter that only counts messages.
void Setup();
// Messages reported since the last call.
int TakeReportedCount();

// Aborts (so libFuzzer keeps the input) when cond is false.
void Require(bool cond, const char* what, const QString& detail = {});

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace arbor7::fuzz

#define FUZZ_REQUIRE(cond, ...) ::arbor7::fuzz::Require((cond), #cond, ##__VA_ARGS__)
