#include "keydrill/lesson_data.h"
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill {

namespace {
const LessonData* const built[] = {&lessons::form1};
}

std::span<const LessonData* const> allLessons() { return built; }

const LessonData* findLesson(std::string_view form) {
    for (const LessonData* l : built)
        if (l->form == form) return l;
    return nullptr;
}

}  // namespace lx::keydrill
