#include "tools/practice-table/practice_table_options.h"

#include <charconv>

namespace solvane::practice {

namespace {

// The whole word as a number of type T, no sign for unsigned types, no spaces, no overflow.
template <typename T>
std::optional<T> WholeNumber(std::string_view word) {
    T value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// Walks the arguments, handing each option its values.
class Reader {
  public:
    explicit Reader(std::span<const std::string_view> args) : args_(args) {}

    bool Done() const { return next_ >= args_.size(); }
    std::string_view Take() { return args_[next_++]; }
    // The next argument as an option's value; none at the end of the line.
    std::optional<std::string_view> Value() {
        if (Done()) return std::nullopt;
        return Take();
    }

  private:
    std::span<const std::string_view> args_;
    size_t next_ = 0;
};

std::string ReadSeed(Reader& reader, PracticeTableOptions& options) {
    const auto word = reader.Value();
    const auto seed = word ? WholeNumber<uint64_t>(*word) : std::nullopt;
    if (!seed) return "--seed needs a whole number from 0 to 18446744073709551615";
    options.seed = *seed;
    return {};
}

std::string ReadFileName(Reader& reader, std::string_view option, std::string& out) {
    const auto word = reader.Value();
    if (!word || word->empty()) return std::string(option) + " needs a file name";
    out = std::string(*word);
    return {};
}

std::string ReadPosition(Reader& reader, PracticeTableOptions& options) {
    const auto xWord = reader.Value();
    const auto yWord = reader.Value();
    const auto x = xWord ? WholeNumber<int32_t>(*xWord) : std::nullopt;
    const auto y = yWord ? WholeNumber<int32_t>(*yWord) : std::nullopt;
    if (!x || !y) return "--pos needs two whole numbers X Y";
    options.position = {*x, *y};
    return {};
}

}  // namespace

std::string ParsePracticeTableOptions(std::span<const std::string_view> args,
                                      PracticeTableOptions& options) {
    Reader reader(args);
    while (!reader.Done()) {
        const std::string_view arg = reader.Take();
        std::string error;
        if (arg == "--seed") {
            error = ReadSeed(reader, options);
        } else if (arg == "--log") {
            error = ReadFileName(reader, arg, options.logFile);
        } else if (arg == "--scene") {
            error = ReadFileName(reader, arg, options.sceneFile);
        } else if (arg == "--pos") {
            error = ReadPosition(reader, options);
        } else if (arg == "--skin") {
            const auto word = reader.Value();
            options.skin = word ? SkinNamed(*word) : std::nullopt;
            if (!options.skin) error = "--skin needs classic or dusk";
        } else if (arg == "--scale") {
            const auto word = reader.Value();
            options.scale = word ? DisplayScale::Parse(std::string(*word)) : std::nullopt;
            if (!options.scale) error = "--scale needs 1 to 2.5 or 100% to 250%";
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option '" + std::string(arg) + "'";
        } else {
            error = "unexpected argument '" + std::string(arg) + "'";
        }
        if (!error.empty()) return error;
    }
    return {};
}

}  // namespace solvane::practice
