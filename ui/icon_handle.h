#pragma once

#include "platform/win32/windows_api.h"

#include <utility>

namespace solvane::ui {

// An icon made by LoadImage without LR_SHARED, destroyed with DestroyIcon.
class IconHandle {
  public:
    IconHandle() = default;
    explicit IconHandle(HICON icon) : icon_(icon) {}
    IconHandle(IconHandle&& other) noexcept : icon_(std::exchange(other.icon_, nullptr)) {}
    IconHandle& operator=(IconHandle&& other) noexcept {
        std::swap(icon_, other.icon_);
        return *this;
    }
    IconHandle(const IconHandle&) = delete;
    ~IconHandle() {
        if (icon_ != nullptr) DestroyIcon(icon_);
    }
    HICON Get() const { return icon_; }

  private:
    HICON icon_ = nullptr;
};

// The program's icon resource at this size in pixels; empty when it is missing.
IconHandle LoadIconResource(int id, int size);

}  // namespace solvane::ui
