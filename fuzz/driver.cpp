// The libFuzzer program of one entry (LX_FUZZ_TARGET names it).
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "entries.h"

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The image readers warn on every broken file; the fuzzer's own output is what counts.
    qInstallMessageHandler(quiet);
    // The empty input once, outside the timing: it writes the target's small disc.
    if (const lx::fuzz::Target* target = lx::fuzz::findTarget(LX_FUZZ_TARGET)) target->run(nullptr, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const lx::fuzz::Target* target = lx::fuzz::findTarget(LX_FUZZ_TARGET);
    if (!target) std::abort();
    try {
        target->run(data, size);
    } catch (const lx::fuzz::Violation& v) {
        std::fprintf(stderr, "%s: %s\n", LX_FUZZ_TARGET, v.what());
        std::abort();
    }
    return 0;
}
