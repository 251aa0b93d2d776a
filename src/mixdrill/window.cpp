/*
 * Base for the drill windows: it keeps the shared module, builds data paths under discRoot and
 * wraps sound and picture loading. On unload it runs the subclass unloading hook first. It ends
 * the program when the learner's close box shut the last visible window.
 */
#include "mixdrill/window.h"

#include "common/play_sound.h"

namespace lx::mixdrill {

using namespace lx::forms;

MixdrillForm::MixdrillForm(Application& app, std::string name, Module1& module)
    : Form(app, std::move(name)), module_(module) {}

void MixdrillForm::Form_QueryUnload(bool& cancel, UnloadMode mode) {
    (void)cancel;
    // Form_QueryUnload comes before Form_Unload, so this flag tells the unload whether the close
    // box started it.
    closingByUser_ = mode == UnloadMode::FormControlMenu;
}

void MixdrillForm::Form_Unload(bool& cancel) {
    (void)cancel;
    unloading();
    if (!closingByUser_) return;
    closingByUser_ = false;
    // Any other visible window keeps the program running.
    for (Form* f : app().forms())
        if (f != this && f->isVisible()) return;
    // The close box of the last window ends the program, as its end commands do.
    app().end();
}

std::string MixdrillForm::dataPath(std::string_view file) const {
    return module_.discRoot + "lxtyp\\" + std::string(file);
}

void MixdrillForm::playData(std::string_view file) { PlaySound(app(), dataPath(file)); }

Picture MixdrillForm::pictureOrEmpty(const std::string& winPath) {
    return pictureOrNotice(app(), module_.notices, winPath);
}

Font font(double size, bool bold, const char* name) {
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

}  // namespace lx::mixdrill
