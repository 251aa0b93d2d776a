/*
 * Gathers the lesson tables that lessons.h declares into one fixed array of pointers and offers
 * two lookups on it: all lessons in order, and one lesson by its form name. Each table is defined
 * once in its own file and is only addressed here, so adding a lesson needs both its extern
 * declaration and an entry in the array.
 */
#include "keydrill/lesson_data.h"
#include "keydrill/lessons/lessons.h"

namespace lx::keydrill {

namespace {
// form1 to form57 in numeric order. A table that is declared but not listed here cannot be
// returned by either lookup.
const LessonData* const built[] = {&lessons::form1, &lessons::form2, &lessons::form3, &lessons::form4, &lessons::form5,
                                   &lessons::form6, &lessons::form7, &lessons::form8, &lessons::form9, &lessons::form10,
                                   &lessons::form11, &lessons::form12, &lessons::form13, &lessons::form14,
                                   &lessons::form15,
                                   &lessons::form16, &lessons::form17, &lessons::form18, &lessons::form19,
                                   &lessons::form20, &lessons::form21, &lessons::form22, &lessons::form23,
                                   &lessons::form24, &lessons::form25, &lessons::form26, &lessons::form27, &lessons::form28,
                                   &lessons::form29, &lessons::form30, &lessons::form31, &lessons::form32,
                                   &lessons::form33, &lessons::form34, &lessons::form35, &lessons::form36,
                                   &lessons::form37,
                                   &lessons::form38, &lessons::form39, &lessons::form40, &lessons::form41,
                                   &lessons::form42, &lessons::form43, &lessons::form44, &lessons::form45,
                                   &lessons::form46,
                                   &lessons::form47, &lessons::form48, &lessons::form49, &lessons::form50,
                                   &lessons::form51, &lessons::form52,
                                   &lessons::form53, &lessons::form54, &lessons::form55, &lessons::form56,
                                   &lessons::form57};
}

// The span views the static array, so it stays valid for the whole run.
std::span<const LessonData* const> allLessons() { return built; }

// A linear scan that compares each table's form name exactly with the argument and returns the
// first match. It returns nullptr when no table carries that name.
const LessonData* findLesson(std::string_view form) {
    for (const LessonData* l : built)
        if (l->form == form) return l;
    return nullptr;
}

}  // namespace lx::keydrill
