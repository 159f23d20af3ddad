#include "tools/mvinfo/run_mvinfo.h"

#include <algorithm>
#include <sstream>

#include "config/config_file.h"
#include "config/config_record.h"
#include "shell/program_state.h"
#include "tools/mvinfo/package_check.h"
#include "tools/mvinfo/options.h"
#include "tools/mvinfo/output_text.h"
#include "tools/mvinfo/package_paths.h"
#include "tools/mvinfo/progress_line.h"
#include "tools/mvinfo/report.h"
#include "tools/mvinfo/section_text.h"
#include "tools/mvinfo/verify.h"
#include "tools/mvinfo/view_fields.h"
#include "tools/mvinfo/workspace.h"

namespace {

// The section alone; a package without it is an error of its own.
int WriteSection(const MvinfoOptions& options, const std::string& path, PackageCheck& package,
                 MvinfoStreams& streams) {
    if (!package.Loaded()) {
        streams.err << "mvinfo: " << OneLine(path) << ": " << OneLine(package.Status()) << '\n';
        return kExitFailed;
    }
    const auto lines = SectionLines(package.State(), options.sectionKind);
    if (!lines) {
        streams.err << "mvinfo: " << OneLine(path) << ": " << kSectionNotPresent << '\n';
        return kExitFailed;
    }
    for (const std::string& line : *lines) streams.out << line << '\n';
    return kExitLoaded;
}

// Everything one package gives in the chosen form; the exit status it
// asks for.
int WritePackage(const MvinfoOptions& options, const std::string& path, PackageCheck& package,
                 MvinfoStreams& streams) {
    if (options.form == OutputForm::Section) return WriteSection(options, path, package, streams);

    std::optional<VerifyOutcome> verified;
    if (options.verify && package.Loaded()) verified = VerifyPackage(package.State());
    const bool failed = !package.Loaded() || (verified && verified->changed());

    if (options.form == OutputForm::Json) {
        nlohmann::ordered_json report = JsonReport(path, package, FieldText(config.dateFormat));
        if (package.Loaded()) report["views"] = ViewsJson(AllViewFields());
        if (verified) report["integrity"] = VerifyJson(*verified);
        streams.out << JsonLine(report) << '\n';
        return failed ? kExitFailed : kExitLoaded;
    }
    streams.out << SummaryLine(path, package) << '\n';
    const bool fields = options.form == OutputForm::Fields;
    if (fields && package.Loaded())
        for (const std::string& line : FieldsLines(AllViewFields())) streams.out << line << '\n';
    if (verified)
        for (const std::string& line : VerifyLines(*verified)) streams.out << line << '\n';
    if (fields) streams.out << '\n';
    return failed ? kExitFailed : kExitLoaded;
}

}  // namespace

int RunMvinfo(const std::vector<std::string>& arguments, const MvinfoFiles& files, MvinfoStreams& streams) {
    std::string error;
    const std::optional<MvinfoOptions> options = ParseMvinfoArguments(arguments, error);
    if (!options) {
        streams.err << "mvinfo: " << error << '\n' << kMvinfoUsage;
        return kExitError;
    }
    if (options->help) {
        streams.out << kMvinfoUsage;
        return kExitLoaded;
    }
    if (options->version) {
        streams.out << "mvinfo (Kelvasto) " << kMvinfoVersion << '\n';
        return kExitLoaded;
    }

    int exitStatus = kExitLoaded;
    const PackagePaths found = FindPackagePaths(options->paths, options->recursive);
    for (const std::string& line : found.errors) streams.err << "mvinfo: " << line << '\n';
    if (!found.errors.empty()) exitStatus = kExitError;
    if (found.packages.empty()) return exitStatus;

    // The run's one configuration, the user's as Kelvasto reads it: the
    // load takes its temporary directory from it, the views their date
    // pattern. A missing or short file leaves the defaults.
    SetConfigDefaults(config);
    if (files.configFile) (void)ReadConfigFile(config, *files.configFile);
    const Workspace workspace(TempDirectory());
    if (!workspace.Ready()) {
        streams.err << "mvinfo: cannot make a temporary directory in " << TempDirectory() << '\n';
        return kExitError;
    }
    // The record keeps the directory in a fixed field.
    if (workspace.Path().size() >= sizeof config.tempDir) {
        streams.err << "mvinfo: the temporary directory's name is longer than " << sizeof config.tempDir - 1
                    << " characters: " << workspace.Path() << '\n';
        return kExitError;
    }
    SetFieldText(config.tempDir, workspace.Path());

    PackageCheck package(files.dataDir);
    ProgressLine progress(streams.err, streams.errIsTerminal && found.packages.size() > 1);
    for (std::size_t i = 0; i < found.packages.size(); ++i) {
        const std::string& path = found.packages[i];
        progress.Show(i, found.packages.size(), path);
        package.Load(path);
        if (streams.outIsTerminal || options->form == OutputForm::Section || !package.Loaded()) progress.Hide();
        // Each package's lines go out in one piece, so that runs side by side
        // (xargs -P) into one file never cut into each other's lines, and on
        // a terminal before the progress line comes back.
        std::ostringstream block;
        MvinfoStreams blockStreams{block, streams.err, false, false};
        exitStatus = std::max(exitStatus, WritePackage(*options, path, package, blockStreams));
        streams.out << block.view() << std::flush;
        if (!streams.out) break;
    }
    progress.Hide();
    streams.out.flush();
    if (!streams.out) {
        streams.err << "mvinfo: cannot write the output\n";
        return kExitError;
    }
    return exitStatus;
}
