#pragma once
// Records word-processor launches instead of starting a program.
#include "assembly/WordProcessor.h"

#include <vector>

namespace arbor7::test {

class RecordingLauncher : public IProcessLauncher {
public:
    bool StartDetached(const LaunchRequest& request) override
    {
        requests.push_back(request);
        return succeed;
    }
    std::vector<LaunchRequest> requests;
    bool succeed = true;
};

} // namespace arbor7::test
