#include "tools/picture-reader/picture_reader.h"

#include <algorithm>

#include "table/reader_state.h"
#include "vision/active_glyph_table.h"

namespace solvane {

namespace {

constexpr int32_t kMinScreenWidth = 1280;
constexpr int32_t kMinScreenHeight = 1024;

}  // namespace

PictureReader::PictureReader(Image picture, const PictureReadOptions& options,
                             platform::Resources* resources)
    : settings_(options.settings) {
    const int32_t width = std::max(kMinScreenWidth, options.windowCorner.x + picture.Width());
    const int32_t height = std::max(kMinScreenHeight, options.windowCorner.y + picture.Height());
    system_ = std::make_unique<platform::FakeSystem>(width, height);
    services_ = std::make_unique<platform::ServicesScope>(system_->AsServices(resources));
    window_ = system_->desktop.AddWindow(options.windowCorner.x, options.windowCorner.y,
                                         std::move(picture), options.className, options.title);
    system_->desktop.SetForegroundWindow(window_);
    ResetReaderState();
    screen_.SetDisplayScale(options.scale);
    // Without a user's glyphs, the built-in ones as the game draws them at the picture's scale.
    if (!options.scale.IsUnit() && !UsingOwnGlyphTable()) {
        UseBuiltInGlyphTableAt(options.scale);
        scaledBuiltInGlyphs_ = true;
    }
}

PictureReader::~PictureReader() {
    if (scaledBuiltInGlyphs_) UseBuiltInGlyphTable();
}

PictureReading PictureReader::Read() {
    Settings = settings_;
    return ReadGame(screen_, engine_,
                    [this](uint32_t milliseconds) { system_->clock.Advance(milliseconds); });
}

}  // namespace solvane
