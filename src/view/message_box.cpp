#include "view/message_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "view/fonts.h"
#include "view/text.h"

namespace lx::view {

using forms::MsgResult;

QFont titleBarFont(int scale) {
    forms::Font caption;
    caption.bold = true;
    return qtFont(caption, scale);
}

int titleBarWidth(const QString& title, int scale) {
    // Besides the title, a title bar holds the window's icon and its buttons: a close button, and
    // on some desktops the other two as well, even on a box. It may centre the title in its whole
    // width. So the room of all three buttons (16 pixels wide, 2 between the first two and beside
    // the close button, 2 at either end) and a gap of 2 is kept on either side of the title, the
    // icon standing in the room on the left.
    constexpr int buttons = 2 + 16 + 16 + 2 + 16 + 2, gap = 2;
    return static_cast<int>(std::ceil(textWidth(title, titleBarFont(scale), scale))) + 2 * (buttons + gap) * scale;
}

const char* buttonCaption(MsgResult r) {
    switch (r) {
        case MsgResult::OK: return "確定";
        case MsgResult::Cancel: return "取消";
        case MsgResult::Abort: return "中止(&A)";
        case MsgResult::Retry: return "重試(&R)";
        case MsgResult::Ignore: return "略過(&I)";
        case MsgResult::Yes: return "是(&Y)";
        case MsgResult::No: return "否(&N)";
    }
    return "確定";
}

namespace {

// The box's text, letters included.
class MessageText final : public QWidget {
public:
    MessageText(const QString& text, const QFont& font, int maxWidth, int scale, QWidget* parent)
        : QWidget(parent), text_(text), font_(font), scale_(scale) {
        const QSizeF sz = textBlockSize(text, font, maxWidth, scale);
        // Some fonts draw the underscore below their descent (paths like e:\lxtyp\my_pic.bmp):
        // room for it under the last line.
        const QFontMetricsF fm(font);
        const qreal below = std::max<qreal>(0, fm.boundingRect(QStringLiteral("_")).bottom() - fm.descent());
        setFixedSize(static_cast<int>(std::ceil(sz.width())) + 1, static_cast<int>(std::ceil(sz.height() + below)) + 1);
        setObjectName(QStringLiteral("messageText"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        TextStyle style;
        style.font = font_;
        style.scale = scale_;
        drawTextBlock(p, QRectF(rect()).adjusted(0, 0, 1, 0), text_, style, Qt::AlignLeft | Qt::AlignTop, true);
    }

private:
    QString text_;
    QFont font_;
    int scale_;
};

class MessageDialog final : public QDialog {
public:
    MessageDialog(const forms::MessageBoxRequest& req, int scale) {
        setObjectName(QStringLiteral("MessageBox"));
        setWindowRole(QStringLiteral("MessageBox"));
        // A box without a title of its own shows the program's (the application's name).
        const std::string title = req.title.value_or(std::string());
        setWindowTitle(title.empty() ? QCoreApplication::applicationName() : QString::fromStdString(title));
        setModal(true);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::WindowStaysOnTopHint);
        const QFont font = qtFont(forms::Font{}, scale);
        setFont(font);

        auto* outer = new QVBoxLayout(this);
        const int margin = 11 * scale;
        outer->setContentsMargins(margin, margin, margin, margin);
        // A short text with a long title: the box widens until the title shows whole (no wider
        // than the screen).
        int titleWidth = titleBarWidth(windowTitle(), scale);
        if (QScreen* s = QGuiApplication::primaryScreen()) titleWidth = std::min(titleWidth, s->availableGeometry().width());
        outer->addStrut(titleWidth - 2 * margin);
        outer->setSpacing(12 * scale);
        auto* top = new QHBoxLayout;
        top->setSpacing(12 * scale);
        if (QStyle::StandardPixmap icon; iconFor(req.icon, &icon)) {
            auto* iconLabel = new QLabel(this);
            iconLabel->setObjectName(QStringLiteral("icon"));
            iconLabel->setPixmap(iconPixmap(icon, 32 * scale));
            iconLabel->setFixedSize(32 * scale, 32 * scale);
            top->addWidget(iconLabel, 0, Qt::AlignTop);
        }
        int maxWidth = 480 * scale;
        if (QScreen* s = QGuiApplication::primaryScreen()) maxWidth = std::min(maxWidth, s->availableGeometry().width() * 5 / 8);
        top->addWidget(new MessageText(QString::fromStdString(req.text), font, maxWidth, scale, this), 1,
                      Qt::AlignLeft | Qt::AlignVCenter);
        outer->addLayout(top);

        auto* row = new QHBoxLayout;
        row->setSpacing(6 * scale);
        row->addStretch(1);
        const auto answers = forms::buttonsOf(req.buttons);
        const int defaultIndex =
            req.defaultButton >= 1 && req.defaultButton <= static_cast<int>(answers.size()) ? req.defaultButton - 1 : 0;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const MsgResult r = answers[i];
            auto* b = new QPushButton(QString::fromUtf8(buttonCaption(r)), this);
            b->setObjectName(QStringLiteral("button%1").arg(static_cast<int>(r)));
            b->setMinimumSize(75 * scale, 23 * scale);
            b->setAutoDefault(true);
            connect(b, &QPushButton::clicked, this, [this, r] { finish(r); });
            buttons_.push_back({r, b});
            if (static_cast<int>(i) == defaultIndex) {
                b->setDefault(true);
                defaultButton_ = b;
            }
            row->addWidget(b);
        }
        row->addStretch(1);
        outer->addLayout(row);
        layout()->setSizeConstraint(QLayout::SetFixedSize);

        // Esc and the close box answer Cancel where there is one, OK in a box with OK alone, and
        // do nothing otherwise.
        for (MsgResult r : answers)
            if (r == MsgResult::Cancel) escape_ = r;
        if (answers.size() == 1 && answers[0] == MsgResult::OK) escape_ = MsgResult::OK;
    }

    MsgResult answer() const { return answer_; }
    QPushButton* defaultButton() const { return defaultButton_; }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The underlined letters answer without Alt, as in the system's boxes.
        const QString t = e->text().toUpper();
        if (t.size() == 1) {
            for (auto& [r, b] : buttons_) {
                const QString caption = QString::fromUtf8(buttonCaption(r));
                const int amp = static_cast<int>(caption.indexOf(QLatin1Char('&')));
                if (amp >= 0 && amp + 1 < caption.size() && caption[amp + 1] == t[0]) {
                    finish(r);
                    return;
                }
            }
        }
        if (e->key() == Qt::Key_Escape) {
            if (escape_) finish(*escape_);
            return;
        }
        QDialog::keyPressEvent(e);
    }

    void reject() override {
        if (escape_) finish(*escape_);
    }

private:
    static bool iconFor(forms::MsgIcon icon, QStyle::StandardPixmap* out) {
        switch (icon) {
            case forms::MsgIcon::Critical: *out = QStyle::SP_MessageBoxCritical; return true;
            case forms::MsgIcon::Question: *out = QStyle::SP_MessageBoxQuestion; return true;
            case forms::MsgIcon::Exclamation: *out = QStyle::SP_MessageBoxWarning; return true;
            case forms::MsgIcon::Information: *out = QStyle::SP_MessageBoxInformation; return true;
            case forms::MsgIcon::None: return false;
        }
        return false;
    }

    // The style's icons come in a few sizes, and a QIcon never enlarges one: at a larger scale the
    // largest it has is drawn at the box's scale.
    QPixmap iconPixmap(QStyle::StandardPixmap which, int side) const {
        QPixmap pm = style()->standardIcon(which).pixmap(side, side);
        if (!pm.isNull() && (pm.width() < side || pm.height() < side))
            pm = pm.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return pm;
    }

    void finish(MsgResult r) {
        answer_ = r;
        done(static_cast<int>(r));
    }

    std::vector<std::pair<MsgResult, QPushButton*>> buttons_;
    QPushButton* defaultButton_ = nullptr;
    std::optional<MsgResult> escape_;
    MsgResult answer_ = MsgResult::OK;
};

}  // namespace

MsgResult QtMessageBoxes::ask(const forms::MessageBoxRequest& request) {
    MessageDialog box(request, scale_);
    box.adjustSize();
    // Centred on the screen, as the system's boxes are.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        box.move(avail.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    if (QPushButton* b = box.defaultButton()) b->setFocus();
    if (onShow_) onShow_(box);
    box.exec();
    return box.answer();
}

}  // namespace lx::view
