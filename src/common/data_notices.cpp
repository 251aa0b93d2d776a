/*
 * Remembers which data files the learner was already told about, keyed by a folded path, so that
 * pictureOrNotice can turn a failed picture load into an empty picture and at most one exclamation
 * box per file.
 */
#include "common/data_notices.h"

#include <algorithm>

namespace lx {

namespace {

// Lower-cases only A to Z and turns forward slashes into backslashes, so "D:/Pics/A.BMP" and
// "d:\pics\a.bmp" share one entry; other bytes pass unchanged.
std::string folded(std::string_view winPath) {
    std::string out(winPath);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
    });
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

}  // namespace

bool DataNotices::told(std::string_view winPath) const { return told_.count(folded(winPath)) != 0; }

bool DataNotices::tellOnce(forms::Application& app, std::string_view winPath, const std::string& text) {
    // insert reports false for a path already in the set, which is how a repeat notice is skipped.
    if (!told_.insert(folded(winPath)).second) return false;
    app.msgBox(text, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    return true;
}

forms::Picture pictureOrNotice(forms::Application& app, DataNotices& notices, std::string_view winPath) {
    try {
        return app.loadPicture(winPath);
    } catch (const forms::PictureError& e) {
        notices.tellOnce(app, winPath, std::string(e.what()) + "。這張圖片不會顯示，練習照常進行。");
        return nullptr;
    }
}

}  // namespace lx
