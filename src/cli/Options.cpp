#include "cli/Options.h"

namespace arbor7::cli {

std::optional<QString> ParseArgs(
    const QStringList& args, const QSet<QString>& valueOptions, const QSet<QString>& flagOptions, ParsedArgs& out)
{
    bool operandsOnly = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (operandsOnly || !arg.startsWith('-') || arg == "-") {
            out.operands << arg;
            continue;
        }
        if (arg == "--") {
            operandsOnly = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            out.help = true;
            continue;
        }
        QString name = arg;
        std::optional<QString> inlineValue;
        if (const qsizetype eq = arg.indexOf('='); eq > 0) {
            name = arg.left(eq);
            inlineValue = arg.mid(eq + 1);
        }
        if (valueOptions.contains(name)) {
            if (out.values.contains(name))
                return QStringLiteral("%1 is given twice").arg(name);
            if (inlineValue) {
                out.values.insert(name, *inlineValue);
            } else {
                if (i + 1 >= args.size())
                    return QStringLiteral("%1 needs a value").arg(name);
                out.values.insert(name, args[++i]);
            }
        } else if (flagOptions.contains(name)) {
            if (inlineValue)
                return QStringLiteral("%1 takes no value").arg(name);
            out.flags.insert(name);
        } else {
            return QStringLiteral("unknown option %1").arg(name);
        }
    }
    return std::nullopt;
}

std::optional<int> ParseNumber(const QString& text, int min, int max)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (!ok || text.isEmpty() || !text.at(0).isDigit() || n < min || n > max)
        return std::nullopt;
    return n;
}

} // namespace arbor7::cli
