#include "table/window_discovery.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/window_system.h"

namespace solvane {

namespace {

using platform::WindowHandle;

constexpr std::array<std::string_view, 40> kExcludedClasses{
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooKestraMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

constexpr std::string_view kExcludedTitle = "Microsoft Store";

// The system's text reads stop at these buffer sizes (terminator included).
constexpr std::size_t kTitleBuffer = 250;
constexpr std::size_t kClassBuffer = 100;
constexpr std::size_t kDescendantTextBuffer = 16768;
// A window smaller than this is no browser showing a game; a window's size, not the page's, so it
// stays the same at every display scale (a scaled game only makes its window larger).
constexpr int32_t kMinCandidateWidth = 450;
constexpr int32_t kMinCandidateHeight = 400;

std::string Truncated(std::string text, std::size_t buffer) {
    if (text.size() >= buffer) text.resize(buffer - 1);
    return text;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The excluded class text the name contains, or nothing.
std::string_view ExcludedClassPart(std::string_view className) {
    const auto found = std::find_if(kExcludedClasses.begin(), kExcludedClasses.end(),
                                    [className](std::string_view excluded) {
                                        return className.find(excluded) != std::string_view::npos;
                                    });
    return found == kExcludedClasses.end() ? std::string_view() : *found;
}

bool IsCandidate(const platform::WindowSystem& windows, WindowHandle window) {
    return JudgeCandidate(windows, window).rule == CandidateRule::Candidate;
}

// The first descendant whose text (class name or title, read by read) contains the text.
template <typename ReadText>
WindowHandle FindDescendant(WindowHandle window, std::string_view text, ReadText read) {
    const platform::WindowSystem* windows = platform::Current().windows;
    if (windows == nullptr) return WindowHandle::None;
    for (const WindowHandle child : windows->Descendants(window)) {
        const std::string value = Truncated(read(*windows, child), kDescendantTextBuffer);
        if (!value.empty() && ContainsIgnoringCase(value, text)) return child;
    }
    return WindowHandle::None;
}

}  // namespace

bool IsExcludedWindowClass(std::string_view className) {
    return !ExcludedClassPart(className).empty();
}

CandidateVerdict JudgeCandidate(const platform::WindowSystem& windows, WindowHandle window) {
    if (!windows.Exists(window)) return {CandidateRule::Vanished, {}};
    if (!windows.IsVisible(window)) return {CandidateRule::Invisible, {}};
    if (windows.IsMinimized(window)) return {CandidateRule::Minimized, {}};
    const std::string title = Truncated(windows.Title(window), kTitleBuffer);
    if (title.empty()) return {CandidateRule::NoTitle, {}};
    const std::string_view excluded =
        ExcludedClassPart(Truncated(windows.ClassName(window), kClassBuffer));
    if (!excluded.empty()) return {CandidateRule::ExcludedClass, std::string(excluded)};
    if (IsExcludedWindowTitle(title)) {
        return {CandidateRule::ExcludedTitle, std::string(kExcludedTitle)};
    }
    Rect r;
    if (!windows.WindowRect(window, r)) return {CandidateRule::Vanished, {}};
    if (int64_t{r.right} - r.left > kMinCandidateWidth &&
        int64_t{r.bottom} - r.top > kMinCandidateHeight) {
        return {CandidateRule::Candidate, {}};
    }
    return {CandidateRule::TooSmall, std::to_string(int64_t{r.right} - r.left) + " x " +
                                         std::to_string(int64_t{r.bottom} - r.top)};
}

bool IsExcludedWindowTitle(std::string_view title) {
    return title.find(kExcludedTitle) != std::string_view::npos;
}

std::vector<WindowHandle> EnumerateGameCandidates() {
    std::vector<WindowHandle> candidates;
    const platform::WindowSystem* windows = platform::Current().windows;
    if (windows == nullptr) return candidates;
    for (const WindowHandle window : windows->TopLevelWindows()) {
        if (IsCandidate(*windows, window)) candidates.push_back(window);
    }
    return candidates;
}

WindowHandle FindChildByClass(WindowHandle window, std::string_view text) {
    return FindDescendant(window, text, [](const platform::WindowSystem& w, WindowHandle child) {
        return w.ClassName(child);
    });
}

WindowHandle FindChildByTitle(WindowHandle window, std::string_view text) {
    return FindDescendant(window, text, [](const platform::WindowSystem& w, WindowHandle child) {
        return w.Title(child);
    });
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
    return found != text.end() || part.empty();
}

}  // namespace solvane
