#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "base/image.h"
#include "platform/fake/fake_system.h"

namespace solvane::testing_support {

// A 1920 x 1080 simulated machine with one 400 x 300 window at (300, 200) and the cursor where
// the user left it, installed as the services for one test.
class InputFixture : public ::testing::Test {
  protected:
    InputFixture()
        : system_(1920, 1080, {}, kStartTick),
          window_(system_.desktop.AddWindow(300, 200, Image(400, 300), "Chrome_WidgetWin_1",
                                            "Practice table")),
          scope_(system_.AsServices()) {
        system_.input.SetCursor(kUserCursor);
    }

    const std::vector<platform::RecordedInput>& Log() const { return system_.input.Log(); }

    std::vector<uint32_t> LoggedFlags() const {
        std::vector<uint32_t> flags;
        for (const platform::RecordedInput& entry : Log()) flags.push_back(entry.mouse.flags);
        return flags;
    }

    static constexpr uint32_t kStartTick = 5000;
    static constexpr Point kUserCursor{1500, 900};
    platform::FakeSystem system_;
    platform::WindowHandle window_;
    platform::ServicesScope scope_;
};

}  // namespace solvane::testing_support
