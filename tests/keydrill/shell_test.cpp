// keydrill's group chooser, letter choosers and help window.
#include <gtest/gtest.h>

#include "keydrill/shell.h"
#include "platform/big5.h"
#include "test_app.h"

using namespace lx;
using namespace lx::forms;
using lx::testing::Harness;

namespace {

// A lesson window stand-in, so that the choosers have something to open.
class FakeLesson : public Form {
public:
    using Form::Form;
    void design() override { setCaption("lesson"); }
};

struct ShellWorld {
    Harness h{"keydrill"};
    keydrill::Module module;
    Form* groups = nullptr;

    void setUp() {
        // Drive k is backed by the harness folder "disc", and the course program written there is
        // what the disc search finds, so the start test expects a disc root of "k:\\".
        h.mount('k', "disc");
        h.root.write("disc/晶格課程.exe");
        keydrill::registerKeydrill(h.app, module);
        h.app.registerForm<FakeLesson>("Form1");
        h.app.registerForm<FakeLesson>("Form53");
        h.app.registerForm<FakeLesson>("Form55");
        // Form58 is the group chooser, and the pointer is taken only after start has loaded it.
        h.app.start("Form58");
        groups = &h.app.form("Form58");
    }
    // Only option buttons are collected, so command buttons, frames and labels never disturb the
    // tab-order comparisons.
    std::vector<std::string> tabNames(Form& f) {
        std::vector<std::string> out;
        for (Control* c : f.tabOrder())
            if (c->kind() == ControlKind::OptionButton) out.push_back(c->name());
        return out;
    }
    // A learner picks an option and then presses Command1 (確定); the tests go through both clicks,
    // since the option click alone only moves focus and tab order.
    void choose(Form& f, const std::string& option) {
        h.app.click(f.get(option));
        h.app.click(f.get("Command1"));
    }
};

// The world sits apart from the fixture so that EndCommands can build one fresh world for each way
// of ending.
struct Shell : ::testing::Test, ShellWorld {
    void SetUp() override { setUp(); }
};

TEST_F(Shell, StartFindsTheDiscAndShowsTheGroupChooser) {
    EXPECT_EQ(module.discRoot, "k:\\");
    EXPECT_TRUE(groups->isVisible());
    EXPECT_EQ(groups->caption(), "晶格中文輸入法");
    EXPECT_EQ(groups->get("Command1").caption(), "確   定");
    EXPECT_EQ(groups->get("Command2").caption(), "結   束");
    EXPECT_EQ(groups->get("Option3").rect(), (Rect{4680, 3960, 1335, 615}));
    EXPECT_EQ(tabNames(*groups), (std::vector<std::string>{"Option1", "Option2", "Option3", "Option4"}));
}

// Without a selected option, Command1 neither hides the chooser nor ends the program.
TEST_F(Shell, ConfirmWithoutChoiceDoesNothing) {
    h.app.click(groups->get("Command1"));
    EXPECT_TRUE(groups->isVisible());
    EXPECT_FALSE(h.app.ended());
}

TEST_F(Shell, GroupChoiceOpensItsChooserAndComesBackAsLeft) {
    choose(*groups, "Option2");
    Form& second = h.app.form("Form60");
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(groups->isVisible());
    // Option22 is the second chooser's 選擇組別, the next-to-last of its 23 options.
    choose(second, "Option22");  // 選擇組別
    EXPECT_TRUE(groups->isVisible());
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(groups->get<OptionButton>("Option2").value());
    // A load count of 1 shows the chooser was shown again rather than reloaded, since a reload
    // would search for the disc a second time.
    EXPECT_EQ(groups->loadCount(), 1u) << "no second disc search";
}

TEST_F(Shell, MenusOpenChoosersWhateverIsSelected) {
    h.app.click(groups->get("Option1"));
    // The menu opens the third chooser even though Option1 is selected.
    h.app.menuClick(*groups, "chosethird");
    EXPECT_TRUE(h.app.form("Form61").isVisible());
    EXPECT_FALSE(groups->isVisible());
    h.app.menuClick(h.app.form("Form61"), "chosegroup");
    EXPECT_TRUE(groups->isVisible());
}

TEST_F(Shell, EndCommands) {
    struct Way {
        const char* what;
        std::function<void(ShellWorld&)> act;
    };
    const Way ways[] = {
        {"完 with 確定", [](ShellWorld& s) { s.choose(*s.groups, "Option4"); }},
        {"結束", [](ShellWorld& s) { s.h.app.click(s.groups->get("Command2")); }},
        {"完[&E]", [](ShellWorld& s) { s.h.app.menuClick(*s.groups, "exit"); }},
        {"Alt+E", [](ShellWorld& s) { s.h.app.keyDown('E', shiftbits::Alt); }},
        {"chooser 完", [](ShellWorld& s) { s.choose(*s.groups, "Option1"); s.choose(s.h.app.form("Form59"), "Option9"); }},
        {"chooser menu", [](ShellWorld& s) { s.h.app.menuClick(*s.groups, "chosesecond"); s.h.app.menuClick(s.h.app.form("Form60"), "exit"); }},
        {"frame close", [](ShellWorld& s) { s.h.app.closeByUser(*s.groups); }},
    };
    // Each way ends its application for good, so it gets its own world; the fixture's world stays
    // unended for the check below.
    for (auto& w : ways) {
        ShellWorld s;
        s.setUp();
        w.act(s);
        EXPECT_TRUE(s.h.app.ended()) << w.what;
    }
    // Clicking 完 alone does not end.
    h.app.click(groups->get("Option4"));
    EXPECT_FALSE(h.app.ended());
}

// Clicking option N moves option N+1 to the front and wraps after the last one. Clicking 1 gives
// 2,1,3,4; clicking 3 then gives 4,2,1,3; clicking 4 wraps back to 1,2,3,4.
TEST_F(Shell, OptionClicksSendTabAndMoveTheNextOptionToTheFront) {
    h.app.click(groups->get("Option1"));
    EXPECT_EQ(tabNames(*groups), (std::vector<std::string>{"Option2", "Option1", "Option3", "Option4"}));
    EXPECT_EQ(groups->focused(), &groups->get("Command1")) << "the sent Tab leaves the option group";
    h.app.click(groups->get("Option3"));
    EXPECT_EQ(tabNames(*groups), (std::vector<std::string>{"Option4", "Option2", "Option1", "Option3"}));
    h.app.click(groups->get("Option4"));
    EXPECT_EQ(tabNames(*groups), (std::vector<std::string>{"Option1", "Option2", "Option3", "Option4"}));
    // The learner can then confirm with the keyboard.
    h.app.click(groups->get("Option2"));
    // The Tab sent by the option click left focus on Command1, so Return, key code 13, confirms
    // the choice.
    h.app.typeKey(keys::Return, 13);
    EXPECT_TRUE(h.app.form("Form60").isVisible());
}

TEST_F(Shell, ChoosersMatchTheirTables) {
    struct Expect {
        const char* form;
        std::size_t options;
        const char* frame;
        int width, height;
    };
    // The last option of each chooser is 完 and the one before it is 選擇組別. For Form60 these are
    // Option23 and Option22.
    const Expect expected[] = {{"Form59", 9, "第一組字母選擇", 9480, 6495},
                               {"Form60", 23, "第二組字母選擇", 9480, 6510},
                               {"Form61", 30, "第三組字母選擇", 9480, 6510}};
    for (auto& e : expected) {
        Form& f = h.app.form(e.form);
        // The form is loaded without being shown, so its design can be read without opening it
        // through the group chooser.
        f.load();
        EXPECT_EQ(f.get("Frame1").caption(), e.frame);
        EXPECT_EQ(f.clientWidth(), e.width);
        EXPECT_EQ(f.clientHeight(), e.height);
        EXPECT_EQ(tabNames(f).size(), e.options) << e.form;
        EXPECT_EQ(f.get("Option" + std::to_string(e.options)).caption(), "完");
        EXPECT_EQ(f.get("Option" + std::to_string(e.options - 1)).caption(), "選擇組別");
        EXPECT_EQ(f.menus().size(), 3u);
    }
    Form& first = h.app.form("Form59");
    EXPECT_EQ(first.get("Option1").caption(), withGlyphs("加【{FA60}】"));
    EXPECT_EQ(first.get("Option5").caption(), withGlyphs("除【{FA6E}】 、捺【{FA6F}】、 點【{FA63}】"));
    Form& third = h.app.form("Form61");
    EXPECT_EQ(third.get("Option15").caption(), withGlyphs("上土【 {FABF} 】"));
    EXPECT_TRUE(third.get("Option30").font().bold);
    EXPECT_EQ(third.get("Option30").font().size, 18);
}

TEST_F(Shell, LessonOpensFromItsChooserWhichKeepsItsChoice) {
    choose(*groups, "Option1");
    Form& first = h.app.form("Form59");
    choose(first, "Option1");
    Form& lesson = h.app.form("Form1");
    EXPECT_TRUE(lesson.isVisible());
    EXPECT_FALSE(first.isVisible());
    // The lesson goes back to its chooser: the choice is still there and opens it again.
    h.app.dispatch([&] { first.show(); lesson.unload(); });
    EXPECT_TRUE(first.get<OptionButton>("Option1").value());
    h.app.click(first.get("Command1"));
    EXPECT_TRUE(lesson.isVisible());
}

TEST_F(Shell, ThirdGroupOpensTheTwoPartLessonAndItsNeighbour) {
    h.app.menuClick(*groups, "chosethird");
    Form& third = h.app.form("Form61");
    // Option25 opens Form53 and Option26 opens Form55.
    choose(third, "Option25");
    EXPECT_TRUE(h.app.form("Form53").isVisible());
    h.app.dispatch([&] { third.show(); h.app.form("Form53").unload(); });
    choose(third, "Option26");
    EXPECT_TRUE(h.app.form("Form55").isVisible());
}

TEST_F(Shell, ChooserTabOrderAfterAnySequenceEndsInOrderAfterTheLastOption) {
    h.app.menuClick(*groups, "chosesecond");
    Form& second = h.app.form("Form60");
    // The last click is on Option3, so Option4 comes first. Clicking Option23, the last option,
    // then wraps the order back to Option1 through Option23.
    for (int k : {5, 1, 17, 22, 3}) h.app.click(second.get("Option" + std::to_string(k)));
    EXPECT_EQ(tabNames(second)[0], "Option4");
    h.app.click(second.get("Option23"));
    auto names = tabNames(second);
    for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(names[k], "Option" + std::to_string(k + 1));
}

TEST_F(Shell, ClosingAChooserThroughItsFrameGoesBackToTheGroups) {
    choose(*groups, "Option3");
    Form& third = h.app.form("Form61");
    h.app.click(third.get("Option4"));
    // A frame close only hides the chooser and keeps it loaded, so its selected option survives.
    h.app.closeByUser(third);
    EXPECT_TRUE(groups->isVisible());
    EXPECT_FALSE(third.isVisible());
    EXPECT_TRUE(third.isLoaded());
    EXPECT_TRUE(third.get<OptionButton>("Option4").value());
}

TEST_F(Shell, HelpWindowIsOneWindowBesideTheChooser) {
    h.app.menuClick(*groups, "intro");
    // The second intro click must not load a second help window.
    h.app.menuClick(*groups, "intro");
    Form& help = h.app.form("Form62");
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.loadCount(), 1u);
    EXPECT_TRUE(groups->isVisible());
    EXPECT_EQ(help.get("Label4", 1).caption(),
              "-如想選擇其中某字作練習，需先按功能鍵\"F3\"，然後再輸入所選擇位置的數字，則可輸入字母或字的某部份。");
    EXPECT_EQ(help.get("Label3", 0).caption(), " 1) 以鍵盤作輸入");
    // Choosing a group leaves the help window open until its button is pressed.
    h.app.activate(*groups);
    choose(*groups, "Option1");
    EXPECT_TRUE(help.isVisible());
    h.app.click(help.get("Command1"));
    EXPECT_FALSE(help.isLoaded());
    EXPECT_TRUE(h.app.form("Form59").isVisible());
}

TEST(ShellNoDisc, CancelOnTheDiscMessageEndsBeforeAnyWindowShows) {
    Harness h{"keydrill"};
    keydrill::Module module;
    keydrill::registerKeydrill(h.app, module);
    // No disc is mounted, so the search asks twice: the first queued answer retries and the second
    // cancels, and Form58 is never shown.
    h.boxes.answer(MsgResult::Retry);
    h.boxes.answer(MsgResult::Cancel);
    h.app.start("Form58");
    EXPECT_TRUE(h.app.ended());
    EXPECT_EQ(h.boxes.asked.size(), 2u);
    EXPECT_FALSE(h.app.form("Form58").isVisible());
}

}  // namespace
