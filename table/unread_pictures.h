#pragma once

// Pictures of the game window that the reader could not use, kept for the user to teach from
// (and to mention in a bug report): a folder of unread-<n>.bmp beside the program, at most a
// fixed number, the oldest dropped first.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/image.h"
#include "base/program_files.h"
#include "engine/card.h"

namespace solvane {

inline constexpr int32_t kMostUnreadPictures = 20;

class UnreadPictures {
  public:
    explicit UnreadPictures(std::filesystem::path folder, int32_t most = kMostUnreadPictures);

    // Writes the picture as the newest (making the folder when missing) and removes the oldest
    // beyond the limit. False, with Error() saying why, when it could not be written.
    bool Keep(const Image& picture);
    // The kept pictures, oldest first.
    std::vector<std::filesystem::path> Pictures() const;
    const std::filesystem::path& Folder() const { return folder_; }
    const std::string& Error() const { return error_; }

  private:
    std::filesystem::path folder_;
    int32_t most_;
    std::string error_;
};

// Cards no deal can show: the same card read at two places.
bool CardsThatCannotBe(const CardList& cards);

}  // namespace solvane
