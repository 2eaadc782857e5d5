// solvane-artgen FOLDER            writes every template as FOLDER/<id>.bmp, at every built-in
//                                  scale (ScaledTemplateId names the files of the others)
// solvane-artgen --check N         checks the templates on N random scenes and reports problems
// solvane-artgen --skin RES        writes the main window's artwork below RES (the res/ folder)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/bmp_file.h"
#include "table/template_scales.h"
#include "tools/artgen/skin_files.h"
#include "tools/practice-table/findability.h"
#include "tools/practice-table/random_scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"
#include "tools/practice-table/template_cuts.h"

namespace {

using namespace solvane;
using namespace solvane::practice;

int WriteTemplates(const std::string& folder) {
    for (const int32_t percent : kBuiltInTemplatePercents) {
        const DisplayScale scale = DisplayScale::FromFactor(percent / 100.0).value();
        for (const auto& [id, picture] : CutAllTemplates(scale)) {
            const auto path = TemplateFile(folder, ScaledTemplateId(id, percent));
            if (const BmpWriteResult written = WriteBmpFile(picture, path); !written.Ok()) {
                std::fprintf(stderr, "solvane-artgen: %s: %s\n", path.string().c_str(),
                             written.error.c_str());
                return 2;
            }
        }
    }
    return 0;
}

int CheckScenes(int count) {
    const TemplateSet templates = CutAllTemplates();
    int failing = 0;
    for (int seed = 0; seed < count; ++seed) {
        const Scene scene = RandomScene(static_cast<uint64_t>(seed));
        const auto problems = FindabilityProblems(scene, RenderScene(scene), templates);
        if (problems.empty()) continue;
        ++failing;
        std::printf("seed %d:\n", seed);
        for (const std::string& problem : problems) std::printf("  %s\n", problem.c_str());
    }
    std::printf("%d of %d scenes with problems\n", failing, count);
    return failing == 0 ? 0 : 1;
}

int WriteSkin(const std::string& resFolder) {
    if (const std::string failed = artgen::WriteSkinFiles(resFolder); !failed.empty()) {
        std::fprintf(stderr, "solvane-artgen: cannot write %s\n", failed.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--check") {
        return CheckScenes(std::atoi(argv[2]));
    }
    if (argc == 3 && std::string_view(argv[1]) == "--skin") return WriteSkin(argv[2]);
    if (argc == 2 && argv[1][0] != '-') return WriteTemplates(argv[1]);
    std::fprintf(stderr,
                 "usage: solvane-artgen FOLDER | solvane-artgen --check N | "
                 "solvane-artgen --skin RES\n");
    return 2;
}
