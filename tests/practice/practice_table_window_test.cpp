// PracticeTable.exe as a person or Solvane meets it: started as a process, found by its window
// class, clicked and resized through the window manager, judged by its log and its pixels.
#ifdef _WIN32

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/practice-table/element_places.h"
#include "tools/practice-table/practice_game.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/session_log.h"

namespace solvane::practice {
namespace {

// Emulated 32-bit Wine is slow; these are limits for a hung program, not speed checks.
constexpr DWORD kStartLimitMs = 60000;
constexpr DWORD kEventLimitMs = 30000;
constexpr DWORD kPollMs = 50;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

struct ScreenDcReleaser {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct ObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// A log line without its tick, which only the program knows.
std::string Event(const std::string& line) {
    const size_t space = line.find(' ');
    return space == std::string::npos ? line : line.substr(space + 1);
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

std::string ClassOf(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

// The screen's pixels in a rectangle, through the screen DC, as a capture would take them.
Image CaptureScreen(const RECT& rect) {
    const int32_t width = rect.right - rect.left;
    const int32_t height = rect.bottom - rect.top;
    Image image(width, height);
    const std::unique_ptr<HDC__, ScreenDcReleaser> screen(GetDC(nullptr));
    const std::unique_ptr<HDC__, DcDeleter> memory(CreateCompatibleDC(screen.get()));
    const std::unique_ptr<void, ObjectDeleter> bitmap(
        CreateCompatibleBitmap(screen.get(), width, height));
    const HGDIOBJ previous = SelectObject(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY);
    // The bitmap must not be selected while GetDIBits reads it.
    SelectObject(memory.get(), previous);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    GetDIBits(memory.get(), static_cast<HBITMAP>(bitmap.get()), 0, static_cast<UINT>(height),
              image.Row(0), &info, DIB_RGB_COLORS);
    return image;
}

int64_t DifferentPixels(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
    int64_t count = 0;
    for (int32_t y = 0; y < a.Height(); ++y) {
        for (int32_t x = 0; x < a.Width(); ++x) count += a.At(x, y) == b.At(x, y) ? 0 : 1;
    }
    return count;
}

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(INPUT));
}

// A left click at a screen point as one stream of absolute mouse inputs, each carrying the
// point, so that no earlier cursor position can stand in for it.
void ClickScreen(int32_t x, int32_t y) {
    const int32_t width = GetSystemMetrics(SM_CXSCREEN);
    const int32_t height = GetSystemMetrics(SM_CYSCREEN);
    INPUT inputs[3]{};
    const DWORD flags[3] = {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = x * 65535 / (width - 1);
        inputs[i].mi.dy = y * 65535 / (height - 1);
        inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags[i];
    }
    SendInput(3, inputs, sizeof(INPUT));
}

// The point of a press or miss line, which may lie a pixel off the aim after normalisation.
Point LoggedPoint(const std::string& line) {
    std::istringstream words(line);
    std::string tick;
    std::string event;
    words >> tick >> event;
    if (event == "press") words >> tick;
    Point point{-1, -1};
    words >> point.x >> point.y;
    return point;
}

bool Near(Point a, Point b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

// PracticeTable.exe started with a seed and a log; ended when this goes.
class RunningTable {
  public:
    explicit RunningTable(uint64_t seed) {
        char folder[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, folder);
        logPath_ = std::string(folder) + "practice_table_" + std::to_string(GetCurrentProcessId()) +
                   "_" + std::to_string(seed) + ".log";
        DeleteFileA(logPath_.c_str());
        std::string command = std::string("\"") + SOLVANE_PRACTICE_TABLE_EXE + "\" --seed " +
                              std::to_string(seed) + " --log \"" + logPath_ + "\" --pos 40 30";
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process)) {
            process_.reset(process.hProcess);
            thread_.reset(process.hThread);
            processId_ = process.dwProcessId;
        }
    }
    ~RunningTable() {
        if (process_) {
            TerminateProcess(process_.get(), 0);
            WaitForSingleObject(process_.get(), kEventLimitMs);
        }
        DeleteFileA(logPath_.c_str());
    }
    RunningTable(const RunningTable&) = delete;
    RunningTable& operator=(const RunningTable&) = delete;

    bool Started() const { return process_ != nullptr; }

    // The program's top-level window of the browser class, once it is shown; null on time-out.
    HWND WaitForFrame() const {
        for (DWORD waited = 0; waited < kStartLimitMs; waited += kPollMs) {
            HWND window = nullptr;
            while ((window = FindWindowExA(nullptr, window, "Chrome_WidgetWin_1", nullptr))) {
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == processId_ && IsWindowVisible(window)) return window;
            }
            Sleep(kPollMs);
        }
        return nullptr;
    }

    // The log's lines once it holds at least count of them (fewer on time-out).
    std::vector<std::string> WaitForLines(size_t count) const {
        std::vector<std::string> lines;
        for (DWORD waited = 0; waited < kEventLimitMs; waited += kPollMs) {
            lines = Lines();
            if (lines.size() >= count) break;
            Sleep(kPollMs);
        }
        return lines;
    }

    // The window's own lines on the mouse messages and paints it saw, as written so far.
    std::vector<std::string> WindowLines() const { return Lines(true); }

  private:
    // The game's own events, or else the window's lines on mouse messages and paints.
    std::vector<std::string> Lines(bool windowLines = false) const {
        std::ifstream in(logPath_);
        std::vector<std::string> lines;
        // Only whole lines: the program may be writing the next one.
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        size_t start = 0;
        for (size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = all.substr(start, end - start);
            std::istringstream words(line);
            std::string tick;
            std::string event;
            words >> tick >> event;
            if (IsDiagnosticEvent(event) == windowLines) lines.push_back(std::move(line));
        }
        return lines;
    }

    std::string logPath_;
    UniqueHandle process_;
    UniqueHandle thread_;
    DWORD processId_ = 0;
};

// Polls the window's pixels until they equal the picture (the program paints on its own time);
// returns the number of pixels that still differ.
int64_t PixelsDifferingFrom(const Image& expected, HWND frame) {
    int64_t differing = -1;
    for (DWORD waited = 0; waited < kEventLimitMs; waited += 4 * kPollMs) {
        differing = DifferentPixels(CaptureScreen(WindowRect(frame)), expected);
        if (differing == 0) break;
        Sleep(4 * kPollMs);
    }
    return differing;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

Point Middle(Rect r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The content child's rectangle in the frame's window coordinates, inclusive like ContentRect.
Rect ChildRectInFrame(HWND frame, HWND child) {
    const RECT outer = WindowRect(frame);
    const RECT inner = WindowRect(child);
    return {inner.left - outer.left, inner.top - outer.top, inner.right - outer.left - 1,
            inner.bottom - outer.top - 1};
}

TEST(PracticeTableWindowTest, ShowsABrowserWindowWithContentChildAndTheGamesPicture) {
    RunningTable table(7);
    ASSERT_TRUE(table.Started()) << SOLVANE_PRACTICE_TABLE_EXE;
    const HWND frame = table.WaitForFrame();
    ASSERT_NE(frame, nullptr);
    const PracticeGame twin(7);
    const Scene& scene = twin.CurrentScene();

    const std::vector<std::string> lines = table.WaitForLines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Event(lines[0]), Event(StateLine(0, scene)));

    char title[256] = {};
    GetWindowTextA(frame, title, sizeof(title));
    EXPECT_NE(std::string(title), "");
    EXPECT_EQ(std::string(title).find("Microsoft Store"), std::string::npos);
    const RECT outer = WindowRect(frame);
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 30);
    EXPECT_EQ(outer.right - outer.left, 864);
    EXPECT_EQ(outer.bottom - outer.top, 720);
    const HWND child = GetWindow(frame, GW_CHILD);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(ClassOf(child), "Chrome_RenderWidgetHostHWND");
    EXPECT_EQ(ChildRectInFrame(frame, child), ContentRect(scene));

    EXPECT_EQ(PixelsDifferingFrom(RenderScene(scene), frame), 0);
}

TEST(PracticeTableWindowTest, ClicksAndCtrlZeroFromTheInputQueueAreLoggedAndPlayed) {
    RunningTable table(3);
    ASSERT_TRUE(table.Started());
    const HWND frame = table.WaitForFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(table.WaitForLines(1).size(), 1u);
    PracticeGame twin(3);
    const RECT outer = WindowRect(frame);

    // An element, pressed where the reader would press it, through the content child.
    int32_t slot = 0;
    while (slot < kTableStateLength && !ReaderClickRect(twin.CurrentScene(), slot)) ++slot;
    ASSERT_LT(slot, kTableStateLength);
    const Point target = Middle(*ReaderClickRect(twin.CurrentScene(), slot));
    ClickScreen(outer.left + target.x, outer.top + target.y);
    std::vector<std::string> lines = table.WaitForLines(3);
    ASSERT_GE(lines.size(), 3u) << Joined(lines);
    const Point pressed = LoggedPoint(lines[1]);
    EXPECT_TRUE(Near(pressed, target)) << lines[1];
    EXPECT_EQ(Event(lines[1]), Event(PressLine(0, slot, pressed)));
    // The press message is logged too, with its point and the cursor the system reported.
    const std::string down = "mouse down " + std::to_string(pressed.x) + " " +
                             std::to_string(pressed.y) + " cursor " + std::to_string(pressed.x) +
                             " " + std::to_string(pressed.y) + " ";
    const std::vector<std::string> seen = table.WindowLines();
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                            [&](const std::string& l) { return Event(l).starts_with(down); }))
        << down << Joined(seen);
    ASSERT_EQ(twin.Click(pressed), slot);
    const bool ended = twin.GamesEnded() > 0;
    lines = table.WaitForLines(ended ? 4 : 3);
    ASSERT_EQ(lines.size(), ended ? 4u : 3u) << Joined(lines);
    EXPECT_EQ(Event(lines.back()), Event(StateLine(0, twin.CurrentScene())));

    // The content's corner holds nothing.
    const Rect content = ContentRect(twin.CurrentScene());
    const Point empty{content.left + 3, content.top + 3};
    ClickScreen(outer.left + empty.x, outer.top + empty.y);
    lines = table.WaitForLines(lines.size() + 1);
    const Point missed = LoggedPoint(lines.back());
    EXPECT_TRUE(Near(missed, empty)) << lines.back();
    EXPECT_EQ(twin.ElementAt(missed), -1);
    EXPECT_EQ(Event(lines.back()), Event(MissLine(0, missed)));

    // Ctrl+0 as Solvane sends it: four separate key inputs to the foreground window.
    SetForegroundWindow(frame);
    for (DWORD waited = 0; GetForegroundWindow() != frame && waited < kEventLimitMs;
         waited += kPollMs) {
        Sleep(kPollMs);
    }
    ASSERT_EQ(GetForegroundWindow(), frame);
    SendKey(VK_CONTROL, false);
    SendKey('0', false);
    SendKey('0', true);
    SendKey(VK_CONTROL, true);
    lines = table.WaitForLines(lines.size() + 1);
    EXPECT_EQ(Event(lines.back()), "key ctrl+0");
}

TEST(PracticeTableWindowTest, AResizeMovesTheContentAndRedrawsWithinTheTablesLimits) {
    RunningTable table(5);
    ASSERT_TRUE(table.Started());
    const HWND frame = table.WaitForFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(table.WaitForLines(1).size(), 1u);
    PracticeGame twin(5);
    const HWND child = GetWindow(frame, GW_CHILD);
    ASSERT_NE(child, nullptr);

    // Solvane's content fit: five pixels wider while the height is corrected, position and Z
    // order kept.
    SetWindowPos(frame, nullptr, 0, 0, 869, 720, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::vector<std::string> lines = table.WaitForLines(2);
    ASSERT_EQ(lines.size(), 2u) << Joined(lines);
    EXPECT_EQ(Event(lines[1]), "resize 869 720");
    twin.SetWindowSize(869, 720);
    EXPECT_EQ(ChildRectInFrame(frame, child), (Rect{8, 112, 860, 711}));
    EXPECT_EQ(PixelsDifferingFrom(RenderScene(twin.CurrentScene()), frame), 0);

    // Smaller than the table: the window stops at the smallest size the table is drawn in.
    SetWindowPos(frame, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    lines = table.WaitForLines(3);
    ASSERT_EQ(lines.size(), 3u) << Joined(lines);
    EXPECT_EQ(Event(lines[2]), "resize 833 511");
    const RECT outer = WindowRect(frame);
    EXPECT_EQ(outer.right - outer.left, 833);
    EXPECT_EQ(outer.bottom - outer.top, 511);
    EXPECT_EQ(ChildRectInFrame(frame, child), (Rect{8, 112, 824, 502}));
}

}  // namespace
}  // namespace solvane::practice

#endif  // _WIN32
