#pragma once

// Every service of the running Windows desktop behind one owner. This header is free of
// <windows.h>, so portable front ends (the command-line tool) can install the real services.

#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace solvane::platform::win32 {

class Win32Desktop {
  public:
    Win32Desktop();
    ~Win32Desktop();
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;

    // The services; the profile comes from the caller (null: none).
    Services AsServices(ProfileFile* profile = nullptr);

    // How many capture surfaces (DIB sections) were made so far; steady passes make none.
    int32_t CaptureSurfacesMade() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The console window this process writes to, which must never be taken for the game; None for
// a program without one.
WindowHandle ConsoleWindow();

// GDI and USER objects this process holds now (GetGuiResources), for leak checks.
struct GuiObjectCounts {
    uint32_t gdi = 0;
    uint32_t user = 0;
};
GuiObjectCounts CurrentGuiObjectCounts();

}  // namespace solvane::platform::win32
