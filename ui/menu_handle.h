#pragma once

#include "platform/win32/windows_api.h"

#include <utility>

namespace solvane::ui {

// A menu loaded from the resources, destroyed with DestroyMenu.
class MenuHandle {
  public:
    explicit MenuHandle(HMENU menu) : menu_(menu) {}
    MenuHandle(MenuHandle&& other) noexcept : menu_(std::exchange(other.menu_, nullptr)) {}
    MenuHandle& operator=(MenuHandle&& other) noexcept {
        std::swap(menu_, other.menu_);
        return *this;
    }
    MenuHandle(const MenuHandle&) = delete;
    ~MenuHandle() {
        if (menu_ != nullptr) DestroyMenu(menu_);
    }
    HMENU Get() const { return menu_; }

  private:
    HMENU menu_ = nullptr;
};

}  // namespace solvane::ui
