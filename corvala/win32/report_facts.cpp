#include "corvala/win32/report_facts.h"

#include <cstring>
#include <vector>

#include "base/program_files.h"
#include "corvala/corvala.h"
#include "corvala/win32/library_module.h"
#include "corvala/win32/text_files.h"
#include "platform/win32/gdi_handles.h"

namespace solvane::corvala {

namespace {

constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
constexpr std::size_t kMaxLogTailBytes = 64 * 1024;
// Titles and class names are cut here; the report cuts them again to one line.
constexpr int kMaxTitleChars = 1024;
constexpr DWORD kMainWindowTimeoutMs = 2000;

std::string ProgramVersion() {
    const std::wstring exe = ProgramPath();
    if (exe.empty()) return {};
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    if (size == 0) return {};
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(exe.c_str(), 0, size, data.data())) return {};
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) ||
        info == nullptr || length < sizeof(VS_FIXEDFILEINFO)) {
        return {};
    }
    return std::to_string(HIWORD(info->dwFileVersionMS)) + "." +
           std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
           std::to_string(HIWORD(info->dwFileVersionLS)) + "." +
           std::to_string(LOWORD(info->dwFileVersionLS));
}

// GetVersionEx answers what the program's manifest claims to support; RtlGetVersion tells the
// truth, and Wine adds its own version.
std::string WindowsVersion() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr) return {};
    using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
    using WineVersionFunction = const char*(CDECL*)();
    const auto rtlGetVersion = reinterpret_cast<RtlGetVersionFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlGetVersion")));
    const auto wineVersion = reinterpret_cast<WineVersionFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "wine_get_version")));
    std::string text;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (rtlGetVersion != nullptr && rtlGetVersion(&info) == 0) {
        text = std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) +
               " build " + std::to_string(info.dwBuildNumber);
        const std::string servicePack = Utf8(info.szCSDVersion);
        if (!servicePack.empty()) text += " " + servicePack;
    }
    if (wineVersion != nullptr) {
        const char* wine = wineVersion();
        if (wine != nullptr) text += " (Wine " + std::string(wine, strnlen(wine, 64)) + ")";
    }
#if defined(_WIN64)
    text += ", 64-bit program";
#else
    text += ", 32-bit program";
#endif
    return text;
}

// InternalGetWindowText reads the title the system keeps, without sending a message that a hung
// browser would never answer.
std::string StoredTitle(HWND window) {
    if (window == nullptr) return {};
    std::wstring title(kMaxTitleChars + 1, L'\0');
    const int length = InternalGetWindowText(window, title.data(), kMaxTitleChars + 1);
    title.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return Utf8(title);
}

GameWindowFacts GameWindow(HWND window) {
    GameWindowFacts facts;
    if (!IsWindow(window)) {
        facts.open = false;
        return facts;
    }
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    facts.className = Utf8(className);
    facts.title = StoredTitle(window);
    RECT client{};
    if (GetClientRect(window, &client)) {
        facts.clientWidth = client.right - client.left;
        facts.clientHeight = client.bottom - client.top;
    }
    return facts;
}

// The program answers with a global atom that holds the state; the asker deletes it.
std::optional<std::string> LastTableState(HWND mainWindow) {
    if (mainWindow == nullptr) return std::nullopt;
    const UINT message = RegisterWindowMessageW(kLastTableStateMessageName);
    DWORD_PTR answer = 0;
    if (message == 0 || !SendMessageTimeoutW(mainWindow, message, 0, 0, SMTO_ABORTIFHUNG,
                                             kMainWindowTimeoutMs, &answer)) {
        return std::nullopt;
    }
    // Atoms live in 0xC000 to 0xFFFF (strings) or below (integer atoms): anything wider is not one.
    if (answer == 0 || answer > 0xFFFF) return std::nullopt;
    const auto atom = static_cast<ATOM>(answer);
    wchar_t text[256] = {};
    const UINT length = GlobalGetAtomNameW(atom, text, 256);
    GlobalDeleteAtom(atom);
    if (length == 0) return std::nullopt;
    return Utf8(std::wstring_view(text, length));
}

std::optional<std::string> DebugLogTail() {
    // The log lies in the folder that was current when the program first wrote to it: normally
    // the program's own.
    std::vector<std::wstring> places{ProgramFolder() + L"DebugLog.txt"};
    std::wstring current(MAX_PATH + 1, L'\0');
    const DWORD length = GetCurrentDirectoryW(MAX_PATH + 1, current.data());
    if (length > 0 && length <= MAX_PATH) {
        current.resize(length);
        if (current.back() != L'\\') current += L'\\';
        places.push_back(current + L"DebugLog.txt");
    }
    for (const std::wstring& place : places) {
        if (auto text = ReadTextFile(place, kMaxLogTailBytes, FileEnd::kTail)) {
            return LastLines(*text, kDebugLogTailLines);
        }
    }
    return std::nullopt;
}

}  // namespace

// The kept pictures in the program's folder, counted by their file names.
int UnreadPictureCount() {
    const std::wstring folder = ProgramFolder() + Wide(kUnreadPictureFolder);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((folder + L"\\unread-*.bmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) ++count;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

BugReportFacts GatherReportFacts(const char* openedFrom, HWND gameWindow) {
    BugReportFacts facts;
    if (openedFrom != nullptr) facts.openedFrom = std::string(openedFrom, strnlen(openedFrom, 256));
    facts.programVersion = ProgramVersion();
    const HWND mainWindow = FindProgramMainWindow();
    facts.mainWindowTitle = StoredTitle(mainWindow);
    facts.windowsVersion = WindowsVersion();
    facts.screenWidth = GetSystemMetrics(SM_CXSCREEN);
    facts.screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (const auto screen = platform::win32::WindowDc::OfScreen()) {
        facts.dpiX = GetDeviceCaps(screen.Get(), LOGPIXELSX);
        facts.dpiY = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    }
    if (gameWindow != nullptr) facts.gameWindow = GameWindow(gameWindow);
    facts.lastTableState = LastTableState(mainWindow);
    facts.settingsText = ReadTextFile(ProgramFolder() + L"Tellaro.ini", kMaxSettingsBytes);
    facts.debugLogTail = DebugLogTail();
    facts.unreadPictures = UnreadPictureCount();
    return facts;
}

}  // namespace solvane::corvala
