#include "errors/MessageTable.h"

#include <map>

namespace arbor7 {

// TODO(text helper): the full message table.
const QString* FindMessageText(int number)
{
    static const std::map<int, QString> table = {
        {2118, QStringLiteral("2118-Str2Float_P. An error occurred while Arbor7 Demo was converting an entry to a real number. This can occur when a date field contains text that it cannot read. When in doubt, use MM/DD/YY format and let Arbor7 Demo do the conversions. If available: Page - ")},
    };
    const auto it = table.find(number);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace arbor7
