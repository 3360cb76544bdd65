#pragma once
#include <QString>

namespace arbor7 {

// The row text of a message number, or nullptr when the table has none.
const QString* FindMessageText(int number);

} // namespace arbor7
