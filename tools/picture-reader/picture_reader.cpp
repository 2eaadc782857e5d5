#include "tools/picture-reader/picture_reader.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine_state.h"
#include "engine/table_state.h"
#include "table/element_images.h"
#include "table/game_search_state.h"
#include "table/reader_state.h"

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
}

PictureReader::~PictureReader() = default;

PictureReading PictureReader::Read() {
    Settings = settings_;
    PictureReading reading;
    while (reading.passes < kMaxSearchPasses && !reading.areaFound) {
        if (reading.passes > 0) system_->clock.Advance(kMonitorIntervalMs);
        reading.areaFound = screen_.FindGameArea();
        ++reading.passes;
    }
    reading.state = screen_.ReadTable();
    reading.areaFound = screen_.IsGameAreaFound();
    reading.cards = TableCards;
    reading.anchor = screen_.Anchor();
    reading.kind = GameSearch.anchorKind;
    reading.advice = engine_.Advise(reading.state);
    // A worker the request started must not outlive the services it might read.
    for (int i = 0; i < 1000 && EngineBusy.load(std::memory_order_acquire); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return reading;
}

}  // namespace solvane
