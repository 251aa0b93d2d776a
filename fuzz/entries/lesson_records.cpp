#include <cctype>

#include "entries.h"
#include "forms/application.h"
#include "keydrill/lesson_data.h"
#include "keydrill/lesson_form.h"
#include "keydrill/shell.h"

namespace lx::fuzz {

namespace {

// A disc with the mark, the sounds and every picture the lessons name (empty files: the model's
// own decoder only checks that a picture can be read). Written once; matching.dat per input.
const std::filesystem::path& lessonDisc() {
    static const std::filesystem::path disc = [] {
        const auto d = scratch() / "lessons";
        std::filesystem::create_directories(scratch() / "c");
        writeFile(d / "晶格課程.exe", "x");
        for (const char* f : {"happy2s.bmp", "cross.bmp", "rmp.wav", "type.wav", "smc.wav", "mer.wav", "tada.wav"})
            writeFile(d / "lxtyp" / f, "x");
        auto put = [&](std::string_view file) {
            if (!file.empty()) writeFile(d / "lxtyp" / "p15bmp" / std::string(file), "x");
        };
        for (const keydrill::LessonData* l : keydrill::allLessons()) {
            for (auto& e : l->exercises) {
                put(e.picture);
                put(e.completedByTyping);
                put(e.completedByDrag);
            }
            for (auto& t : l->tiles) put(t.picture);
            for (auto& p : l->pictures) put(p.picture);
            put(l->backPicture);
        }
        return d;
    }();
    return disc;
}

}  // namespace

void lessonRecords(const std::uint8_t* data, std::size_t size) {
    const auto& disc = lessonDisc();
    const auto lessons = keydrill::allLessons();
    if (size < 1 || lessons.empty()) return;
    const keydrill::LessonData& lesson = *lessons[data[0] % lessons.size()];
    writeFile(disc / "lxtyp" / "p15bmp" / "matching.dat",
              std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    ProgramRun run("keydrill", disc);
    forms::Application& app = run.app;
    keydrill::Module module;
    keydrill::registerKeydrill(app, module);

    // Opened as its letter chooser opens it, then an exercise chosen and typed at.
    app.start("Form58");
    if (app.ended()) return;
    const std::string form(lesson.form);
    app.dispatch([&] {
        app.form(form).show();
        app.form("Form58").hide();
    });
    for (char c : std::string_view("01abcde 02xyz\b")) {
        if (app.ended()) return;
        const auto u = static_cast<unsigned char>(c);
        app.typeKey(std::isalpha(u) ? std::toupper(u) : u, u);
    }
}

}  // namespace lx::fuzz
