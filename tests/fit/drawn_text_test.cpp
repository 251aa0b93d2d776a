// Texts as the view paints them, pixel by pixel: the keyboard drill's key letters keep their feet
// and tails inside their small boxes, and disabled text reads as the classic toolkit drew it.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "build_paths.h"
#include "firstkey/firstkey.h"
#include "forms/text_controls.h"
#include "mixdrill/coverpage.h"
#include "mixdrill/module.h"
#include "test_app.h"
#include "view/controls.h"
#include "view/pictures.h"
#include "view_context.h"

namespace lx::testing {
namespace {

// A program on the stand-in disc with one of its windows loaded.
class LoadedWindow {
public:
    LoadedWindow(const char* program, const std::function<void(forms::Application&)>& registerForms, const char* startup,
                 const char* form)
        : h_(program),
          app_(program, forms::Services{&h_.boxes, &h_.clock, &h_.random, &h_.files, &h_.sound, &h_.starter, &decoder_}) {
        h_.files.drives().mount('e', discDir());
        registerForms(app_);
        for (int i = 0; i < 10; ++i) h_.boxes.answer(forms::MsgResult::OK);
        app_.start(startup);
        form_ = &app_.form(form);
        app_.dispatch([&] { form_->load(); });
    }
    forms::Application& app() { return app_; }
    forms::Control& control(const char* name) { return form_->get(name); }

    // The control as its widget paints it at `scale`.
    QImage paint(forms::Control& c, int scale) {
        ScaleContext ctx(scale);
        QWidget client;
        std::unique_ptr<view::ControlWidget> w(view::makeControlWidget(c, ctx, &client));
        w->sync();
        return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    Harness h_;
    view::QtPictureDecoder decoder_;
    forms::Application app_;
    forms::Form* form_ = nullptr;
};

// The dark pixels of `img` inside `area`, cut to their bounding box (a null image for none).
QImage inkOf(const QImage& img, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    if (box.isNull()) return {};
    QImage out(box.size(), QImage::Format_Mono);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) out.setPixel(x, y, qGray(img.pixel(box.left() + x, box.top() + y)) < 128 ? 1 : 0);
    return out;
}

int inkWidthOfRow(const QImage& ink, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < ink.width(); ++x)
        if (ink.pixelIndex(x, y)) {
            if (first < 0) first = x;
            last = x;
        }
    return first < 0 ? 0 : last - first + 1;
}

// The key letters of the keyboard drill (Times New Roman 9 pt in boxes 15 px high, 11 px inside
// their borders) show the same ink as in a box tall enough for them: E keeps its foot and reads
// apart from F, Q keeps its tail and reads apart from O.
TEST(DrawnText, TheKeyboardDrillsKeyLettersShowWhole) {
    mixdrill::Module1 module;
    LoadedWindow drill("mixdrill", [&](forms::Application& a) { mixdrill::registerMixdrill(a, module); }, "coverpage", "Form1");
    for (int s : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(s));
        auto inkOfKey = [&](char letter, int heightTwips) {
            forms::Control& c = drill.control((std::string("Text") + letter).c_str());
            const forms::Rect r = c.rect();
            drill.app().dispatch([&] { c.setRect({r.left, r.top, r.width, heightTwips}); });
            const QImage img = drill.paint(c, s);
            drill.app().dispatch([&] { c.setRect(r); });
            return inkOf(img, img.rect().adjusted(2 * s, 2 * s, -2 * s, -2 * s));  // inside the border
        };
        std::map<char, QImage> shown;
        for (char letter : {'E', 'F', 'Q', 'O'}) {
            SCOPED_TRACE(std::string("letter ") + letter);
            const int designHeight = drill.control((std::string("Text") + letter).c_str()).rect().height;
            ASSERT_EQ(designHeight, 225);
            shown[letter] = inkOfKey(letter, designHeight);
            ASSERT_FALSE(shown[letter].isNull());
            EXPECT_EQ(shown[letter], inkOfKey(letter, 600)) << "the letter is cut by its box";
        }
        // E's foot runs nearly its whole width; F's foot is a short serif.
        const QImage& e = shown['E'];
        const QImage& f = shown['F'];
        EXPECT_GE(inkWidthOfRow(e, e.height() - 1), e.width() * 3 / 4);
        EXPECT_LE(inkWidthOfRow(f, f.height() - 1) * 2, inkWidthOfRow(e, e.height() - 1));
        // Q's tail reaches below O.
        EXPECT_GE(shown['Q'].height(), shown['O'].height() + s);
    }
}

// A disabled text box draws its text plainly in the grey-text colour on its own back colour; a
// disabled label or button engraves it: grey, with a white copy below right.
TEST(DrawnText, DisabledTextBoxesArePlainGreyLabelsAndButtonsEngraved) {
    LoadedWindow counters("firstkey", [](forms::Application& a) { firstkey::registerFirstkey(a); }, "form1", "form1");
    const QRgb grey = qRgb(0x80, 0x80, 0x80), white = qRgb(0xFF, 0xFF, 0xFF);
    struct Case {
        const char* control;
        forms::Color back;  // set in the model where the white engraving would not show on its own
        bool engraved;
    };
    const Case cases[] = {
        {"txtCorrect", 0xFFFFFF, false},  // the counters as they stand: white boxes
        {"txtError", 0x80FFFF, false},    // a light yellow box keeps its colour
        {"lblShow", 0xC0C0C0, true},
        {"cmdClose", 0xC0C0C0, true},
    };
    for (int s : {1, 2}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.control) + " at scale " + std::to_string(s));
            forms::Control& c = counters.control(k.control);
            counters.app().dispatch([&] {
                c.setEnabled(false);
                c.setBackColor(k.back);
                if (k.control == std::string("txtError")) c.setCaption("12");
            });
            const QImage img = counters.paint(c, s);
            const QRgb back = qRgb(k.back & 0xFF, (k.back >> 8) & 0xFF, (k.back >> 16) & 0xFF);
            const QRect inside = img.rect().adjusted(3 * s, 3 * s, -3 * s, -3 * s);
            int backs = 0, greys = 0, whites = 0, darker = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    const QRgb p = img.pixel(x, y);
                    if (p == back) ++backs;
                    if (p == grey) ++greys;
                    else if (p == white) ++whites;
                    if (qGray(p) < 0x80) ++darker;
                }
            EXPECT_GT(backs, inside.width() * inside.height() / 2) << "not drawn on its back colour";
            EXPECT_GT(greys, 6 * s * s) << "no grey text";
            EXPECT_EQ(darker, 0) << "text darker than the grey of disabled text";
            if (k.engraved) {
                EXPECT_GT(whites, 3 * s * s) << "not engraved";
            } else if (back != white) {
                EXPECT_EQ(whites, 0) << "engraved";
            }
        }
    }
}

}  // namespace
}  // namespace lx::testing
