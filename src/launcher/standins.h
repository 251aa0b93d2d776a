#pragma once
// Small programs of ours in the place of what the course disc holds from outside the suite: the
// input method's installers and the presentation viewer.
#include <string>

#include "forms/application.h"
#include "forms/form.h"
#include "platform/desktop_open.h"

namespace lx::launcher {

// The files an installed input method leaves in the system directory, which Start looks for.
inline constexpr const char* installedMarks[] = {"ltix.ime", "qz4.dat"};

// An installer: asks, then puts the input method's files into the system directory.
struct InstallerKind {
    const char* exe;      // "Win9x.exe"
    const char* system;   // "Windows 95 / Windows 98"
};
const InstallerKind& installerKind(const std::string& exe);

inline constexpr const char* installerTitle = "晶格中文輸入法安裝程式";
void registerInstaller(forms::Application& app, const InstallerKind& kind);

class InstallerForm : public forms::Form {
public:
    InstallerForm(forms::Application& app, std::string name, const InstallerKind& kind);
    void Form_Load() override;

private:
    bool install();
    const InstallerKind& kind_;
};

// The presentation viewer: lists the presentations of its folder; 放映 opens the chosen one with
// the desktop's own handler.
inline constexpr const char* viewerTitle = "簡報放映";
inline constexpr const char* presentationPatterns = "*.pps;*.ppt;*.pptx;*.odp;*.pdf";
void registerViewer(forms::Application& app, DocumentOpener& opener);

class ViewerForm : public forms::Form {
public:
    ViewerForm(forms::Application& app, std::string name, DocumentOpener& opener);
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;

protected:
    void design() override;

private:
    void show_Click();
    DocumentOpener& opener_;
};

}  // namespace lx::launcher
