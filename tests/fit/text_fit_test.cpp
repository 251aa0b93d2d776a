// Every text of every window of the eight programs fits the rectangle the window gives it, at
// scale 1 and 2, laid out exactly as the view draws it: no line runs past the control's edge and
// no line falls below it out of sight. Checked: every control of every window as it loads, the
// texts the windows show later (the lessons' hints, the article window's passages), the menus,
// and the programs' message boxes.
//
// A control that is hidden once its window has loaded and still has the caption the toolkit gives
// a new control, its own name, is a placeholder: its window never had a text for it, and no
// program shows it. Such controls are left out (`isPlaceholder`); every other hidden control is
// checked as it stands.
#include <gtest/gtest.h>

#include <QAction>
#include <QScreen>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <system_error>

#include "build_paths.h"
#include "book/book.h"
#include "firstkey/firstkey.h"
#include "keydrill/lesson_form.h"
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
#include "platform/filesystem.h"
#include "mixdrill/passages.h"
#include "test_app.h"
#include "view/controls.h"
#include "view/fonts.h"
#include "view/form_window.h"
#include "view/message_box.h"
#include "view/pictures.h"
#include "view/runtime.h"
#include "view/text.h"
#include "view/view_host.h"
#include "view_context.h"

namespace lx::testing {
namespace {

// Texts that do not fit their rectangles even in the fonts the windows were designed with: the
// window's own text is kept as it is. Each entry: program, form, control (with its index), when
// the text shows ("" as the window loads), why.
struct KnownException {
    const char* program;
    const char* form;
    const char* control;
    const char* when;
    const char* reason;
};
const KnownException knownExceptions[] = {
    {"keydrill", "Form59", "Label2", "", "a 20.25 pt (27 px) line in a label 25 px high: shown at 25 px"},
    // The hint columns hold one 10 pt (13 px) character a row.
    {"keydrill", "Form3", "Label2", " with the hint of Image27",
     "its second line, 25 characters, needs 325 px in a column 316 px high: shown at 12 px"},
    {"keydrill", "Form15", "Label3", " with the hint of Image27",
     "its second line, 27 characters, needs 351 px in a column 323 px high: shown at 12 px"},
    {"keydrill", "Form33", "Label3(0)", " with the hint of Image18",
     "its second line, 25 characters, needs 325 px in a column 320 px high: shown at 12 px"},
    {"keydrill", "Form33", "Label3(0)", " with the hint of Image25",
     "its second line, 25 characters, needs 325 px in a column 320 px high: shown at 12 px"},
    {"keydrill", "Form33", "Label3(0)", " with the hint of Image29",
     "its second line, 26 characters, needs 338 px in a column 320 px high: shown at 12 px"},
    {"keydrill", "Form33", "Label3(0)", " with the hint of Image36",
     "its second line, 25 characters, needs 325 px in a column 320 px high: shown at 12 px"},
    {"course", "infrm", "Label6", "", "a 12 pt (16 px) line in a label 15 px high: shown at 15 px"},
    {"course", "infrm", "Label8", "", "two 12 pt (16 px) lines in a label 31 px high: shown at 15 px"},
};

// The entry for a control, nullptr for none.
const KnownException* knownException(const std::string& program, const std::string& form, const std::string& control,
                                     const std::string& when) {
    for (const KnownException& k : knownExceptions)
        if (program == k.program && form == k.form && control == k.control && when == k.when) return &k;
    return nullptr;
}

// Hidden as its window has loaded, with the toolkit's default caption: see the top of the file.
bool isPlaceholder(const forms::Control& c) { return !c.visible() && c.caption() == c.name(); }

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

// Lays out the texts of the controls of `form` (all, or those `only` names) as the view does at
// `scale`; adds each that does not fit to `out`.
// Known exceptions that were met are added to `excused`.
void checkForm(const std::string& program, forms::Form& form, int scale, const std::string& when,
               std::vector<Misfit>& out, std::set<const KnownException*>& excused,
               const std::vector<const forms::Control*>& only = {}) {
    ScaleContext ctx(scale);
    QWidget client;
    for (const auto& owned : form.controls()) {
        forms::Control& c = *owned;
        if (!only.empty() && std::find(only.begin(), only.end(), &c) == only.end()) continue;
        if (isPlaceholder(c)) continue;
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
        if (const KnownException* k = knownException(program, form.name(), control, when)) {
            excused.insert(k);
            continue;
        }
        out.push_back({program + " " + form.name() + " " + control + " at scale " + std::to_string(scale) + when,
                       what + " (text \"" + box->text.toStdString() + "\", " +
                           std::to_string(box->font.pixelSize()) + " px)"});
    }
}

// A lesson's hint columns with each hint shown: the hint of every tile the learner can press with
// the right button, and the general hint of the hint button. Returns how many were shown.
int checkHints(const std::string& program, forms::Application& app, keydrill::LessonForm& form, int scale,
               std::vector<Misfit>& out, std::set<const KnownException*>& excused) {
    const keydrill::LessonData& d = form.data();
    forms::Control& column = form.get(d.hintLabel.name, d.hintLabel.index);
    std::vector<const forms::Control*> columns{&column};
    if (d.hintSetup.hasSecondLine) columns.push_back(&form.get(d.hintLabel2.name, d.hintLabel2.index));
    int shown = 0;
    for (const keydrill::Tile& t : d.tiles) {
        forms::Control& tile = form.get(std::string(t.name));
        if (t.hint1.empty() || !tile.effectivelyVisible() || !tile.effectivelyEnabled()) continue;
        app.mouseDown(form, &tile, forms::buttons::Right, 0, 0, 0);
        EXPECT_FALSE(column.caption().empty()) << form.name() << " " << t.name << ": no hint shows";
        checkForm(program, form, scale, " with the hint of " + std::string(t.name), out, excused, columns);
        app.mouseUp(form, &tile, forms::buttons::Right, 0, 0, 0);
        ++shown;
    }
    forms::Control& button = form.get(std::string(d.hintButton));
    if (button.effectivelyVisible() && button.effectivelyEnabled()) {
        app.click(button);
        EXPECT_FALSE(column.caption().empty()) << form.name() << ": the hint button shows no hint";
        checkForm(program, form, scale, " with the general hint", out, excused, columns);
        app.click(button);
        ++shown;
    }
    return shown;
}

QString withoutAccessMark(const QString& text) { return view::stripAccessMark(text, nullptr); }

// A drop-down menu and its submenus: each item lies inside the menu, holds its text (and its
// shortcut), and the menu fits the old 800 by 600 screen.
void checkMenu(const std::string& where, QMenu& menu, int scale, std::vector<Misfit>& out) {
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    const QFontMetrics fm(menu.font());
    if (menu.width() > 800 * scale || menu.height() > 600 * scale)
        out.push_back({where, "the menu is larger than the screen"});
    for (QAction* a : menu.actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const QRect g = menu.actionGeometry(a);
        const QStringList parts = a->text().split(QLatin1Char('\t'));
        const int needed = fm.horizontalAdvance(withoutAccessMark(parts.front())) +
                           (parts.size() > 1 ? fm.horizontalAdvance(parts.back()) : 0);
        if (g.isEmpty() || !menu.rect().contains(g) || g.width() < needed || g.height() < fm.height())
            out.push_back({where + " > " + a->text().toStdString(), "item cut"});
        if (a->menu()) checkMenu(where + " > " + a->text().toStdString(), *a->menu(), scale, out);
    }
}

// The menu bar of a form's window at the client area's width: every title on it lies inside it,
// and every menu fits.
int checkMenus(const std::string& program, view::ViewHost& host, forms::Form& form, int scale, std::vector<Misfit>& out) {
    view::FormWindow* w = host.windowOf(form);
    if (!w) return 0;
    w->syncForm();
    QMenuBar* bar = nullptr;
    for (QMenuBar* b : w->findChildren<QMenuBar*>())
        if (!b->isHidden()) bar = b;
    if (!bar) return 0;
    const std::string where = program + " " + form.name() + " menu at scale " + std::to_string(scale);
    const int width = w->clientSize().width();
    bar->resize(width, std::max(bar->heightForWidth(width), bar->sizeHint().height()));
    const QFontMetrics fm(bar->font());
    int titles = 0;
    for (QAction* a : bar->actions()) {
        if (!a->isVisible()) continue;
        ++titles;
        const QRect g = bar->actionGeometry(a);
        if (g.isEmpty() || !bar->rect().contains(g) || g.width() < fm.horizontalAdvance(withoutAccessMark(a->text())))
            out.push_back({where + " " + a->text().toStdString(), "title outside the menu bar or cut"});
        if (a->menu()) checkMenu(where + " " + a->text().toStdString(), *a->menu(), scale, out);
    }
    return titles;
}

// ---- The message boxes' texts -----------------------------------------------------------------

// The values of the string literals in `code` ("a" "b" joined), escapes undone.
std::string literalValue(const std::string& code) {
    std::string out;
    bool in = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (!in) {
            if (c == '"') in = true;
            continue;
        }
        if (c == '"') {
            in = false;
        } else if (c == '\\' && i + 1 < code.size()) {
            const char e = code[++i];
            out += e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        } else {
            out += c;
        }
    }
    return out;
}

// `code` split at `sep` where it stands outside brackets and string literals.
std::vector<std::string> splitTopLevel(const std::string& code, char sep) {
    std::vector<std::string> parts(1);
    int depth = 0;
    bool in = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (in) {
            if (c == '\\' && i + 1 < code.size()) parts.back() += code[i++];
            else if (c == '"') in = false;
        } else if (c == '"') {
            in = true;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == sep && depth == 0) {
            parts.emplace_back();
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// What a path or file name a program puts into a message looks like.
const std::string samplePath = "e:\\lxtyp\\p15bmp\\p5a1十.bmp";

std::vector<std::string> valuesOf(std::string part, const std::string& file, int depth = 0);

// The texts an expression joined with '+' stands for: each part's texts, joined in every way.
std::vector<std::string> valuesOfSum(const std::string& expression, const std::string& file, int depth) {
    std::vector<std::string> joined{""};
    for (const std::string& part : splitTopLevel(expression, '+')) {
        std::vector<std::string> next;
        for (const std::string& head : joined)
            for (const std::string& v : valuesOf(part, file, depth)) next.push_back(head + v);
        joined = std::move(next);
    }
    return joined;
}

// The texts one part of a message's first argument stands for, in the source file `file`: a
// string literal; each branch of a choice; a name's every value in the file (what is assigned or
// given to it), followed through a few names; anything else a file's path.
std::vector<std::string> valuesOf(std::string part, const std::string& file, int depth) {
    part = trimmed(part);
    if (part.rfind("std::string(", 0) == 0 && part.back() == ')') part = trimmed(part.substr(12, part.size() - 13));
    if (part.size() > 2 && part.front() == '(' && part.back() == ')' && splitTopLevel(part, ',').size() == 1)
        part = trimmed(part.substr(1, part.size() - 2));
    if (const std::vector<std::string> choice = splitTopLevel(part, '?'); choice.size() == 2) {
        const std::vector<std::string> branches = splitTopLevel(choice[1], ':');
        if (branches.size() == 2) {
            std::vector<std::string> values = valuesOfSum(branches[0], file, depth);
            for (const std::string& v : valuesOfSum(branches[1], file, depth)) values.push_back(v);
            return values;
        }
    }
    if (!part.empty() && part.front() == '"') return {literalValue(part)};
    static const std::regex name(R"(^(?:[A-Za-z_][A-Za-z_0-9]*(?:\.|->))*([A-Za-z_][A-Za-z_0-9]*)$)");
    std::smatch m;
    if (depth < 3 && std::regex_match(part, m, name)) {
        const std::regex given("(?:^|[^A-Za-z_0-9])" + m[1].str() + R"(\s*(?:=(?!=)|\{)\s*)");
        std::vector<std::string> values;
        for (auto it = std::sregex_iterator(file.begin(), file.end(), given); it != std::sregex_iterator(); ++it) {
            // The value: up to the end of its statement or of its entry in a table.
            const std::size_t from = static_cast<std::size_t>(it->position() + it->length());
            const std::string rest = file.substr(from, 400);
            std::string expression;
            for (const char stop : {';', ',', '}'}) {
                const std::string upTo = splitTopLevel(rest, stop).front();
                if (expression.empty() || upTo.size() < expression.size()) expression = upTo;
            }
            if (trimmed(expression).empty()) continue;
            for (const std::string& v : valuesOfSum(expression, file, depth + 1)) values.push_back(v);
        }
        if (!values.empty()) return values;
    }
    return {samplePath};
}

// The texts of every message box the programs show, read from their sources: each msgBox call's
// first argument, its parts joined (`valuesOf`).
std::vector<std::string> messageTexts(const std::filesystem::path& sources) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp" || entry.path().parent_path().filename() == "forms") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string file = buf.str();
        for (std::size_t at = file.find("msgBox("); at != std::string::npos; at = file.find("msgBox(", at + 1)) {
            // The call's arguments, up to its closing bracket.
            std::size_t end = at + 7;
            int depth = 1;
            bool in = false;
            for (; end < file.size() && depth > 0; ++end) {
                const char c = file[end];
                if (in) {
                    if (c == '\\') ++end;
                    else if (c == '"') in = false;
                } else if (c == '"') {
                    in = true;
                } else if (c == '(') {
                    ++depth;
                } else if (c == ')') {
                    --depth;
                }
            }
            const std::vector<std::string> values = valuesOfSum(splitTopLevel(file.substr(at + 7, end - at - 8), ',').front(), file, 0);
            texts.insert(texts.end(), values.begin(), values.end());
        }
    }
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

// A message box with `text` as the view shows it: its text laid out in the text's own area of the
// box fits that area, the area lies inside the box, and the box fits the old screen and the screen
// it shows on.
void checkMessageBox(const std::string& text, int scale, std::vector<Misfit>& out) {
    view::QtMessageBoxes boxes(scale);
    std::string what;
    boxes.setOnShow([&](QDialog& d) {
        QTimer::singleShot(0, &d, [&] {
            const QWidget* area = d.findChild<QWidget*>(QStringLiteral("messageText"));
            if (!area) {
                what = "no text area";
            } else {
                const QFont font = view::qtFont(forms::Font{}, scale);
                const QRect inBox(area->mapTo(&d, QPoint(0, 0)), area->size());
                // The area draws its text one pixel wider than itself.
                if (!view::textFits(QString::fromStdString(text), font, scale, QSizeF(area->width() + 1, area->height()), true))
                    what = "the text does not fit its area of " + std::to_string(area->width()) + " x " +
                           std::to_string(area->height()) + " px";
                else if (!d.rect().contains(inBox))
                    what = "the text's area lies outside the box";
                else if (d.width() > 800 * scale || d.height() > 600 * scale)
                    what = "the box is larger than the screen";
                else if (const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
                         d.width() > screen.width() || d.height() > screen.height())
                    what = "the box is larger than the screen it shows on";
            }
            d.accept();
        });
    });
    boxes.ask(forms::MessageBoxRequest{text, std::string("t"), forms::MsgButtons::OK, forms::MsgIcon::Exclamation, 1});
    if (!what.empty()) out.push_back({"message box \"" + text + "\" at scale " + std::to_string(scale), what});
}

// The windows of every program, as they load; the texts they show later; their menus.
TEST(TextFit, EveryTextOfEveryWindowFitsItsRectangle) {
    const std::filesystem::path disc = discDir();
    std::vector<Misfit> misfits;
    std::set<std::string> loadFailures;
    std::set<const KnownException*> excused;
    int checked = 0, hints = 0, menuTitles = 0;
    for (int scale : {1, 2}) {
        Modules modules;
        for (const Program& prog : programs(modules)) {
            Harness h(prog.name);
            view::QtPictureDecoder decoder;
            forms::Application app(prog.name, forms::Services{&h.boxes, &h.clock, &h.random, &h.files, &h.sound,
                                                              &h.starter, &decoder});
            view::ViewHost host(app, scale);  // the windows, for their menu bars
            app.setObserver(&host);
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
                menuTitles += checkMenus(prog.name, host, form, scale, misfits);
                if (auto* lesson = dynamic_cast<keydrill::LessonForm*>(&form))
                    hints += checkHints(prog.name, app, *lesson, scale, misfits, excused);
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
    EXPECT_GT(hints, 500);
    EXPECT_GT(menuTitles, 100);
    for (const std::string& f : loadFailures) ADD_FAILURE() << "could not load " << f;
    for (const Misfit& m : misfits) ADD_FAILURE() << m.where << ": " << m.what;
    // The table holds only texts that really do not fit.
    for (const KnownException& k : knownExceptions)
        EXPECT_TRUE(excused.count(&k)) << k.program << " " << k.form << " " << k.control << " fits: drop it from the table";
}

// Every message box of the programs shows its text whole.
TEST(TextFit, EveryMessageBoxShowsItsTextWhole) {
    const std::vector<std::string> texts = messageTexts(sourceDir() / "src");
    // Literal texts, a text put together with a path, texts named in a table and in a variable.
    for (const std::string& expected :
         {std::string("請以鍵盤輸入!!"), "無法執行程式 " + samplePath, std::string("是否結束此練習?"), std::string("結束此練習?"),
          "無法建立資料夾 " + samplePath + "：" + samplePath + "。" + samplePath, std::string("光碟尚未預備好！")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << "not read: " << expected;
    EXPECT_GT(texts.size(), 30u);
    // The longest text the course menu builds: the list of files missing from the disc.
    std::vector<std::string> all = texts;
    all.push_back(launcher::missingFilesText(std::vector<std::string>(12, samplePath)));
    // The copy's boxes put a cause and what to do after the path: every pair it can show.
    std::vector<std::error_code> causes = {make_error_code(LinkError::LeavesDrive), make_error_code(LinkError::LeadsNowhere)};
    for (int e = 1; e < 140; ++e) causes.emplace_back(e, std::generic_category());
    for (const std::error_code& why : causes)
        all.push_back("無法建立資料夾 " + samplePath + "：" + launcher::writeCause(why) + "。" + launcher::writeAdvice(why));
    // A disc path of thousands of wide characters, as the copy shows it, with every cause, and ten
    // of them with the longest cause in the list of what the disc could not give.
    std::string deep = "e:\\lxtyp\\add";
    for (int k = 0; k < 1300; ++k) deep += k % 80 ? "寬" : "\\";
    const std::string shown = launcher::shownPath(deep);
    std::string longestCause;
    for (const std::error_code& why : causes) {
        all.push_back("無法建立資料夾 " + shown + "：" + launcher::writeCause(why) + "。" + launcher::writeAdvice(why));
        for (bool folder : {false, true})
            if (launcher::readCause(why, folder).size() > longestCause.size()) longestCause = launcher::readCause(why, folder);
    }
    all.push_back(launcher::missingFilesText(std::vector<std::string>(12, shown + "：" + longestCause)));
    std::vector<Misfit> misfits;
    for (int scale : {1, 2})
        for (const std::string& text : all) checkMessageBox(text, scale, misfits);
    for (const Misfit& m : misfits) ADD_FAILURE() << m.where << ": " << m.what;
}

}  // namespace
}  // namespace lx::testing

