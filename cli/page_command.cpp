// solvane-cli page: a practice scene as the web page a real browser draws.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>

#include "cli/commands.h"
#include "tools/practice-table/random_scene.h"
#include "tools/practice-web/web_page.h"

namespace solvane::cli {

namespace {

int RunPage(const Args& args) {
    uint64_t seed = 1;
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size()) {
            const std::string_view word = args[++i];
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
            if (error != std::errc{} || end != word.data() + word.size()) {
                return Fail("--seed needs a whole number");
            }
        } else if (args[i].starts_with("-")) {
            return Fail("unknown or incomplete option '" + std::string(args[i]) + "'");
        } else if (out.empty()) {
            out = std::string(args[i]);
        } else {
            return Fail("only one output file");
        }
    }
    if (out.empty()) return Fail("page needs an output file");
    const practice::Scene scene = practice::RandomScene(seed);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << practice::WebPage(scene);
    if (!file.flush()) return Fail("cannot write '" + out + "'");
    const practice::PageSize size = practice::WebPageSize(scene);
    std::printf("viewport: %d %d\n", static_cast<int>(size.width), static_cast<int>(size.height));
    return 0;
}

const CommandRegistration kRegistration{
    {"page", &RunPage,
     "page [--seed N] OUT.html   (the scene of render --seed N as a self-contained web page of "
     "its content area; prints the viewport size in CSS pixels. A browser's drawing of it goes "
     "back into the window with render --seed N --content)"}};

}  // namespace

}  // namespace solvane::cli
