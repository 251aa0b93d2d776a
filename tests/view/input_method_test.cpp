// Text from the desktop's input method reaches the program as key presses, one per character, and
// from them the focused text box; keys it does not take still come as keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include "forms/application.h"
#include "forms/text_controls.h"
#include "view/form_window.h"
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

struct InputMethod : ::testing::Test {
    InputMethod() : view(app, 1) {
        app.setObserver(&view);
        view.setQuitHandler([] {});
        app.registerForm<TypingForm>("Typing");
        app.start("Typing");
        form = &app.form<TypingForm>("Typing");
        window = view.windowOf(*form);
    }
    void commit(const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QApplication::sendEvent(window, &e);
    }
    void compose(const QString& preedit) {
        QInputMethodEvent e(preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, preedit.size(), 1)});
        QApplication::sendEvent(window, &e);
    }
    QImage look(const char* name) { return view.widgetOf(form->get(name))->grab().toImage(); }
    bool enabled() const { return window->testAttribute(Qt::WA_InputMethodEnabled) && window->inputMethodQuery(Qt::ImEnabled).toBool(); }

    Application app{"test", Services{}};
    ViewHost view;
    TypingForm* form = nullptr;
    FormWindow* window = nullptr;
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
    // A composition goes with the focus, and a box that takes no text gets none.
    compose(QStringLiteral("ㄏ"));
    app.dispatch([&] { form->get("Command1").setFocus(); });
    EXPECT_EQ(window->preeditText(), QString());
    compose(QStringLiteral("ㄏ"));
    EXPECT_EQ(window->preeditText(), QString());
    EXPECT_EQ(form->get("Text1").text(), "欲語");
}

}  // namespace
}  // namespace lx::view
