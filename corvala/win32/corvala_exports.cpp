// The four functions Corvala.dll exports (names fixed by corvala.def). They are called from the
// program's menu handlers, so nothing may be thrown back across them.

#include "corvala/project_pages.h"
#include "corvala/win32/help_window.h"
#include "corvala/win32/report_window.h"
#include "corvala/win32/web_pages.h"
#include "platform/win32/windows_api.h"

namespace {

template <typename Action>
void Guarded(Action action) noexcept {
    try {
        action();
    } catch (...) {
        // The caller asked for a window or a page and expects no answer; there is none to give.
    }
}

}  // namespace

extern "C" {

void HelpFile() {
    Guarded([] { solvane::corvala::ShowHelpWindow(); });
}

void Forum() {
    Guarded([] { solvane::corvala::OpenWebPage(solvane::corvala::ForumPage().c_str()); });
}

void RequestAFeature() {
    Guarded([] { solvane::corvala::OpenWebPage(solvane::corvala::RequestAFeaturePage().c_str()); });
}

void BugReport(const char* text, HWND gameWindow) {
    Guarded([&] { solvane::corvala::ShowReportWindow(text, gameWindow); });
}

}  // extern "C"
