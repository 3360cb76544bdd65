#pragma once
// The fictional client shipped in data/samples: built here, written by our own answer-file writer.
#include "answers/Answers.h"

#include <QString>

namespace arbor7::test {

// Fills a fresh store with every entry of the sample client: the worksheets, the pages of the
// pour-over will (15), both warranty deeds (22, continuations 0 and 1) and the living trust (39).
void BuildSampleClient(TAnswer& answers);

// The sample client changed where the first documents used to go wrong: the client alone grants
// parcel 1 and his wife, not a grantor, releases dower; the only child of age has died, so the
// will names no successor executor.
void BuildDowerVariantClient(TAnswer& answers);

// The committed sample file.
QString SampleClientPath();
constexpr const char* kSampleClientFile = "Whitfield, Robert and Margaret.qv7";

} // namespace arbor7::test
