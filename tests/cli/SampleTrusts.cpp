#include "SampleClient.h"

namespace arbor7::test {

void AddTrustDocuments(TAnswer&, Sample) { }

} // namespace arbor7::test
