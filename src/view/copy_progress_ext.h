#pragma once
// The progress window of folder copies: what is copied, a bar, and 取消.
#include <QElapsedTimer>
#include <memory>

#include "platform/folder_copy.h"

class QDialog;
class QProgressBar;
class QLabel;

namespace lx::view {

class QtCopyProgress final : public CopyProgress {
public:
    explicit QtCopyProgress(int scale) : scale_(scale) {}
    ~QtCopyProgress() override;
    void begin(std::size_t total, const std::string& from, const std::string& to) override;
    bool advance(std::size_t done, const std::string& name) override;
    void end() override;
    void keepDrawing() override;

private:
    // The windows paint every few milliseconds: whether it is time, and the painting; with
    // `input`, the copy's window takes its clicks too.
    bool breathing() const;
    void breathe(bool input);

    int scale_;
    std::size_t total_ = 0;
    bool cancelled_ = false;
    QDialog* dialog_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* file_ = nullptr;
    QElapsedTimer sinceBreath_;
};

}  // namespace lx::view
