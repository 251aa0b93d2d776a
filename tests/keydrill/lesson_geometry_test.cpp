// Every lesson window as the learner meets it on the stand-in disc: its pictures at their own
// size, no two visible controls over each other and none placed outside the window unless the
// lesson's tables place them so, and every drop box large enough for each letter picture a drop
// may bring it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "build_paths.h"
#include "forms/application.h"
#include "keydrill/lesson_data.h"
#include "keydrill/lesson_form.h"
#include "keydrill/lesson_layout.h"
#include "keydrill/shell.h"
#include "test_app.h"

namespace {

using lx::forms::Control;
using lx::forms::ControlKind;
using lx::forms::Rect;
using lx::keydrill::LessonData;

// Reads a bitmap's size from its header: all the geometry needs of a picture.
class BitmapSizes final : public lx::forms::PictureDecoder {
public:
    lx::forms::DecodedPicture decode(const std::filesystem::path& hostPath) override {
        std::ifstream in(hostPath, std::ios::binary);
        unsigned char h[26] = {};
        in.read(reinterpret_cast<char*>(h), sizeof h);
        if (!in || h[0] != 'B' || h[1] != 'M') throw lx::forms::PictureError("not a bitmap");
        auto int32 = [&](int at) {
            return static_cast<std::int32_t>(h[at] | h[at + 1] << 8 | h[at + 2] << 16 | static_cast<unsigned>(h[at + 3]) << 24);
        };
        lx::forms::DecodedPicture d;
        d.widthPx = int32(18);
        d.heightPx = std::abs(int32(22));
        return d;
    }
};

// keydrill on the stand-in disc the build makes.
struct Program {
    lx::FileSystem files{lx::DriveMap::parse("e=" + lx::testing::discDir().string())};
    lx::forms::ScriptedMessageBoxes boxes;
    BitmapSizes pictures;
    lx::forms::Application app{"keydrill", [this] {
                                   lx::forms::Services s;
                                   s.messages = &boxes;
                                   s.files = &files;
                                   s.pictures = &pictures;
                                   return s;
                               }()};
    lx::keydrill::Module module;
    Program() {
        lx::keydrill::registerKeydrill(app, module);
        app.start("Form58");
    }
};

bool overlap(const Rect& a, const Rect& b) { return a.overlaps(b); }

std::string describe(const Control& c) {
    const Rect r = c.formRect();
    return c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "") + " at " + std::to_string(r.left) + "," +
           std::to_string(r.top) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}

class EveryLesson : public ::testing::TestWithParam<const LessonData*> {
protected:
    void SetUp() override {
        p_.app.dispatch([&] { form_ = &p_.app.form(GetParam()->form); form_->load(); });
        ASSERT_TRUE(p_.boxes.asked.empty()) << p_.boxes.asked.front().text;
    }
    const LessonData& lesson() const { return *GetParam(); }
    const lx::keydrill::Decoration* decoration(const Control& c) const {
        for (auto& d : lesson().decorations)
            if (d.name == c.name() && c.index() < 0) return &d;
        return nullptr;
    }
    // A filled band behind the heading at the top of the window, or the window's own picture at
    // its top-left corner.
    bool backdrop(const Control& c) const {
        const auto* d = decoration(c);
        using K = lx::keydrill::DecorationKind;
        if (!d || d->inFront || c.top() > 0) return false;
        return d->kind == K::FilledRectangle || (d->kind == K::Picture && c.left() == 0);
    }
    static bool contains(const Rect& outer, const Rect& r) {
        return outer.left <= r.left && outer.top <= r.top && outer.left + outer.width >= r.left + r.width &&
               outer.top + outer.height >= r.top + r.height;
    }
    // The title or a letter name.
    bool heading(const Control& c) const {
        auto is = [&](const lx::keydrill::TextLabel& t) { return t.control.name == c.name() && t.control.index == c.index(); };
        if (is(lesson().title)) return true;
        for (auto& n : lesson().nameLabels)
            if (is(n)) return true;
        return false;
    }
    // An unfilled rectangle drawn round another control.
    bool frames(const Control& frame, const Control& inside) const {
        const auto* d = decoration(frame);
        if (!d || d->kind != lx::keydrill::DecorationKind::Rectangle) return false;
        return contains(frame.formRect(), inside.formRect());
    }
    // Where the lesson's tables draw a control: an exercise label at the rectangle they give it
    // (narrower than the one its marked caption needs), any other control the layout takes from
    // the tables where it stands; none for a control the layout places.
    std::optional<Rect> tablesRect(const lx::keydrill::LessonLayout& layout, const Control& c) const {
        for (auto& e : lesson().exercises)
            if (e.label.name == c.name() && e.label.index == c.index())
                return e.labelRect == Rect{} ? std::nullopt : std::optional<Rect>(e.labelRect);
        if (layout.given(c.name(), c.index())) return c.formRect();
        return std::nullopt;
    }
    Program p_;
    lx::forms::Form* form_ = nullptr;
};

TEST_P(EveryLesson, NoTwoVisibleControlsOverlapUnlessTheTablesPlaceThemSo) {
    const lx::keydrill::LessonLayout layout(lesson());
    std::vector<const Control*> shown;
    for (const auto& c : form_->controls())
        if (c->visible()) shown.push_back(c.get());
    // An exercise label is drawn at its rectangle with either caption, so the rectangle checked
    // here is where the marked caption "* (07)" shows too.
    for (auto& e : lesson().exercises) {
        EXPECT_FALSE(static_cast<const lx::forms::Label&>(form_->get(e.label.name, e.label.index)).autoSize())
            << e.label.name << "(" << e.label.index << ") grows with its caption";
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Control& a = *shown[i];
            const Control& b = *shown[j];
            if (!overlap(a.formRect(), b.formRect())) continue;
            // A filled band lies behind what stands on it, and a label within it shows the band,
            // not a patch of its own colour; a frame may hold what it frames.
            const Control* behind = backdrop(a) ? &a : backdrop(b) ? &b : nullptr;
            if (behind) {
                const Control& other = behind == &a ? b : a;
                if (other.kind() == ControlKind::Label && other.backOpaque() && behind->kind() == ControlKind::Shape &&
                    (heading(other) || contains(behind->formRect(), other.formRect()))) {
                    EXPECT_EQ(other.backColor(), static_cast<const lx::forms::Shape&>(*behind).fillColor())
                        << describe(other) << " shows a patch on " << describe(*behind);
                }
                continue;
            }
            if (frames(a, b) || frames(b, a)) continue;
            const auto ta = tablesRect(layout, a), tb = tablesRect(layout, b);
            if (ta && tb && overlap(*ta, *tb)) continue;
            ADD_FAILURE() << describe(a) << " and " << describe(b) << " overlap";
        }
}

// Every visible control the layout helper places lies inside the window's client area and has a
// size (a line may run along one edge); where the tables give the rectangle, it stands as given.
TEST_P(EveryLesson, EveryPlacedControlStaysInsideTheWindow) {
    const lx::keydrill::LessonLayout layout(lesson());
    const Rect window{0, 0, lesson().clientWidth, lesson().clientHeight};
    int placed = 0;
    for (const auto& c : form_->controls()) {
        if (!c->visible() || layout.given(c->name(), c->index())) continue;
        ++placed;
        const Rect r = c->formRect();
        if (c->kind() == ControlKind::Line) {
            EXPECT_GT(r.width + r.height, 0) << describe(*c);
        } else {
            EXPECT_GT(r.width, 0) << describe(*c);
            EXPECT_GT(r.height, 0) << describe(*c);
        }
        EXPECT_TRUE(contains(window, r)) << describe(*c) << " leaves the " << window.width << "x" << window.height << " window";
    }
    if (lesson().exercises.front().exampleRect == Rect{}) {
        EXPECT_GT(placed, 0) << "a lesson without coordinates has its controls placed by the helper";
    }
}

TEST_P(EveryLesson, PicturesShowAtTheirOwnSizeUnlessStretched) {
    for (const auto& c : form_->controls()) {
        if (c->kind() != ControlKind::Image || !c->picture()) continue;
        const auto& image = static_cast<const lx::forms::Image&>(*c);
        if (image.stretch()) continue;
        const int border = c->borderStyle() == 1 ? 60 : 0;  // two pixels a side
        EXPECT_EQ(c->width(), c->picture()->widthTwips() + border) << describe(*c);
        EXPECT_EQ(c->height(), c->picture()->heightTwips() + border) << describe(*c);
    }
}

TEST_P(EveryLesson, EveryBoxHoldsEachLetterPictureItTakes) {
    for (const auto& b : lesson().boxes) {
        const Control& box = form_->get(b.name);
        std::vector<std::string_view> tiles(b.accepts.begin(), b.accepts.end());
        if (!b.source.empty()) tiles.push_back(b.source);
        for (std::string_view t : tiles) {
            const Control* tile = form_->find(t);
            if (!tile || !tile->picture()) continue;
            EXPECT_GE(box.width(), tile->picture()->widthTwips()) << describe(box) << " takes " << describe(*tile);
            EXPECT_GE(box.height(), tile->picture()->heightTwips()) << describe(box) << " takes " << describe(*tile);
        }
    }
}

// The gap between two rectangles (0 where they touch or overlap), squared.
long long gapSquared(const Rect& a, const Rect& b) {
    const long long dx = std::max({0, b.left - (a.left + a.width), a.left - (b.left + b.width)});
    const long long dy = std::max({0, b.top - (a.top + a.height), a.top - (b.top + b.height)});
    return dx * dx + dy * dy;
}

// A tile the helper places stands so close to its own exercise's boxes that the learner sees at
// a glance whose it is: its gap to the nearest of them is at most half its gap to any other
// exercise's box.
TEST_P(EveryLesson, EveryPlacedTileStandsByItsOwnExercisesBoxes) {
    for (const auto& t : lesson().tiles) {
        if (t.rect != Rect{}) continue;  // where the tables place it
        const Rect tile = form_->get(t.name).formRect();
        // The exercises the tile serves: those whose boxes it fills or that hide it when done.
        std::vector<bool> own(lesson().exercises.size());
        for (std::size_t i = 0; i < own.size(); ++i) {
            const auto& e = lesson().exercises[i];
            own[i] = e.hiddenOnDrag.contains(t.name);
            for (auto b : e.boxes)
                if (lx::keydrill::findBox(lesson(), b)->source == t.name) own[i] = true;
        }
        long long nearestOwn = -1, nearestOther = -1;
        std::string other;
        for (std::size_t i = 0; i < own.size(); ++i)
            for (auto b : lesson().exercises[i].boxes) {
                const long long d = gapSquared(tile, form_->get(b).formRect());
                long long& nearest = own[i] ? nearestOwn : nearestOther;
                if (nearest >= 0 && d >= nearest) continue;
                nearest = d;
                if (!own[i]) other = std::string(b);
            }
        if (nearestOwn < 0) continue;  // a tile of no exercise
        // Squared gaps: twice the one is at most the other.
        EXPECT_TRUE(nearestOther < 0 || 4 * nearestOwn <= nearestOther)
            << describe(form_->get(t.name)) << " stands " << std::sqrt(static_cast<double>(nearestOwn)) << " twips from its own boxes and "
            << std::sqrt(static_cast<double>(nearestOther)) << " from " << describe(form_->get(other));
    }
}

// 左伸's boxes stand closer than a tile's side; the tiles beside them follow the same step, each
// level with the box it feeds.
TEST(LessonTiles, FollowTheStepOfTheirBoxes) {
    Program p;
    const LessonData& d = *lx::keydrill::findLesson("Form9");
    lx::forms::Form* form = nullptr;
    p.app.dispatch([&] { form = &p.app.form("Form9"); form->load(); });
    for (const auto& b : d.boxes) {
        const Rect box = form->get(b.name).formRect(), tile = form->get(b.source).formRect();
        EXPECT_NEAR(tile.top + tile.height / 2, box.top + box.height / 2, 15) << describe(form->get(b.source)) << " beside " << describe(form->get(b.name));
    }
}

std::string lessonName(const ::testing::TestParamInfo<const LessonData*>& info) { return std::string(info.param->form); }

INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson, ::testing::ValuesIn(lx::keydrill::allLessons().begin(), lx::keydrill::allLessons().end()),
                         lessonName);

}  // namespace
