#pragma once
// seekdisc: finds the course disc by lxtyp\matching.txt and starts keydrill there; without a disc
// the learner picks the drive, folder and program in its window.
#include <string>

#include "forms/application.h"
#include "forms/form.h"

namespace lx::launcher {

inline constexpr const char* seekdiscTitle = "晶格教學光碟";

void registerSeekdisc(forms::Application& app);

class SeekdiscForm : public forms::Form {
public:
    using forms::Form::Form;
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, forms::UnloadMode mode) override;
    const std::string& chosenDrive() const { return chosenDrive_; }

protected:
    void design() override;

private:
    void Drive1_Change();
    void Dir1_Change();
    void Combo1_Click();
    void File1_Click();
    void File1_DblClick();
    void Command1_Click();
    // The program 確定 starts, and whether the start failed because a path was not found.
    enum class StartResult { Started, PathNotFound, Failed };
    StartResult startChosen();

    std::string chosenDrive_;
};

}  // namespace lx::launcher
