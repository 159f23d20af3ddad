#include "package/load_package.h"

#include <span>

#include "config/config_record.h"
#include "host/file.h"
#include "host/mask.h"
#include "host/memory.h"
#include "host/paths.h"
#include "host/private_folder.h"
#include "package/categories.h"
#include "package/container.h"
#include "package/data_record.h"
#include "package/field_fetch.h"
#include "package/front_text.h"
#include "host/join_path.h"
#include "zip/zip_extractor.h"

namespace {

constexpr std::size_t kTextBufferSizes[] = {61440, 32768, 16384};
constexpr char kExtractFailedMessage[] = "Unable to extract data record; file may be corrupted";

std::string Format(const char* pattern, std::string_view value) {
    std::string out;
    const std::string_view text = pattern;
    const auto at = text.find("%s");
    if (at == std::string_view::npos) return std::string(text);
    out.append(text.substr(0, at));
    out.append(value);
    out.append(text.substr(at + 2));
    return out;
}

// "NAME.EXT": the name up to its first dot, a dot, the rest; a name without
// a dot keeps one.
std::string LoadedFileName(std::string_view path) {
    const std::string name = host::NamePart(path);
    const auto dot = name.find('.');
    if (dot == std::string::npos) return name + ".";
    return name;
}

std::string LoadedFileDir(std::string_view path) {
    std::string dir = host::DirectoryPart(host::FullPath(path));
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::int32_t ParseProductCode(std::string_view text) {
    std::int32_t value = 0;
    int digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || digits == 8) break;
        value = value * 10 + (c - '0');
        ++digits;
    }
    return value;
}

const char* RecordMessage(RecordResult result) {
    switch (result) {
        case RecordCannotOpen: return "Unable to read temporary file TOLVERAN.";
        case RecordCorrupt: return "File %s is not a MORVANTE file, or is corrupted (2)";
        case RecordLaterVersion: return "MORVANTE file is later version than this software";
        case RecordTextMismatch: return "Text portion of file has wrong size or CRC";
        case RecordDataMismatch: return "Data portion of file has wrong size or CRC";
        case RecordNoAuthorKeys: return "VALIDATION WARNING: No author authentication keys present";
        default: return nullptr;
    }
}

// Reads the chain after the main record into state.extensions. When a node
// cannot be had the rest is still read, into scratch, so the data CRC and
// the final checks cover every record; only the distributors are lost.
RecordResult ReadExtensions(PackageState& state, const std::string& tempDir, const LoadServices& services) {
    RecordResult result = ReadDataRecord(tempDir, std::span(state.record->bytes(), kDataRecordSize), true);
    bool truncated = false;
    ExtensionRecord scratch{};
    while (result == RecordMoreFollows) {
        if (!truncated) {
            host::FallibleBuffer node = host::TryAllocate(kExtensionRecordSize);
            if (node) {
                result = ReadDataRecord({}, std::span(node.data(), kExtensionRecordSize), false);
                state.extensions.push_back(std::move(node));
                continue;
            }
            services.showError("Out of memory while reading data record extensions");
            services.showError("Information about regional distributors truncated");
            truncated = true;
        }
        result = ReadDataRecord({}, std::span(scratch.bytes(), kExtensionRecordSize), false);
    }
    return result;
}

bool componentInitialised = false;

}  // namespace

bool LoadPackage(PackageState& state, std::string_view packagePath, const LoadServices& services) {
    zip::ZipExtractor extractor;
    if (!componentInitialised) {
        zip::ZipExtractor::Initialize();
        componentInitialised = true;
    }
    const std::string_view shownPath = services.shownPath.empty() ? packagePath : services.shownPath;
    auto message = [&](const char* pattern, std::string_view path) {
        if (services.formatPathMessage) return services.formatPathMessage(pattern, path);
        return Format(pattern, path);
    };
    auto fail = [&](const std::string& text) {
        services.showError(text);
        return true;
    };

    if (host::SameName(host::NamePart(packagePath), "FILE_ID.DIZ")) {
        services.viewFileIdDiz(std::string(packagePath));
        return true;
    }

    if (!AllocateRecord(state)) return fail("Unable to allocate memory for data record");

    for (std::size_t size : kTextBufferSizes) {
        state.textMemory = host::TryAllocate(size);
        if (state.textMemory) {
            state.textBuffer = state.textMemory.data();
            state.textBufferSize = static_cast<std::uint16_t>(size);
            break;
        }
    }
    const bool sharesRecord = !state.textMemory;
    if (sharesRecord) {
        state.textBuffer = state.recordMemory.data();
        state.textBufferSize = static_cast<std::uint16_t>(kDataRecordSize);
    }

    const std::string tempDir = TempDirectory();
    if (!host::DirectoryExists(tempDir)) {
        services.showError(message("Can't find temp dir \"%s\"", tempDir));
        return fail("Use Options Misc command to define your temporary-files directory");
    }

    // MV_TEMP.ZIP and TOLVERAN live in a folder of this load's own, so no
    // other program sharing the directory can see, plant or block them, and
    // the folder goes with everything in it on every way out of the load.
    const host::PrivateFolder folder(tempDir);
    if (!folder.IsOpen()) return fail("Unable to write temporary file MV_TEMP.ZIP");
    const std::string& workDir = folder.Path();

    switch (ReadPackageContainer(packagePath, workDir, std::span(state.textBuffer, state.textBufferSize))) {
        case ContainerSplitWhole:
            state.frontTextAvailable = !sharesRecord;
            break;
        case ContainerSplit:
            break;
        case ContainerCannotOpen:
            return fail(message("Unable to read MORVANTE file %s", shownPath));
        case ContainerCannotWrite:
            return fail("Unable to write temporary file MV_TEMP.ZIP");
        case ContainerNoCtrlZ:
            return fail(message("%s is not a MORVANTE file, or is corrupted (1)", shownPath));
        case ContainerDataTooLarge:
            return fail(kExtractFailedMessage);
    }

    const std::string savedDir = host::CurrentDirectory();
    if (savedDir.empty()) return fail("Unable to save current working directory");
    if (!host::ChangeDirectory(workDir)) return fail(message("Can't find temp dir \"%s\"", tempDir));

    // From here to the change back the private folder is current; every way
    // out restores the caller's directory.
    if (!extractor.Open(kTempArchiveName)) {
        host::ChangeDirectory(savedDir);
        return fail("Unable to open temporary file MV_TEMP.ZIP");
    }
    extractor.ExtractFirstMatching("TOLVERAN.", kRecordMemberName);
    if (!host::ChangeDirectory(savedDir)) return fail(message("Can't return to dir \"%s\"", savedDir));
    if (extractor.TakeError() != 0) return fail(kExtractFailedMessage);
    extractor.Close();
    host::DeleteFile(JoinPath(workDir, kTempArchiveName), host::NameLookup::Exact);

    const RecordResult result = ReadExtensions(state, workDir, services);
    if (const char* text = RecordMessage(result)) services.showError(message(text, shownPath));
    if (result == RecordNoAuthorKeys) services.showHelpTopic(kHelpTopicValidationWarning);
    host::DeleteFile(JoinPath(workDir, kRecordMemberName), host::NameLookup::Exact);
    if (result != RecordValid && result != RecordNoAuthorKeys) return true;

    state.fileName = LoadedFileName(shownPath);
    state.fileDir = LoadedFileDir(packagePath);
    for (std::size_t i = 0; i < kProductCodeCount; ++i) {
        char code[4] = {'p', 'c', static_cast<char>('1' + i), '\0'};
        const auto text = FetchField(state, std::string_view(code), 20, 1);
        state.productCodes[i] = text ? ParseProductCode(*text) : 0;
    }
    if (LoadCategories(state, services.programDir) == CategoriesOutOfMemory)
        services.showError(std::string(kCategoryMemoryMessage));
    if (state.frontTextAvailable)
        IndexFrontText(state);
    else
        services.showError("Limited memory; front text sections will not be available");
    return false;
}
