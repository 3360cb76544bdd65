#include "SampleClient.h"

namespace arbor7::test {

void AddTransferDocuments(TAnswer&, Sample) { }

} // namespace arbor7::test
