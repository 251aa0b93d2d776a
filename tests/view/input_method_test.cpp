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

}  // namespace
}  // namespace lx::view
