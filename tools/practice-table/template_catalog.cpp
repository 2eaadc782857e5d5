#include "tools/practice-table/template_catalog.h"

namespace solvane::practice {

namespace {

constexpr TemplateInfo kTemplates[] = {
    {157, 15, 15}, {166, 19, 12}, {167, 29, 12}, {168, 29, 12}, {169, 38, 13}, {170, 38, 13},
    {171, 30, 14}, {172, 27, 13}, {173, 25, 13}, {174, 25, 13}, {175, 28, 14}, {176, 28, 14},
    {177, 14, 9},  {178, 14, 9},  {179, 24, 18}, {180, 27, 17}, {181, 59, 10}, {182, 65, 13},
    {183, 18, 15}, {988, 23, 23}, {996, 7, 25},  {997, 6, 25},  {998, 7, 23},
};

}  // namespace

std::span<const TemplateInfo> AllTemplates() {
    return kTemplates;
}

TemplateInfo TemplateById(int32_t id) {
    for (const TemplateInfo& info : kTemplates) {
        if (info.id == id) return info;
    }
    return {};
}

}  // namespace solvane::practice
