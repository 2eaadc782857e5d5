#pragma once

// A bitmap that draws itself with pure white (0xFFFFFF) left out, at its own size or stretched.

#include "platform/win32/windows_api.h"

#include <utility>

#include "base/image.h"
#include "ui/bitmap_resources.h"

namespace solvane::ui {

class CBufferDC;

class CTransBmp {
  public:
    // Empty: draws nothing.
    CTransBmp() = default;
    // Takes ownership of a bitmap.
    explicit CTransBmp(BitmapHandle bitmap) : bitmap_(std::move(bitmap)) {}

    // The bitmap resource with this id of the running program; empty when it is missing.
    static CTransBmp FromResource(int id);
    // A copy of the image's pixels; empty for an empty image.
    static CTransBmp FromImage(const Image& image);

    bool Empty() const { return !bitmap_; }
    HBITMAP Get() const { return bitmap_.Get(); }
    // Width and height of the picture; 0 x 0 when empty.
    SIZE GetSize() const { return BitmapSize(bitmap_.Get()); }

    // A new monochrome mask of the picture's size: 1 where the picture is pure white, 0
    // elsewhere. Empty when the picture is.
    BitmapHandle CreateMask(HDC reference) const;
    // Draws the picture at its own size with its top-left corner at (x, y), white left out.
    void Draw(HDC target, int x, int y) const;
    void Draw(const CBufferDC& target, int x, int y) const;
    // Draws the picture scaled smoothly to width x height at (x, y), white left out.
    void DrawStretched(HDC target, int x, int y, int width, int height) const;
    void DrawStretched(const CBufferDC& target, int x, int y, int width, int height) const;

  private:
    // The mask and the picture with its white made black, made at the first draw and kept: the
    // picture never changes, and a panel draws it twice a second.
    bool PrepareDrawing(HDC reference) const;

    BitmapHandle bitmap_;
    mutable BitmapHandle mask_;
    mutable BitmapHandle inkOnBlack_;
};

}  // namespace solvane::ui
