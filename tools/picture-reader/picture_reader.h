#pragma once

// A picture of a browser window read as the program would read the screen: the picture is the
// only top-level window of a simulated desktop, in the foreground, and GameScreen searches it
// pass after pass as the monitor does, then reads the table once and asks the engine.

#include <cstdint>
#include <memory>
#include <string>

#include "base/image.h"
#include "engine/engine.h"
#include "platform/fake/fake_system.h"
#include "platform/resources.h"
#include "settings/settings.h"
#include "table/game_reading.h"
#include "table/game_screen.h"

namespace solvane {

struct PictureReadOptions {
    std::string className = "Chrome_WidgetWin_1";
    std::string title = "Practice table";
    SettingsValues settings;
    // Where the window's top-left corner lies on the simulated screen.
    Point windowCorner{0, 0};
    // The display scale the picture was drawn at.
    DisplayScale scale;
};

class PictureReader {
  public:
    // Puts the picture on a fresh simulated desktop and installs its services (with resources
    // for the templates) until destruction. The reader's process-wide state starts afresh.
    PictureReader(Image picture, const PictureReadOptions& options, platform::Resources* resources);
    ~PictureReader();
    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;

    // Sets the options' settings, runs the search passes, one ReadTable and one Engine::Advise
    // (waiting up to a second for a worker it starts).
    PictureReading Read();

    platform::FakeSystem& System() { return *system_; }
    GameScreen& Screen() { return screen_; }
    platform::WindowHandle Window() const { return window_; }

  private:
    std::unique_ptr<platform::FakeSystem> system_;
    std::unique_ptr<platform::ServicesScope> services_;
    platform::WindowHandle window_;
    SettingsValues settings_;
    GameScreen screen_;
    Engine engine_;
    bool scaledBuiltInGlyphs_ = false;
};

}  // namespace solvane
