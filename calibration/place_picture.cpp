#include "calibration/place_picture.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "table/template_places.h"
#include "vision/capture.h"

namespace solvane {

namespace {

// A short caption on a large template ("No" on 24 x 18) is about 5 percent.
constexpr double kMinDetailShare = 0.02;

uint32_t Key(Bgr p) {
    return (uint32_t{p.b} << 16) | (uint32_t{p.g} << 8) | p.r;
}

Bgr MainColour(const Image& picture) {
    std::map<uint32_t, int32_t> counts;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) ++counts[Key(picture.At(x, y))];
    }
    const uint32_t main = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                              return a.second < b.second;
                          })->first;
    return {static_cast<uint8_t>(main >> 16), static_cast<uint8_t>(main >> 8),
            static_cast<uint8_t>(main)};
}

}  // namespace

bool SameColour(Bgr a, Bgr b) {
    return std::abs(a.b - b.b) <= kSameLookTolerance && std::abs(a.g - b.g) <= kSameLookTolerance &&
           std::abs(a.r - b.r) <= kSameLookTolerance;
}

bool SameLook(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) {
            if (!SameColour(a.At(x, y), b.At(x, y))) return false;
        }
    }
    return true;
}

bool IsPlainPicture(const Image& picture) {
    if (picture.Empty()) return true;
    const Bgr main = MainColour(picture);
    int32_t detail = 0;
    for (int32_t y = 0; y < picture.Height(); ++y) {
        for (int32_t x = 0; x < picture.Width(); ++x) {
            if (!SameColour(picture.At(x, y), main)) ++detail;
        }
    }
    return detail < kMinDetailShare * picture.Width() * picture.Height();
}

Image CutPlacePicture(const Image& shot, int32_t id, Point centre, const DisplayScale& scale) {
    const Rect r = TemplatePictureRect(id, centre, scale);
    if (r.left < 0 || r.top < 0 || r.right >= shot.Width() || r.bottom >= shot.Height()) {
        return Image{};
    }
    Image piece;
    CropBitmap(shot, r.left, r.top, r.right, r.bottom, piece);
    return piece;
}

bool IsPlainArea(const Image& shot, const Rect& area) {
    const int32_t left = std::max(area.left, 0);
    const int32_t top = std::max(area.top, 0);
    const int32_t right = std::min(area.right, shot.Width() - 1);
    const int32_t bottom = std::min(area.bottom, shot.Height() - 1);
    if (left > right || top > bottom) return true;
    Image piece;
    CropBitmap(shot, left, top, right, bottom, piece);
    return IsPlainPicture(piece);
}

}  // namespace solvane
