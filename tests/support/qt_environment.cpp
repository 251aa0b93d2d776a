// One QApplication for all tests of a test program that draws with the view (added to such a
// program's sources), made before the first test and kept to the end; it bears the program's name.
#include <gtest/gtest.h>

#include <QApplication>

#include <cerrno>
#include <cstring>
#include <string>

#include "view/runtime.h"

namespace {

class QtEnvironment : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static std::string name = program_invocation_short_name;
        static char* argv[] = {name.data(), nullptr};
        app_ = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        lx::view::applyClassicLook(*app_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
