/*
 * Starts a command line through the application's starter and, on failure, shows an exclamation
 * box naming it and returns false.
 */
#include "common/start_or_say.h"

namespace lx {

bool startOrSay(forms::Application& app, const std::string& commandLine) {
    if (app.starter().start({commandLine, WindowStyle::NormalFocus})) return true;
    app.msgBox("無法執行程式 " + commandLine, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
    return false;
}

}  // namespace lx
