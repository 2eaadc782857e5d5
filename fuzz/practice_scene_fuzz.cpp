// Scene files are read from outside: any bytes must either be refused with a reason or give a
// scene that draws, with every element inside the picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace solvane::practice;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Scene scene;
    std::string error;
    if (!ParseScene(text, scene, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    // Large windows draw correctly but slowly; the fuzzer learns nothing more from them.
    if (static_cast<int64_t>(scene.windowWidth) * scene.windowHeight > 1200 * 1000) return 0;
    // One picture for every run: drawing a scene the size of the last one reuses its buffer.
    static solvane::Image picture;
    RenderScene(scene, picture);
    if (picture.Width() != scene.windowWidth || picture.Height() != scene.windowHeight) {
        std::abort();
    }
    Scene again;
    if (!ParseScene(FormatScene(scene), again, error)) std::abort();
    return 0;
}
