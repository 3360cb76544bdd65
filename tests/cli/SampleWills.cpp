#include "SampleClient.h"

namespace arbor7::test {

void AddWillDocuments(TAnswer&, Sample) { }

} // namespace arbor7::test
