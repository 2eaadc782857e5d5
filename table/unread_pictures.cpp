#include "table/unread_pictures.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <system_error>

#include "base/bmp_file.h"

namespace solvane {

namespace {

constexpr char kPrefix[] = "unread-";
constexpr char kSuffix[] = ".bmp";

// The number of a kept picture's file name; none for any other file.
std::optional<int64_t> NumberOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string_view prefix = kPrefix;
    const std::string_view suffix = kSuffix;
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return std::nullopt;
    }
    const char* const first = name.data() + prefix.size();
    const char* const last = name.data() + name.size() - suffix.size();
    int64_t number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc{} || end != last || number < 0) return std::nullopt;
    return number;
}

std::string FileName(int64_t number) {
    char name[48];
    std::snprintf(name, sizeof name, "%s%06lld%s", kPrefix, static_cast<long long>(number),
                  kSuffix);
    return name;
}

}  // namespace

UnreadPictures::UnreadPictures(std::filesystem::path folder, int32_t most)
    : folder_(std::move(folder)), most_(std::max(most, 1)) {}

std::vector<std::filesystem::path> UnreadPictures::Pictures() const {
    std::vector<std::pair<int64_t, std::filesystem::path>> numbered;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        if (const std::optional<int64_t> number = NumberOf(it->path())) {
            numbered.emplace_back(*number, it->path());
        }
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::filesystem::path> pictures;
    for (auto& entry : numbered) pictures.push_back(std::move(entry.second));
    return pictures;
}

bool UnreadPictures::Keep(const Image& picture) {
    error_.clear();
    if (picture.Empty()) {
        error_ = "no picture to keep";
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        error_ = folder_.string() + ": " + error.message();
        return false;
    }
    std::vector<std::filesystem::path> pictures = Pictures();
    const int64_t next = pictures.empty() ? 1 : NumberOf(pictures.back()).value_or(0) + 1;
    const std::filesystem::path file = folder_ / FileName(next);
    const BmpWriteResult written = WriteBmpFile(picture, file);
    if (!written.Ok()) {
        error_ = file.string() + ": " + written.error;
        return false;
    }
    pictures.push_back(file);
    const auto surplus = static_cast<int64_t>(pictures.size()) - most_;
    for (int64_t i = 0; i < surplus; ++i) {
        std::filesystem::remove(pictures[static_cast<size_t>(i)], error);
    }
    return true;
}

bool CardsThatCannotBe(const CardList& cards) {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].rank == '.' || cards[i].suit == '.') continue;
        for (size_t j = i + 1; j < cards.size(); ++j) {
            if (SameLetters(cards[i], cards[j])) return true;
        }
    }
    return false;
}

}  // namespace solvane
