#include "corvala/win32/web_pages.h"

#include "platform/win32/windows_api.h"

#include <shellapi.h>

#include <string>

#include "corvala/win32/library_module.h"
#include "corvala/win32/text_files.h"

namespace solvane::corvala {

void OpenWebPage(const char* address) {
    const std::wstring page = Wide(address);
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecute answers a number above 32 for success, an error code otherwise.
    if (reinterpret_cast<INT_PTR>(result) > 32) return;
    const std::wstring message =
        L"The page could not be opened in your web browser.\r\n\r\n"
        L"Please open it by hand:\r\n" +
        page;
    MessageBoxW(FindProgramMainWindow(), message.c_str(), L"Solvane", MB_OK | MB_ICONWARNING);
}

}  // namespace solvane::corvala
