#include "keydrill/lesson_data.h"

#include <cstdio>

namespace lx::keydrill {

const Tile* findTile(const LessonData& lesson, std::string_view name) {
    for (auto& t : lesson.tiles)
        if (t.name == name) return &t;
    return nullptr;
}

const Box* findBox(const LessonData& lesson, std::string_view name) {
    for (auto& b : lesson.boxes)
        if (b.name == name) return &b;
    return nullptr;
}

std::string_view tileVariant(const LessonData& lesson, const Tile& tile) {
    std::string_view name = tile.picture;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".bmp") name.remove_suffix(4);
    for (auto prefix : lesson.prefixes) {
        if (name.substr(0, prefix.size()) != prefix) continue;
        std::string_view rest = name.substr(prefix.size());
        if (rest.empty()) return prefix.substr(2);
        // A piece: the example character, then the variant (a key and a digit).
        if (rest.size() >= 2) {
            std::string_view v = rest.substr(rest.size() - 2);
            if (v[0] >= 'a' && v[0] <= 'z' && v[1] >= '1' && v[1] <= '9') return v;
        }
    }
    return {};
}

std::string exerciseKeys(const LessonData& lesson, std::size_t exerciseIndex) {
    std::string keys;
    if (exerciseIndex >= lesson.exercises.size()) return keys;
    for (auto boxName : lesson.exercises[exerciseIndex].boxes) {
        const Box* b = findBox(lesson, boxName);
        const Tile* t = b ? findTile(lesson, b->source) : nullptr;
        std::string_view v = t ? tileVariant(lesson, *t) : std::string_view{};
        keys += v.empty() ? '?' : v[0];
    }
    return keys;
}

std::string lessonRecord(const LessonData& lesson, std::size_t exerciseIndex) {
    const Exercise& e = lesson.exercises[exerciseIndex];
    std::string letterNo(e.letterNo.empty() ? lesson.letterNos[0] : e.letterNo);
    char number[3];
    std::snprintf(number, sizeof number, "%02d", lesson.firstExercise + static_cast<int>(exerciseIndex));
    std::string record = std::string(lesson.groupNo) + letterNo + number;
    std::string keys = exerciseKeys(lesson, exerciseIndex);
    for (std::size_t p = 0; p < 5; ++p) {
        char code[4] = "000";
        if (p < keys.size() && keys[p] >= 'a' && keys[p] <= 'z') std::snprintf(code, sizeof code, "%03d", keys[p]);
        record += code;
    }
    return record;
}

}  // namespace lx::keydrill
