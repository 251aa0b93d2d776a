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
#include <map>
#include <memory>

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

// A control as the view draws it at `scale`: the pixels of its rectangle on the client area. A
// text's layer holds its plate, if it has one, and its ink; `ink` holds the ink alone.
struct Layer {
    forms::Control* control;
    QRect at;
    QImage image, ink;
    static bool opaque(const QImage& image, QPoint p, int alpha = 128) { return qAlpha(image.pixel(p)) >= alpha; }
    bool opaqueAt(QPoint p) const { return at.contains(p) && opaque(image, p - at.topLeft()); }
    // Ink at half cover or more; `faint` also counts the faintest edge of a stroke.
    bool inkAt(QPoint p, bool faint = false) const {
        return at.contains(p) && !ink.isNull() && opaque(ink, p - at.topLeft(), faint ? 1 : 128);
    }
    bool plateAt(QPoint p) const { return opaqueAt(p) && !inkAt(p); }
};

QImage render(forms::Control& c, int scale, QRect* at) {
    ScaleContext ctx(scale);
    QWidget client;
    std::unique_ptr<view::ControlWidget> w(view::makeControlWidget(c, ctx, &client));
    w->sync();
    QImage image(w->geometry().size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    w->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    *at = w->geometry();
    return image;
}

bool isShownText(const forms::Control& c) {
    return c.kind() == forms::ControlKind::Label && !c.backOpaque() && !c.caption().empty();
}

Layer drawLayer(forms::Control& c, int scale) {
    Layer l{&c, {}, {}, {}};
    l.image = render(c, scale, &l.at);
    if (isShownText(c)) {
        auto& label = static_cast<forms::Label&>(c);
        const auto plate = label.plate();
        label.setPlate(std::nullopt);
        l.ink = render(c, scale, &l.at);
        label.setPlate(plate);
    }
    return l;
}

QRect boundsOf(const std::vector<QPoint>& points) {
    QRect r;
    for (QPoint p : points) r |= QRect(p, QSize(1, 1));
    return r;
}

// A window as the view draws it: its back colour and picture, then every visible control in paint
// order, each on a layer of its own so that what lies under a control and what covers it can be
// told apart.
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
        for (const Layer& l : layers_) {
            if (isShownText(*l.control)) grounds_.emplace(l.control, window_.copy(l.at));
            p.drawImage(l.at.topLeft(), l.image);
        }
    }
    int scale() const { return scale_; }
    const std::vector<Layer>& layers() const { return layers_; }
    // Whether a control drawn after layer `i` covers `p`.
    bool coveredAfter(std::size_t i, QPoint p) const {
        for (std::size_t k = i + 1; k < layers_.size(); ++k)
            if (layers_[k].opaqueAt(p)) return true;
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
    // The pixels of text layer `i`'s plate (where the layer is filled and its ink is not).
    QRect plateOf(std::size_t i) const {
        const Layer& l = layers_[i];
        QRect r;
        for (int y = l.at.top(); y <= l.at.bottom(); ++y)
            for (int x = l.at.left(); x <= l.at.right(); ++x)
                if (l.plateAt({x, y})) r |= QRect(x, y, 1, 1);
        return r;
    }
    // What lies under the ink of text layer `i` at `p`: its own plate, or what the window showed
    // before the text was drawn.
    QColor groundOf(std::size_t i, QPoint p, const QRect& plate) const {
        const Layer& l = layers_[i];
        if (plate.contains(p)) return view::qColor(*static_cast<const forms::Label*>(l.control)->plate());
        return grounds_.at(l.control).pixelColor(p - l.at.topLeft());
    }

private:
    int scale_;
    std::vector<Layer> layers_;
    std::map<const forms::Control*, QImage> grounds_;
    QImage window_;
};

// Every text the window shows, where it stands now, in its colour now, reads: each pixel of its ink
// that nothing drawn later covers keeps a contrast of 4.5 : 1 with what lies under it (its plate,
// or the picture, shapes, lines and texts drawn before it), and nothing drawn later takes more than
// a tenth of its ink away. A plate lies only under its text's characters: none without ink, none
// further from the ink than its margin.
// `laidUnder` names the texts that the window's own layout puts under a button or another text,
// whose cover is not counted.
void expectTextsReadable(const Drawn& d, const std::string& what, const std::vector<std::string>& laidUnder) {
    const int reach = 3 * d.scale() + 1;
    for (std::size_t i = 0; i < d.layers().size(); ++i) {
        forms::Control* const text = d.layers()[i].control;
        if (!isShownText(*text)) continue;
        const QColor colour = view::qColor(text->foreColor());
        const std::vector<QPoint> ink = d.inkOf(i, false), shown = d.inkOf(i, true);
        const QRect plate = d.plateOf(i);
        const std::string name = what + ": " + text->fullName() + " \"" + text->caption() + "\" colour " + colour.name().toStdString();
        double worst = 21;
        QPoint at;
        for (QPoint p : shown)
            if (const double c = contrast(colour, d.groundOf(i, p, plate)); c < worst) {
                worst = c;
                at = p;
            }
        EXPECT_GE(worst, 4.5) << name << " at " << at.x() << "," << at.y();
        const bool under = std::find(laidUnder.begin(), laidUnder.end(), text->fullName()) != laidUnder.end();
        EXPECT_TRUE(under || shown.size() * 10 >= ink.size() * 9) << name << ": " << ink.size() - shown.size() << " of its "
                                                      << ink.size() << " ink pixels covered";
        if (plate.isNull()) continue;
        EXPECT_FALSE(ink.empty()) << name << ": a plate with no ink on it";
        const QRect near = boundsOf(d.inkOf(i, false, true)).adjusted(-reach, -reach, reach, reach);
        EXPECT_TRUE(near.contains(plate)) << name << ": its plate " << plate.x() << "," << plate.y() << " "
                                          << plate.width() << "x" << plate.height() << " reaches past its ink";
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
