#pragma once

// The controls of Corvala.dll's windows, shared with the tests that drive them.

namespace solvane::corvala {

inline constexpr wchar_t kHelpWindowTitle[] = L"Solvane Instructions";
inline constexpr int kHelpTextId = 100;  // corvala.rc

inline constexpr int kUserWordsId = 201;
inline constexpr int kReportTextId = 202;
inline constexpr int kSaveButtonId = 203;
inline constexpr int kCopyButtonId = 204;
inline constexpr int kCloseButtonId = 205;

// The title of the file dialog that Save opens.
inline constexpr wchar_t kSaveDialogTitle[] = L"Save Bug Report";

}  // namespace solvane::corvala
