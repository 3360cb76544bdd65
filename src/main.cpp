#include "answers/TextFile.h"
#include "cli/Cli.h"

#ifdef ARBOR7_DESKTOP
#include "app/Desktop.h"
#endif

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Over a size limit a write then fails with a message; the signal would end the program silently.
    arbor7::IgnoreFileSizeSignal();
    try {
#ifdef ARBOR7_DESKTOP
        if (!arbor7::IsCommandLine(argc, argv))
            return arbor7::RunDesktop(argc, argv);
#endif
        return arbor7::RunCommandLine(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "error: unexpected failure\n");
    }
    return 1;
}
