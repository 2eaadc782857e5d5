#pragma once

// What Corvala.dll offers the program that loads it: four plain functions, looked up by name.
// Corvala.dll runs inside Solvane.exe, and asks the main window for what only the program knows
// (the last table state read) through a registered message.

namespace solvane::corvala {

inline constexpr char kLibraryName[] = "Corvala.dll";

// HelpFile, Forum and RequestAFeature take nothing and answer nothing.
using PlainFunction = void (*)();
inline constexpr char kHelpFileName[] = "HelpFile";
inline constexpr char kForumName[] = "Forum";
inline constexpr char kRequestAFeatureName[] = "RequestAFeature";

// BugReport(text, game window): the window is an HWND, null when no game window is known.
using BugReportFunction = void (*)(const char* text, void* gameWindow);
inline constexpr char kBugReportName[] = "BugReport";

// The report window, which the monitor treats as a reason to pause.
inline constexpr char kReportWindowClass[] = "libBRDlg";
inline constexpr char kReportWindowTitle[] = "Send Bug Report";

// Sent to Solvane's main window: the answer is a global atom holding the last table state read
// (0 when none was read yet). The asker reads it with GlobalGetAtomName and deletes it.
inline constexpr wchar_t kLastTableStateMessageName[] = L"Solvane.LastTableState";

}  // namespace solvane::corvala
