#pragma once
// match on a disc in drive e with every file its levels read and a word list that fits the
// levels' tiles, started on level two.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "match/level_form.h"
#include "test_app.h"

namespace lx::match::testing {

using namespace lx::forms;

// The records of the six levels: the digit codes of the tiles in code order.
inline const std::string wordList =
    "1014952535154" "102525550    " "2014952525550" "20254535152  " "30149515053  " "3025253      "
    "401505449    " "40250535251  " "5015049515452" "502505655    " "6014949      " "6025051      ";

struct MatchWorld {
    lx::testing::Harness h{"match"};
    Module module;
    std::filesystem::path disc;

    explicit MatchWorld(const std::string& words = wordList) {
        disc = h.mount('e', "disc");
        h.root.write("disc/晶格課程.exe");
        h.root.write("disc/lxtyp/once.txt", words);
        for (char d = '1'; d <= '6'; ++d)
            for (const TileSpec& t : level(d).tiles) {
                h.root.write(std::string("disc/lxtyp/") + t.picture);
                h.root.write(std::string("disc/lxtyp/") + t.icon);
            }
        for (const char* f : {"leftpen.bmp", "rightpen.bmp", "happy2.bmp", "cross.bmp", "jbackgd2.jpg", "type.wav",
                              "smc.wav", "mer.wav", "tada.wav"})
            h.root.write(std::string("disc/lxtyp/") + f);
        registerMatch(h.app, module);
    }
    void start() { h.app.start("Form2"); }

    LevelForm& form(const char* name) { return h.app.form<LevelForm>(name); }
    // Shows level `digit` as the learner reaches it: through the next buttons from level two.
    LevelForm& reach(char digit) {
        static const char order[] = "234561";
        const char* current = "Form2";
        for (const char* p = order; *p != digit; ++p) {
            h.app.click(form(current).get("Command2"));
            current = level(p[1]).formName;
        }
        return form(current);
    }
    void type(char c) { h.app.typeKey(c, c); }
    void type(const std::string& keys) {
        for (char c : keys) type(c);
    }
    // File names of the sounds played so far, in order; forgets them.
    std::vector<std::string> takeSounds() {
        std::vector<std::string> out;
        for (const auto& p : h.sound.played) out.push_back(std::filesystem::path(p).filename().string());
        h.sound.played.clear();
        return out;
    }
    std::vector<std::string> takeMessages() {
        std::vector<std::string> out;
        for (const auto& r : h.boxes.asked) out.push_back(r.text);
        h.boxes.asked.clear();
        return out;
    }
    // The file a control's picture was loaded from, "" for none.
    static std::string source(const Control& c) {
        return c.picture() ? std::filesystem::path(c.picture()->hostPath).filename().string() : std::string();
    }
};

}  // namespace lx::match::testing
