// The practice game's menu, its shared state and the way every exercise comes back to it.
#include "mix_world.h"

namespace lx::mixdrill::testing {
namespace {

// Collects the option buttons' names in tab order, the order in which the menu offers its entries.
std::vector<std::string> optionOrder(Form& f) {
    std::vector<std::string> out;
    for (Control* c : f.tabOrder())
        if (c->kind() == ControlKind::OptionButton) out.push_back(c->name());
    return out;
}

// Tab order of the nine entries on a fresh menu, which differs from the order of their numbers.
const std::vector<std::string> menuSequence = {"Option8", "Option2", "Option3",  "Option4", "Option5",
                                               "Option1", "Option10", "Option6", "Option7"};

struct Menu : ::testing::Test, MixWorld {
    void SetUp() override { start(); }
};

TEST_F(Menu, StartFindsTheDiscAndOffersNineEntries) {
    // start searches for the disc; in the test world it is found at e:\.
    EXPECT_EQ(module.discRoot, "e:\\");
    EXPECT_EQ(module.discDrive, "e:\\");
    EXPECT_EQ(module.score, 0);
    Form& m = menu();
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(m.caption(), "晶格輸入法練習遊戲");
    EXPECT_EQ(m.windowState(), WindowState::Maximized);
    EXPECT_FALSE(m.maxButton());
    EXPECT_EQ(optionOrder(m), menuSequence);
    for (const auto& o : menuSequence) EXPECT_FALSE(m.get<OptionButton>(o).value()) << o;
    EXPECT_EQ(m.get("Option1").caption(), "晶格字母與變形之鍵盤位置");
    EXPECT_EQ(m.get("Option10").rect(), (Rect{600, 3480, 2415, 495}));
    EXPECT_EQ(m.get("Command1").caption(), "確  定");
    // 99 is the value for a custom mouse pointer.
    EXPECT_EQ(m.get("Command1").mousePointer(), 99);
    EXPECT_EQ(m.get("Command2").caption(), "結 束");
    auto tabs = m.tabOrder();
    // Command1 comes right after the nine options, at tab index 9.
    EXPECT_EQ(tabs[9], &m.get("Command1"));
    EXPECT_EQ(tabs.back(), &m.get("Command2"));
}

TEST_F(Menu, ConfirmWithoutChoiceDoesNothing) {
    h.app.click(menu().get("Command1"));
    EXPECT_TRUE(menu().isVisible());
    EXPECT_TRUE(h.starter.requests.empty());
    EXPECT_FALSE(h.app.ended());
}

TEST_F(Menu, OptionClicksSendTabAndMoveTheNextEntryToTheFront) {
    Form& m = menu();
    // Clicking an entry sends Tab, and the entry that follows it in menuSequence gets the first
    // tab index: after Option8 comes Option2.
    h.app.click(m.get("Option8"));
    EXPECT_EQ(optionOrder(m).front(), "Option2");
    EXPECT_EQ(m.focused(), &m.get("Command1")) << "the sent Tab leaves the option group";
    // After Option1 in menuSequence comes Option10.
    h.app.click(m.get("Option1"));
    EXPECT_EQ(optionOrder(m).front(), "Option10");
    // The last entry changes no tab index.
    const auto before = optionOrder(m);
    h.app.click(m.get("Option7"));
    EXPECT_EQ(optionOrder(m), before);
    // The learner confirms with the keyboard.
    h.app.click(m.get("Option7"));
    // Return confirms the chosen Option7 and opens Form4.
    h.app.typeKey(keys::Return, 13);
    EXPECT_TRUE(form("Form4").isVisible());
}

TEST_F(Menu, LetterPracticeStartsKeydrillAndTheMenuStays) {
    // Another current directory on e shows that choosing the entry resets it.
    h.files.setCurrentDirectory("e:\\lxtyp");
    choose("Option10");
    EXPECT_EQ(h.files.currentDirectory('e'), "e:\\");
    h.files.setCurrentDirectory("e:\\lxtyp");
    // A second confirmation starts keydrill again, hence two start requests.
    h.app.click(menu().get("Command1"));
    ASSERT_EQ(h.starter.requests.size(), 2u);
    for (const auto& r : h.starter.requests) {
        EXPECT_EQ(r.commandLine, "e:\\lxtyp\\keydrill.exe");
        EXPECT_EQ(r.style, WindowStyle::NormalFocus);
    }
    EXPECT_EQ(h.files.currentDirectory('e'), "e:\\") << "made current at each start";
    EXPECT_EQ(h.files.currentDrive(), 'c') << "the current drive stays";
    EXPECT_TRUE(menu().isVisible());
    EXPECT_TRUE(menu().get<OptionButton>("Option10").value());
    // No message box appears when the program starts.
    EXPECT_TRUE(h.boxes.asked.empty());
}

TEST_F(Menu, LetterPracticeThatCannotStartSaysSoAndTheMenuStays) {
    // A disc without keydrill: the learner's confirmation is answered all the same.
    h.starter.succeed = false;
    choose("Option10");
    ASSERT_EQ(h.boxes.asked.size(), 1u);
    EXPECT_EQ(h.boxes.asked[0].text, "無法執行程式 e:\\lxtyp\\keydrill.exe");
    EXPECT_EQ(h.boxes.asked[0].buttons, MsgButtons::OK);
    EXPECT_EQ(h.boxes.asked[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(menu().isVisible());
    EXPECT_TRUE(menu().get<OptionButton>("Option10").value());
    EXPECT_FALSE(h.app.ended());
}

TEST(MenuEntries, EachEntryOpensItsWindowOrWaitsForIt) {
    struct Case {
        const char* option;
        const char* opens;  // nullptr: its window comes with a later part of the course
    };
    const Case cases[] = {{"Option1", "Form1"}, {"Option8", "Form6"}, {"Option7", "Form4"}, {"Option2", "Form3"},
                          {"Option3", "Form3a"}, {"Option4", "Form3b"}, {"Option5", "Form3c"}, {"Option6", "Parap"}};
    for (const Case& c : cases) {
        MixWorld w;
        w.start();
        w.choose(c.option);
        if (c.opens) {
            EXPECT_TRUE(w.form(c.opens).isVisible()) << c.option;
            // Each of these entries replaces the menu instead of hiding it.
            EXPECT_FALSE(w.menu().isLoaded()) << c.option << ": the menu unloads";
        } else {
            EXPECT_TRUE(w.menu().isVisible()) << c.option;
        }
        EXPECT_FALSE(w.h.app.ended()) << c.option;
    }
}

TEST(MenuEntries, EveryExerciseReturnsToAFreshMenu) {
    struct Case {
        const char* option;
        const char* form;
        std::function<void(MixWorld&)> back;
    };
    const Case cases[] = {
        {"Option1", "Form1", [](MixWorld& w) { w.h.app.click(w.form("Form1").get("Command3")); }},
        {"Option1", "Form1", [](MixWorld& w) { w.h.app.menuClick(w.form("Form1"), "contentpg"); }},
        {"Option8", "Form6", [](MixWorld& w) { w.h.app.menuClick(w.form("Form6"), "chosechar"); }},
        {"Option7", "Form4", [](MixWorld& w) { w.h.app.click(w.form("Form4").get("Command5")); }},
        {"Option7", "Form4", [](MixWorld& w) { w.h.app.menuClick(w.form("Form4"), "contentpg"); }},
    };
    for (const Case& c : cases) {
        MixWorld w;
        w.start();
        // Option clicks change the tab order; the return restores it.
        w.h.app.click(w.menu().get("Option2"));
        w.choose(c.option);
        // Clearing the disc root shows whether the return reloads the menu, whose load searches
        // for the disc again.
        w.module.discRoot.clear();
        c.back(w);
        Form& m = w.menu();
        EXPECT_TRUE(m.isVisible()) << c.form;
        EXPECT_FALSE(w.form(c.form).isLoaded()) << c.form;
        EXPECT_EQ(optionOrder(m), menuSequence) << c.form;
        for (const auto& o : menuSequence) EXPECT_FALSE(m.get<OptionButton>(o).value()) << c.form << " " << o;
        EXPECT_EQ(w.module.discRoot, "e:\\") << "the disc is searched again";
        // Two loads: one at start and one at the return.
        EXPECT_EQ(m.loadCount(), 2u);
    }
}

TEST(MenuEntries, EndCommandsAndCloseBoxes) {
    struct Way {
        const char* what;
        std::function<void(MixWorld&)> act;
        // Whether the whole application ends.
        bool ends;
    };
    const Way ways[] = {
        {"結 束", [](MixWorld& w) { w.h.app.click(w.menu().get("Command2")); }, true},
        {"menu close box", [](MixWorld& w) { w.h.app.closeByUser(w.menu()); }, true},
        {"Form1 結束", [](MixWorld& w) { w.choose("Option1"); w.h.app.menuClick(w.form("Form1"), "exit"); }, true},
        {"Form6 結束", [](MixWorld& w) { w.choose("Option8"); w.h.app.menuClick(w.form("Form6"), "exit"); }, true},
        {"Form4 結束", [](MixWorld& w) { w.choose("Option7"); w.h.app.menuClick(w.form("Form4"), "exit"); }, true},
        {"Form1 close box", [](MixWorld& w) { w.choose("Option1"); w.h.app.closeByUser(w.form("Form1")); }, true},
        {"Form6 close box", [](MixWorld& w) { w.choose("Option8"); w.h.app.closeByUser(w.form("Form6")); }, true},
        {"Form4 close box with the lookup open",
         [](MixWorld& w) {
             w.choose("Option7");
             w.h.app.click(w.form("Form4").get("Helpcommand"));
             w.h.app.closeByUser(w.form("Form4"));
         },
         true},
        {"lookup close box",
         [](MixWorld& w) {
             w.choose("Option7");
             w.h.app.click(w.form("Form4").get("Helpcommand"));
             // Closing only the lookup window, Form5, leaves the program running, while closing
             // Form4 with the lookup open ends it.
             w.h.app.closeByUser(w.form("Form5"));
         },
         false},
    };
    for (const Way& way : ways) {
        MixWorld w;
        w.start();
        way.act(w);
        EXPECT_EQ(w.h.app.ended(), way.ends) << way.what;
    }
}

TEST(Score, IsSharedByTheDrillsAndStopsAtItsLimits) {
    MixWorld w;
    w.start();
    w.choose("Option7");
    Form& usage = w.form("Form4");
    w.h.app.typeKey(keys::Return, 13);  // an empty box is wrong: -1
    EXPECT_EQ(w.module.score, -1);
    w.h.app.click(usage.get("Command5"));
    w.choose("Option8");  // the rhyme drill leaves the score alone
    w.h.app.menuClick(w.form("Form6"), "chosechar");
    w.nextVariants({MixWorld::variantDraw(1)});
    w.choose("Option1");
    // Form1 shows the shared score as soon as it opens.
    EXPECT_EQ(w.form("Form1").get("marks").text(), "-1");
    w.type('a');
    // The right key adds 2: -1 + 2 = 1.
    EXPECT_EQ(w.module.score, 1);

    // The score is set close to the top of the 16-bit signed range.
    w.module.score = 32766;
    w.advance(110);
    w.nextVariants({MixWorld::variantDraw(1)});
    w.type('a');
    // 32766 + 2 would be 32768, so the score stops at 32767.
    EXPECT_EQ(w.module.score, 32767);
    w.advance(110);
    w.type('a');
    EXPECT_EQ(w.module.score, 32767) << "no wrap round to -32768";
    EXPECT_EQ(w.form("Form1").get("marks").text(), "32767");

    // At the bottom of the range, a miss in Form4 keeps -32768.
    w.module.score = -32768;
    w.h.app.click(w.form("Form1").get("Command3"));
    w.choose("Option7");
    w.h.app.typeKey(keys::Return, 13);
    EXPECT_EQ(w.module.score, -32768);
    // Label3 of Form4 shows the score.
    EXPECT_EQ(w.form("Form4").get("Label3").caption(), "-32768");
}

}  // namespace
}  // namespace lx::mixdrill::testing
