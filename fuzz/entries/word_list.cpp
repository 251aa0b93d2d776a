#include "entries.h"
#include "forms/application.h"
#include "match/level_data.h"
#include "match/level_form.h"

namespace lx::fuzz {

namespace {

// A disc with the mark and every picture and sound the levels name (empty files); once.txt per
// input.
const std::filesystem::path& matchDisc() {
    static const std::filesystem::path disc = [] {
        const auto d = scratch() / "match";
        std::filesystem::create_directories(scratch() / "c");
        writeFile(d / "晶格課程.exe", "x");
        for (char digit = '1'; digit <= '6'; ++digit)
            for (const match::TileSpec& t : match::level(digit).tiles) {
                writeFile(d / "lxtyp" / t.picture, "x");
                writeFile(d / "lxtyp" / t.icon, "x");
            }
        for (const char* f : {"leftpen.bmp", "rightpen.bmp", "happy2.bmp", "cross.bmp", "jbackgd2.jpg", "type.wav",
                              "smc.wav", "mer.wav", "tada.wav"})
            writeFile(d / "lxtyp" / f, "x");
        return d;
    }();
    return disc;
}

}  // namespace

void wordList(const std::uint8_t* data, std::size_t size) {
    const auto& disc = matchDisc();
    writeFile(disc / "lxtyp" / "once.txt", std::string_view(reinterpret_cast<const char*>(data), size));

    ProgramRun run("match", disc);
    forms::Application& app = run.app;
    match::Module module;
    match::registerMatch(app, module);

    // Every level in the order its next buttons lead (from level two), typed at on the way.
    app.start("Form2");
    static constexpr char order[] = "234561";
    for (std::size_t i = 0; i < 6; ++i) {
        for (char c : std::string_view("0123456789 abc\b")) {
            if (app.ended()) return;
            app.typeKey(c, c);
        }
        if (i == 5 || app.ended()) return;
        app.click(app.form(match::level(order[i]).formName).get("Command2"));
    }
}

}  // namespace lx::fuzz
