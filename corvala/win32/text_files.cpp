#include "corvala/win32/text_files.h"

namespace solvane::corvala {

namespace {

// A file opened with CreateFile, closed with CloseHandle.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    HANDLE Get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

std::string Decoded(std::string_view bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    UINT codePage = CP_UTF8;
    int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length == 0) {
        codePage = CP_ACP;
        length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return Utf8(wide);
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::wstring& path, std::size_t maxBytes,
                                        FileEnd end) {
    // Shared for writing too: the program may be appending to its debug log right now.
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0) return std::nullopt;
    const auto total = static_cast<unsigned long long>(size.QuadPart);
    const std::size_t wanted = total < maxBytes ? static_cast<std::size_t>(total) : maxBytes;
    if (end == FileEnd::kTail && total > wanted) {
        LARGE_INTEGER start{};
        start.QuadPart = static_cast<LONGLONG>(total - wanted);
        if (!SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN)) return std::nullopt;
    }
    std::string bytes(wanted, '\0');
    DWORD read = 0;
    if (wanted > 0 &&
        !ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(wanted), &read, nullptr)) {
        return std::nullopt;
    }
    bytes.resize(read);
    // A tail may begin inside a UTF-8 sequence; its stray continuation bytes are dropped.
    if (end == FileEnd::kTail) {
        std::size_t first = 0;
        while (first < bytes.size() && first < 3 &&
               (static_cast<unsigned char>(bytes[first]) & 0xC0) == 0x80) {
            ++first;
        }
        bytes.erase(0, first);
    }
    // A byte-order mark is not part of the text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    return Decoded(bytes);
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return bytes.empty() || (WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()),
                                       &written, nullptr) &&
                             written == bytes.size());
}

std::string WindowText(HWND window, int maxChars) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0 || maxChars <= 0) return {};
    const int wanted = length < maxChars ? length : maxChars;
    std::wstring text(static_cast<std::size_t>(wanted) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), wanted + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return Utf8(text);
}

}  // namespace solvane::corvala
