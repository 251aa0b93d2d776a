#pragma once
// A keydrill run on a small stand-in disc for lesson tests: the disc holds the mark, every
// picture the lesson tables name, the feedback pictures and the lesson record file.
#include <cctype>
#include <fstream>
#include <span>

#include "keydrill/lesson_data.h"
#include "keydrill/lesson_form.h"
#include "keydrill/shell.h"
#include "test_app.h"

namespace lx::testing {

struct LessonWorld {
    Harness h{"keydrill"};
    keydrill::Module module;
    std::filesystem::path disc;

    LessonWorld() {
        disc = h.mount('e', "disc");
        h.root.write("disc/晶格課程.exe");
        h.root.write("disc/lxtyp/happy2s.bmp");
        h.root.write("disc/lxtyp/cross.bmp");
        for (const char* sound : {"rmp.wav", "type.wav", "smc.wav", "mer.wav", "tada.wav"})
            h.root.write(std::string("disc/lxtyp/") + sound);
        keydrill::registerKeydrill(h.app, module);
        for (const keydrill::LessonData* l : keydrill::allLessons()) writePictures(*l);
    }

    void writePictures(const keydrill::LessonData& l) {
        auto put = [&](std::string_view file) {
            if (!file.empty()) h.root.write("disc/lxtyp/p15bmp/" + std::string(file));
        };
        for (auto& e : l.exercises) {
            put(e.picture);
            put(e.completedByTyping);
            put(e.completedByDrag);
        }
        for (auto& t : l.tiles) put(t.picture);
        for (auto& p : l.pictures) put(p.picture);
        put(l.backPicture);
    }

    // A lesson of the test's own, registered under its form name.
    void add(const keydrill::LessonData& l) {
        writePictures(l);
        std::string name(l.form);
        h.app.registerForm(name, [this, name, &l](forms::Application& a) {
            return std::make_unique<keydrill::LessonForm>(a, name, module, l);
        });
    }

    void writeRecords(const std::vector<std::string>& records) {
        std::string all;
        for (auto& r : records) all += r;
        h.root.write("disc/lxtyp/p15bmp/matching.dat", all);
    }
    // The records that suit the given lessons, each lesson's exercises in order.
    static std::vector<std::string> recordsOf(std::span<const keydrill::LessonData* const> lessons) {
        std::vector<std::string> out;
        for (auto* l : lessons)
            for (std::size_t i = 0; i < l->exercises.size(); ++i) out.push_back(keydrill::lessonRecord(*l, i));
        return out;
    }
    static std::vector<std::string> recordsOf(std::initializer_list<const keydrill::LessonData*> lessons) {
        return recordsOf(std::span(lessons.begin(), lessons.size()));
    }

    // Starts the program and opens a lesson as its chooser does.
    keydrill::LessonForm& open(std::string_view lesson, std::string_view chooser = "Form59") {
        if (!h.app.form("Form58").isVisible() && !h.app.ended()) h.app.start("Form58");
        h.app.dispatch([&] {
            h.app.form(lesson).show();
            h.app.form(chooser).hide();
            h.app.form("Form58").hide();
        });
        return h.app.form<keydrill::LessonForm>(lesson);
    }

    void type(char c) {
        unsigned char u = static_cast<unsigned char>(c);
        h.app.typeKey(std::isalpha(u) ? std::toupper(u) : u, u, std::isupper(u) ? forms::shiftbits::Shift : 0);
    }
    void type(std::string_view text) {
        for (char c : text) type(c);
    }
    void f3() { h.app.typeKey(forms::keys::F3); }
    void drop(forms::Form& f, std::string_view tile, std::string_view box) {
        h.app.dragAndDrop(f.get(tile), &f.get(box));
    }
    std::vector<std::string> soundNames() const {
        std::vector<std::string> out;
        for (auto& p : h.sound.played) out.push_back(std::filesystem::path(p).filename().string());
        return out;
    }
    std::string lastMessage() const { return h.boxes.asked.empty() ? "" : h.boxes.asked.back().text; }
    // The file name of the picture a control shows, or "" for none.
    static std::string pictureFile(const forms::Control& c) {
        auto& p = c.picture();
        return p ? std::filesystem::path(p->hostPath).filename().string() : "";
    }
    // The right mouse button held on a tile, and let go.
    void pressRight(forms::Form& f, std::string_view tile) {
        forms::Rect r = f.get(tile).formRect();
        h.app.mouseDown(f, &f.get(tile), forms::buttons::Right, 0, r.left + 5, r.top + 5);
    }
    void releaseRight(forms::Form& f) { h.app.mouseUp(f, nullptr, forms::buttons::Right, 0, 0, 0); }
};

}  // namespace lx::testing
