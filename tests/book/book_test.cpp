// book's window Form1: the start-up notice, the cover, page turning and the chapter choice.
#include <gtest/gtest.h>

#include "book/book.h"
#include "test_app.h"

namespace lx::book::testing {
namespace {

using namespace lx::forms;

// Each test gets a fresh harness for the "book" program, registers its forms and starts at Form1,
// so the start-up notice has already been asked by the time a test runs; the first test expects
// exactly one box.
struct Book : ::testing::Test {
    lx::testing::Harness h{"book"};
    Form1* form = nullptr;

    void SetUp() override {
        registerBook(h.app);
        h.app.start("Form1");
        form = &h.app.form<Form1>("Form1");
    }
    Control& c(const std::string& name) { return form->get(name); }
    // Pages are the controls Image1 to ImageN, so page(0) names no control; the cover is reached
    // by its own name, Ltix, as the picture test does.
    Control& page(int n) { return c("Image" + std::to_string(n)); }

    // What the page area shows: "cover", "page N", or "page N over cover"; anything else is
    // spelled out so that a failure says what went wrong.
    std::string shown() {
        // Collects every visible page in order and joins them, e.g. pages 7 and 8 with the cover
        // visible give "page 7 and page 8 over cover"; no test expects two pages, so such a state
        // fails with a readable message.
        std::vector<int> pages;
        for (int n = 1; n <= pageCount; ++n)
            if (page(n).visible()) pages.push_back(n);
        // The cover stays visible under a page opened straight from it, which is what the " over
        // cover" suffix reports.
        const bool cover = c("Ltix").visible();
        if (pages.empty()) return cover ? "cover" : "nothing";
        std::string out;
        for (int n : pages) out += (out.empty() ? "page " : " and page ") + std::to_string(n);
        return cover ? out + " over cover" : out;
    }
    // The marked chapter options, by number.
    std::vector<int> marks() {
        std::vector<int> out;
        for (int k = 1; k <= chapterCount; ++k)
            if (form->get<OptionButton>(chapters[k - 1].option).value()) out.push_back(k);
        return out;
    }
    // The two page buttons, the chapter options and the Label3 heading are driven by clicks, the
    // same way a user would reach them.
    void next() { h.app.click(c("Command1")); }
    void previous() { h.app.click(c("Command2")); }
    void chapter(int k) { h.app.click(c(chapters[k - 1].option)); }
    void toCover() { h.app.click(c("Label3")); }
};

TEST_F(Book, OpensOnTheCoverAfterTheScreenNotice) {
    ASSERT_EQ(h.boxes.asked.size(), 1u);
    EXPECT_EQ(h.boxes.asked[0], (MessageBoxRequest{screenNotice, "book", MsgButtons::OK, MsgIcon::None}));
    EXPECT_EQ(std::string(screenNotice),
              "此使用手冊程式，必須將顯示器調至800x600的解像度,否則會失去部份畫面的影像。");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->caption(), "晶格中文輸入法手冊");
    EXPECT_EQ(form->windowState(), WindowState::Maximized);
    EXPECT_EQ(shown(), "cover");
    EXPECT_EQ(form->pageNumber(), 0);
    EXPECT_TRUE(marks().empty());
    // Focus starts on Command1, which is why Return in the key test turns forward.
    EXPECT_EQ(form->focused(), &c("Command1"));
    // Only controls that can take focus are kept, so labels and pictures in the tab order drop
    // out; the rest must run Command1, Command2, each chapter option in chapters' order, then
    // Command3.
    std::vector<std::string> focusOrder;
    for (Control* t : form->tabOrder())
        if (t->canTakeFocus()) focusOrder.push_back(t->name());
    std::vector<std::string> expected{"Command1", "Command2"};
    for (const Chapter& ch : chapters) expected.push_back(ch.option);
    expected.push_back("Command3");
    EXPECT_EQ(focusOrder, expected);
    for (const char* always : {"Imagetop", "Label3", "Label1", "Label2", "Command1", "Command2", "Command3"})
        EXPECT_TRUE(c(always).visible()) << always;
    EXPECT_EQ(c("Command3").caption(), "結    束");
    EXPECT_EQ(c("Label3").caption(), "課程選擇");
    EXPECT_EQ(c("Label2").caption(), "上一頁");
    EXPECT_EQ(c("Label1").caption(), "下一頁");
}

TEST_F(Book, ThePicturesFillTheFramedPageArea) {
    // n == 0 checks the cover and 1..pageCount the pages; all share one framed rectangle.
    for (int n = 0; n <= pageCount; ++n) {
        Control& p = n == 0 ? c("Ltix") : page(n);
        EXPECT_EQ(p.rect(), (Rect{120, 1560, 8460, 6615})) << n;
        EXPECT_EQ(p.borderStyle(), 1) << n;
        // Pages load their picture only when shown, so each one is shown before its picture is
        // checked; the cover holds its picture from the start.
        if (n > 0) form->showPage(n);
        ASSERT_TRUE(p.picture()) << n;
        EXPECT_EQ(p.picture()->image.widthPx, pageWidthPx) << n;
        EXPECT_EQ(p.picture()->image.heightPx, pageHeightPx) << n;
    }
    // A shown page hides the cover: the pages lie above it.
    toCover();
    // controlAt returns the topmost control at a point inside the page area: the cover alone, then
    // page 5 (chapter 1) lying above it.
    EXPECT_EQ(form->controlAt(1000, 3000), &c("Ltix"));
    chapter(1);
    EXPECT_EQ(form->controlAt(1000, 3000), &page(5));
}

// At most one page holds a picture: turning or choosing a chapter drops the old one, e.g. after
// next, next, previous only page 1 has a picture, and the cover keeps its own.
TEST_F(Book, OnlyTheShownPageHoldsItsPicture) {
    auto withPictures = [&] {
        std::vector<int> out;
        for (int n = 1; n <= pageCount; ++n)
            if (page(n).picture()) out.push_back(n);
        return out;
    };
    EXPECT_TRUE(withPictures().empty());
    next();
    next();
    EXPECT_EQ(withPictures(), std::vector<int>{2});
    previous();
    EXPECT_EQ(withPictures(), std::vector<int>{1});
    chapter(15);
    EXPECT_EQ(withPictures(), std::vector<int>{37});
    toCover();
    EXPECT_TRUE(withPictures().empty());
    EXPECT_TRUE(c("Ltix").picture());
}

TEST_F(Book, PagesTurnUpToEitherEndAndBackToTheCover) {
    struct Step {
        const char* action;
        std::string shown;
        int pageNumber;
    };
    const Step steps[] = {
        {"previous", "cover", 0},
        {"next", "page 1", 1},
        {"next", "page 2", 2},
        {"previous", "page 1", 1},
        {"previous", "cover", 0},
        {"next", "page 1", 1},
    };
    for (const Step& s : steps) {
        std::string(s.action) == "next" ? next() : previous();
        EXPECT_EQ(shown(), s.shown) << s.action;
        EXPECT_EQ(form->pageNumber(), s.pageNumber) << s.action;
    }
    for (int n = 2; n <= pageCount; ++n) {
        next();
        ASSERT_EQ(shown(), "page " + std::to_string(n));
    }
    // Next past the last page returns to the cover instead of wrapping, and a further next starts
    // again at page 1.
    next();
    EXPECT_EQ(shown(), "cover") << "no wrap to page 1";
    EXPECT_EQ(form->pageNumber(), 0);
    next();
    EXPECT_EQ(shown(), "page 1");
    chapter(15);
    EXPECT_EQ(shown(), "page 37");
    next();
    EXPECT_EQ(shown(), "page 38");
    next();
    EXPECT_EQ(shown(), "page 39");
    // The walk back starts at page 39, reached from chapter 15's page 37, so it counts on that
    // being pageCount.
    for (int n = pageCount - 1; n >= 1; --n) {
        previous();
        ASSERT_EQ(shown(), "page " + std::to_string(n));
    }
    previous();
    EXPECT_EQ(shown(), "cover") << "no wrap to page 39";
}

TEST_F(Book, EachChapterOpensItsPageAndMarksItsOption) {
    // Each option's caption paired with the first page its chapter opens; chapters are in page
    // order.
    const std::pair<const char*, int> table[] = {
        {"序", 5},           {"簡介", 6},         {"字母圖及口訣", 7}, {"字母鍵盤圖", 9},         {"輸入原理", 12},
        {"字母選取", 16},    {"字母詳述", 18},    {"離合伸離表", 19},  {"使用方法", 20},           {"vivo", 31},
        {"使用練習", 32},    {"補充練習", 33},    {"百法百中", 34},    {"晶格字母位置口訣", 35}, {"部首及字母對照表", 37},
    };
    for (int k = 1; k <= chapterCount; ++k) {
        EXPECT_EQ(c(chapters[k - 1].option).caption(), table[k - 1].first) << k;
        // Turning first means each chapter is opened from a page rather than the cover, so the
        // expected text has no " over cover"; for k = 1 this goes cover, page 1, then page 5.
        next();  // from some page
        chapter(k);
        EXPECT_EQ(shown(), "page " + std::to_string(table[k - 1].second)) << k;
        EXPECT_EQ(form->pageNumber(), table[k - 1].second) << k;
        // Only the chosen option is marked: choosing another chapter clears the previous mark.
        EXPECT_EQ(marks(), std::vector<int>{k});
    }
    // The options stand in one column, 360 twips apart.
    for (int k = 1; k <= chapterCount; ++k) EXPECT_EQ(c(chapters[k - 1].option).top(), 1080 + 360 * (k - 1)) << k;
}

TEST_F(Book, AChapterFromTheCoverLiesOverItUntilThePagesTurn) {
    chapter(3);
    EXPECT_EQ(shown(), "page 7 over cover");
    EXPECT_EQ(marks(), std::vector<int>{3});
    // Turning from a chapter opened over the cover hides the cover and clears the mark, in either
    // direction: next from page 7 gives page 8 and previous from page 5 gives page 4.
    next();
    EXPECT_EQ(shown(), "page 8");
    EXPECT_TRUE(marks().empty());

    toCover();
    chapter(1);
    previous();
    EXPECT_EQ(shown(), "page 4");
    EXPECT_TRUE(marks().empty());

    toCover();
    chapter(15);
    EXPECT_EQ(shown(), "page 37 over cover");
    // Changing chapter while over the cover keeps the cover underneath and moves the mark to the
    // new option.
    chapter(14);
    EXPECT_EQ(shown(), "page 35 over cover");
    EXPECT_EQ(marks(), std::vector<int>{14});
    toCover();
    EXPECT_EQ(shown(), "cover");
    EXPECT_TRUE(marks().empty());
}

TEST_F(Book, TheHeadingReturnsToTheCoverFromAnyPage) {
    // From a page after a chapter's first, the heading resets page number to 0, so the next turn
    // starts again at page 1.
    for (int k : {1, 9, 15}) {
        chapter(k);
        next();
        toCover();
        EXPECT_EQ(shown(), "cover") << k;
        EXPECT_EQ(form->pageNumber(), 0) << k;
        EXPECT_TRUE(marks().empty()) << k;
        next();
        EXPECT_EQ(shown(), "page 1") << k;
    }
}

TEST_F(Book, KeysTurnThePageOfTheFocusedButton) {
    // Return and Space press the focused Command1 (pages 1 then 2); Tab moves focus to Command2,
    // so Space then turns back to page 1.
    h.app.typeKey(keys::Return, 13);
    EXPECT_EQ(shown(), "page 1");
    h.app.typeKey(keys::Space, ' ');
    EXPECT_EQ(shown(), "page 2");
    h.app.typeKey(keys::Tab);
    h.app.typeKey(keys::Space, ' ');
    EXPECT_EQ(shown(), "page 1");
}

TEST_F(Book, TheEndButtonEndsTheProgram) {
    chapter(4);
    // Command3 ends the program even while a chapter page is open.
    h.app.click(c("Command3"));
    EXPECT_TRUE(h.app.ended());
}

}  // namespace
}  // namespace lx::book::testing
