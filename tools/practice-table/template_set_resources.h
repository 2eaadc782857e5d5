#pragma once

#include <cstdint>
#include <string>

#include "platform/resources.h"
#include "tools/practice-table/template_cuts.h"

namespace solvane::practice {

// A set of template pictures served as the program's bitmaps, so that the reader can search
// with templates that are not (or not yet) files. The set must outlive this object.
class TemplateSetResources : public platform::Resources {
  public:
    explicit TemplateSetResources(const TemplateSet& templates) : templates_(templates) {}

    Image LoadBitmap(int32_t id) override;
    std::string LastError() const override { return error_; }

  private:
    const TemplateSet& templates_;
    std::string error_;
};

}  // namespace solvane::practice
