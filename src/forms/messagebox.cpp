/*
 * Lists the buttons of each message box kind, and gives scripted answers for tests.
 */
#include "forms/messagebox.h"

namespace lx::forms {

std::vector<MsgResult> buttonsOf(MsgButtons b) {
    switch (b) {
        case MsgButtons::OK: return {MsgResult::OK};
        case MsgButtons::OKCancel: return {MsgResult::OK, MsgResult::Cancel};
        case MsgButtons::AbortRetryIgnore: return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
        case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
        case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
        case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
    }
    // Reached only for a value outside the enumerators; it falls back to an OK box.
    return {MsgResult::OK};
}

MsgResult ScriptedMessageBoxes::ask(const MessageBoxRequest& request) {
    asked.push_back(request);
    if (!script.empty()) {
        MsgResult r = script.front();
        script.pop_front();
        return r;
    }
    auto bs = buttonsOf(request.buttons);
    // defaultButton counts from 1, and 0 or less means the first button. A number past the last
    // button also gives the first: YesNo with defaultButton 3 gives i = 2, which is not below 2,
    // so the answer is Yes.
    std::size_t i = request.defaultButton >= 1 ? static_cast<std::size_t>(request.defaultButton - 1) : 0;
    return i < bs.size() ? bs[i] : bs.front();
}

}  // namespace lx::forms
