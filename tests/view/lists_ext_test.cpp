// The widgets of the list and edit kinds and of the progress bar: choosing entries with the mouse,
// the drop-down list, the bar's fill, custom pointers, the caret of a one-line box, and the role
// of a form named in Chinese.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>

#include <fstream>

#include "forms/application.h"
#include "forms/file_lists.h"
#include "forms/text_controls.h"
#include "view/form_window.h"
#include "view/geometry.h"
#include "view/lists_ext.h"
#include "view/pictures.h"
#include "view/text.h"
#include "view/view_host.h"

namespace lx::view {
namespace {

using namespace lx::forms;

class Chooser final : public Form {
public:
    using Form::Form;
    std::vector<std::string> log;

protected:
    void design() override {
        setClientSize(6000, 4500);
        auto& files = add<FileListBox>("File1");
        files.setRect({300, 300, 2400, 1500});
        files.Click = [this] { log.push_back("click " + get<FileListBox>("File1").fileName()); };
        files.DblClick = [this] { log.push_back("dblclick"); };
        auto& combo = add<ComboBox>("Combo1");
        combo.setRect({3000, 300, 2400, 300});
        combo.addItem("*.exe");
        combo.addItem("*.txt");
        combo.Click = [this] { log.push_back("combo " + get("Combo1").text()); };
        add<ProgressBar>("Bar").setRect({300, 2400, 4500, 300});
        auto& pointed = add<Label>("Pointed");
        pointed.setRect({300, 3000, 900, 600});
        DecodedPicture d;
        d.widthPx = d.heightPx = 16;
        d.pixels = std::make_shared<const std::vector<std::uint32_t>>(16 * 16, 0xFFFF0000);
        pointed.setMouseIcon(makeEmbeddedPicture(d, "icon"));
        pointed.setMousePointer(99);
        auto& help = add<TextBox>("Help");
        help.setRect({3000, 1200, 2400, 900});
        help.setMultiLine(true);
        help.setText("說明");
        add<TextBox>("Entry").setRect({3000, 3000, 1500, 300});
    }
};

class ListsView : public testing::Test {
protected:
    explicit ListsView(int scale = 1)
        : files_(DriveMap::parse("c=" + dir_.path().toStdString())),
          app_("測試", Services{&boxes_, nullptr, nullptr, &files_, nullptr, nullptr, &decoder_}),
          view_(app_, scale) {
        for (const char* f : {"a.exe", "b.exe", "c.exe"}) std::ofstream(dir_.path().toStdString() + "/" + f) << "x";
        app_.setObserver(&view_);
        view_.setQuitHandler([] {});
        app_.registerForm<Chooser>("晶格清單");
        app_.start("晶格清單");
        form_ = &app_.form<Chooser>("晶格清單");
    }
    QWidget* client() const { return view_.clientAreaOf(*form_); }
    void press(QPoint at, bool twice = false) {
        for (int k = 0; k < (twice ? 2 : 1); ++k) {
            QMouseEvent down(k ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, client()->mapToGlobal(at),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(client(), &down);
            QMouseEvent up(QEvent::MouseButtonRelease, at, client()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(client(), &up);
        }
    }

    QTemporaryDir dir_;
    ScriptedMessageBoxes boxes_;
    FileSystem files_;
    QtPictureDecoder decoder_;
    Application app_;
    ViewHost view_;
    Chooser* form_ = nullptr;
};

TEST_F(ListsView, AFormNamedInChineseKeepsItsNameInItsRole) {
    FormWindow* w = view_.windowOf(*form_);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(QUrl::fromPercentEncoding(w->windowRole().toLatin1()), QStringLiteral("晶格清單"));
    for (QChar c : w->windowRole()) EXPECT_LT(c.unicode(), 128) << "X11 keeps the role as Latin-1";
}

TEST_F(ListsView, ClicksChooseTheRowUnderThePointer) {
    auto& list = form_->get<FileListBox>("File1");
    const QRect r = pixelRect(list.formRect(), 1);
    // Down the list until the press lands on the second row.
    QPoint second;
    for (int y = r.top() + 3; y < r.bottom(); ++y) {
        press({r.left() + 20, y});
        if (list.listIndex() == 1) {
            second = {r.left() + 20, y};
            break;
        }
    }
    ASSERT_EQ(list.listIndex(), 1);
    EXPECT_EQ(form_->log.back(), "click b.exe");
    press(second, true);
    EXPECT_EQ(form_->log.back(), "dblclick");
    // Below the last row nothing is chosen and no Click comes.
    const std::size_t before = form_->log.size();
    press({r.left() + 20, r.bottom() - 4});
    EXPECT_EQ(form_->log.size(), before);
}

TEST_F(ListsView, TheComboDropsDownAndTakesTheRowReleasedOn) {
    auto& combo = form_->get<ComboBox>("Combo1");
    press(pixelRect(combo.formRect(), 1).center());
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(combo.hasFocus());
    const int rowH = (popup->height() - 2) / 2;
    const QPoint at(10, 1 + rowH + rowH / 2);
    QMouseEvent up(QEvent::MouseButtonRelease, at, popup->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &up);
    EXPECT_EQ(combo.text(), "*.txt");
    EXPECT_EQ(form_->log.back(), "combo *.txt");
}

TEST_F(ListsView, TheBarFillsWithItsValue) {
    auto& bar = form_->get<ProgressBar>("Bar");
    auto filled = [&] {
        const QImage img = view_.widgetOf(bar)->grab().toImage();
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, img.height() / 2) == QColor(0, 0, 128)) ++n;
        return n;
    };
    EXPECT_EQ(filled(), 0);
    app_.dispatch([&] { bar.setValue(50); });
    const int half = filled();
    app_.dispatch([&] { bar.setValue(100); });
    const int full = filled();
    EXPECT_GT(half, 0);
    EXPECT_NEAR(full, 2 * half, full / 8);
}

TEST_F(ListsView, ACustomPointerShowsTheControlsIcon) {
    const QCursor custom = pointerFor(&form_->get("Pointed"), *form_);
    EXPECT_EQ(custom.shape(), Qt::BitmapCursor);
    EXPECT_EQ(custom.pixmap().toImage().pixelColor(8, 8), QColor(255, 0, 0));
    EXPECT_EQ(pointerFor(&form_->get("File1"), *form_).shape(), Qt::ArrowCursor);
    EXPECT_EQ(pointerFor(nullptr, *form_).shape(), Qt::ArrowCursor);
}

// The caret is the only black ink a focused box with an empty text shows: locked, it shows none.
TEST_F(ListsView, OnlyABoxThatTakesTypingShowsItsCaret) {
    auto& help = form_->get<TextBox>("Help");
    const auto blackPixels = [&] {
        const QImage img = view_.widgetOf(help)->grab().toImage();
        int n = 0;
        // Inside the sunken border, whose inner line is black too.
        for (int y = 3; y < img.height() - 3; ++y)
            for (int x = 3; x < img.width() - 3; ++x) n += img.pixelColor(x, y) == QColor(Qt::black);
        return n;
    };
    app_.dispatch([&] {
        help.setText("");
        help.setFocus();
    });
    ASSERT_TRUE(help.hasFocus());
    EXPECT_GT(blackPixels(), 0);
    app_.dispatch([&] { help.setLocked(true); });
    EXPECT_EQ(blackPixels(), 0);
}

// A one-line box with a text wider than itself, at the view's scale. Its text is made of strokes
// that lie flat (一二三), so the caret is the only upright line of black a line high.
class OneLineBox : public ListsView, public testing::WithParamInterface<int> {
protected:
    OneLineBox() : ListsView(GetParam()) {}
    int scale() const { return GetParam(); }
    TextBox& entry() const { return form_->get<TextBox>("Entry"); }
    ControlWidget& widget() const { return *view_.widgetOf(entry()); }
    QImage look() const { return widget().grab().toImage(); }
    QRect area() const { return widget().captionBox()->area; }
    qreal width(const std::string& text) const {
        return textWidth(QString::fromStdString(text), widget().captionBox()->font, scale());
    }
    // The first column of the caret, -1 where none shows.
    int caretAt(const QImage& img) const {
        const int lineHigh = static_cast<int>(lineHeight(widget().captionBox()->font, scale()));
        for (int x = 2 * scale(); x < img.width() - 2 * scale(); ++x)
            for (int y = 2 * scale(), run = 0; y < img.height() - 2 * scale(); ++y)
                if ((run = img.pixelColor(x, y) == QColor(Qt::black) ? run + 1 : 0) >= lineHigh) return x;
        return -1;
    }
    // Whether two looks show the same text where they stand, their carets apart.
    bool sameText(QImage a, QImage b) const {
        for (const int x : {caretAt(a), caretAt(b)})
            for (int y = 2 * scale(); x >= 0 && y < a.height() - 2 * scale(); ++y)
                for (int k = 0; k < scale(); ++k) {
                    a.setPixelColor(x + k, y, Qt::white);
                    b.setPixelColor(x + k, y, Qt::white);
                }
        return a == b;
    }
    void key(int code) {
        app_.dispatch([&] { entry().moveCaret(code); });
    }
    // The whole caret inside the box's text area.
    void expectCaretInView(const char* when) {
        const int x = caretAt(look());
        EXPECT_GE(x, area().left()) << when;
        EXPECT_LE(x + scale() - 1, area().right()) << when;
    }
    static constexpr int Home = 36;
    const std::string long_ = "一二三三一二一三二二一一三二三一一二三二";
};

INSTANTIATE_TEST_SUITE_P(Scales, OneLineBox, testing::Values(1, 2));

TEST_P(OneLineBox, TheTextScrollsSoThatTheCaretStaysInView) {
    ASSERT_GT(width(long_), 2 * area().width());
    app_.dispatch([&] { entry().setText(long_); });
    const QImage start = look();  // no caret: the text from its start
    app_.dispatch([&] { entry().setFocus(); });
    ASSERT_TRUE(entry().hasFocus());
    ASSERT_EQ(entry().selStart(), 20);  // after the text the program put in
    expectCaretInView("at the end");
    EXPECT_FALSE(sameText(look(), start)) << "the text has moved";
    for (char32_t c : std::u32string(U"三二一三二")) {
        app_.dispatch([&] { entry().typeCharacter(c); });
        expectCaretInView("typing");
    }
    // While the caret stays in view, the text stands still and the caret moves over it.
    const QImage end = look();
    key(keys::Left);
    key(keys::Left);
    EXPECT_TRUE(sameText(look(), end));
    EXPECT_EQ(caretAt(end) - caretAt(look()), static_cast<int>(width("二三")));
    // Home shows the start again, as the text was shown before the box had the focus.
    key(Home);
    EXPECT_EQ(caretAt(look()), area().left());
    EXPECT_TRUE(sameText(look(), start));
    // Right step by step through the whole text and back with Left: the caret never leaves.
    for (int i = 0; i < 25; ++i) {
        key(keys::Right);
        expectCaretInView("going right");
    }
    for (int i = 0; i < 25; ++i) {
        key(keys::Left);
        expectCaretInView("going left");
    }
    EXPECT_EQ(caretAt(look()), area().left());
}

TEST_P(OneLineBox, TheCompositionsEndStaysInView) {
    app_.dispatch([&] {
        entry().setText(long_);
        entry().setFocus();
    });
    // The composition at the end of the text, and in the middle of it.
    for (int at : {20, 12}) {
        app_.dispatch([&] { entry().setSelStart(at); });
        QInputMethodEvent compose(QStringLiteral("一二三一二"), {});
        QApplication::sendEvent(view_.windowOf(*form_), &compose);
        expectCaretInView(at == 20 ? "at the end" : "in the middle");
        QInputMethodEvent cancel;
        QApplication::sendEvent(view_.windowOf(*form_), &cancel);
    }
}

// A text that fits is drawn where it always was, with the caret anywhere in it.
TEST_P(OneLineBox, AShortTextDoesNotMove) {
    app_.dispatch([&] { entry().setText("一二三"); });
    const QImage unfocused = look();
    app_.dispatch([&] { entry().setFocus(); });
    EXPECT_EQ(caretAt(look()), area().left() + static_cast<int>(width("一二三")));
    EXPECT_TRUE(sameText(look(), unfocused));
    key(Home);
    EXPECT_EQ(caretAt(look()), area().left());
    EXPECT_TRUE(sameText(look(), unfocused));
}

// A text that just fits a narrow box (as a letter fills the keyboard drill's boxes) stays whole
// with the caret after it, against the box's right edge.
TEST_P(OneLineBox, ATextThatJustFitsStaysWholeWithTheCaretAtTheEdge) {
    app_.dispatch([&] { entry().setText("一二三"); });
    // The narrowest box whose text area holds the text.
    for (int twips = 150; twips == 150 || area().width() < width("一二三"); twips += 15) {
        ASSERT_LT(twips, 3000);
        app_.dispatch([&] { entry().setRect({3000, 3000, twips, 300}); });
    }
    const QImage unfocused = look();
    app_.dispatch([&] { entry().setFocus(); });
    EXPECT_TRUE(sameText(look(), unfocused));
}

}  // namespace
}  // namespace lx::view
