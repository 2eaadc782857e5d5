#pragma once

#include <cstdint>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_desktop.h"
#include "platform/fake/fake_drawing.h"
#include "platform/fake/fake_input.h"
#include "platform/platform.h"

namespace solvane::platform {

// A whole simulated machine: the desktop, its input, a manual clock and the drawing log, wired
// together. Not copyable: the input refers to the desktop and the clock.
struct FakeSystem {
    FakeSystem(int32_t width, int32_t height, Bgr background = {}, uint32_t startTick = 0)
        : desktop(width, height, background), clock(startTick), input(desktop, &clock) {}
    FakeSystem(const FakeSystem&) = delete;
    FakeSystem& operator=(const FakeSystem&) = delete;

    // The services this machine offers; resources and the profile file come from the caller.
    Services AsServices(Resources* resources = nullptr, ProfileFile* profile = nullptr) {
        return {.capture = &desktop,
                .resources = resources,
                .windows = &desktop,
                .input = &input,
                .clock = &clock,
                .profile = profile,
                .drawing = &drawing};
    }

    FakeDesktop desktop;
    FakeClock clock;
    FakeInput input;
    FakeDrawing drawing;
};

}  // namespace solvane::platform
