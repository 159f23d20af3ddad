#include "app/command_line.h"

#include "host/environment.h"
#include "host/find.h"
#include "host/mask.h"
#include "host/paths.h"

namespace {

// "-" always starts an option. "/" does too, as on DOS, unless the
// argument is a host path: one with a further separator, or one naming
// something that exists.
bool IsOption(const std::string& argument) {
    if (argument.empty()) return false;
    if (argument[0] == '-') return true;
    if (argument[0] != '/') return false;
    if (argument.find('/', 1) != std::string::npos) return false;
    host::FoundFile info;
    return !host::GetFileInfo(argument, info);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (const std::string& argument : arguments) {
        if (argument == "--help") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (IsOption(argument)) {
            if (argument.size() >= 2 && argument[1] == 'd') {
                std::string dir = argument.substr(2);
                if (dir.empty() || host::DirectoryExists(dir)) line.configDir = std::move(dir);
            } else {
                line.bad = true;
            }
        } else {
            line.startupPath = host::UpperCaseName(argument);
        }
    }
    return line;
}

std::optional<std::string> FindStartupPackage() {
    host::FileSearch search;
    host::FoundFile found;
    std::optional<std::string> candidate;
    for (bool more = search.First("*.DIZ", 0, found); more; more = search.Next(found)) {
        if (host::SameName(found.name, "FILE_ID.DIZ")) continue;
        if (candidate) return std::nullopt;  // a second candidate cancels the first
        candidate = host::UpperCaseName(found.name);
    }
    return candidate;
}

std::string FindProgramDir() {
    std::string dir = host::ExecutableDirectory();
    if (dir.size() >= 2 && dir.compare(dir.size() - 2, 2, "./") == 0) dir.resize(dir.size() - 2);
    return dir;
}
