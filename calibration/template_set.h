#pragma once

// The templates a reading with a user's calibration folder uses: the folder's pictures over the
// built-in ones, both at the reading's scale. Finds the anchor before a set is complete, and
// reads a picture back with what has been cut.

#include <filesystem>
#include <memory>

#include "base/display_scale.h"
#include "platform/resources.h"
#include "table/calibration_files.h"
#include "table/scaled_template_resources.h"

namespace solvane {

class TemplateSet {
  public:
    // builtIn holds the program's own sets (null: none); it must outlive the set. A folder that
    // does not exist (yet) leaves the built-in pictures; one cut at another scale is resampled.
    TemplateSet(const std::filesystem::path& folder, platform::Resources* builtIn,
                const DisplayScale& scale);
    TemplateSet(const TemplateSet&) = delete;
    TemplateSet& operator=(const TemplateSet&) = delete;

    // Null only when there is neither a folder nor a built-in set.
    platform::Resources* Resources();

  private:
    std::unique_ptr<ScaledTemplateResources> scaled_;
    std::unique_ptr<FolderOverResources> own_;
};

}  // namespace solvane
