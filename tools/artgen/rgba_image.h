#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solvane::artgen {

// One pixel of an icon picture, straight (not premultiplied) alpha.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A picture with transparency, top row first; starts fully transparent.
class RgbaImage {
  public:
    RgbaImage() = default;
    RgbaImage(int32_t width, int32_t height)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }

    // Unchecked access; the caller keeps (x, y) inside the picture.
    Rgba At(int32_t x, int32_t y) const { return pixels_[Index(x, y)]; }
    void Set(int32_t x, int32_t y, Rgba c) { pixels_[Index(x, y)] = c; }

    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;

  private:
    std::size_t Index(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace solvane::artgen
