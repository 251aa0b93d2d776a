// match's texts stand on pictures: the level windows' backgrounds and the picture level two takes
// on a restart, on hint ovals, frames and lines, and on each other once a level is finished, with
// the plates the windows put under the texts that need one. Each text keeps a contrast of at least
// 4.5 : 1 against what is drawn under it, wherever it stands as the level is played, and no plate
// lies where no text needs it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "build_paths.h"
#include "match/level_form.h"
#include "match_art.h"
#include "test_app.h"
#include "view/controls.h"
#include "view/geometry.h"
#include "view/pictures.h"
#include "view_context.h"

namespace lx::testing {
namespace {

using match::art::contrast;

// The lowest contrast between `text` and the picture's pixels under a control's rectangle (less
// its outermost two pixels, where the design lets neighbouring labels overlap).
double worstContrast(const QImage& picture, const forms::Rect& twips, QColor text) {
    const QRect r =
        QRect(twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15).adjusted(2, 2, -2, -2) & picture.rect();
    double worst = 21;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) worst = std::min(worst, contrast(text, picture.pixelColor(x, y)));
    return worst;
}

// match on the stand-in disc in drive e, its windows with the design's backgrounds, opened on
// level two; message boxes take their default answer.
class MatchOnDisc {
public:
    MatchOnDisc()
        : app_("match", forms::Services{&h_.boxes, &h_.clock, &h_.random, &h_.files, &h_.sound, &h_.starter, &decoder_,
                                        nullptr, &art_}) {
        h_.files.drives().mount('e', discDir().string());
        match::registerMatch(app_, module_);
        app_.start("Form2");
    }
    forms::Application& app() { return app_; }
    match::LevelForm& form(char digit) { return app_.form<match::LevelForm>(match::level(digit).formName); }
    // Shows level `digit` through the next buttons from level two.
    match::LevelForm& reach(char digit) {
        for (char at = '2'; at != digit; at = at == '6' ? '1' : static_cast<char>(at + 1))
            app_.click(form(at).get("Command2"));
        return form(digit);
    }
    // The digits of word `n` (1, 2) as the word list on the disc gives them for the shown level.
    std::string keysOf(int n) const {
        const std::string& row = module_.wordList[static_cast<std::size_t>(n)];
        std::string keys;
        for (std::size_t at = 3; at + 2 <= 13; at += 2)
            if (const int code = match::numberOf(row.substr(at, 2)); code >= '0' && code <= '9') keys += static_cast<char>(code);
        return keys;
    }
    void type(const std::string& keys) {
        for (char c : keys) app_.typeKey(c, c);
    }

private:
    struct Art final : forms::DesignArt {
        forms::DecodedPicture draw(std::string_view name, int w, int h) override {
            return view::decodedFromImage(match::art::levelBackground(name.size() > 4 ? name[4] : '0', QSize(w, h)));
        }
    };
    Harness h_{"match"};
    view::QtPictureDecoder decoder_;
    Art art_;
    forms::Application app_;
    match::Module module_;
};

// A control as the view draws it at `scale`: the pixels of its rectangle on the client area, and
// for a text the plate the view lays under it (on the layer of plates, which reaches past the
// label's rectangle).
struct Layer {
    forms::Control* control;
    QRect at;
    QImage image, ink;  // `ink`: a text's characters alone
    std::optional<view::Plate> plate;
    bool ownPlate = false;  // drawn in `image`, not on the layer of plates
    static bool opaque(const QImage& image, QPoint p, int alpha = 128) { return qAlpha(image.pixel(p)) >= alpha; }
    bool opaqueAt(QPoint p) const { return at.contains(p) && opaque(image, p - at.topLeft()); }
    // Ink at half cover or more; `faint` also counts the faintest edge of a stroke.
    bool inkAt(QPoint p, bool faint = false) const {
        return isText() && at.contains(p) && opaque(ink, p - at.topLeft(), faint ? 1 : 128);
    }
    bool isText() const {
        return control->kind() == forms::ControlKind::Label && !control->backOpaque() && !control->caption().empty();
    }
};

QImage render(view::ControlWidget& w) {
    QImage image(w.geometry().size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    w.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

Layer drawLayer(forms::Control& c, int scale) {
    ScaleContext ctx(scale);
    QWidget client;
    std::unique_ptr<view::ControlWidget> w(view::makeControlWidget(c, ctx, &client));
    w->sync();
    Layer l{&c, w->geometry(), render(*w), {}, view::plateOf(*w), view::ownsPlate(*w)};
    l.ink = l.image;
    if (l.plate && l.ownPlate) {
        auto& label = static_cast<forms::Label&>(c);
        const auto plate = label.plate();
        label.setPlate(std::nullopt);
        l.ink = render(*w);
        label.setPlate(plate);
    }
    return l;
}

QRect boundsOf(const std::vector<QPoint>& points) {
    QRect r;
    for (QPoint p : points) r |= QRect(p, QSize(1, 1));
    return r;
}

// A window as the view draws it: its back colour and picture, every visible control in paint
// order, each on a layer of its own so that what lies under a control and what covers it can be
// told apart, and the layer of all plates beneath the first text.
class Drawn {
public:
    Drawn(forms::Form& f, int scale) : scale_(scale) {
        for (forms::Control* c : f.paintOrder())
            if (c->effectivelyVisible() && c->kind() != forms::ControlKind::Timer) layers_.push_back(drawLayer(*c, scale));
        window_ = QImage(view::toPixels(f.clientWidth(), scale), view::toPixels(f.clientHeight(), scale), QImage::Format_RGB32);
        window_.fill(view::qColor(f.backColor()));
        QPainter p(&window_);
        if (const QImage picture = view::imageOf(f.picture()); !picture.isNull())
            p.drawImage(QRect(0, 0, picture.width() * scale, picture.height() * scale), picture);
        bool platesDrawn = false;
        for (std::size_t i = 0; i < layers_.size(); ++i) {
            const Layer& l = layers_[i];
            if (!platesDrawn && l.control->kind() == forms::ControlKind::Label && !l.ownPlate) {
                platesDrawn = true;
                firstText_ = i;
                for (const Layer& t : layers_)
                    if (t.plate && !t.ownPlate) view::drawPlate(p, *t.plate);
            }
            if (l.isText()) grounds_.emplace(l.control, window_.copy(l.at));
            p.drawImage(l.at.topLeft(), l.image);
        }
    }
    int scale() const { return scale_; }
    const std::vector<Layer>& layers() const { return layers_; }
    // Whether a control drawn after layer `i` covers `p`; with `texts` false, only a control that
    // is no text.
    bool coveredAfter(std::size_t i, QPoint p, bool texts = true) const {
        for (std::size_t k = i + 1; k < layers_.size(); ++k)
            if ((texts || !layers_[k].isText()) && layers_[k].opaqueAt(p)) return true;
        return false;
    }
    // Whether the characters of a text drawn before layer `i` lie under `p`.
    bool textInkBefore(std::size_t i, QPoint p) const {
        for (std::size_t k = 0; k < i; ++k)
            if (layers_[k].inkAt(p)) return true;
        return false;
    }
    // The pixels of text layer `i` that its ink fills (and that nothing drawn later covers).
    std::vector<QPoint> inkOf(std::size_t i, bool visibleOnly, bool faint = false) const {
        std::vector<QPoint> out;
        const Layer& l = layers_[i];
        for (int y = l.at.top(); y <= l.at.bottom(); ++y)
            for (int x = l.at.left(); x <= l.at.right(); ++x)
                if (l.inkAt({x, y}, faint) && !(visibleOnly && coveredAfter(i, {x, y}))) out.emplace_back(x, y);
        return out;
    }
    // What lies under the ink of text layer `i` at `p`: the plates, or what the window showed
    // before the text was drawn.
    QColor groundOf(std::size_t i, QPoint p) const {
        const Layer& l = layers_[i];
        return grounds_.at(l.control).pixelColor(p - l.at.topLeft());
    }
    QColor shownAt(QPoint p) const { return window_.pixelColor(p); }
    // Whether a plate of the layer of plates covers `p`, and with what (nothing drawn after the
    // plates but texts covering it).
    bool plateShowsAt(std::size_t i, QPoint p) const {
        const Layer& l = layers_[i];
        if (l.ownPlate) return l.opaqueAt(p) && !coveredAfter(i, p, false);
        if (coveredAfter(firstText_ - 1, p, false)) return false;
        for (const Layer& t : layers_)
            if (t.plate && !t.ownPlate && t.plate->rect.contains(p)) return true;
        return false;
    }

private:
    int scale_;
    std::vector<Layer> layers_;
    std::size_t firstText_ = 0;
    std::map<const forms::Control*, QImage> grounds_;
    QImage window_;
};

// Every text the window shows, where it stands now, in its colour now, reads: each pixel of its ink
// that nothing drawn later covers keeps a contrast of 4.5 : 1 with what lies under it (the plates,
// or the picture, shapes, lines and texts drawn before it), and nothing drawn later takes more than
// a tenth of its ink away. A plate surrounds its text's characters by its whole margin on every
// side, and no further; only texts, or a tile that reads as well with the text, lie over that
// margin. No plate lies without ink, and a text hidden under a button or a picture box shows none.
// `laidUnder` names the texts that the window's own layout puts under a button or another text,
// whose cover is not counted, nor the contrast of their ink where it stands on another text's.
void expectTextsReadable(const Drawn& d, const std::string& what, const std::vector<std::string>& laidUnder) {
    const int margin = view::plateMargin * d.scale();
    for (std::size_t i = 0; i < d.layers().size(); ++i) {
        const Layer& layer = d.layers()[i];
        forms::Control* const text = layer.control;
        if (!layer.isText()) continue;
        const QColor colour = view::qColor(text->foreColor());
        const std::vector<QPoint> ink = d.inkOf(i, false), shown = d.inkOf(i, true);
        const std::string name = what + ": " + text->fullName() + " \"" + text->caption() + "\" colour " + colour.name().toStdString();
        const bool under = std::find(laidUnder.begin(), laidUnder.end(), text->fullName()) != laidUnder.end();
        std::size_t hidden = 0;
        for (QPoint p : ink) hidden += d.coveredAfter(i, p, false);
        if (hidden * 10 > ink.size()) {
            // Under a button or a picture box the text is not read: only the edge of its
            // characters shows, with no plate to frame it.
            EXPECT_TRUE(under) << name << ": " << hidden << " of its " << ink.size() << " ink pixels under a button or picture box";
            EXPECT_FALSE(layer.plate) << name << ": a plate under a text hidden by a button or picture box";
            continue;
        }
        double worst = 21;
        QPoint at;
        for (QPoint p : shown)
            if (const double c = contrast(colour, d.groundOf(i, p)); c < worst && !(under && d.textInkBefore(i, p))) {
                worst = c;
                at = p;
            }
        EXPECT_GE(worst, 4.5) << name << " at " << at.x() << "," << at.y();
        EXPECT_TRUE(under || shown.size() * 10 >= ink.size() * 9) << name << ": " << ink.size() - shown.size() << " of its "
                                                      << ink.size() << " ink pixels covered";
        if (!layer.plate) continue;
        EXPECT_FALSE(ink.empty()) << name << ": a plate with no ink on it";
        // The plate's margin, measured from the faintest ink outwards along each side: the whole
        // margin shows, and the plate ends there.
        const QRect bounds = boundsOf(d.inkOf(i, false, true));
        const QRect full = bounds.adjusted(-margin, -margin, margin, margin);
        EXPECT_TRUE(full.adjusted(-1, -1, 1, 1).contains(layer.plate->rect))
            << name << ": its plate " << layer.plate->rect.x() << "," << layer.plate->rect.y() << " "
            << layer.plate->rect.width() << "x" << layer.plate->rect.height() << " reaches past its ink";
        int short_ = 0;
        QPoint where;
        auto side = [&](QPoint from, QPoint step, int count, QPoint along) {
            for (int k = 0; k < count; ++k)
                for (int m = 1; m <= margin; ++m) {
                    const QPoint p = from + along * k + step * m;
                    if (!d.plateShowsAt(i, p) && !(d.coveredAfter(i, p, false) && contrast(colour, d.shownAt(p)) >= 4.5))
                        ++short_, where = p;
                }
        };
        side(bounds.topLeft(), {-1, 0}, bounds.height(), {0, 1});
        side(bounds.topRight(), {1, 0}, bounds.height(), {0, 1});
        side(bounds.topLeft(), {0, -1}, bounds.width(), {1, 0});
        side(bounds.bottomLeft(), {0, 1}, bounds.width(), {1, 0});
        EXPECT_EQ(short_, 0) << name << ": its plate's margin of " << margin << " pixels is missing at " << where.x() << ","
                             << where.y() << " and " << short_ - 1 << " other pixels";
    }
}

// The filled shapes that show are the level's own (its hint ovals): no plate or slab of any other
// shape lies on the window.
void expectOnlyDesignedFills(match::LevelForm& f, const std::string& what) {
    for (forms::Control* c : f.paintOrder()) {
        if (c->kind() != forms::ControlKind::Shape || !c->effectivelyVisible() || !c->backOpaque()) continue;
        const bool designed = std::any_of(f.data().controls.begin(), f.data().controls.end(), [&](const match::ControlSpec& s) {
            return s.opaque && c->name() == s.name && c->index() == s.index;
        });
        EXPECT_TRUE(designed) << what << ": " << c->fullName() << " is a filled shape the level does not have";
    }
}

// A level played to one of its states.
enum class Step { Load, TypeTwo, TypeWordOne, TypeAll, DragAll, Key, HoldHint, HintReleased, Restart };

void play(MatchOnDisc& m, match::LevelForm& f, const std::vector<Step>& steps, std::size_t hint) {
    for (Step step : steps) switch (step) {
        case Step::Load: break;
        case Step::TypeTwo: m.type(m.keysOf(1).substr(0, 2)); break;
        case Step::TypeWordOne: m.type(m.keysOf(1)); break;
        case Step::TypeAll: m.type(m.keysOf(1) + m.keysOf(2) + " "); break;
        case Step::DragAll:
            for (const match::TileSpec& t : f.data().tiles)
                if (t.manualAtLoad) m.app().click(f.get(t.name));
            for (const match::SlotSpec& s : f.data().letterSlots) m.app().dragAndDrop(f.get(s.accepts[0]), &f.get(s.name));
            break;
        case Step::Key: m.type(" "); break;
        case Step::HoldHint:
        case Step::HintReleased: {
            forms::Control& tile = f.get(f.data().hints[hint].tiles[0]);
            m.app().mouseDown(f, &tile, forms::buttons::Right, 0, 0, 0);
            if (step == Step::HintReleased) m.app().mouseUp(f, &tile, forms::buttons::Right, 0, 0, 0);
            break;
        }
        case Step::Restart: m.app().typeKey(forms::keys::Escape, forms::keys::Escape); break;
    }
}

TEST(MatchPictures, EveryTextReadsWhereItStandsInEveryStateOfEveryLevel) {
    // The layout of the finished windows puts some texts under others, where they cannot read in
    // place: finished by typing, every level moves the next button's caption under the button;
    // finished by dragging, the caption comes to lie on level two's tile number 5, and the button
    // on tile number 5 of levels one and five. The numbers, drawn over the caption, keep reading.
    enum End { Playing, Typed, Dragged, DraggedThenTyped };
    auto laidUnder = [](End end, char level) {
        std::vector<std::string> under;
        if (end == Typed || end == DraggedThenTyped) under.push_back("Label6");
        if (end == Dragged || end == DraggedThenTyped) {
            if (level == '1') under.push_back("Label9(4)");
            if (level == '2' && end == Dragged) under.push_back("Label6");
            if (level == '5') under.push_back("Label10(4)");
        }
        return under;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* levels;
        End end = Playing;
    } states[] = {
        {"loaded", {Step::Load}, "123456"},
        {"two digits typed", {Step::TypeTwo}, "123456"},
        {"first word typed", {Step::TypeWordOne}, "123456"},
        {"finished by typing", {Step::TypeAll}, "123456", Typed},
        {"finished by dragging", {Step::DragAll}, "123456", Dragged},
        {"finished by dragging, then a key", {Step::DragAll, Step::Key}, "123456", DraggedThenTyped},
        {"a hint held", {Step::HoldHint}, "123456"},
        {"a hint held after the first word", {Step::TypeWordOne, Step::HoldHint}, "123456"},
        {"a hint shown and let go", {Step::HintReleased}, "123456"},
        {"restarted after typing", {Step::TypeAll, Step::Restart}, "2"},
        {"restarted after dragging", {Step::DragAll, Step::Restart}, "2"},
    };
    for (const auto& state : states)
        for (const char* d = state.levels; *d; ++d) {
            const bool hinted = std::count(state.steps.begin(), state.steps.end(), Step::HoldHint) +
                                    std::count(state.steps.begin(), state.steps.end(), Step::HintReleased) > 0;
            for (std::size_t hint = 0; hint < (hinted ? match::level(*d).hints.size() : 1); ++hint) {
                MatchOnDisc m;
                match::LevelForm& f = m.reach(*d);
                play(m, f, state.steps, hint);
                ASSERT_TRUE(f.isVisible()) << f.name() << " " << state.name;
                for (int scale : {1, 2}) {
                    const std::string what = f.name() + " " + state.name + (hinted ? " (hint " + std::to_string(hint + 1) + ")" : "") +
                                             " at scale " + std::to_string(scale);
                    const Drawn drawn(f, scale);
                    expectTextsReadable(drawn, what, laidUnder(state.end, *d));
                    expectOnlyDesignedFills(f, what);
                }
            }
        }
}

TEST(MatchPictures, APlatesInkIsFoundOncePerChangeOfItsTextNotAtEveryPaint) {
    MatchOnDisc m;
    auto& number = static_cast<forms::Label&>(m.form('2').get("Label10", 0));
    ASSERT_TRUE(number.plate());
    ScaleContext ctx(2);
    QWidget client;
    std::unique_ptr<view::ControlWidget> w(view::makeControlWidget(number, ctx, &client));
    w->sync();
    auto scansFor = [&](const std::function<void()>& change) -> unsigned long long {
        if (change) change();
        w->sync();
        const auto before = view::labelInkScans();
        for (int paint = 0; paint < 3; ++paint) {
            render(*w);
            EXPECT_TRUE(view::plateOf(*w));
        }
        return view::labelInkScans() - before;
    };
    EXPECT_LE(scansFor(nullptr), 1u);
    EXPECT_EQ(scansFor(nullptr), 0u) << "repainted unchanged";
    EXPECT_EQ(scansFor([&] { number.setCaption("8"); }), 1u) << "new text";
    EXPECT_EQ(scansFor([&] { number.setForeColor(0x0000FF); }), 1u) << "new colour";
    EXPECT_EQ(scansFor([&] { number.setForeColor(0x0000FF); }), 0u) << "same colour again";
}

TEST(MatchPictures, LevelTwosRestartPictureKeepsItsWhitePageLabelsReadable) {
    const QImage picture(QString::fromStdString((discDir() / "lxtyp" / "jbackgd2.jpg").string()));
    ASSERT_FALSE(picture.isNull());
    const match::LevelData& level = match::level('2');
    for (const match::ControlSpec& c : level.controls)
        if (std::string_view(c.name) == "Label5" || std::string_view(c.name) == "Label6") {
            EXPECT_GE(worstContrast(picture, c.rect, Qt::white), 4.5) << c.name;
        }
}

}  // namespace
}  // namespace lx::testing
