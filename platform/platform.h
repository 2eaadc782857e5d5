#pragma once

// The only door from the portable core to an operating system. Each service is an interface of
// its own header; the Win32 layer (platform/win32/) and the simulated desktop (platform/fake/)
// implement them, and start-up or a test installs one set with InstallServices.

#include <cstdint>

#include "base/geometry.h"

namespace solvane::platform {

// An opaque window handle: HWND on Windows, an id on the simulated desktop. None is no window.
enum class WindowHandle : std::uintptr_t { None = 0 };

class ScreenCapture;  // platform/screen_capture.h: pixels of the screen and of windows
class Resources;      // platform/resources.h: the program's own bitmaps by id
class WindowSystem;   // platform/window_system.h: top-level windows, Z order, foreground, ...
class InputDevice;    // platform/input_device.h: synthetic mouse and keyboard, cursor, buttons
class Clock;          // platform/clock.h: tick count, sleep, message pump
class ProfileFile;    // platform/profile_file.h: the INI profile functions
class Drawing;        // platform/drawing.h: outline frames drawn on the screen

// Process-wide set of services. Members the current build does not provide stay null, and
// every caller treats a null service as "not available" (a failed capture, no input, ...).
struct Services {
    ScreenCapture* capture = nullptr;
    Resources* resources = nullptr;
    WindowSystem* windows = nullptr;
    InputDevice* input = nullptr;
    Clock* clock = nullptr;
    ProfileFile* profile = nullptr;
    Drawing* drawing = nullptr;
};

// The services in use. Installed once at start-up, or by a test for its own duration.
Services& Current();
void InstallServices(const Services& services);
// Counts the installations of a set of services: a cache of what a service gave knows by a change
// of this number that it may hold another source's answers, even when a new service object took
// the address of the old one.
uint64_t ServicesGeneration();

// Installs a set of services for its lifetime and puts the previous set back afterwards, also
// when the scope is left by an exception.
class ServicesScope {
  public:
    explicit ServicesScope(const Services& services) : saved_(Current()) {
        InstallServices(services);
    }
    ~ServicesScope() { InstallServices(saved_); }
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

  private:
    Services saved_;
};

}  // namespace solvane::platform
