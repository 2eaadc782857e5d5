// glyphgen ART_FOLDER OUTPUT_CPP: writes the glyph table source generated from the glyph art.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/glyphgen/glyph_art.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: glyphgen ART_FOLDER OUTPUT_CPP\n", stderr);
        return 2;
    }
    std::string source;
    std::string error;
    if (!solvane::glyphgen::GenerateGlyphTableSource(argv[1], source, error)) {
        std::fprintf(stderr, "glyphgen: %s\n", error.c_str());
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << source;
    if (!out.flush()) {
        std::fprintf(stderr, "glyphgen: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}
