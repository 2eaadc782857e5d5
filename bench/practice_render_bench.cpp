// How long the practice table takes to draw a window and to check it with the reader's searches.
#include <benchmark/benchmark.h>

#include "tools/practice-table/findability.h"
#include "tools/practice-table/random_scene.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/template_cuts.h"

namespace {

using namespace solvane::practice;

void BM_RenderRandomScene(benchmark::State& state) {
    uint64_t seed = 0;
    for (auto _ : state) {
        const solvane::Image picture = RenderScene(RandomScene(seed++ % 64));
        benchmark::DoNotOptimize(picture.Bytes().data());
    }
}
BENCHMARK(BM_RenderRandomScene);

void BM_FindabilityCheck(benchmark::State& state) {
    const TemplateSet templates = CutAllTemplates();
    const Scene scene = RandomScene(1);
    const solvane::Image picture = RenderScene(scene);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindabilityProblems(scene, picture, templates).size());
    }
}
BENCHMARK(BM_FindabilityCheck);

}  // namespace
