// The table reader's cost: a whole read with the anchor held (capturing what it reads or the
// whole window), an AutoPlay step that presses, one search pass per lost-anchor
// phase, the cards alone, and the simulated screen capture every pass makes, for scale.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/table_state.h"
#include "platform/fake/directory_resources.h"
#include "platform/fake/fake_system.h"
#include "settings/settings.h"
#include "table/game_screen.h"
#include "table/game_search_state.h"
#include "table/play_flags.h"
#include "table/press_confirmation.h"
#include "table/reader_state.h"
#include "table/scaled_template_resources.h"
#include "tools/practice-table/scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"
#include "vision/active_glyph_table.h"
#include "vision/capture.h"

namespace {

using namespace solvane;

constexpr char kScene[] =
    "kind table\nshown ...............X..XXX.X...\nbet teal plain\ncall brown\n"
    "cards ah kd qs jc th 9d ..\n";

// A browser window showing the practice table, on a simulated desktop with the templates, the
// page drawn at a display scale (the built-in pictures and glyphs of that scale).
struct Desk {
    explicit Desk(const DisplayScale& pageScale = DisplayScale())
        : scale(pageScale),
          scaled(&resources, pageScale),
          system(2400, 2000),
          scope(system.AsServices(&scaled)) {
        practice::Scene scene;
        std::string error;
        practice::ParseScene(kScene, scene, error);
        scene = practice::ScaledScene(scene, scale);
        window = system.desktop.AddWindow(40, 30, practice::RenderScene(scene),
                                          "Chrome_WidgetWin_1", "Practice table");
        system.desktop.SetForegroundWindow(window);
        ResetReaderState();
        UseBuiltInGlyphTableAt(scale);
        Settings = SettingsValues{};
    }
    ~Desk() { UseBuiltInGlyphTable(); }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // Runs passes until the anchor is held.
    bool Find(GameScreen& screen) {
        for (int pass = 0; pass < 7; ++pass) {
            if (screen.FindGameArea()) return true;
        }
        return false;
    }

    // Pixels captured per iteration since before, and the whole window's pixels.
    void CountPixels(benchmark::State& state, int64_t before) const {
        Rect r;
        system.desktop.WindowRect(window, r);
        const auto taken = static_cast<double>(system.desktop.PixelsCaptured() - before);
        state.counters["pixels"] = taken / static_cast<double>(state.iterations());
        state.counters["window"] =
            static_cast<double>(int64_t{r.right - r.left + 1} * (r.bottom - r.top + 1));
    }

    DisplayScale scale;
    platform::DirectoryResources resources{SOLVANE_SOURCE_DIR "/res/bitmaps"};
    ScaledTemplateResources scaled;
    platform::FakeSystem system;
    platform::ServicesScope scope;
    platform::WindowHandle window{};
};

// Finds the game area with the captures argument 0 asks for (see below); false, with the
// benchmark skipped, when it cannot.
bool HoldArea(Desk& desk, GameScreen& screen, benchmark::State& state) {
    screen.SetWholeWindowCaptures(state.range(0) != 0);
    if (desk.Find(screen)) return true;
    state.SkipWithError("game area not found");
    return false;
}

// Argument 0: a held pass captures only what it reads; 1: the whole window, as before. The
// counters give the pixels captured per pass and the window's own.
void BM_ReadTableHeld(benchmark::State& state) {
    Desk desk;
    GameScreen screen;
    if (!HoldArea(desk, screen, state)) return;
    const int64_t before = desk.system.desktop.PixelsCaptured();
    for (auto _ : state) benchmark::DoNotOptimize(screen.ReadTable());
    desk.CountPixels(state, before);
}
BENCHMARK(BM_ReadTableHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same held read, capturing what it reads, on a page drawn at argument 0 percent: the area
// read grows by the square of the scale.
void BM_ReadTableHeldAtScale(benchmark::State& state) {
    Desk desk(DisplayScale::FromFactor(static_cast<double>(state.range(0)) / 100.0).value());
    GameScreen screen;
    screen.SetDisplayScale(desk.scale);
    if (!desk.Find(screen)) {
        state.SkipWithError("game area not found");
        return;
    }
    const int64_t before = desk.system.desktop.PixelsCaptured();
    for (auto _ : state) benchmark::DoNotOptimize(screen.ReadTable());
    desk.CountPixels(state, before);
}
BENCHMARK(BM_ReadTableHeldAtScale)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// One AutoPlay step that presses: the held read, then the press with its second look. The game
// never answers, so each step first waits out the last press on the simulated clock. Argument 0
// as above; argument 1 the page's scale in percent.
void BM_AutoPlayStepHeld(benchmark::State& state) {
    Desk desk(DisplayScale::FromFactor(static_cast<double>(state.range(1)) / 100.0).value());
    GameScreen screen;
    screen.SetDisplayScale(desk.scale);
    if (!HoldArea(desk, screen, state)) return;
    autoPlayOn = true;
    const std::vector<int32_t> call{CallButton};
    const int64_t before = desk.system.desktop.PixelsCaptured();
    for (auto _ : state) {
        desk.system.clock.Advance(kPressAnswerWaitMs);
        benchmark::DoNotOptimize(screen.ReadTable());
        screen.ClickElements(call);
    }
    autoPlayOn = false;
    desk.CountPixels(state, before);
}
BENCHMARK(BM_AutoPlayStepHeld)
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({0, 200})
    ->Args({1, 200})
    ->Unit(benchmark::kMicrosecond);

// One pass that has lost the anchor, in the phase given (1 to 6).
void BM_LostAnchorPass(benchmark::State& state) {
    Desk desk;
    GameScreen screen;
    screen.FindGameArea();
    const auto phase = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        GameSearch.areaFound = false;
        GameSearch.SearchPhase = phase - 1;
        benchmark::DoNotOptimize(screen.FindGameArea());
    }
}
BENCHMARK(BM_LostAnchorPass)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// The part of a held read after its capture: detectors, cards and element images.
void BM_ReadElementsOnSnapshot(benchmark::State& state) {
    Desk desk;
    GameScreen screen;
    if (!desk.Find(screen)) {
        state.SkipWithError("game area not found");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(screen.ReadElements());
}
BENCHMARK(BM_ReadElementsOnSnapshot)->Unit(benchmark::kMicrosecond);

void BM_ReadCards(benchmark::State& state) {
    Desk desk;
    GameScreen screen;
    if (!desk.Find(screen)) {
        state.SkipWithError("game area not found");
        return;
    }
    for (auto _ : state) {
        screen.ReadCards();
        benchmark::DoNotOptimize(TableCards.data());
    }
}
BENCHMARK(BM_ReadCards)->Unit(benchmark::kMicrosecond);

// The simulated desktop composing the window's screen area: what every pass pays first.
void BM_CaptureWindowOnly(benchmark::State& state) {
    Desk desk;
    Rect r;
    desk.system.desktop.WindowRect(desk.window, r);
    for (auto _ : state) {
        Image out;
        CaptureScreenRect(desk.system.desktop.DesktopWindow(), r.left, r.top, r.right - 1,
                          r.bottom - 1, out, false);
        benchmark::DoNotOptimize(out.Bytes().data());
    }
}
BENCHMARK(BM_CaptureWindowOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
