// Arbitrary bytes as a solvane-cli command line: every command must answer any arguments with an
// exit status, never a crash, a hang or a sanitizer report.
//
// The input is one argument a line, the first naming the command (any word reaches the
// dispatcher); bytes after the first NUL are the standard input (eval reads hands from it) and
// the file input.txt, which any command may be told to read (a session log for judge). A
// command runs in a private folder that holds a rendered table and end panel, a template, a
// scene, a settings file, a glyph file, a session log, template folders and res/bitmaps above it,
// so that read, calibrate, play and judge get past their files. Whatever a command writes there is
// removed and every fixture it changed is restored after the run, so each input meets the same
// folder.
//
// Safety: the fuzzer runs as root, and commands write where their arguments say. Every argument
// is kept inside the private folder (see KeepInside) before the command sees it.
//
// Bounds: play stops after one decision (--decisions values above 1 become 1, and a leading
// "--decisions 1" is given), so a run takes a few AutoPlay steps, not twenty decisions. The
// engine's worker is not started (its point is never valid in this build), so advise does not
// wait for a thread each run.

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include "base/bmp_file.h"
#include "base/debug_log.h"
#include "cli/commands.h"
#include "cli/practice_truth.h"
#include "engine/engine.h"
#include "input/random.h"
#include "settings/settings.h"
#include "table/element_layout.h"
#include "table/play_flags.h"
#include "table/reader_state.h"
#include "tools/practice-table/element_places.h"
#include "tools/practice-table/scene_renderer.h"
#include "tools/practice-table/scene_text.h"
#include "tools/practice-table/table_session.h"
#include "vision/capture.h"

namespace {

namespace fs = std::filesystem;
using namespace solvane;

constexpr int64_t kDecisions = 1;
constexpr char kInputFile[] = "work/input.txt";

// The player's turn on the flop: Bet, Call and Fold, two hole cards and three on the board.
constexpr char kTableScene[] =
    "kind table\n"
    "shown ...................XX.X...\n"
    "cards ah kd qs jc 2h .. ..\n";

// After a game: no table, the yellow button and Play Again.
constexpr char kPanelScene[] =
    "kind panel\n"
    "shown ...............X..X.......\n";

constexpr char kSettings[] =
    "[SPEED]\n"
    "PlaySpeed:=1\n"
    "[AUTO-PLAY]\n"
    "AlwaysPlayAgain:=1\n";

struct Fixture {
    std::string bytes;
    bool folder = false;
    // What the file was when last written: a command that rewrites it changes one of them.
    uintmax_t size = 0;
    fs::file_time_type written{};
};

fs::path root;
// Where the fuzzer was started; each input runs in root/work.
fs::path startFolder;
// Paths relative to root.
std::map<fs::path, Fixture> fixtures;

std::string ReadSourceFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cli_arguments_fuzz: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string BmpBytes(const Image& image) {
    const std::vector<uint8_t> bytes = EncodeBmp(image);
    return std::string(bytes.begin(), bytes.end());
}

void AddFile(const fs::path& relative, std::string bytes) {
    fixtures[relative] = Fixture{std::move(bytes)};
}

void AddFolder(const fs::path& relative) {
    fixtures[relative] = Fixture{{}, true};
}

// A session of the practice table dealt from seed 21, played faithfully for a few presses, as
// PracticeTable.exe logs it.
std::string SessionLog() {
    std::string log;
    uint32_t tick = 1000;
    practice::TableSession session(
        21, std::nullopt, [&](const std::string& line) { log.append(line).append("\n"); }, tick);
    Engine engine;
    for (int step = 0; step < 8; ++step) {
        const practice::Scene& scene = session.Shown();
        const Advice advice = cli::AdviceOnTruth(
            engine, cli::ExpectedReading(scene, SettingsValues{}, cli::NaturalAnchorKind(scene)));
        if (advice.empty()) break;
        const std::optional<practice::ElementPlace> place =
            practice::PlaceOf(scene, advice.front());
        if (!place) break;
        const Rect& body = place->body;
        session.Press({(body.left + body.right) / 2, (body.top + body.bottom) / 2}, tick += 300);
    }
    return log;
}

// The rank of the first hole card, cut from the table picture with a margin of paper.
Image HoleCardRank(const Image& table, const practice::Scene& scene) {
    const Point anchor = practice::SceneAnchor(scene).value_or(Point{0, 0});
    const Rect rank = RankGlyphBox(0).At(anchor, scene.scale);
    Image cut;
    CropBitmap(table, rank.left - 2, rank.top - 2, rank.right + 2, rank.bottom + 2, cut);
    return cut;
}

practice::Scene FixtureScene(const char* text) {
    practice::Scene scene;
    std::string error;
    if (!practice::ParseScene(text, scene, error)) {
        std::fprintf(stderr, "cli_arguments_fuzz: scene: %s\n", error.c_str());
        std::exit(1);
    }
    return scene;
}

void MakeFixtures(const fs::path& source) {
    AddFolder("res");
    AddFolder("res/bitmaps");
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "res/bitmaps")) {
        AddFile(fs::path("res/bitmaps") / entry.path().filename(), ReadSourceFile(entry.path()));
    }
    const std::string anchor = fixtures["res/bitmaps/157.bmp"].bytes;
    AddFolder("work");
    AddFolder("work/templates");
    AddFile("work/templates/157.bmp", anchor);
    AddFile("work/anchor.bmp", anchor);

    const practice::Scene scene = FixtureScene(kTableScene);
    const Image table = practice::RenderScene(scene);
    const std::string card = BmpBytes(HoleCardRank(table, scene));
    AddFile("work/table.scene", kTableScene);
    AddFile("work/table.bmp", BmpBytes(table));
    AddFile("work/panel.bmp", BmpBytes(practice::RenderScene(FixtureScene(kPanelScene))));
    AddFile("work/card.bmp", card);
    // Templates that find the table but none of its action buttons: play stalls on them.
    AddFolder("work/blind");
    for (int32_t id = 167; id <= 176; ++id) {
        AddFile("work/blind/" + std::to_string(id) + ".bmp", card);
    }
    AddFile("work/settings.ini", kSettings);
    AddFile("work/glyphs.txt", ReadSourceFile(source / "res/glyphs/rank.txt"));
    AddFile("work/session.log", SessionLog());
    AddFile(kInputFile, "");
}

void WriteFixture(const fs::path& relative, Fixture& fixture) {
    const fs::path path = root / relative;
    std::error_code error;
    if (fixture.folder) {
        fs::create_directories(path, error);
        return;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << fixture.bytes;
    fixture.size = fs::file_size(path, error);
    fixture.written = fs::last_write_time(path, error);
}

// Puts the private folder back as the fixtures made it: anything else goes, and a fixture file
// that was rewritten, replaced or removed is written again.
void RestoreFolder() {
    std::vector<fs::path> strays;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path relative = it->path().lexically_relative(root);
        const auto fixture = fixtures.find(relative);
        const bool isFolder = it->is_directory(error) && !it->is_symlink(error);
        if (fixture == fixtures.end() || fixture->second.folder != isFolder) {
            strays.push_back(it->path());
            it.disable_recursion_pending();
        }
    }
    for (const fs::path& stray : strays) fs::remove_all(stray, error);
    for (auto& [relative, fixture] : fixtures) {
        const fs::path path = root / relative;
        if (fixture.folder) {
            if (!fs::is_directory(path, error)) WriteFixture(relative, fixture);
            continue;
        }
        const uintmax_t size = fs::file_size(path, error);
        const bool sizeKept = !error && size == fixture.size;
        const fs::file_time_type written = fs::last_write_time(path, error);
        if (!sizeKept || error || written != fixture.written) WriteFixture(relative, fixture);
    }
}

// A run that crashes, times out or is killed leaves its folder: the next run removes the folders
// of processes that are gone. The process id is in the name.
constexpr std::string_view kFolderPrefix = "solvane-cli-fuzz-";

void RemoveFoldersOfEndedRuns(const fs::path& parent) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kFolderPrefix)) continue;
        const std::string_view rest = std::string_view(name).substr(kFolderPrefix.size());
        pid_t pid = 0;
        const auto [end, parsed] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (parsed != std::errc{} || end == rest.data() || *end != '-' || pid <= 0) continue;
        if (kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

void RemoveFolder() {
    std::error_code error;
    fs::remove_all(root, error);
}

// An argument that could name a place outside the private folder is made to name one inside it:
// a leading '/' goes, and each ".." of a path of several parts becomes "__". A lone ".." stays:
// it is the empty card of eval and advise, and as a path it names the private folder that holds
// the working folder.
std::string KeepInside(std::string argument) {
    while (!argument.empty() && argument.front() == '/') argument.erase(0, 1);
    if (argument == "..") return argument;
    size_t start = 0;
    while (start <= argument.size()) {
        size_t end = argument.find('/', start);
        if (end == std::string::npos) end = argument.size();
        if (end - start == 2 && argument.compare(start, 2, "..") == 0) {
            argument.replace(start, 2, "__");
        }
        start = end + 1;
    }
    return argument;
}

// play's decision count: at most kDecisions, any malformed value left for play to refuse.
void BoundPlay(std::vector<std::string>& words) {
    for (size_t i = 1; i + 1 < words.size(); ++i) {
        if (words[i] != "--decisions") continue;
        std::string& value = words[++i];
        int64_t count = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (error == std::errc{} && end == value.data() + value.size() && count > kDecisions) {
            value = std::to_string(kDecisions);
        }
    }
    words.insert(words.begin() + 1, {"--decisions", std::to_string(kDecisions)});
}

void EnterFolder(const fs::path& folder) {
    std::error_code error;
    fs::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "cli_arguments_fuzz: cannot enter %s\n", folder.c_str());
        std::abort();
    }
}

void ResetProcessState() {
    ResetReaderState();
    Settings = SettingsValues{};
    autoPlayOn = false;
    playHintMode = false;
    OptionsChanged.store(false);
    SeedRandom(1);
}

// The bytes after the arguments are both the standard input and the file "input.txt", which a
// command may be told to read: a session log, a scene, a settings file, a picture.
void GiveInput(std::string_view bytes) {
    Fixture& input = fixtures[kInputFile];
    input.bytes = std::string(bytes);
    WriteFixture(kInputFile, input);
    if (std::freopen((root / kInputFile).c_str(), "rb", stdin) == nullptr) std::abort();
}

// One argument a line; the line break that ends the last one starts no argument. The command's
// name is taken as it is: it never names a file.
std::vector<std::string> Words(std::string_view lines) {
    std::vector<std::string> words;
    if (!lines.empty() && lines.back() == '\n') lines.remove_suffix(1);
    if (lines.empty()) return words;
    for (size_t start = 0;;) {
        const size_t end = lines.find('\n', start);
        const std::string word(lines.substr(start, end - start));
        words.push_back(words.empty() ? word : KeepInside(word));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return words;
}

// The commands print a line or more each: libFuzzer keeps its own output and the sanitizers'
// reports on the original standard error and discards what the commands print. Inputs run in the
// private folder, so a crash's input is written to the folder the fuzzer was started in. Either
// is left as the command line says when it says so.
void AdjustFuzzerOptions(int* argc, char*** argv) {
    bool silenced = false;
    bool placed = false;
    for (int i = 1; i < *argc; ++i) {
        silenced = silenced || std::strncmp((*argv)[i], "-close_fd_mask=", 15) == 0;
        placed = placed || std::strncmp((*argv)[i], "-artifact_prefix=", 17) == 0 ||
                 std::strncmp((*argv)[i], "-exact_artifact_path=", 21) == 0;
    }
    static std::vector<std::string> added;
    if (!silenced) added.push_back("-close_fd_mask=3");
    if (!placed) added.push_back("-artifact_prefix=" + (fs::current_path() / "").string());
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    for (std::string& option : added) arguments.insert(arguments.begin() + 1, option.data());
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    AdjustFuzzerOptions(argc, argv);
    startFolder = fs::current_path();
    const fs::path shm = "/dev/shm";
    std::error_code error;
    const fs::path parent = fs::is_directory(shm, error) ? shm : fs::temp_directory_path();
    RemoveFoldersOfEndedRuns(parent);
    std::string pattern =
        (parent / (std::string(kFolderPrefix) + std::to_string(getpid()) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("cli_arguments_fuzz: mkdtemp");
        std::exit(1);
    }
    root = pattern;
    std::atexit(RemoveFolder);
    // The debug log stays where the first line goes: in the working folder.
    fs::create_directory(root / "work");
    EnterFolder(root / "work");
    (void)DebugLogPath();
    EnterFolder(startFolder);
    MakeFixtures(SOLVANE_SOURCE_DIR);
    RestoreFolder();
    SetWorkerLauncher([](Engine*) { return false; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t nul = input.find('\0');
    GiveInput(nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1));
    std::vector<std::string> words = Words(input.substr(0, nul));
    if (!words.empty() && words.front() == "play") BoundPlay(words);

    ResetProcessState();
    EnterFolder(root / "work");
    if (words.empty()) {
        cli::Usage();
    } else {
        const cli::Args args(words.begin() + 1, words.end());
        cli::RunCommand(words.front(), args);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    EnterFolder(startFolder);
    RestoreFolder();
    return 0;
}
