#pragma once
// Files of the disc that a program can do without (a picture of a hint, a word list that holds
// nothing for a level): the program goes on, and tells the learner once per run and file what is
// missing, naming the file, rather than leaving an empty box that explains nothing.
#include <set>
#include <string>
#include <string_view>

#include "forms/application.h"

namespace lx {

class DataNotices {
public:
    // Shows `text` in a box unless a notice about this file (a Windows path, any case) was shown
    // in this run already. True when the box was shown.
    bool tellOnce(forms::Application& app, std::string_view winPath, const std::string& text);
    bool told(std::string_view winPath) const;

private:
    std::set<std::string> told_;  // lower-case Windows paths
};

// A picture for a control that works without it: a file that cannot be loaded gives the empty
// picture, and the learner is told once why, with the file's name.
forms::Picture pictureOrNotice(forms::Application& app, DataNotices& notices, std::string_view winPath);

}  // namespace lx
