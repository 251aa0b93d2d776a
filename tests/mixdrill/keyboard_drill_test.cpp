// The keyboard-position drill Form1.
#include "mix_world.h"
#include "mixdrill/keyboard_drill.h"

namespace lx::mixdrill::testing {
namespace {

// Text of the box shown on a plain miss; the tests compare whole message texts against it.
const std::string retry = "答錯了！請再試試吧！";
// Text shown instead of retry on the fourth and the seventh miss in a row, in a Yes/No box;
// EveryThirdMissInARowOffersTheKeysPlace traces both answers.
const std::string question = "答錯了，要知道此字母於鍵盤上的位置嗎?";
constexpr int o2 = 33;  // a variant of key o

// MixWorld supplies the harness h, the shared module and the helpers start, choose, type, advance,
// takeMessages and takeSounds used below.
struct KeyboardDrill : ::testing::Test, MixWorld {
    Form1* drill = nullptr;
    void SetUp() override {
        start();
        // The variant has to be queued before choose, because opening Form1 draws the first
        // question; o2 makes the target key o, number 15.
        nextVariants({variantDraw(o2)});
        choose("Option1");
        drill = &h.app.form<Form1>("Form1");
    }
    // Keys are numbered from 1 in alphabet order: 'a' gives 1 and 'o' gives 'o' - 'a' + 1 = 15, so
    // only lowercase letters map correctly.
    Control& picture(char key) { return drill->keyPicture(key - 'a' + 1); }
    Control& text(char key) { return drill->keyText(key - 'a' + 1); }
    // A key at rest hides its picture and shows its letter text; a typed key swaps the two until
    // the timer puts it back.
    bool normal(char key) { return !picture(key).visible() && text(key).visible(); }
};

TEST_F(KeyboardDrill, OpensWithAQuestionAndTheKeyboard) {
    // Opening plays chord.wav, then ucs.wav as the first question is put.
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"chord.wav", "ucs.wav"}));
    EXPECT_EQ(drill->caption(), "晶格字母鍵盤位置");
    EXPECT_EQ(drill->windowState(), WindowState::Maximized);
    EXPECT_EQ(source(drill->get("Picture1")), "e:\\lxtyp\\o2.bmp");
    EXPECT_EQ(drill->targetLetter(), 15);
    EXPECT_EQ(drill->get("marks").text(), "0");
    EXPECT_EQ(drill->get("nmarks").text(), "");
    for (char k = 'a'; k <= 'z'; ++k) EXPECT_TRUE(normal(k)) << k;
    EXPECT_EQ(text('a').text(), "A");
    EXPECT_EQ(text('i').text(), " I");
    // Command1 indexes follow the keyboard rows, not the alphabet: index 0 is Q, 18 is L and 25 is
    // M.
    EXPECT_EQ(drill->get("Command1", 0).rect(), (Rect{240, 1800, 855, 855}));     // Q
    EXPECT_EQ(drill->get("Command1", 18).rect(), (Rect{7440, 2640, 855, 855}));   // L
    EXPECT_EQ(drill->get("Command1", 25).rect(), (Rect{6240, 3480, 855, 855}));   // M
    // A key's picture sits 120 inside its button on both axes: 240 + 120 = 360 and 1800 + 120 =
    // 1920.
    EXPECT_EQ(picture('q').rect(), (Rect{360, 1920, 615, 615}));
    // The letter text lies 600 below the top of its button, but its offset to the right differs by
    // key: 360 for G here, 480 for H.
    EXPECT_EQ(text('g').rect(), (Rect{4080 + 360, 2640 + 600, 255, 225}));
    EXPECT_EQ(text('h').rect(), (Rect{4920 + 480, 2640 + 600, 255, 225}));
    // Focus starts on Command27, which EnterIsJudgedOnceAndDoesNotPressTheFocusedSpaceBar relies
    // on.
    EXPECT_EQ(drill->focused(), &drill->get("Command27"));
    EXPECT_FALSE(drill->get("hiding").visible());
    EXPECT_FALSE(drill->get("Timer1").enabled());
    EXPECT_FALSE(drill->get("Timer2").enabled());
}

TEST_F(KeyboardDrill, RightKeyScoresAndTheNextQuestionFollowsTwoTicksLater) {
    takeSounds();
    nextVariants({variantDraw(1)});
    type('O');
    // A right key adds 2 to the module's score, which the other drills share.
    EXPECT_EQ(module.score, 2);
    EXPECT_EQ(drill->get("marks").text(), "2");
    // nmarks turns from empty to "0" once a key is scored with no misses before it.
    EXPECT_EQ(drill->get("nmarks").text(), "0");
    EXPECT_TRUE(picture('o').visible());
    EXPECT_EQ(source(picture('o')), "e:\\lxtyp\\o.bmp");
    EXPECT_FALSE(text('o').visible());
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"type.wav"}));
    // A timer tick is 55 ms, and the reset waits for the second tick.
    advance(55);
    EXPECT_TRUE(picture('o').visible()) << "one tick does nothing yet";
    advance(55);
    EXPECT_TRUE(normal('o'));
    // The queued variant 1 is the next question, so its picture is a1.bmp.
    EXPECT_EQ(source(drill->get("Picture1")), "e:\\lxtyp\\a1.bmp");
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"ucs.wav"}));
    // The timer stops after the reset, so it runs only between a right key and the next question.
    EXPECT_FALSE(drill->get("Timer1").enabled());
    type('a');
    // A second right key adds 2 again: 2 + 2 = 4.
    EXPECT_EQ(drill->get("marks").text(), "4");
}

TEST_F(KeyboardDrill, KeysThatAreNoLetterAreJudgedAsTheLastLetter) {
    // With no letter typed yet there is nothing to judge the key against, so it counts as wrong.
    type('1');  // no letter typed yet
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{retry}));
    EXPECT_EQ(drill->get("nmarks").text(), "-1");
    for (char k = 'a'; k <= 'z'; ++k) EXPECT_FALSE(picture(k).visible()) << k;

    nextVariants({variantDraw(34)});  // o3: key o again
    type('o');
    // 110 ms covers the two 55 ms ticks, so the queued o3 becomes the question.
    advance(110);
    type('5');
    EXPECT_TRUE(takeMessages().empty()) << "judged as o, which is right again";
    EXPECT_EQ(module.score, 4);
    advance(110);
    nextVariants({variantDraw(1)});
    type('o');
    advance(110);
    // The 5 still counts as o, but the question now shows the a1 variant, so the same key is
    // wrong.
    type('5');
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{retry}));
}

TEST(KeyboardDrillMisses, EveryThirdMissInARowOffersTheKeysPlace) {
    // Each count of misses runs in a fresh world, so that earlier misses do not carry over into
    // the count.
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        for (int misses = 1; misses <= 7; ++misses) {
            const std::string what = std::to_string(misses) + (answer == MsgResult::Yes ? " Yes" : " No");
            MixWorld w;
            w.start();
            w.nextVariants({MixWorld::variantDraw(o2)});
            w.choose("Option1");
            Form1& drill = w.h.app.form<Form1>("Form1");
            w.takeMessages();
            w.takeSounds();
            std::vector<std::string> expected, sounds;
            for (int k = 1; k <= misses; ++k) {
                // Three plain retries come before each question, so misses 4 and 7 ask; a box
                // answer is queued only before those two.
                const bool asks = k == 4 || k == 7;
                if (asks) w.h.boxes.answer(answer);
                w.type('z');
                expected.push_back(asks ? question : retry);
            }
            EXPECT_EQ(w.takeMessages(), expected) << what;
            EXPECT_EQ(drill.get("nmarks").text(), std::to_string(-misses)) << what;
            // Misses lower nmarks but leave the score of this drill at 0.
            EXPECT_EQ(w.module.score, 0) << what;
            // Fewer than four misses never asked, so the key of o has nothing more to check.
            if (misses < 4) continue;
            Control& target = drill.keyPicture(15);
            EXPECT_FALSE(drill.keyText(15).visible()) << what;
            if (answer == MsgResult::Yes) {
                EXPECT_TRUE(target.visible()) << what;
                // Every later key clears the pictures of the keys.
                const bool askedLast = misses == 4 || misses == 7;
                // The picture of o stays only when the asking miss was the last one; with 5 misses
                // it was shown at 4 and cleared at 5.
                EXPECT_EQ(MixWorld::source(target), askedLast ? "e:\\lxtyp\\o.bmp" : "") << what;
                w.nextVariants({MixWorld::variantDraw(1)});
                // With Yes the drill moves on by itself: two ticks later the key of o is back and
                // the queued variant 1 is the next question.
                w.advance(110);
                EXPECT_TRUE(!target.visible() && drill.keyText(15).visible()) << what << ": the key is back";
                EXPECT_EQ(MixWorld::source(drill.get("Picture1")), "e:\\lxtyp\\a1.bmp") << what;
            } else {
                EXPECT_FALSE(target.visible()) << what << ": the key is left blank";
                // Even 200 ms, well past two ticks, draws no new question after No.
                w.advance(200);
                EXPECT_EQ(MixWorld::source(drill.get("Picture1")), "e:\\lxtyp\\o2.bmp") << what << ": same question";
                EXPECT_FALSE(target.visible() || drill.keyText(15).visible()) << what;
            }
        }
    }
}

TEST_F(KeyboardDrill, ARightKeyStartsTheMissCountAgain) {
    type("zzz");
    nextVariants({variantDraw(o2)});
    type('o');
    advance(110);
    type("zzz");
    // The question would come on the fourth miss in a row; the right o restarts that count, so all
    // six misses are plain retries.
    EXPECT_EQ(takeMessages(), std::vector<std::string>(6, retry));
    // nmarks keeps the misses from before the right key: -3 - 3 = -6.
    EXPECT_EQ(drill->get("nmarks").text(), "-6");
}

TEST_F(KeyboardDrill, AKeyLeftBlankComesBackWhenItsLetterIsTyped) {
    type("zzz");
    // The answer is queued before the fourth miss, the one that asks.
    h.boxes.answer(MsgResult::No);
    type('z');
    // After No, the key of o shows neither its picture nor its letter.
    EXPECT_FALSE(picture('o').visible() || text('o').visible());
    type('o');
    EXPECT_EQ(module.score, 2);
    advance(110);
    // Once the timer has run after the right key, the blank key is whole again.
    EXPECT_TRUE(normal('o'));
}

TEST_F(KeyboardDrill, OnlyTheLaterOfTwoQuickKeysIsReset) {
    // Both letters are wrong for the question o, and w is typed before the timer has reset q.
    type("qw");
    advance(200);
    EXPECT_TRUE(normal('w'));
    EXPECT_TRUE(picture('q').visible()) << "an empty box where the letter was";
    EXPECT_EQ(picture('q').picture(), nullptr);
    EXPECT_FALSE(text('q').visible());
}

TEST_F(KeyboardDrill, OnScreenKeysOnlyTellToUseTheKeyboard) {
    takeSounds();
    // Command1 index 3 is an on-screen letter key and Command27 the space bar; each only warns,
    // each with its own text and title.
    h.app.click(drill->get("Command1", 3));
    h.app.click(drill->get("Command27"));
    ASSERT_EQ(h.boxes.asked.size(), 2u);
    EXPECT_EQ(h.boxes.asked[0], (MessageBoxRequest{"請以鍵盤輸入!!", "Warning", MsgButtons::OK, MsgIcon::Exclamation}));
    EXPECT_EQ(h.boxes.asked[1], (MessageBoxRequest{"請以鍵盤作輸入方法!!", "注意", MsgButtons::OK, MsgIcon::Exclamation}));
    // Two boxes, but chord.wav sounds only once.
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"chord.wav"}));
    EXPECT_EQ(module.score, 0);
    EXPECT_EQ(drill->get("nmarks").text(), "");
}

TEST_F(KeyboardDrill, EnterIsJudgedOnceAndDoesNotPressTheFocusedSpaceBar) {
    ASSERT_EQ(drill->focused(), &drill->get("Command27"));
    takeSounds();
    h.app.typeKey(keys::Return, 13);  // judged as the last letter: none yet, so wrong
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{retry}));
    // type.wav for the key, then mer.wav for the miss; a second judgement would add more sounds.
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"type.wav", "mer.wav"}));
    // A letter goes to the drill alone, also when a key's text box has the focus.
    drill->setFocusTo(&text('a'));
    type('o');
    // The letter is judged by the drill and does not land in the focused box.
    EXPECT_EQ(text('a').text(), "A");
    EXPECT_EQ(module.score, 2);
}

TEST_F(KeyboardDrill, ACharacterOfTheInputMethodIsJudgedAndStaysOutOfTheKeysBox) {
    // The learner clicks into the box of Q and types with the input method.
    h.app.click(text('q'));
    ASSERT_EQ(drill->focused(), &text('q'));
    takeSounds();
    h.app.typeCharacter(U'中');
    // The character is judged against the last letter, of which there is none yet.
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{retry})) << "no letter typed yet: wrong";
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{"type.wav", "mer.wav"}));
    EXPECT_EQ(text('q').text(), "Q");
    // A character does not count as a typed letter.
    EXPECT_EQ(drill->typedLetter(), 0);
    // After a letter, a character is judged as that letter.
    nextVariants({variantDraw(o2)});
    type('o');
    EXPECT_EQ(module.score, 2);
    // 20 ms is short of one 55 ms tick, so the question is still o2.
    advance(20);
    h.app.typeCharacter(U'文');
    h.app.typeCharacter(U'é');
    EXPECT_TRUE(takeMessages().empty());
    // 2 for o, then 2 each for the two characters judged as o: 2 + 2 + 2 = 6.
    EXPECT_EQ(module.score, 6);
    EXPECT_EQ(text('q').text(), "Q");
}

TEST_F(KeyboardDrill, MessagesCarryTheirTitleAndIcon) {
    // A plain miss gives an OK box with the Critical icon.
    type('z');
    ASSERT_EQ(h.boxes.asked.size(), 1u);
    EXPECT_EQ(h.boxes.asked[0], (MessageBoxRequest{retry, "注意", MsgButtons::OK, MsgIcon::Critical}));
    // Misses two and three; the fourth, below, asks.
    type("zz");
    h.boxes.asked.clear();
    type('z');
    ASSERT_EQ(h.boxes.asked.size(), 1u);
    EXPECT_EQ(h.boxes.asked[0], (MessageBoxRequest{question, "注意", MsgButtons::YesNo, MsgIcon::Information}));
}

TEST(KeyboardDrillPictures, AMissingPictureLeavesItsBoxEmptyAndTheDrillGoesOn) {
    MixWorld w;
    // Both the question's picture a1 and the key picture of a are removed.
    std::filesystem::remove(w.disc / "lxtyp" / "a1.bmp");
    std::filesystem::remove(w.disc / "lxtyp" / "a.bmp");
    w.start();
    w.nextVariants({MixWorld::variantDraw(1)});
    w.choose("Option1");
    Form1& drill = w.h.app.form<Form1>("Form1");
    EXPECT_EQ(drill.get("Picture1").picture(), nullptr);
    w.type('a');
    EXPECT_EQ(w.module.score, 2);
    // The key's picture box still shows, only without a picture.
    EXPECT_TRUE(drill.keyPicture(1).visible());
    EXPECT_FALSE(w.h.app.ended());
    EXPECT_EQ(w.h.app.fatalError(), "");
}

}  // namespace
}  // namespace lx::mixdrill::testing
