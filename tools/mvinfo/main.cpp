// mvinfo: reads, checks and exports MORVANTE packages from the command line.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "host/environment.h"
#include "tools/mvinfo/run_mvinfo.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    MvinfoStreams streams{std::cout, std::cerr, ::isatty(2) == 1, ::isatty(1) == 1};
    return RunMvinfo(arguments, host::ExecutableDirectory(), streams);
}
