// Every text of every window of the eight programs fits the rectangle the window gives it, at
// scale 1 and 2, laid out exactly as the view draws it: no line runs past the control's edge and
// no line falls below it out of sight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "book/book.h"
#include "firstkey/firstkey.h"
#include "keydrill/module.h"
#include "keydrill/shell.h"
#include "launcher/course_menu.h"
#include "launcher/course_module.h"
#include "launcher/seekdisc.h"
#include "launcher/start.h"
#include "match/level_form.h"
#include "match/module.h"
#include "mixdrill/coverpage.h"
#include "mixdrill/module.h"
#include "mixdrill/passages.h"
#include "test_app.h"
#include "view/controls.h"
#include "view/fonts.h"
#include "view/pictures.h"
#include "view/runtime.h"
#include "view/text.h"

namespace lx::testing {
namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fit_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        view::applyClassicLook(*app_);
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};
[[maybe_unused]] ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Texts that do not fit their rectangles even in the fonts the windows were designed with: the
// window's own text is kept as it is. Each entry: program, form, control (with its index), why.
struct KnownException {
    const char* program;
    const char* form;
    const char* control;
    const char* reason;
};
const KnownException knownExceptions[] = {
    {"keydrill", "Form59", "Label2", "a 20.25 pt (27 px) line in a label 25 px high: shown at 25 px"},
    {"mixdrill", "Form4", "Command1", "hidden at load and never shown; its caption is its name"},
    {"mixdrill", "Form4", "Command2", "hidden at load and never shown; its caption is its name"},
    {"mixdrill", "Form4", "Command3", "hidden at load and never shown; its caption is its name"},
    {"course", "infrm", "Label6", "a 12 pt (16 px) line in a label 15 px high: shown at 15 px"},
    {"course", "infrm", "Label8", "two 12 pt (16 px) lines in a label 31 px high: shown at 15 px"},
};

// The entry for a control, nullptr for none.
const KnownException* knownException(const std::string& program, const std::string& form, const std::string& control) {
    for (const KnownException& k : knownExceptions)
        if (program == k.program && form == k.form && control == k.control) return &k;
    return nullptr;
}

class Context final : public view::ViewContext {
public:
    explicit Context(int s) : s_(s) {}
    int scale() const override { return s_; }
    bool isPressed(const forms::Control&) const override { return false; }

private:
    int s_;
};

// One program on the stand-in disc, every one of its windows loaded.
struct Program {
    const char* name;
    const char* startup;
    std::function<void(forms::Application&)> registerForms;
};

struct Modules {
    keydrill::Module keydrill;
    mixdrill::Module1 mixdrill;
    match::Module match;
    launcher::CourseModule course;
};

std::vector<Program> programs(Modules& m) {
    return {
        {"keydrill", "Form58", [&m](forms::Application& a) { keydrill::registerKeydrill(a, m.keydrill); }},
        {"mixdrill", "coverpage", [&m](forms::Application& a) { mixdrill::registerMixdrill(a, m.mixdrill); }},
        {"match", "Form2", [&m](forms::Application& a) { match::registerMatch(a, m.match); }},
        {"firstkey", "form1", [](forms::Application& a) { firstkey::registerFirstkey(a); }},
        {"book", "Form1", [](forms::Application& a) { book::registerBook(a); }},
        {"course", "晶格介紹", [&m](forms::Application& a) { launcher::registerCourse(a, m.course); }},
        // Its window shows only while no disc is found.
        {"seekdisc", nullptr, [](forms::Application& a) { launcher::registerSeekdisc(a); }},
        {"start", "Form1", [](forms::Application& a) { launcher::registerStart(a); }},
    };
}

struct Misfit {
    std::string where;
    std::string what;
};

// Lays out the texts of every control of `form` as the view does at `scale`; adds each that
// does not fit to `out`.
// Known exceptions that were met are added to `excused`.
void checkForm(const std::string& program, forms::Form& form, int scale, const std::string& when,
               std::vector<Misfit>& out, std::set<const KnownException*>& excused) {
    Context ctx(scale);
    QWidget client;
    for (const auto& owned : form.controls()) {
        forms::Control& c = *owned;
        std::unique_ptr<view::ControlWidget> w(view::makeControlWidget(c, ctx, &client));
        if (!w) continue;
        w->sync();
        const std::optional<view::CaptionBox> box = w->captionBox();
        if (!box || box->text.isEmpty()) continue;
        const std::string control = c.fullName();
        QStringList lines = view::wrapText(box->text, box->font, box->wrap ? box->area.width() : 0, scale);
        while (lines.size() > 1 && lines.back().trimmed().isEmpty()) lines.pop_back();  // shows nothing
        const qreal lh = view::lineHeight(box->font, scale);
        std::string what;
        if (box->font.pixelSize() != view::qtFont(c.font(), scale).pixelSize())
            what = "fits only in a smaller font (" + c.font().name + " " +
                   std::to_string(view::qtFont(c.font(), scale).pixelSize()) + " px, area " +
                   std::to_string(box->area.width()) + " x " + std::to_string(box->area.height()) + ")";
        else if (!QRect(QPoint(0, 0), w->size()).contains(box->area))
            what = "text area outside the control";
        else if (!view::textFits(box->text, box->font, scale, box->area.size(), box->wrap))
            what = std::to_string(lines.size()) + " lines of " + std::to_string(lh) + " px in " +
                   std::to_string(box->area.width()) + " x " + std::to_string(box->area.height()) + " px";
        if (what.empty()) continue;
        if (const KnownException* k = knownException(program, form.name(), control)) {
            excused.insert(k);
            continue;
        }
        out.push_back({program + " " + form.name() + " " + control + " at scale " + std::to_string(scale) + when,
                       what + " (text \"" + box->text.toStdString() + "\", " +
                           std::to_string(box->font.pixelSize()) + " px)"});
    }
}

// The windows of every program, as they load; and the article window's seven passages.
TEST(TextFit, EveryTextOfEveryWindowFitsItsRectangle) {
    const char* disc = std::getenv("LX_DISC_DIR");
    ASSERT_TRUE(disc && std::filesystem::exists(disc)) << "the stand-in disc is needed";
    std::vector<Misfit> misfits;
    std::set<std::string> loadFailures;
    std::set<const KnownException*> excused;
    int checked = 0;
    for (int scale : {1, 2}) {
        Modules modules;
        for (const Program& prog : programs(modules)) {
            Harness h(prog.name);
            view::QtPictureDecoder decoder;
            forms::Application app(prog.name, forms::Services{&h.boxes, &h.clock, &h.random, &h.files, &h.sound,
                                                              &h.starter, &decoder});
            if (prog.startup) h.files.drives().mount('e', disc);
            prog.registerForms(app);
            for (int i = 0; i < 50; ++i) h.boxes.answer(forms::MsgResult::OK);
            if (prog.startup) app.start(prog.startup);
            for (const std::string& name : app.formNames()) {
                forms::Form& form = app.form(name);
                const bool loaded = app.dispatch([&] { form.load(); });
                if (!loaded || !form.isLoaded()) {
                    loadFailures.insert(std::string(prog.name) + " " + name);
                    continue;
                }
                checkForm(prog.name, form, scale, "", misfits, excused);
                ++checked;
            }
            if (std::string(prog.name) == "mixdrill") {
                forms::Form& parap = app.form("Parap");
                for (int n = 1; n <= mixdrill::passageCount; ++n) {
                    app.dispatch([&] { parap.load(); });
                    app.menuClick(parap, mixdrill::passage(n)->menu);
                    checkForm(prog.name, parap, scale, " with passage " + std::to_string(n), misfits, excused);
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
    for (const std::string& f : loadFailures) ADD_FAILURE() << "could not load " << f;
    for (const Misfit& m : misfits) ADD_FAILURE() << m.where << ": " << m.what;
    // The table holds only texts that really do not fit.
    for (const KnownException& k : knownExceptions)
        EXPECT_TRUE(excused.count(&k)) << k.program << " " << k.form << " " << k.control << " fits: drop it from the table";
}

}  // namespace
}  // namespace lx::testing
