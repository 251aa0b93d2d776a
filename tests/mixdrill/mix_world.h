#pragma once
// mixdrill on a disc in drive e with every file its windows read, started on its menu.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "mixdrill/coverpage.h"
#include "mixdrill/letter_pictures.h"
#include "test_app.h"

namespace lx::mixdrill::testing {

using namespace lx::forms;

struct MixWorld {
    lx::testing::Harness h{"mixdrill"};
    Module1 module;
    std::filesystem::path disc;

    MixWorld() {
        disc = h.mount('e', "disc");
        h.root.write("disc/晶格課程.exe");
        for (int n = 1; n <= variantCount; ++n) h.root.write("disc/lxtyp/" + letterVariant(n) + ".bmp");
        for (char k = 'a'; k <= 'z'; ++k) {
            std::string letter = "disc/lxtyp/";
            letter += k;
            h.root.write(letter + ".bmp");
        }
        for (const char* f : {"clap.wmf", "hammer.wmf", "hammer1.wmf", "ucs.wav", "usc.wav", "type.wav", "mer.wav",
                              "clap.wav", "sup.wav"})
            h.root.write(std::string("disc/lxtyp/") + f);
        h.root.write("disc/windows/media/chord.wav");
        registerMixdrill(h.app, module);
    }
    void start() { h.app.start("coverpage"); }

    Form& form(const char* name) { return h.app.form(name); }
    Form& menu() { return form("coverpage"); }
    // The learner picks an entry of the menu and confirms it.
    void choose(const char* option) {
        h.app.click(menu().get(option));
        h.app.click(menu().get("Command1"));
    }
    // File names of the sounds played so far, in order; forgets them.
    std::vector<std::string> takeSounds() {
        std::vector<std::string> out;
        for (const auto& p : h.sound.played) out.push_back(std::filesystem::path(p).filename().string());
        h.sound.played.clear();
        return out;
    }
    // The Windows path the picture of a control was loaded from, "" for the empty picture.
    static std::string source(const Control& c) { return c.picture() ? c.picture()->sourcePath : std::string(); }
    // The texts of the message boxes asked so far; forgets them.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> out;
        for (const auto& r : h.boxes.asked) out.push_back(r.text);
        h.boxes.asked.clear();
        return out;
    }
    void type(char c) { h.app.typeKey(std::isalpha(static_cast<unsigned char>(c)) ? std::toupper(c) : c, c); }
    void type(const std::string& keys) {
        for (char c : keys) type(c);
    }
    void advance(long long ms) { h.app.advanceTime(h.clock, ms); }
    // Makes the next question of the keyboard drill variant n.
    void nextVariants(std::initializer_list<double> values) { h.random = ScriptedRandom(values); }
    static double variantDraw(int n) { return (n - 1 + 0.5) / variantCount; }
};

}  // namespace lx::mixdrill::testing
