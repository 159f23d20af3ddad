// The whole load of the rich sample: split, temporary files, extraction,
// record chain, categories and front text index; once with an empty
// temporary directory and once with 100,000 files of others beside it,
// which must cost nothing: the load never lists that directory. The same
// for a missing KELVASTO.CFG in a crowded folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/config_file.h"
#include "config/config_record.h"
#include "package/load_package.h"

namespace {

// A fresh directory holding count empty files; removed at the end.
class CrowdedDirectory {
public:
    explicit CrowdedDirectory(long count) {
        path_ = (std::filesystem::temp_directory_path() / "kvbench-XXXXXX").string();
        if (::mkdtemp(path_.data()) == nullptr) {
            path_.clear();
            return;
        }
        for (long i = 0; i < count; ++i) {
            const std::string name = path_ + "/other-" + std::to_string(i) + ".tmp";
            const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (fd >= 0) ::close(fd);
        }
    }
    ~CrowdedDirectory() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void LoadRichSample(benchmark::State& run) {
    const CrowdedDirectory temp(run.range(0));
    if (temp.Path().empty()) {
        run.SkipWithError("no temporary directory");
        return;
    }
    ConfigRecord config{};
    SetConfigDefaults(config);
    SetFieldText(config.tempDir, temp.Path());
    SetTempDirReference(config);
    LoadServices services;
    services.programDir = KELVASTO_BIN;
    int messages = 0;
    services.showError = [&](const std::string&) { ++messages; };
    services.showHelpTopic = [&](int) { ++messages; };
    services.viewFileIdDiz = [&](const std::string&) { ++messages; };
    PackageState state;
    InitPackageState(state);
    for (auto _ : run) {
        FreePackageState(state);
        InitPackageState(state);
        benchmark::DoNotOptimize(LoadPackage(state, KELVASTO_SAMPLES "/tidewatch/MORVANTE.DIZ", services));
    }
    FreePackageState(state);
    if (messages) run.SkipWithError("the sample did not load cleanly");
}
BENCHMARK(LoadRichSample)->ArgName("others")->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

void ReadMissingConfigFile(benchmark::State& run) {
    const CrowdedDirectory folder(run.range(0));
    ConfigRecord config{};
    SetConfigDefaults(config);
    for (auto _ : run) benchmark::DoNotOptimize(ReadConfigFile(config, folder.Path() + "/KELVASTO.CFG"));
}
BENCHMARK(ReadMissingConfigFile)->ArgName("others")->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
