#include "cli/Cli.h"

#include <cstdio>
#include <cstring>

namespace arbor7 {

bool IsCommandLine(int argc, char** argv)
{
    if (argc < 2)
        return false;
    const char* first = argv[1];
    // Options such as "-platform" belong to the desktop toolkit.
    return first[0] != '-' || std::strcmp(first, "--help") == 0 || std::strcmp(first, "--version") == 0;
}

int RunCommandLine(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("arbor7 %s\n", ARBOR7_VERSION);
        return 0;
    }
    std::fprintf(stderr, "usage: arbor7 [--version]\n");
    return 2;
}

} // namespace arbor7
