#pragma once

// Scenario set-up: a simulated machine with practice-table windows on its desktop, the template
// bitmaps as resources, default settings and fresh reader state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/table_state.h"
#include "platform/fake/directory_resources.h"
#include "platform/fake/fake_system.h"
#include "settings/settings.h"
#include "table/element_images.h"
#include "table/game_screen.h"
#include "table/play_flags.h"
#include "table/reader_state.h"
#include "tests/table/table_fixture.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "vision/vision_state.h"

namespace solvane::testing {

inline constexpr char kChromeClass[] = "Chrome_WidgetWin_1";

class DesktopTest : public ::testing::Test {
  protected:
    DesktopTest() : system_(1920, 1200, Bgr{90, 60, 30}), scope_(system_.AsServices(&resources_)) {}

    void SetUp() override {
        Settings = SettingsValues{};
        ResetReaderState();
        autoPlayOn = false;
        playHintMode = false;
    }

    void TearDown() override {
        SnapshotBitmap = Image{};
        Settings = SettingsValues{};
        autoPlayOn = false;
        playHintMode = false;
    }

    // Adds a window showing the scene at (left, top), on top and in the foreground.
    platform::WindowHandle AddGame(const practice::Scene& scene, int32_t left, int32_t top,
                                   const std::string& className = kChromeClass,
                                   const std::string& title = "Practice table") {
        const platform::WindowHandle window =
            system_.desktop.AddWindow(left, top, practice::RenderScene(scene), className, title);
        system_.desktop.SetForegroundWindow(window);
        return window;
    }

    // Adds a plain grey window (no game) on top and in the foreground.
    platform::WindowHandle AddPlain(int32_t left, int32_t top, int32_t width, int32_t height,
                                    const std::string& className = "Notepad",
                                    const std::string& title = "Notes") {
        Image grey(width, height);
        for (uint8_t& byte : grey.Bytes()) byte = 128;
        const platform::WindowHandle window =
            system_.desktop.AddWindow(left, top, std::move(grey), className, title);
        system_.desktop.SetForegroundWindow(window);
        return window;
    }

    // Runs search passes as the monitor does, 500 ms apart, until the area is found or the
    // passes run out; the number of passes it took, or -1.
    int32_t SearchUntilFound(GameScreen& screen, int32_t maxPasses = 7) {
        for (int32_t pass = 1; pass <= maxPasses; ++pass) {
            if (screen.FindGameArea()) return pass;
            system_.clock.Advance(500);
        }
        return -1;
    }

    // The mouse button-down inputs received so far, with the cursor where each landed.
    std::vector<Point> ButtonDownPoints() const {
        std::vector<Point> points;
        for (const platform::RecordedInput& input : system_.input.Log()) {
            const uint32_t downs =
                platform::mouse_flags::kLeftDown | platform::mouse_flags::kRightDown;
            if (input.kind == platform::RecordedInput::Kind::Mouse && (input.mouse.flags & downs)) {
                points.push_back(input.cursor);
            }
        }
        return points;
    }

    std::vector<platform::KeyInput> KeyInputs() const {
        std::vector<platform::KeyInput> keys;
        for (const platform::RecordedInput& input : system_.input.Log()) {
            if (input.kind == platform::RecordedInput::Kind::Key) keys.push_back(input.key);
        }
        return keys;
    }

    platform::DirectoryResources resources_{SOLVANE_SOURCE_DIR "/res/bitmaps"};
    platform::FakeSystem system_;
    platform::ServicesScope scope_;
};

}  // namespace solvane::testing
