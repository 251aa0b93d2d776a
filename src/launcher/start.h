#pragma once
// Start, the set-up launcher: starts the course menu when the input method is installed, else
// offers the input method's installer for the learner's Windows version.
#include <string>

#include "forms/application.h"
#include "forms/form.h"

namespace lx::launcher {

inline constexpr const char* startTitle = "晶格輸入法專業版光碟";

void registerStart(forms::Application& app);

// The system directory as GetSystemDirectoryA gives it into a buffer of `bufferSize` characters:
// empty when the path and its terminating null do not fit.
std::string systemDirectoryFitting(std::size_t bufferSize);

class StartForm : public forms::Form {
public:
    using forms::Form::Form;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;
    // Starts the course menu from the first drive that has it, then ends.
    void call_learn();
    const std::string& systemDir() const { return systemDir_; }
    const std::string& installerName() const { return installerName_; }

protected:
    void design() override;

private:
    bool markPresent(const char* mark);
    void Command1_Click();

    std::string systemDir_;
    std::string installerName_;
};

}  // namespace lx::launcher
