#pragma once
// The view's context for drawing controls outside a running program: a scale, nothing pressed.
#include "view/controls.h"

namespace lx::testing {

class ScaleContext final : public view::ViewContext {
public:
    explicit ScaleContext(int s) : s_(s) {}
    int scale() const override { return s_; }
    bool isPressed(const forms::Control&) const override { return false; }

private:
    int s_;
};

}  // namespace lx::testing
