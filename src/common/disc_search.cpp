/*
 * Finds the course disc by its menu program at a drive's root, probing d to z in order, and keeps
 * asking with Retry and Cancel until a drive holds it or the learner cancels.
 */
#include "common/disc_search.h"

namespace lx {

bool probeDiscDrives(const FileSystem& files, DiscLocation& found) {
    for (char letter = 'd'; letter <= 'z'; ++letter) {
        // Only whether the file-time query succeeds matters.
        if (!files.fileTime(std::string(1, letter) + ":\\晶格課程.exe")) continue;
        found.videoDir = std::string(1, letter) + ":\\vedio\\";
        // From "e:\vedio\" the first three characters give "e:\" and the first one "e".
        found.discRoot = found.videoDir.substr(0, 3);
        found.discLetter = found.videoDir.substr(0, 1);
        return true;
    }
    return false;
}

DiscLocation findDiscRoot(forms::Application& app) {
    DiscLocation found;
    while (!probeDiscDrives(app.files(), found)) {
        auto answer = app.msgBox("光碟尚未預備好！", forms::MsgButtons::RetryCancel, forms::MsgIcon::None, std::string());
        if (answer == forms::MsgResult::Cancel) {
            // On Cancel the probe never succeeded, so the returned location holds empty strings.
            app.end();
            return found;
        }
    }
    return found;
}

}  // namespace lx
