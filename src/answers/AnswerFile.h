#pragma once
// The answer file (".qv7"): the whole store, line by line, in a fixed order.
#include "answers/Answers.h"
#include "answers/TextFile.h"

namespace arbor7 {

// Three head lines, then 108 lists of a header and 1001 slot pairs.
constexpr int kAnswerFileLines = 3 + 108 * (1 + 2 * kSlotCount);

// What a reading found besides the answers.
struct AnswerFileRead {
    // The lines the file holds, when it ended before the layout did.
    int lines = 0;
    // Lines after the layout: more pages than the format holds, which a save would drop.
    int linesBeyond = 0;
    int pagesBeyond = 0;
    // Every line of the layout was there, nothing after it, and every number could be read.
    bool complete = false;
    // Lines whose bytes were not UTF-8 (in a UTF-8 file): a save writes U+FFFD in their place.
    std::vector<int> invalidUtf8Lines;
    // The file as it was read, to notice a later change by another program.
    FileStamp stamp;
};

// Why a read was not complete: "the file ends early (line N of M): it may be damaged", or what
// lies beyond the format and would be lost.
QString DamageMessage(const AnswerFileRead& read);

// "line 12 (and 3 more) holds bytes that are not UTF-8 text: ..." ; empty when there is none.
QString InvalidTextMessage(const AnswerFileRead& read);

// Sets LastDocNo (-1 for default.qv7, else the page shown) and returns the file's bytes.
QByteArray WriteAnswerFile(TAnswer& answers, const QString& fileName, int currentPage);
// Reads the layout into the store. An invalid number stops the reading with code 106;
// what was read before it stays. A short file leaves the rest empty and reads as incomplete.
IoStatus ReadAnswerFile(TAnswer& answers, const QByteArray& bytes, AnswerFileRead* read = nullptr);

// Whole-file forms: saving never destroys the previous file; errors name the file.
IoStatus SaveAnswerFile(TAnswer& answers, const QString& path, int currentPage, const SaveOptions& options = {});
IoStatus LoadAnswerFile(TAnswer& answers, const QString& path, AnswerFileRead* read = nullptr);

} // namespace arbor7
