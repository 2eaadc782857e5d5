#pragma once

// Texts as the library handles them: bounded reads of text files in whatever encoding they were
// written, and the conversions between the system's wide texts and the UTF-8 of the report.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/utf16.h"
#include "platform/win32/windows_api.h"

namespace solvane::corvala {

using platform::win32::Utf8;
using platform::win32::Wide;

// Which end of a long file a bounded read keeps.
enum class FileEnd { kHead, kTail };

// At most `maxBytes` of the file, from its start or its end, as UTF-8 (taken as UTF-8 when the
// bytes are valid UTF-8, else in the system's ANSI code page). None when the file cannot be read.
std::optional<std::string> ReadTextFile(const std::wstring& path, std::size_t maxBytes,
                                        FileEnd end = FileEnd::kHead);

// Writes the bytes as the whole file, replacing one that was there. False when that fails.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);

// The text of a window or control, at most `maxChars` characters of it, as UTF-8.
std::string WindowText(HWND window, int maxChars);

}  // namespace solvane::corvala
