#include "SampleClient.h"

namespace arbor7::test {

void AddHealthDocuments(TAnswer&, Sample) { }

} // namespace arbor7::test
