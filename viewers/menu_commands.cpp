// The main-menu commands served by the viewers: Load (4), the front text
// sections (30 to 37) and Files in Package (38).
#include "shell/help_topics.h"
#include "shell/package_session.h"
#include "shell/program_state.h"
#include "viewers/menu_commands.h"
#include "host/join_path.h"
#include "host/paths.h"
#include "viewers/front_text_viewer.h"
#include "viewers/text_windows.h"

void LoadCommand() {
    // The list opens where the user is most likely to look: beside the
    // loaded package, else where the list was last left.
    // A folder removed since then gives way to the current one.
    std::string folder = PackageLoaded() ? LoadedPackage().fileDir : LastListedDirectory();
    if (!folder.empty() && !host::DirectoryExists(folder)) folder.clear();
    const std::string searchPath = folder.empty() ? std::string("*.DIZ") : JoinPath(folder, "*.DIZ");
    if (SearchDirectory(kSearchLoad, searchPath, pickedPath, kTopicLoad)) (void)OpenPackage(pickedPath);
}

void ViewFrontSection(int section) { ViewFrontTextSection(LoadedPackage(), section); }

void FilesCommand() {
    const std::string searchPath = JoinPath(LoadedPackage().fileDir, "*.*");
    while (SearchDirectory(kSearchFiles, searchPath, pickedPath, kTopicFilesInPackage)) {
    }
}
