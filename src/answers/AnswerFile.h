#pragma once
// The answer file (".qv7"): the whole store, line by line, in a fixed order.
#include "answers/Answers.h"
#include "answers/TextFile.h"

namespace arbor7 {

// Sets LastDocNo (-1 for default.qv7, else the page shown) and returns the file's bytes.
QByteArray WriteAnswerFile(TAnswer& answers, const QString& fileName, int currentPage);
// Reads the layout into the store. An invalid number stops the reading with code 106;
// what was read before it stays. A short file leaves the rest empty.
IoStatus ReadAnswerFile(TAnswer& answers, const QByteArray& bytes);

// Whole-file forms: saving never destroys the previous file; errors name the file.
IoStatus SaveAnswerFile(TAnswer& answers, const QString& path, int currentPage);
IoStatus LoadAnswerFile(TAnswer& answers, const QString& path);

} // namespace arbor7
