#include "audit/integrity_check.h"

#include <algorithm>
#include <span>

#include "audit/packing_list_reader.h"
#include "host/directory.h"
#include "package/field_fetch.h"
#include "package/package_files.h"

namespace {

constexpr std::string_view kBanner = "===== Packing List =====";
constexpr std::string_view kHeading = "        Filename";
constexpr std::size_t kLineWidth = 58;
constexpr std::size_t kLogSkip = 4;  // log lines quote a packing-list line from its 5th character
constexpr std::size_t kAddedNameColumns = 8;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool IsPackageFile(const PackageFileEntry& entry) { return entry.name == "MORVANTE" && entry.ext == "DIZ"; }

// A file line has its "." in column 14; a name longer than 13 characters
// pushes the "." right and then starts the line itself.
bool IsFileLine(std::string_view line) {
    if (line.size() < 14) return false;
    if (line[13] == '.') return true;
    const std::size_t dot = line.find('.');
    return dot != std::string_view::npos && dot > 13 && line.substr(0, dot).find(' ') == std::string_view::npos;
}

class Run {
public:
    Run(const PackageState& state, const IntegrityHooks& hooks) : state_(state), hooks_(hooks) {}

    IntegrityReport Finish(std::string_view packageDir) {
        if (!state_.frontTextAvailable || state_.textBuffer == nullptr) {
            Fail("Limited memory; packing list not available");
            return std::move(report_);
        }
        const host::Directory directory = host::Directory::Open(packageDir);
        ListFiles(directory, packageDir);
        if (report_.result < NotPerformed) ComputeCrcs(directory);
        if (report_.result < NotPerformed) CompareWithPackingList();
        LogAddedFiles();
        return std::move(report_);
    }

private:
    void Raise(IntegrityResult result) { report_.result = std::max(report_.result, result); }

    void Fail(std::string text) {
        Raise(NotPerformed);
        if (hooks_.error) hooks_.error(text);
        report_.errors.push_back(std::move(text));
    }

    void ListFiles(const host::Directory& directory, std::string_view packageDir) {
        switch (ListPackageFiles(directory, entries_)) {
            case ListStatus::Listed: break;
            case ListStatus::Unreadable: Fail("Unable to read package directory: " + std::string(packageDir)); break;
            case ListStatus::OutOfMemory: Fail("Out of memory in TestPackingList"); break;
        }
    }

    void ComputeCrcs(const host::Directory& directory) {
        for (PackageFileEntry& entry : entries_) {
            if (report_.result >= NotPerformed) break;
            if (IsPackageFile(entry)) continue;
            const std::string shown = entry.name + "." + entry.ext;
            if (hooks_.progress) hooks_.progress("Calculating CRC for " + shown);
            entry.crc = 0xFFFFFFFFu;
            if (ComputeFileCrc(directory, entry.hostName, entry.crc)) Fail("Unable to compute CRC for " + shown);
            entry.crc = ~entry.crc;
        }
        if (hooks_.progress) hooks_.progress(std::nullopt);
    }

    void CompareWithPackingList() {
        formatted_.clear();
        for (const PackageFileEntry& entry : entries_) formatted_.push_back(FormatPackingLine(entry));
        PackingTextCursor cursor{std::span<const std::uint8_t>(state_.textBuffer, state_.textBufferSize),
                                 state_.sectionPackingList};
        int stage = 0;  // banner, heading, file lines, after the section
        while (stage < 3) {
            const std::optional<std::string> line = NextPackingLine(cursor);
            if (!line) break;
            if (stage == 0) {
                if (StartsWith(*line, kBanner)) stage = 1;
            } else if (stage == 1) {
                if (StartsWith(*line, kHeading)) stage = 2;
            } else if (StartsWith(*line, "===== ") || StartsWith(*line, "----- ")) {
                stage = 3;
            } else if (IsFileLine(*line)) {
                CompareLine(*line);
            }
        }
    }

    void CompareLine(std::string_view line) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            PackageFileEntry& entry = entries_[i];
            const std::string& own = formatted_[i];
            const std::size_t nameWidth = PackingNameWidth(entry);
            if (line.substr(0, nameWidth) != std::string_view(own).substr(0, nameWidth)) continue;
            entry.matched = true;
            // An 8.3 name and a size of up to nine digits fill the 58 columns.
            const std::string_view listed = line.substr(0, std::max(kLineWidth, own.size()));
            if (listed != own) {
                report_.logLines.push_back("   Changed:   " + std::string(listed.substr(kLogSkip)));
                report_.logLines.push_back("        to:   " + own.substr(kLogSkip));
                Raise(FilesChanged);
            }
            return;
        }
        report_.logLines.push_back("   Removed:   " + std::string(line.substr(0, kLineWidth).substr(kLogSkip)));
        Raise(FilesRemoved);
    }

    void LogAddedFiles() {
        for (const PackageFileEntry& entry : entries_) {
            if (entry.matched || IsPackageFile(entry)) continue;
            std::string name = entry.name;
            if (name.size() < kAddedNameColumns) name.insert(0, kAddedNameColumns - name.size(), ' ');
            report_.logLines.push_back("   Added:      " + name + FormatPackingTail(entry));
            Raise(FilesAdded);
        }
    }

    const PackageState& state_;
    const IntegrityHooks& hooks_;
    IntegrityReport report_;
    std::vector<PackageFileEntry> entries_;
    std::vector<std::string> formatted_;
};

}  // namespace

IntegrityReport CheckPackageIntegrity(const PackageState& state, std::string_view packageDir,
                                      const IntegrityHooks& hooks) {
    return Run(state, hooks).Finish(packageDir);
}

IntegrityVerdict JudgeIntegrity(const PackageState& state, IntegrityResult result) {
    const bool noChange = FieldPresent(state, "gmp");
    switch (result) {
        case Unchanged: return {false, "Package appears to be unchanged since release by author", false};
        case FilesAdded:
            return {true,
                    noChange ? "Files have been added in violation of author copyright"
                             : "Files have been added; allowed by author copyright",
                    true};
        case FilesChanged:
        case FilesRemoved:
            return {true,
                    noChange || FieldPresent(state, "gmf")
                        ? "Files have been deleted or changed in violation of author copyright"
                        : "Files have been deleted or changed; allowed by author copyright",
                    true};
        case NotPerformed: break;
    }
    return {true, "Unable to perform package integrity test", false};
}
