#pragma once
// book: the handbook viewer. One window shows the handbook's 39 page pictures one at a time over
// its cover, with page turning and a choice of chapters.
#include <cstdint>
#include <string>

#include "forms/application.h"
#include "forms/form.h"

namespace lx::book {

inline constexpr int pageCount = 39;
inline constexpr int chapterCount = 15;

struct Chapter {
    const char* option;
    const char* caption;
    int page;
};
// The chapter options in order, each with the page it opens.
extern const Chapter chapters[chapterCount];

inline constexpr const char* screenNotice =
    "此使用手冊程式，必須將顯示器調至800x600的解像度,否則會失去部份畫面的影像。";

// The pictures the window holds (design pictures, by name and size in pixels).
std::string pagePictureName(int page);  // "page1" .. "page39"
inline constexpr const char* coverPicture = "cover";
inline constexpr const char* bannerPicture = "banner";
inline constexpr const char* nextArrowPicture = "next-arrow";
inline constexpr const char* previousArrowPicture = "previous-arrow";
inline constexpr const char* iconPicture = "book-icon";
inline constexpr int pageWidthPx = 560, pageHeightPx = 437;

void registerBook(forms::Application& app);

class Form1 : public forms::Form {
public:
    Form1(forms::Application& app, std::string name);

    void Form_Load() override;

    void Command1_Click();
    void Command2_Click();
    void chapterClicked(int k);  // Option1_Click .. Option15_Click
    void Label3_Click();
    void Command3_Click();

    void leaveCover();
    void hidePages();
    void showPage(int n);  // drawn when shown
    void hidePage(int n);  // its pixels let go

    std::int16_t pageNumber() const { return pageNumber_; }

protected:
    void design() override;

private:
    forms::Control& page(int n) const;
    void setFramedPicture(forms::Control& image, const std::string& picture);
    std::int16_t pageNumber_ = 0;
};

}  // namespace lx::book
