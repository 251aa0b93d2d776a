#pragma once
// What mixdrill's windows have in common: the shared module, the data paths on the disc, picture
// loads that never stop a drill, and the end of the program when the learner closes its last
// window.
#include <string>
#include <string_view>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/text_controls.h"
#include "mixdrill/module.h"

namespace lx::mixdrill {

// The colours the designs give as system colours.
inline constexpr forms::Color buttonFaceSystemColor = 0x8000000F;

class MixdrillForm : public forms::Form {
public:
    MixdrillForm(forms::Application& app, std::string name, Module1& module);

    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;
    void Form_Unload(bool& cancel) override;

protected:
    // Runs whenever the window unloads, before the program may end.
    virtual void unloading() {}

    // discRoot & "lxtyp\" & file.
    std::string dataPath(std::string_view file) const;
    void playData(std::string_view file);
    // A picture of the disc; one that cannot be loaded gives the empty picture, the learner is told
    // once per run which file it was, and the drill goes on.
    forms::Picture pictureOrEmpty(const std::string& winPath);

    Module1& module_;

private:
    bool closingByUser_ = false;
};

forms::Font font(double size, bool bold = false, const char* name = "新細明體");

template <class T>
T& place(forms::Form& form, const std::string& name, forms::Rect r, int index = -1, forms::Control* container = nullptr) {
    T& c = form.add<T>(name, index, container);
    c.setRect(r);
    return c;
}

}  // namespace lx::mixdrill
