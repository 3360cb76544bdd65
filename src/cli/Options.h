#pragma once
// The arguments of one command: positional operands, options with a value, flags.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace arbor7::cli {

struct ParsedArgs {
    QStringList operands;
    QMap<QString, QString> values;
    QSet<QString> flags;
    bool help = false;

    bool Has(const QString& name) const { return values.contains(name) || flags.contains(name); }
    QString Value(const QString& name) const { return values.value(name); }
};

// Accepts "--name value" and "--name=value" for the value options, "--name" for the flags,
// "--help" or "-h" anywhere, and "--" before operands that start with a dash.
// Returns the reason when the arguments do not fit.
std::optional<QString> ParseArgs(
    const QStringList& args, const QSet<QString>& valueOptions, const QSet<QString>& flagOptions, ParsedArgs& out);

// A whole decimal number in [min, max]; nullopt otherwise.
std::optional<int> ParseNumber(const QString& text, int min, int max);

} // namespace arbor7::cli
