// match: the letter-assembly game. Opens on level two, which finds the course disc; ends when the
// learner closes its window.
#include <string>

#include "match/level_form.h"
#include "match_art.h"
#include "view/pictures.h"
#include "view/runtime.h"

namespace {

// The background of each level window, toned for the level's texts.
class MatchArt final : public lx::forms::DesignArt {
public:
    lx::forms::DecodedPicture draw(std::string_view name, int widthPx, int heightPx) override {
        const char digit = name.size() > 4 ? name[4] : '0';
        return lx::view::decodedFromImage(lx::match::art::levelBackground(digit, QSize(widthPx, heightPx)));
    }
};
}  // namespace

int main(int argc, char** argv) {
    static lx::match::Module module;
    static MatchArt art;
    return lx::view::runProgram(
        argc, argv, "match",
        [](lx::forms::Application& app) {
            app.setDesignArt(&art);
            lx::match::registerMatch(app, module);
        },
        "Form2");
}
