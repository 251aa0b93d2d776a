#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace lx::forms {

enum class MsgButtons { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
    std::string text;
    // No title: the box shows the program's title. The application fills it in before asking.
    std::optional<std::string> title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;  // 1, 2 or 3
    bool operator==(const MessageBoxRequest&) const = default;
};

// Answers message boxes: the view shows a real modal box, tests script the answers.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MsgResult ask(const MessageBoxRequest& request) = 0;
};

// Records every request and answers from a script; with the script empty it answers the default
// button (the first button unless the request names another).
class ScriptedMessageBoxes final : public MessageBoxService {
public:
    MsgResult ask(const MessageBoxRequest& request) override;
    void answer(MsgResult r) { script.push_back(r); }
    std::vector<MessageBoxRequest> asked;
    std::deque<MsgResult> script;
};

// The buttons of a box in order, for defaults and for views.
std::vector<MsgResult> buttonsOf(MsgButtons b);

}  // namespace lx::forms
