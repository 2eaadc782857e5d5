#pragma once

#include <cstdint>
#include <vector>

namespace solvane::artgen {

// Appends little-endian fields to a byte buffer, as the Windows file formats store them.
class ByteWriter {
  public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void U8(uint32_t v) { out_.push_back(static_cast<uint8_t>(v)); }
    void U16(uint32_t v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v);
        U16(v >> 16);
    }
    void Tag(const char (&fourCc)[5]) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(fourCc[i]));
    }

  private:
    std::vector<uint8_t>& out_;
};

}  // namespace solvane::artgen
