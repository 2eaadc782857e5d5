#include "cli/win32/live_read.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/bmp_file.h"
#include "cli/command_inputs.h"
#include "cli/commands.h"
#include "cli/reading_report.h"
#include "engine/engine.h"
#include "input/wait.h"
#include "platform/input_device.h"
#include "platform/screen_capture.h"
#include "platform/win32/system_dpi.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_profile_file.h"
#include "settings/settings.h"
#include "table/calibration_files.h"
#include "table/game_reading.h"
#include "table/game_screen.h"
#include "table/game_search_state.h"
#include "table/reader_state.h"
#include "vision/capture.h"
#include "vision/vision_state.h"

namespace solvane::cli {

namespace {

PictureReading ReadUntilFound(GameScreen& screen, Engine& engine) {
    return ReadGame(screen, engine, [](uint32_t milliseconds) { WaitPumping(milliseconds); });
}

// The game window's capture, or the whole screen when no window was captured.
Image SavedPicture() {
    if (!SnapshotBitmap.Empty()) return SnapshotBitmap;
    const platform::Services& services = platform::Current();
    Image screen;
    if (services.capture != nullptr && services.input != nullptr) {
        CaptureScreenRect(services.capture->DesktopWindow(), 0, 0,
                          services.input->ScreenWidth() - 1, services.input->ScreenHeight() - 1,
                          screen, false);
    }
    return screen;
}

}  // namespace

int ReadLiveScreen(const LiveReadRequest& request) {
    platform::win32::Win32Desktop desktop;
    // The profile service tells the program's folder, where a calibration may lie.
    platform::win32::Win32ProfileFile profile;
    const platform::ServicesScope scope(desktop.AsServices(&profile));
    std::error_code fileError;
    if (!request.resources.empty() &&
        !std::filesystem::is_directory(request.resources, fileError)) {
        return Fail(request.resources + ": no such template folder");
    }
    CalibrationPaths paths{request.resources, request.glyphs};
    if (request.resources.empty() && request.glyphs.empty()) paths = CalibrationBesideProgram();
    const DisplayScale scale = DisplayScale::FromDpi(platform::win32::SystemDpi());
    const CalibrationScope calibration(paths, scale);
    if (!calibration.Error().empty()) return Fail(calibration.Error());
    ResetReaderState();
    if (const std::string problems = TemplateProblems(); !problems.empty()) {
        return Fail("templates missing or unreadable: " + problems);
    }
    Settings = request.ini.empty() ? SettingsValues{} : LoadSettingsFrom(request.ini);
    GameSearch.programWindow = platform::win32::ConsoleWindow();

    GameScreen screen;
    screen.SetDisplayScale(scale);
    // A saved picture shows the whole window, not only what the reading looked at.
    screen.SetWholeWindowCaptures(!request.save.empty());
    Engine engine;
    const PictureReading reading = ReadUntilFound(screen, engine);
    const std::string report = ReadingReport(reading) + calibration.Description() +
                               (scale.IsUnit() ? "" : "scale: " + scale.Name() + "\n");
    std::fwrite(report.data(), 1, report.size(), stdout);
    std::fprintf(stdout, "window: %s\n",
                 screen.HasGameWindow() ? "found" : "none (try solvane-cli windows)");
    if (!request.save.empty()) {
        const BmpWriteResult written = WriteBmpFile(SavedPicture(), request.save);
        if (!written.Ok()) return Fail(request.save + ": " + written.error);
    }
    return 0;
}

bool CaptureLiveGame(const std::string& templateFolder, LiveGamePicture& out, std::string& error) {
    platform::win32::Win32Desktop desktop;
    const platform::ServicesScope scope(desktop.AsServices());
    std::error_code fileError;
    CalibrationPaths paths;
    if (!templateFolder.empty() && std::filesystem::is_directory(templateFolder, fileError)) {
        paths.templateFolder = templateFolder;
    }
    const DisplayScale scale = DisplayScale::FromDpi(platform::win32::SystemDpi());
    const CalibrationScope calibration(paths, scale);
    ResetReaderState();
    if (const std::string problems = TemplateProblems(); !problems.empty()) {
        error = "templates missing or unreadable: " + problems;
        return false;
    }
    GameSearch.programWindow = platform::win32::ConsoleWindow();
    GameScreen screen;
    screen.SetDisplayScale(scale);
    // Templates are cut from the whole picture.
    screen.SetWholeWindowCaptures(true);
    Engine engine;
    const PictureReading reading = ReadUntilFound(screen, engine);
    out.picture = SavedPicture();
    out.areaFound = reading.areaFound;
    out.anchor = reading.anchor;
    out.kind = reading.kind;
    out.scale = scale;
    if (out.picture.Empty()) {
        error = "nothing could be captured from the screen";
        return false;
    }
    return true;
}

}  // namespace solvane::cli
