// match's texts stand on pictures: the level windows' backgrounds and the picture level two takes
// on a restart, with the light plates the windows put behind their dark texts. Each text keeps a
// contrast of at least 4.5 : 1 against what is drawn under it, wherever it stands as the level is
// played.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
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

// A control as the view draws it at scale 1, onto `onto` at its place on the client area.
QRect drawControl(forms::Control& c, QPainter& onto) {
    ScaleContext ctx(1);
    QWidget client;
    std::unique_ptr<view::ControlWidget> w(view::makeControlWidget(c, ctx, &client));
    w->sync();
    w->render(&onto, w->geometry().topLeft(), QRegion(), QWidget::DrawChildren);
    return w->geometry();
}

// What a window draws under a text: its back colour, its picture and the filled shapes drawn
// before the text (the plates among them). The frames' borders and the lines that the layout runs
// across some texts are no ground.
QImage groundUnder(forms::Form& f, const forms::Control& text) {
    QImage ground(view::toPixels(f.clientWidth(), 1), view::toPixels(f.clientHeight(), 1), QImage::Format_RGB32);
    ground.fill(view::qColor(f.backColor()));
    QPainter p(&ground);
    if (const QImage picture = view::imageOf(f.picture()); !picture.isNull()) p.drawImage(0, 0, picture);
    for (forms::Control* c : f.paintOrder()) {
        if (c == &text) break;
        if (c->visible() && c->kind() == forms::ControlKind::Shape && c->backOpaque()) drawControl(*c, p);
    }
    return ground;
}

bool isShownText(const forms::Control& c) {
    return c.kind() == forms::ControlKind::Label && c.visible() && !c.backOpaque() && !c.caption().empty();
}

// Every text the window shows, where it stands now, in its colour now: the lowest contrast between
// the colour and the ground under its ink. Where two texts overlap, neither can be read, whatever
// lies under them; the overlap is left out.
void expectTextsReadable(forms::Form& f, const std::string& what) {
    std::vector<std::pair<forms::Control*, QRect>> texts;
    for (auto& c : f.controls())
        if (isShownText(*c)) {
            QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
            QPainter p(&scratch);
            texts.emplace_back(c.get(), drawControl(*c, p));
        }
    for (const auto& entry : texts) {
        // Named copies rather than a structured binding: the lambda below captures them.
        forms::Control* const text = entry.first;
        const QRect place = entry.second;
        const QImage ground = groundUnder(f, *text);
        QImage ink(ground.size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        {
            QPainter p(&ink);
            drawControl(*text, p);
        }
        const QColor colour = view::qColor(text->foreColor());
        double worst = 21;
        QPoint at;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                if (!ground.rect().contains(x, y) || qAlpha(ink.pixel(x, y)) < 128) continue;
                const bool overlapped = std::any_of(texts.begin(), texts.end(), [&](const auto& other) {
                    return other.first != text && other.second.contains(x, y);
                });
                if (overlapped) continue;
                if (const double c = contrast(colour, ground.pixelColor(x, y)); c < worst) {
                    worst = c;
                    at = {x, y};
                }
            }
        EXPECT_GE(worst, 4.5) << what << ": " << text->fullName() << " \"" << text->caption() << "\" colour "
                              << colour.name().toStdString() << " at " << at.x() << "," << at.y();
    }
}

// A plate stands only behind a text that shows: none is left where a text was hidden or moved away.
void expectNoBarePlates(forms::Form& f, const std::string& what) {
    for (auto& plate : f.controls()) {
        if (plate->kind() != forms::ControlKind::Shape || !plate->visible() || !plate->backOpaque() ||
            plate->name().find("Plate") == std::string::npos)
            continue;
        const QRect under = view::pixelRect(plate->rect(), 1);
        const bool behindText = std::any_of(f.controls().begin(), f.controls().end(), [&](const auto& c) {
            return isShownText(*c) && view::pixelRect(c->rect(), 1).intersects(under);
        });
        EXPECT_TRUE(behindText) << what << ": " << plate->fullName() << " stands bare";
    }
}

TEST(MatchPictures, EveryTextReadsWhereItStandsInEveryStateOfEveryLevel) {
    enum class Step { Load, TypeTwo, TypeWordOne, TypeAll, DragAll, HintReleased, Restart };
    const struct {
        const char* name;
        std::vector<Step> steps;
        const char* levels;
    } states[] = {
        {"loaded", {Step::Load}, "123456"},
        {"two digits typed", {Step::TypeTwo}, "123456"},
        {"first word typed", {Step::TypeWordOne}, "123456"},
        {"finished by typing", {Step::TypeAll}, "123456"},
        {"finished by dragging", {Step::DragAll}, "123456"},
        {"a hint shown and let go", {Step::HintReleased}, "123456"},
        {"restarted after typing", {Step::TypeAll, Step::Restart}, "2"},
        {"restarted after dragging", {Step::DragAll, Step::Restart}, "2"},
    };
    for (const auto& state : states)
        for (const char* d = state.levels; *d; ++d) {
            MatchOnDisc m;
            match::LevelForm& f = m.reach(*d);
            for (Step step : state.steps) switch (step) {
                case Step::Load: break;
                case Step::TypeTwo: m.type(m.keysOf(1).substr(0, 2)); break;
                case Step::TypeWordOne: m.type(m.keysOf(1)); break;
                case Step::TypeAll: m.type(m.keysOf(1) + m.keysOf(2) + " "); break;
                case Step::DragAll:
                    for (const match::TileSpec& t : f.data().tiles)
                        if (t.manualAtLoad) m.app().click(f.get(t.name));
                    for (const match::SlotSpec& s : f.data().letterSlots)
                        m.app().dragAndDrop(f.get(s.accepts[0]), &f.get(s.name));
                    break;
                case Step::HintReleased: {
                    forms::Control& tile = f.get(f.data().tiles[0].name);
                    m.app().mouseDown(f, &tile, forms::buttons::Right, 0, 0, 0);
                    m.app().mouseUp(f, &tile, forms::buttons::Right, 0, 0, 0);
                    break;
                }
                case Step::Restart: m.app().typeKey(forms::keys::Escape, forms::keys::Escape); break;
            }
            ASSERT_TRUE(f.isVisible()) << f.name() << " " << state.name;
            expectTextsReadable(f, f.name() + " " + state.name);
            expectNoBarePlates(f, f.name() + " " + state.name);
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
