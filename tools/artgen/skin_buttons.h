#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/geometry.h"
#include "base/image.h"

namespace solvane::artgen {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// One picture of a skinned button: its resource id, caption, state, and where the button sits
// on the background (its corners show the background there).
struct ButtonPicture {
    int32_t id;
    std::string_view caption;
    ButtonState state;
    Point place;
};

// Every button picture of the main window, in id order within each caption.
std::span<const ButtonPicture> ButtonPictures();

// The picture (kButtonWidth x kButtonHeight): a wooden plate with dark lettering, lighter under
// the pointer, darker and sunk when pressed, grey when disabled.
Image DrawButton(const Image& background, const ButtonPicture& picture);

}  // namespace solvane::artgen
