// The sizes the lessons state for their boxes, tiles and stored pictures, as the learner sees
// them, and the layout helper keeping what it places inside the lesson's window.
#include <gtest/gtest.h>

#include "keydrill/lesson_layout.h"
#include "lesson_world.h"

using namespace lx;
using namespace lx::forms;
using namespace lx::keydrill;
using lx::testing::LessonWorld;

namespace {

std::string describe(std::string_view form, std::string_view control, const Rect& r) {
    return std::string(form) + " " + std::string(control) + " at " + std::to_string(r.left) + "," + std::to_string(r.top) +
           " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}

struct StatedSizes : ::testing::Test {
    LessonWorld w;
    LessonForm& open(std::string_view form) {
        const LessonData* l = findLesson(form);
        w.writeRecords(LessonWorld::recordsOf({l}));
        LessonForm& f = w.open(form, l->chooser);
        EXPECT_TRUE(w.h.boxes.asked.empty()) << w.lastMessage();
        return f;
    }
};

// Every box of the lesson is a square of the side its windows give, and the helper places its
// tiles at the side they give (a tile itself then shows its picture at the picture's size).
TEST_F(StatedSizes, BoxesAndTilesOfTheSideTheLessonsGive) {
    struct Case {
        const char* form;
        int boxSide, tileSide;
    };
    const Case cases[] = {
        {"Form1", 530, 495}, {"Form9", 540, 495}, {"Form13", 550, 495},
        {"form14", 550, 495}, {"Form19", 550, 495}, {"Form20", 550, 495},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.form);
        LessonForm& f = open(tc.form);
        const LessonLayout layout(f.data());
        for (const Box& b : f.data().boxes) {
            const Rect r = f.get(b.name).formRect();
            EXPECT_EQ(r.width, tc.boxSide) << describe(tc.form, b.name, r);
            EXPECT_EQ(r.height, tc.boxSide) << describe(tc.form, b.name, r);
        }
        for (const Tile& t : f.data().tiles) {
            const Rect r = layout.rect(t.name);
            EXPECT_EQ(r.width, tc.tileSide) << describe(tc.form, t.name, r);
            EXPECT_EQ(r.height, tc.tileSide) << describe(tc.form, t.name, r);
        }
        w.h.app.dispatch([&] { f.unload(); });
    }
}

// Form19 and Form20 stack an exercise's boxes in one column under its example, in code order,
// at one pitch: Form19's touch, Form20's overlap at the step its window gives.
TEST_F(StatedSizes, BoxColumnsAtThePitchTheLessonsGive) {
    const std::pair<const char*, int> cases[] = {{"Form19", 550}, {"Form20", 480}};
    for (const auto& [form, pitch] : cases) {
        SCOPED_TRACE(form);
        LessonForm& f = open(form);
        for (const Exercise& e : f.data().exercises) {
            const Rect example = f.get(e.exampleImage).formRect();
            for (std::size_t k = 0; k < e.boxes.size(); ++k) {
                const Rect r = f.get(e.boxes[k]).formRect();
                EXPECT_EQ(r.left, example.left) << describe(form, e.boxes[k], r);
                EXPECT_GT(r.top, example.top) << describe(form, e.boxes[k], r);
                if (k > 0) {
                    EXPECT_EQ(r.top - f.get(e.boxes[k - 1]).formRect().top, pitch) << describe(form, e.boxes[k], r);
                }
            }
        }
        w.h.app.dispatch([&] { f.unload(); });
    }
}

// The pictures stored with a window show at the pixel size its layout states for them.
TEST_F(StatedSizes, StoredPicturesAtTheirStatedPixelSize) {
    struct Case {
        const char* form;
        const char* image;
        int widthPx, heightPx;
    };
    const Case cases[] = {
        {"Form7", "Image20", 51, 63},
        {"Form48", "Image10", 52, 62},
        {"Form49", "Image48", 37, 38},
        {"Form9", "Image19", 52, 62},
        {"Form2", "Image11", 58, 56},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.form);
        LessonForm& f = open(tc.form);
        const Control& image = f.get(tc.image);
        ASSERT_TRUE(image.picture());
        EXPECT_EQ(image.picture()->widthTwips(), tc.widthPx * twipsPerPixel);
        EXPECT_EQ(image.picture()->heightTwips(), tc.heightPx * twipsPerPixel);
        EXPECT_EQ(image.width(), tc.widthPx * twipsPerPixel);
        EXPECT_EQ(image.height(), tc.heightPx * twipsPerPixel);
        w.h.app.dispatch([&] { f.unload(); });
    }
}

// What the layout helper places (whatever the tables leave without a rectangle) stays inside the
// lesson's client area; only a lesson's own tables may place a control past its edge.
TEST(LessonLayoutBounds, WhatTheHelperPlacesStaysInsideTheWindow) {
    for (const LessonData* l : allLessons()) {
        const LessonLayout layout(*l);
        const Rect window{0, 0, l->clientWidth, l->clientHeight};
        auto check = [&](std::string_view name, int index = -1) {
            if (name.empty() || layout.given(name, index)) return;
            const Rect r = layout.rect(name, index);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= window.width && r.top + r.height <= window.height)
                << describe(l->form, name, r);
        };
        for (const Exercise& e : l->exercises) {
            check(e.exampleImage);
            check(e.label.name, e.label.index);
        }
        for (const Box& b : l->boxes) check(b.name);
        for (const Tile& t : l->tiles) check(t.name);
        for (const PictureImage& p : l->pictures) check(p.name);
        for (const TextLabel& n : l->nameLabels) check(n.control.name, n.control.index);
        check(l->title.control.name, l->title.control.index);
        for (const Decoration& d : l->decorations)
            if (d.kind == DecorationKind::Picture) check(d.name);
    }
}

}  // namespace
