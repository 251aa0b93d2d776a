#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "forms/types.h"
#include "keydrill/lesson_data.h"

namespace lx::keydrill {

// The rectangles of a lesson's controls: those its tables give, and for the rest the common
// pattern of the lesson windows (examples in one or two rows, each with its label to the right,
// its boxes in a column below it and its tiles beside the boxes; hints at the left edge; above
// them a heading band with the title, the big letters and their names).
class LessonLayout {
public:
    explicit LessonLayout(const LessonData& data);
    forms::Rect rect(std::string_view control, int index = -1) const;
    // The rectangle is the one the lesson's tables give (not one the helper chose).
    bool given(std::string_view control, int index = -1) const;

private:
    std::map<std::string, forms::Rect, std::less<>> rects_;
    std::set<std::string, std::less<>> given_;
    static std::string key(std::string_view control, int index);
};

}  // namespace lx::keydrill
