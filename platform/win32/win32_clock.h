#pragma once

#include "platform/clock.h"

namespace solvane::platform::win32 {

// GetTickCount, Sleep and the calling thread's message queue.
class Win32Clock final : public Clock {
  public:
    uint32_t TickCount() const override;
    void Sleep(uint32_t milliseconds) override;
    // Stops early at WM_QUIT, which it puts back for the thread's own message loop to see.
    void PumpMessages() override;
};

}  // namespace solvane::platform::win32
