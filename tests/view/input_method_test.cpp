// Text from the desktop's input method reaches the program as key presses, one per character, and
// from them the focused text box; keys it does not take still come as keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "forms/application.h"
#include "forms/text_controls.h"
#include "view/form_window.h"
#include "view/input_method_ext.h"
#include "view/text.h"
#include "view/view_host.h"

namespace lx::view {
namespace {

using namespace lx::forms;

class TypingForm final : public Form {
public:
    using Form::Form;
    std::vector<int> pressed;

protected:
    void design() override {
        setClientSize(4000, 2000);
        auto& box = add<TextBox>("Text1");
        box.setRect({300, 300, 1500, 375});
        box.KeyPress = [this](int& k) { pressed.push_back(k); };
        auto& locked = add<TextBox>("Text2");
        locked.setRect({300, 900, 1500, 375});
        locked.setLocked(true);
        add<CommandButton>("Command1").setRect({2000, 300, 1200, 450});
    }
};

// One form of type F started in a view at scale 1, and the input method's events sent to its window.
template <class F>
struct FormInView {
    explicit FormInView(const char* name) : view(app, 1) {
        app.setObserver(&view);
        view.setQuitHandler([] {});
        app.registerForm<F>(name);
        app.start(name);
        form = &app.form<F>(name);
        window = view.windowOf(*form);
    }
    // A composition (its cursor at its end) and text committed with it.
    void send(const QString& preedit, const QString& commit = {}) {
        QInputMethodEvent e(preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, preedit.size(), 1)});
        e.setCommitString(commit);
        QApplication::sendEvent(window, &e);
    }

    ManualClock clock;
    Application app{"test", Services{nullptr, &clock}};
    ViewHost view;
    F* form = nullptr;
    FormWindow* window = nullptr;
};

struct InputMethod : ::testing::Test, FormInView<TypingForm> {
    InputMethod() : FormInView("Typing") {}
    void commit(const QString& text) { send({}, text); }
    void compose(const QString& preedit) { send(preedit); }
    QImage look(const char* name) { return view.widgetOf(form->get(name))->grab().toImage(); }
    bool enabled() const { return window->testAttribute(Qt::WA_InputMethodEnabled) && window->inputMethodQuery(Qt::ImEnabled).toBool(); }
};

TEST_F(InputMethod, CommittedTextArrivesAsKeyPressesAndEnterStillComesAsAKey) {
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(form->focused(), &form->get("Text1"));
    EXPECT_TRUE(enabled());
    commit(QStringLiteral("欲語"));
    commit(QStringLiteral("還休"));
    EXPECT_EQ(form->get("Text1").text(), "欲語還休");
    // Each character with its Big5 code as a signed 16-bit number.
    EXPECT_EQ(form->pressed, (std::vector<int>{-19971, -17543, -15911, -23056}));
    form->pressed.clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(window, &enter);
    EXPECT_EQ(form->pressed, (std::vector<int>{13}));
    EXPECT_EQ(form->get("Text1").text(), "欲語還休");
    // The candidate window stands at the box.
    EXPECT_TRUE(window->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersects(
        view.widgetOf(form->get("Text1"))->geometry().translated(view.clientAreaOf(*form)->pos())));
}

TEST_F(InputMethod, KeysThatTypeChineseCharactersPressThemToo) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("欲"));
    QApplication::sendEvent(window, &key);
    EXPECT_EQ(form->get("Text1").text(), "欲");
    EXPECT_EQ(form->pressed, (std::vector<int>{-19971}));
}

TEST_F(InputMethod, OnlyAnEditableTextBoxTakesText) {
    app.dispatch([&] { form->get("Command1").setFocus(); });
    EXPECT_FALSE(enabled());
    commit(QStringLiteral("中"));
    app.dispatch([&] { form->get("Text2").setFocus(); });
    EXPECT_FALSE(enabled()) << "a locked box";
    commit(QStringLiteral("中"));
    app.dispatch([&] { form->get("Text1").setFocus(); });
    EXPECT_TRUE(enabled());
    app.dispatch([&] { form->get("Text1").setEnabled(false); });
    EXPECT_FALSE(enabled()) << "a disabled box loses the focus";
    commit(QStringLiteral("中"));
    EXPECT_EQ(form->get("Text1").text(), "");
    EXPECT_EQ(form->get("Text2").text(), "");
}

TEST_F(InputMethod, TheCompositionShowsInTheFocusedBoxUntilItIsCommitted) {
    commit(QStringLiteral("欲"));
    const QImage before = look("Text1");
    compose(QStringLiteral("ㄩˋ"));
    EXPECT_EQ(window->preeditText(), QStringLiteral("ㄩˋ"));
    EXPECT_EQ(form->get("Text1").text(), "欲") << "the model has only committed text";
    EXPECT_EQ(form->pressed, (std::vector<int>{-19971})) << "the composition presses nothing";
    EXPECT_NE(look("Text1"), before) << "the composition is drawn in the box";
    compose(QStringLiteral("ㄩ"));
    EXPECT_EQ(window->preeditText(), QStringLiteral("ㄩ"));
    // Committing ends the composition; the text is the box's.
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("語"));
    QApplication::sendEvent(window, &done);
    EXPECT_EQ(window->preeditText(), QString());
    EXPECT_EQ(form->get("Text1").text(), "欲語");
    // Cancelled (an empty composition): the box shows only its text again.
    compose(QStringLiteral("ㄏ"));
    compose(QString());
    EXPECT_EQ(window->preeditText(), QString());
}

TEST_F(InputMethod, TheProgramMovingTheFocusKeepsTheCompositionAndAClickEndsIt) {
    // The program moves the focus: the composition is neither committed nor dropped; a box that
    // takes no text shows none, and the input method stays on until the composition ends.
    compose(QStringLiteral("ㄏ"));
    app.dispatch([&] { form->get("Command1").setFocus(); });
    EXPECT_EQ(window->preeditText(), QString());
    EXPECT_TRUE(enabled());
    app.dispatch([&] { form->get("Text1").setFocus(); });
    EXPECT_EQ(window->preeditText(), QStringLiteral("ㄏ"));
    commit(QStringLiteral("好"));
    EXPECT_EQ(form->get("Text1").text(), "好");
    app.dispatch([&] { form->get("Command1").setFocus(); });
    EXPECT_FALSE(enabled()) << "without a composition a button takes no text";
    app.dispatch([&] { form->get("Text1").setFocus(); });
    // The learner clicks another control: that ends the composition.
    compose(QStringLiteral("ㄏ"));
    const QPoint button = view.widgetOf(form->get("Command1"))->geometry().center();
    QMouseEvent down(QEvent::MouseButtonPress, button, view.clientAreaOf(*form)->mapToGlobal(button), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.clientAreaOf(*form), &down);
    ASSERT_EQ(form->focused(), &form->get("Command1"));
    EXPECT_FALSE(enabled());
    app.dispatch([&] { form->get("Text1").setFocus(); });
    EXPECT_EQ(window->preeditText(), QString());
    EXPECT_EQ(form->get("Text1").text(), "好");
}

TEST_F(InputMethod, APauseHoldsTheCompositionBackUntilItEnds) {
    commit(QStringLiteral("欲"));
    const QImage before = look("Text1");
    app.dispatch([&] { app.busyFor(500, [] {}); });
    compose(QStringLiteral("ㄩ"));
    EXPECT_EQ(window->preeditText(), QString());
    EXPECT_EQ(look("Text1"), before);
    app.advanceTime(clock, 500);
    EXPECT_EQ(window->preeditText(), QStringLiteral("ㄩ")) << "the box keeps the focus: the composition shows there";
    EXPECT_NE(look("Text1"), before);
}

// Rows typed one after the other, as in a drill: Enter in a row's box keeps the program busy for a
// pause, after which the row is finished (larger, disabled) and the next row's box has the focus.
class RowsForm final : public Form {
public:
    using Form::Form;

protected:
    void design() override {
        setClientSize(6000, 2000);
        auto& first = add<TextBox>("Row", 0);
        first.setRect({300, 300, 1335, 375});
        auto& next = add<TextBox>("Row", 1);
        next.setRect({2400, 300, 1335, 375});
        next.setEnabled(false);
        first.KeyPress = [this, &first, &next](int& k) {
            if (k != 13) return;
            app().busyFor(1000, [&first, &next] {
                first.setFontSize(16);
                first.setEnabled(false);
                next.setEnabled(true);
                next.setFocus();
            });
        };
    }
};

// When the chosen character comes: during the pause, or after it.
struct ComposingThroughAPause : ::testing::TestWithParam<bool>, FormInView<RowsForm> {
    ComposingThroughAPause() : FormInView("Rows") {}
    Control& row(int i) { return form->get("Row", i); }
    ControlWidget& widget(int i) { return *view.widgetOf(row(i)); }
};

TEST_P(ComposingThroughAPause, WhatIsComposedDuringThePauseGoesOnInTheNextRow) {
    const bool chosenDuringThePause = GetParam();
    ASSERT_EQ(form->focused(), &row(0));
    send({}, QStringLiteral("欲語還休"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(window, &enter);
    ASSERT_TRUE(app.busy());
    const QImage finishing = widget(0).grab().toImage();
    // The learner goes on typing the next idiom's first code at once.
    send(QStringLiteral("廠"));
    EXPECT_EQ(window->preeditText(), QString()) << "no box shows the composition during the pause";
    EXPECT_EQ(widget(0).grab().toImage(), finishing) << "the row being finished does not show it";
    if (chosenDuringThePause) send({}, QStringLiteral("藏"));
    EXPECT_EQ(row(0).text(), "欲語還休");
    EXPECT_EQ(row(1).text(), "");
    app.advanceTime(clock, 1000);
    ASSERT_FALSE(app.busy());
    ASSERT_EQ(form->focused(), &row(1));
    EXPECT_EQ(widget(0).property(preeditProperty).toString(), QString());
    if (!chosenDuringThePause) {
        // The composition was not committed with a guess: it goes on in the next row's box.
        EXPECT_EQ(row(1).text(), "");
        EXPECT_EQ(window->preeditText(), QStringLiteral("廠"));
        EXPECT_EQ(widget(1).property(preeditProperty).toString(), QStringLiteral("廠"));
        EXPECT_TRUE(window->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersects(
            widget(1).geometry().translated(view.clientAreaOf(*form)->pos())))
            << "the candidates stand at the next row";
        send({}, QStringLiteral("藏"));
    }
    EXPECT_EQ(row(1).text(), "藏");
    EXPECT_EQ(row(0).text(), "欲語還休");
    EXPECT_EQ(window->preeditText(), QString());
    EXPECT_TRUE(window->testAttribute(Qt::WA_InputMethodEnabled));
}

INSTANTIATE_TEST_SUITE_P(InputMethod, ComposingThroughAPause, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ChosenDuringThePause" : "ChosenAfterIt"; });


// One one-line box of a given width, font and text, and a button to take the focus from it.
struct BoxDesign {
    const char* name;
    int widthTwips;
    int heightTwips;
    double fontSize;
    const char* fontName;
    const char* text;
};

class OneBoxForm final : public Form {
public:
    using Form::Form;
    static inline BoxDesign next;  // the design of the form started next

protected:
    void design() override {
        setClientSize(9600, 2000);
        auto& box = add<TextBox>("Box");
        box.setRect({300, 300, next.widthTwips, next.heightTwips});
        box.setFont(forms::Font{next.fontName, next.fontSize});
        box.setText(next.text);
        add<CommandButton>("Command1").setRect({300, 1200, 1200, 450});
    }
};

void PrintTo(const BoxDesign& d, std::ostream* os) { *os << d.name; }

// The keyboard drill's box of Q.
constexpr BoxDesign letterBox{"LetterBox", 255, 225, 9, "Times New Roman", "Q"};

const char* designed(BoxDesign d, int widthTwips) {
    d.widthTwips = widthTwips;
    OneBoxForm::next = d;
    return "Box";
}

// The box under test and, in a program of its own, the same box wide enough for everything, fed the
// same events: what the box shows must be a part of what the wide one shows, the part that holds
// the caret and the text before it.
struct OneLineBoxView : ::testing::TestWithParam<BoxDesign> {
    OneLineBoxView()
        : shown(designed(GetParam(), GetParam().widthTwips)), whole(designed(GetParam(), 9000)) {}

    void compose(const QString& preedit) {
        shown.send(preedit);
        whole.send(preedit);
    }
    void commit(const QString& text) {
        shown.send({}, text);
        whole.send({}, text);
    }
    void programFocus(const char* name) {
        for (auto* v : {&shown, &whole}) v->app.dispatch([&] { v->form->get(name).setFocus(); });
    }
    void click(const char* name) {
        for (auto* v : {&shown, &whole}) {
            QWidget* client = v->view.clientAreaOf(*v->form);
            const QPoint at = v->view.widgetOf(v->form->get(name))->geometry().center();
            QMouseEvent down(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(client, &down);
            QMouseEvent up(QEvent::MouseButtonRelease, at, client->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
            QApplication::sendEvent(client, &up);
        }
    }

    static ControlWidget& widget(FormInView<OneBoxForm>& v) { return *v.view.widgetOf(v.form->get("Box")); }
    static QImage textArea(FormInView<OneBoxForm>& v) {
        ControlWidget& w = widget(v);
        return w.grab().toImage().copy(w.captionBox()->area);
    }
    qreal width(const QString& s) const {
        auto& v = const_cast<FormInView<OneBoxForm>&>(shown);
        return textWidth(s, widget(v).captionBox()->font, 1);
    }

    // Checks what the box shows after a change.
    void expectInView(const std::string& when) {
        SCOPED_TRACE(GetParam().name + (": " + when));
        const QImage part = textArea(shown), all = textArea(whole);
        ASSERT_EQ(part.height(), all.height());
        ASSERT_EQ(shown.form->get("Box").text(), whole.form->get("Box").text());
        const int room = part.width();
        // Where the box's view begins in the whole text, in pixels.
        int from = -1;
        for (int x = 0; x + room <= all.width() && from < 0; ++x)
            if (all.copy(x, 0, room, all.height()) == part) from = x;
        ASSERT_GE(from, 0) << "the box shows something else than a part of its text";
        // The text as shown, with the composition at the caret, and where the caret stands in it.
        const auto& box = static_cast<const forms::TextBox&>(shown.form->get("Box"));
        const QList<uint> text = QString::fromStdString(box.text()).toUcs4();
        const QList<uint> preedit = widget(shown).property(preeditProperty).toString().toUcs4();
        const qsizetype at = std::min<qsizetype>(box.selStart(), text.size());
        QList<uint> all32 = text.mid(0, at) + preedit + text.mid(at);
        auto prefix = [&](qsizetype n) {
            return width(QString::fromUcs4(reinterpret_cast<const char32_t*>(all32.constData()), n));
        };
        const qsizetype caret = at + preedit.size();
        const qreal caretX = prefix(caret), end = prefix(all32.size());
        if (end <= room) {
            EXPECT_EQ(from, 0) << "a text that fits shows whole";
            return;
        }
        const qreal em = width(QStringLiteral("中"));
        if (em + 1 <= room) {
            // The caret, the character before it and what comes before that as far as the box
            // reaches, no blank room at the right while text is out of sight on the left.
            EXPECT_GE(caretX, from) << "the caret is out of sight on the left";
            EXPECT_LE(caretX + 1, from + room) << "the caret is out of sight on the right";
            if (caret > 0) {
                EXPECT_GE(prefix(caret - 1), from) << "the character before the caret is out of sight";
            }
            if (from > 0) {
                EXPECT_GT(end + 1, from + room - em) << "blank room at the right, text hidden on the left";
            }
        } else {
            // A box narrower than a character: the character before the composition (the box's
            // letter) and, where that leaves room, the composition's start.
            const qreal before = prefix(std::max<qsizetype>(at - 1, 0));
            EXPECT_LE(from, before) << "the character before the caret is out of sight";
            if (prefix(at) - before < room) {
                EXPECT_LT(prefix(at), from + room) << "the composition begins out of sight";
            }
        }
    }

    FormInView<OneBoxForm> shown, whole;
};

TEST_P(OneLineBoxView, TheCaretAndTheTextBeforeItStayInViewThroughEveryChange) {
    const QString code = QStringLiteral("zung");
    // The focus goes from a composition: moved by the program (the composition follows it), then
    // by a click of the learner's (which ends it).
    auto leaveWhileComposing = [&](const std::string& when) {
        compose(code);
        expectInView(when + ": composing");
        programFocus("Command1");
        expectInView(when + ": the program moves the focus away from a composition");
        programFocus("Box");
        expectInView(when + ": the focus back with the composition");
        click("Command1");
        expectInView(when + ": a click elsewhere ends the composition");
        programFocus("Box");
        expectInView(when + ": the focus back");
    };
    programFocus("Box");
    expectInView("the box takes the focus");
    for (int n = 1; n <= 4; ++n) {
        compose(code.left(n));
        expectInView("composing " + code.left(n).toStdString());
    }
    compose(code.repeated(4));
    expectInView("a composition wider than the box");
    compose(QString());
    expectInView("the composition cancelled");
    const QString back = QStringLiteral("congcongcong");
    for (qsizetype n = back.size(); n >= 0; --n) {
        compose(back.left(n));
        expectInView("back over the composition to " + back.left(n).toStdString());
    }
    leaveWhileComposing("the first text");
    compose(code);
    commit(QStringLiteral("中"));
    expectInView("a composition committed");
    commit(QStringLiteral("三二"));
    expectInView("typing");
    leaveWhileComposing("after typing");
}

// A letter in a box lower than its line keeps its place beside a composition, whatever the
// composition's ink (this table shows a candidate such as 中 while composing): Q does not become O.
TEST(InputMethodInALetterBox, TheLetterStaysWholeAndInPlaceBesideTheComposition) {
    FormInView<OneBoxForm> v(designed(letterBox, letterBox.widthTwips));
    v.app.dispatch([&] { v.form->get("Box").setFocus(); });
    ControlWidget& w = *v.view.widgetOf(v.form->get("Box"));
    const QRect area = w.captionBox()->area;
    const int letter = static_cast<int>(textWidth(QStringLiteral("Q"), w.captionBox()->font, 1));
    ASSERT_LT(letter, area.width());
    const QImage before = w.grab().toImage().copy(area);
    for (const QString& composition : {QStringLiteral("中"), QStringLiteral("zung"), QStringLiteral("一")}) {
        v.send(composition);
        const QImage composing = w.grab().toImage().copy(area);
        EXPECT_EQ(composing.copy(0, 0, letter, area.height()), before.copy(0, 0, letter, area.height()))
            << composition.toStdString();
        EXPECT_NE(composing.copy(letter, 0, area.width() - letter, area.height()),
                  before.copy(letter, 0, area.width() - letter, area.height()))
            << composition.toStdString() << ": the composition's start shows after the letter";
        v.send({});
    }
}

// A usage drill's row holding seven characters, which fill it to its right edge: the caret after
// them stands against the edge, over the last column of the text area, the text where it was.
TEST(InputMethodInARow, AfterATextThatJustFitsTheCaretStandsAgainstTheEdge) {
    const BoxDesign full{"FullRow", 1335, 375, 9, "新細明體", "一二三一二三一"};
    FormInView<OneBoxForm> v(designed(full, full.widthTwips));
    ControlWidget& w = *v.view.widgetOf(v.form->get("Box"));
    const QRect area = w.captionBox()->area;
    ASSERT_EQ(textWidth(QString::fromUtf8(full.text), w.captionBox()->font, 1), area.width());
    const QImage unfocused = w.grab().toImage().copy(area);
    v.app.dispatch([&] { v.form->get("Box").setFocus(); });
    const QImage focused = w.grab().toImage().copy(area);
    const int last = area.width() - 1;
    EXPECT_EQ(focused.copy(0, 0, last, area.height()), unfocused.copy(0, 0, last, area.height()));
    int black = 0;
    for (int y = 0; y < area.height(); ++y) black += focused.pixelColor(last, y) == QColor(Qt::black);
    EXPECT_GE(black, static_cast<int>(lineHeight(w.captionBox()->font, 1)) - 1) << "the caret in the last column";
}

// The keyboard drill's letter box (narrower than a character), a usage drill's row with a text
// that fits and one with a text wider than the row, and a box wide enough for everything.
INSTANTIATE_TEST_SUITE_P(InputMethod, OneLineBoxView,
                         ::testing::Values(letterBox,
                                           BoxDesign{"RowWithAShortText", 1335, 375, 9, "新細明體", "欲語"},
                                           BoxDesign{"RowWithALongText", 1335, 375, 9, "新細明體", "一二三一二三一二"},
                                           BoxDesign{"WideBox", 6000, 375, 9, "新細明體", "一二三一二三一二"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lx::view
