/*
 * Shows a modal window with a progress bar and a cancel button while files are copied. begin
 * builds it, advance updates the bar and the current file and reports whether to go on,
 * keepDrawing lets it repaint between steps, and end, also run by the destructor, deletes it.
 * Redraws happen at most about every 15 ms, timed by sinceBreath_.
 */
#include "view/copy_progress_ext.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "view/fonts.h"

namespace lx::view {

QtCopyProgress::~QtCopyProgress() { end(); }

void QtCopyProgress::begin(std::size_t total, const std::string& from, const std::string& to) {
    // Closes any window left from an earlier copy before building a new one.
    end();
    total_ = total;
    cancelled_ = false;
    dialog_ = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog_->setWindowTitle(QStringLiteral("複製中..."));
    dialog_->setWindowRole(QStringLiteral("CopyProgress"));
    // Input goes to this window only while the copy runs.
    dialog_->setWindowModality(Qt::ApplicationModal);
    forms::Font f;
    f.size = 9;
    dialog_->setFont(qtFont(f, scale_));
    auto* layout = new QVBoxLayout(dialog_);
    layout->addWidget(new QLabel(QStringLiteral("從 %1\n複製到 %2").arg(QString::fromStdString(from), QString::fromStdString(to)), dialog_));
    file_ = new QLabel(dialog_);
    layout->addWidget(file_);
    bar_ = new QProgressBar(dialog_);
    // The maximum is at least 1, because a 0..0 range makes QProgressBar show a busy indicator.
    bar_->setRange(0, static_cast<int>(std::max<std::size_t>(total, 1)));
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(320 * scale_);
    layout->addWidget(bar_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("取消"), dialog_);
    // The button only sets the flag; the next call to advance returns false.
    QObject::connect(cancel, &QPushButton::clicked, [this] { cancelled_ = true; });
    row->addWidget(cancel);
    layout->addLayout(row);
    dialog_->adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen())
        dialog_->move(s->availableGeometry().center() - QPoint(dialog_->width() / 2, dialog_->height() / 2));
    dialog_->show();
    // Lets the window appear before the copy starts, then starts the redraw clock.
    QCoreApplication::processEvents();
    sinceBreath_.start();
}

bool QtCopyProgress::advance(std::size_t done, const std::string& name) {
    // Without a window, the copy always goes on.
    if (!dialog_) return true;
    // The window shows the file of the moment it is drawn, not every file.
    if (breathing()) {
        bar_->setValue(static_cast<int>(done));
        file_->setText(QString::fromStdString(name));
        breathe(true);
    }
    return !cancelled_;
}

void QtCopyProgress::keepDrawing() {
    if (breathing()) breathe(false);
}

bool QtCopyProgress::breathing() const {
    constexpr qint64 everyMs = 15;
    // A timer that was never started counts as due.
    return !sinceBreath_.isValid() || sinceBreath_.elapsed() >= everyMs;
}

void QtCopyProgress::breathe(bool input) {
    // advance lets user input through so that a click on the cancel button is seen; keepDrawing
    // excludes input and only repaints.
    QCoreApplication::processEvents(input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    sinceBreath_.start();
}

void QtCopyProgress::end() {
    if (!dialog_) return;
    dialog_->hide();
    // Deleting the dialog also deletes its child widgets, so bar_ and file_ are cleared with it.
    delete dialog_;
    dialog_ = nullptr;
    bar_ = nullptr;
    file_ = nullptr;
}

}  // namespace lx::view
