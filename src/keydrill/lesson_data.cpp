/*
 * Looks up tiles and boxes by name in a lesson's tables, and derives from the tile picture names
 * the keys of each exercise's code and the record line kept for that exercise. exerciseKeys
 * follows each box of an exercise to the tile a right key copies in and reads that tile's variant.
 * lessonRecord turns those keys into the five three-digit codes of a 20-character record.
 */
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
    // The ".bmp" ending is dropped before any prefix is matched, so "p5a1.bmp" is compared as
    // "p5a1".
    if (name.size() > 4 && name.substr(name.size() - 4) == ".bmp") name.remove_suffix(4);
    for (auto prefix : lesson.prefixes) {
        if (name.substr(0, prefix.size()) != prefix) continue;
        std::string_view rest = name.substr(prefix.size());
        // A name that is exactly a prefix belongs to a letter tile, whose variant is the prefix
        // without its first two characters: "p5a1" gives "a1".
        if (rest.empty()) return prefix.substr(2);
        // A piece: the example character, then the variant (a key and a digit), and a further digit
        // where one example has two pieces of the same variant ("p5u1無g11.bmp").
        auto digit = [](char c) { return c >= '1' && c <= '9'; };
        // The last lowercase letter starts the variant. What follows it must be one or two digits
        // from 1 to 9, and only the letter and its first digit are returned, so "無g11" gives "g1".
        const std::size_t key = rest.find_last_of("abcdefghijklmnopqrstuvwxyz");
        if (key == std::string_view::npos) continue;
        std::string_view tail = rest.substr(key + 1);
        if ((tail.size() == 1 && digit(tail[0])) || (tail.size() == 2 && digit(tail[0]) && digit(tail[1])))
            return rest.substr(key, 2);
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
        // A box with no tile or an unknown variant adds '?', so the result always has one
        // character for each box of the exercise.
        keys += v.empty() ? '?' : v[0];
    }
    return keys;
}

std::string lessonRecord(const LessonData& lesson, std::size_t exerciseIndex) {
    // exerciseIndex must lie within the lesson's exercises, since this indexes without the check
    // exerciseKeys makes.
    const Exercise& e = lesson.exercises[exerciseIndex];
    std::string letterNo(e.letterNo.empty() ? lesson.letterNos[0] : e.letterNo);
    const int number = lesson.firstExercise + static_cast<int>(exerciseIndex);
    // For group "1", letter number "01" and exercise 3, this gives "10103"; exercise 12 gives
    // "10112".
    std::string record = std::string(lesson.groupNo) + letterNo + (number < 10 ? "0" : "") + std::to_string(number);
    std::string keys = exerciseKeys(lesson, exerciseIndex);
    for (std::size_t p = 0; p < 5; ++p) {
        // A key's decimal code, "097" to "122"; "000" for no letter.
        const bool letter = p < keys.size() && keys[p] >= 'a' && keys[p] <= 'z';
        const int code = letter ? keys[p] : 0;
        // Codes are padded to three digits: 'a' (97) gives "097", 'h' gives "104", and a missing
        // or non-letter key gives "000". So "ahhh" adds "097104104104000", which makes 20
        // characters in all, and keys past the fifth are dropped.
        record += (code < 100 ? "0" : "") + std::string(code == 0 ? "00" : std::to_string(code));
    }
    return record;
}

}  // namespace lx::keydrill
