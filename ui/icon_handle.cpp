#include "ui/icon_handle.h"

namespace solvane::ui {

IconHandle LoadIconResource(int id, int size) {
    return IconHandle(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
}

}  // namespace solvane::ui
