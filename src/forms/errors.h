#pragma once
#include <stdexcept>
#include <string>

namespace lx::forms {

// The run-time errors of the toolkit that programs catch and tell apart (their numbers are the
// toolkit's Err values).
enum class ErrorCode {
    FileNotFound = 53,
    DeviceUnavailable = 68,
    PathFileAccess = 75,
    PathNotFound = 76,
    InvalidPropertyValue = 380,
};

class ToolkitError : public std::runtime_error {
public:
    ToolkitError(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    ErrorCode code() const { return code_; }

private:
    ErrorCode code_;
};

}  // namespace lx::forms
