#include "tools/mvinfo/options.h"

#include "tools/mvinfo/section_text.h"

namespace {

bool SetForm(MvinfoOptions& options, OutputForm form, std::string& error) {
    if (options.form != OutputForm::Line && options.form != form) {
        error = "--fields, --json and --section exclude each other";
        return false;
    }
    options.form = form;
    return true;
}

bool SetSection(MvinfoOptions& options, const std::string& name, std::string& error) {
    const std::optional<int> kind = SectionKindByName(name);
    if (!kind) {
        error = "unknown section '" + name + "' (header, product, readme, packing, install, other, warranty, license)";
        return false;
    }
    options.sectionKind = *kind;
    return SetForm(options, OutputForm::Section, error);
}

}  // namespace

std::optional<MvinfoOptions> ParseMvinfoArguments(const std::vector<std::string>& arguments, std::string& error) {
    MvinfoOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            options.paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-r" || arg == "--recursive") {
            options.recursive = true;
        } else if (arg == "--verify") {
            options.verify = true;
        } else if (arg == "--fields") {
            if (!SetForm(options, OutputForm::Fields, error)) return std::nullopt;
        } else if (arg == "--json") {
            if (!SetForm(options, OutputForm::Json, error)) return std::nullopt;
        } else if (arg == "--section") {
            if (i + 1 == arguments.size()) {
                error = "--section needs a section name";
                return std::nullopt;
            }
            if (!SetSection(options, arguments[++i], error)) return std::nullopt;
        } else if (arg.starts_with("--section=")) {
            if (!SetSection(options, arg.substr(10), error)) return std::nullopt;
        } else if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (options.help || options.version) return options;
    if (options.verify && options.form == OutputForm::Section) {
        error = "--verify and --section exclude each other";
        return std::nullopt;
    }
    if (options.paths.empty()) {
        error = "no package named";
        return std::nullopt;
    }
    return options;
}
