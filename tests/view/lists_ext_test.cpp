// The widgets of the list and edit kinds and of the progress bar: choosing entries with the mouse,
// the drop-down list, the bar's fill, custom pointers, and the role of a form named in Chinese.
#include <gtest/gtest.h>

#include <QApplication>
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
    }
};

class ListsView : public testing::Test {
protected:
    ListsView()
        : files_(DriveMap::parse("c=" + dir_.path().toStdString())),
          app_("測試", Services{&boxes_, nullptr, nullptr, &files_, nullptr, nullptr, &decoder_}),
          view_(app_, 1) {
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

}  // namespace
}  // namespace lx::view
