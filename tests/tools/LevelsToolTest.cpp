/*
 * Runs the built drovak-levels program as a child process and compares its exit code and printed
 * text with what each subcommand promises. Levels turns arguments and input text into one shell
 * command and returns a ToolRun, so the tests see just what a user at a terminal would see. The
 * fixture gives every test process an emptied folder of its own and removes it afterwards; the
 * shipped levels are read or copied from, and damaged or generated files go into the test's
 * folder. Many expectations are whole output lines, so a changed message or member order in the
 * tool fails here.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// An exitCode of -1 means that the pipe could not be opened or that the command did not end by a
// normal exit.
struct ToolRun {
    int exitCode;
    std::string out;  // standard output and standard error together
};

// DROVAK_BIN_DIR wins when it is set and not empty; otherwise the program is looked for in the bin
// folder of the build tree.
std::string Tool() {
    const char* dir = std::getenv("DROVAK_BIN_DIR");
    return (dir && *dir ? std::string(dir) : std::string(DROVAK_BINARY_DIR) + "/bin") + "/drovak-levels";
}

// The arguments reach the shell as they stand, so callers put single quotes around their paths,
// and no path may itself hold a single quote. A workDir becomes a cd in front of the command, for
// the tests of relative default folders.
ToolRun Levels(const std::string& arguments, const std::string& input = "", const std::string& workDir = "") {
    // ctest runs tests as parallel processes: each needs its own input file.
    const fs::path inputFile =
        fs::temp_directory_path() / ("drovak-levels-test-input-" + std::to_string(::getpid()) + ".txt");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the shell opens the file. With no input the file is empty, and a command that reads standard
    // input meets its end at once instead of waiting.
    std::ofstream(inputFile) << input;
    const std::string command = (workDir.empty() ? std::string() : "cd '" + workDir + "' && ") + "'" +
                                Tool() + "' " + arguments + " < '" + inputFile.string() + "' 2>&1";
    ToolRun run{-1, ""};
    // popen gives one stream only, which is why the command itself joins standard error to
    // standard output.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof(buffer), pipe)) run.out.append(buffer, n);
    // pclose waits for the command to end, so the input file may be removed only after it. The
    // value is a wait status, not an exit code: an exit with 1 has to be unpacked by WEXITSTATUS.
    const int status = pclose(pipe);
    fs::remove(inputFile);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Binary mode keeps the byte-order mark and the line ends for exact comparison. A file that cannot
// be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LevelsTool : public testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so a build without the tool reports
        // skipped tests, not failed ones.
        if (!fs::exists(Tool())) GTEST_SKIP() << "drovak-levels is not built";
        folder = fs::temp_directory_path() / ("drovak-levels-test-" + std::to_string(::getpid()));
        // Process numbers are reused, so a folder left by an earlier run that was cut short may
        // have the same name; its files would change the counts that check prints.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    // The two literals are joined at compile time, so DROVAK_SOURCE_DIR must be defined as a
    // string literal.
    const std::string shipped = DROVAK_SOURCE_DIR "/assets/levels";
};

}  // namespace

TEST_F(LevelsTool, HelpOnEverySubcommand) {
    for (const char* command :
         {"daily", "numbered", "solve", "par", "decrypt", "encrypt", "export", "check"}) {
        const ToolRun run = Levels(std::string(command) + " --help");
        EXPECT_EQ(run.exitCode, 0) << command;
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
    // Exactly one known subcommand is required: none at all and an unknown word must both fail.
    EXPECT_NE(Levels("").exitCode, 0);
    EXPECT_NE(Levels("frobnicate").exitCode, 0);
}

TEST_F(LevelsTool, ChecksTheShippedLevelsAndReportsDamagedOnes) {
    const ToolRun sound = Levels("check '" + shipped + "'");
    EXPECT_EQ(sound.exitCode, 0) << sound.out;
    // The count is exact, so adding or removing a shipped level file means changing this number
    // too.
    EXPECT_EQ(sound.out, "1366 of 1366 level files sound\n");

    fs::copy_file(fs::path(shipped) / "Level_7.txt", folder / "Level_7.txt");
    // Sixteen base64 characters with one pad stand for 11 bytes, which cannot fill a 16-byte
    // cipher block, so the file fails before anything is deciphered.
    std::ofstream(folder / "Level_8.txt") << "bm90IGEgbGV2ZWw=";
    const ToolRun damaged = Levels("check '" + folder.string() + "'");
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_EQ(damaged.out,
              "Level_8.txt: cipher text is damaged (11 bytes, not a whole number of 16-byte blocks)\n"
              "1 of 2 level files sound\n");
    EXPECT_EQ(Levels("check '" + (folder / "nowhere").string() + "'").exitCode, 1);
}

// The lines of out that are answers (standard error is mixed in).
std::string Answers(const std::string& out) {
    std::string answers;
    std::istringstream lines(out);
    // Messages on standard error begin with the program's name, so an opening brace is enough to
    // pick out the answers. The newline that getline removes is put back for comparison with whole
    // lines.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{", 0) == 0) answers += line + "\n";
    return answers;
}

TEST_F(LevelsTool, SolvePrintsOneLinePerInputLine) {
    // A blank or broken line keeps its place with an error object, so answers stay beside their boards.
    const ToolRun run =
        Levels("solve", "0,1,1,1,0,0,0,1\n\n1,1,2,2,2,2,1,1,0,0,0,0\n1,2,x,4\n1,2,1,2,2,1,2,1\n");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // Ids run from the top unit down and hintPath holds pairs of from and to, counted from 1. In
    // the third board 1,1,2,2 | 2,2,1,1 | empty, pour 1 to 3 moves the ones away, 2 to 1 joins the
    // twos and 2 to 3 joins the ones: three steps. The last board has two full mixed bottles and
    // no room, so it gets -1, which is an answer and not an error.
    EXPECT_EQ(Answers(run.out),
              "{\"minSteps\":1,\"hintPath\":[1,2],\"useLoop\":2}\n"
              "{\"error\":\"empty line\"}\n"
              "{\"minSteps\":3,\"hintPath\":[1,3,2,1,2,3],\"useLoop\":4}\n"
              "{\"error\":\"\\\"x\\\" is not a colour id\"}\n"
              "{\"minSteps\":-1,\"hintPath\":[],\"useLoop\":1}\n");
    EXPECT_NE(run.out.find("line 4: \"x\" is not a colour id"), std::string::npos) << run.out;
    const ToolRun bad = Levels("solve", "1,0,1,1\n1,1,1,1\n");
    // One bad line makes the exit code 1, yet the next line is still solved: a bottle full of one
    // colour needs 0 steps.
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.out.find("line 1: bottle 1 has an empty unit under liquid"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("{\"minSteps\":0,\"hintPath\":[],\"useLoop\":1}"), std::string::npos) << bad.out;
    EXPECT_EQ(Levels("solve", "0,1,1,1,0,0,0,1\n").exitCode, 0);

    const ToolRun fromFile = Levels("solve --file '" + shipped + "/Level_2.txt'");
    EXPECT_EQ(fromFile.out, "{\"minSteps\":3,\"hintPath\":[1,3,2,1,2,3],\"useLoop\":4}\n");
}

// Boards the game cannot have are refused unless asked for, and every search has a budget: a board
// of forty colours ends in a clear answer instead of running for minutes through gigabytes.
TEST_F(LevelsTool, SolveRefusesBoardsTooLargeAndGivesUpAtItsBudget) {
    std::vector<int> units;
    for (int colour = 1; colour <= 40; ++colour) units.insert(units.end(), 4, colour);
    std::mt19937 random(3);
    // The shuffle is written out because std::shuffle may give different orders in different
    // standard libraries, while the numbers of mt19937 are fixed for a seed. So the board is the
    // same everywhere.
    for (std::size_t i = units.size() - 1; i > 0; --i) std::swap(units[i], units[random() % (i + 1)]);
    std::string big;
    for (int unit : units) big += std::to_string(unit) + ",";
    // Every unit above ends in a comma, so the zeros follow on directly: 160 coloured units and 12
    // empty ones make 172 ids, or 43 bottles.
    big += "0,0,0,0,0,0,0,0,0,0,0,0\n";
    const ToolRun refused = Levels("solve", big);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(Answers(refused.out),
              "{\"error\":\"43 bottles; boards have at most 14 (--max-bottles lifts it)\"}\n");
    const ToolRun budget = Levels("solve --max-bottles 43 --budget 2000", big);
    EXPECT_EQ(budget.exitCode, 1);
    EXPECT_EQ(Answers(budget.out), "{\"error\":\"gave up after 2000 search passes (raise --budget)\"}\n");
    // Within the budget the answer is the same as without one.
    EXPECT_EQ(Answers(Levels("solve --budget 4", "1,1,2,2,2,2,1,1,0,0,0,0\n").out),
              "{\"minSteps\":3,\"hintPath\":[1,3,2,1,2,3],\"useLoop\":4}\n");
    EXPECT_EQ(Levels("solve --max-bottles 0", "").exitCode, 105);  // CLI11's range check
}

TEST_F(LevelsTool, ParPrintsTheFewestPoursLineForLine) {
    // A blank or broken line keeps its place with an error object.
    const ToolRun run =
        Levels("par", "0,1,1,1,0,0,0,1\n\n1,1,2,2,2,2,1,1,0,0,0,0\n1,2,1,2,2,1,2,1\n1,0,1,1\n");
    EXPECT_EQ(run.exitCode, 1);
    // The whole output is compared, without Answers, because par writes its line errors to
    // standard output alone. The exit code above comes from the two error objects; the -1 for a
    // board that cannot be sorted does not count as a failure.
    EXPECT_EQ(run.out,
              "{\"par\":1,\"path\":[1,2]}\n"
              "{\"error\":\"empty line\"}\n"
              "{\"par\":3,\"path\":[1,3,2,1,2,3]}\n"
              "{\"par\":-1}\n"
              "{\"error\":\"bottle 1 has an empty unit under liquid\"}\n");
    EXPECT_EQ(Levels("par", "0,1,1,1,0,0,0,1\n").exitCode, 0);
    const ToolRun limited = Levels("par --limit 3", "4,3,2,1,1,2,3,4,2,4,1,3,3,1,4,2,0,0,0,0,0,0,0,0\n");
    // Only the start is compared, since the number of boards reported depends on how the search
    // counts them.
    EXPECT_EQ(limited.out.rfind("{\"error\":\"gave up after", 0), 0u) << limited.out;
}

TEST_F(LevelsTool, ParTableOfAFolderAndItsCheck) {
    for (const char* name : {"Level_2.txt", "Level_30.txt", "C_Level_4.txt"})
        fs::copy_file(fs::path(shipped) / name, folder / name);
    const std::string table = (folder / "ParTable.json").string();
    const ToolRun made = Levels("par --levels '" + folder.string() + "' --out '" + table + "'");
    ASSERT_EQ(made.exitCode, 0) << made.out;
    // The shipped table was made by the same command.
    const std::string text = ReadFile(table);
    // Level_2 and Level_30 must come first although C_Level_4 sorts before them by name, so the
    // order belongs to the table and not to the file list.
    EXPECT_EQ(text.rfind("{\n  \"Level_2\": {\"par\":3,\"path\":[1,3,2,1,2,3]},\n  \"Level_30\": ", 0), 0u)
        << text;
    const std::string shippedTable = ReadFile(fs::path(shipped) / "ParTable.json");
    for (const char* name : {"\"Level_30\": ", "\"C_Level_4\": "}) {
        // Cuts one entry from its name up to its closing brace. A missing name makes substr throw,
        // which fails the test.
        const auto line = [&](const std::string& t) {
            const auto at = t.find(name);
            return t.substr(at, t.find('}', at) - at);
        };
        EXPECT_EQ(line(text), line(shippedTable)) << name;
    }
    EXPECT_EQ(Levels("check '" + folder.string() + "'").out, "3 of 3 level files sound\n");

    // A par above the stored solution, a path that does not sort, and a level left out.
    std::ofstream(table) << R"({"Level_2": {"par":4,"path":[1,3,2,1,2,3,1,2]},)"
                         << R"("Level_30": {"par":1,"path":[1,2]}, "Extra": {"par":2}})";
    const ToolRun bad = Levels("check '" + folder.string() + "'");
    EXPECT_EQ(bad.exitCode, 1);
    // Four complaints but three failing levels: the one about the table itself does not lower the
    // count of sound level files.
    EXPECT_EQ(bad.out,
              "ParTable.json: entry \"Extra\" is not {par, path}\n"
              "C_Level_4.txt: no par in ParTable.json\n"
              "Level_2.txt: par 4 is above minSteps 3\n"
              "Level_30.txt: par path pour 1 (1->2) is not a legal pour\n"
              "0 of 3 level files sound\n");
    EXPECT_EQ(Levels("par --levels '" + folder.string() + "'").exitCode, 1);
}

TEST_F(LevelsTool, DailyIsReproducibleOnAnyNumberOfCores) {
    // A challenge is a day of the year: there is no day 367.
    for (const char* days : {"366 367", "0 3", "5 4"}) {
        const ToolRun outside =
            Levels(std::string("daily ") + days + " --seed 7 --out '" + folder.string() + "'");
        EXPECT_EQ(outside.exitCode, 1) << days;
        EXPECT_NE(outside.out.find("need 1 <= FROM <= TO <= 366"), std::string::npos) << outside.out;
    }
    EXPECT_FALSE(fs::exists(folder / "C_Level_367.txt"));

    const ToolRun missing = Levels("daily 1 3 --seed 7 --out '" + (folder / "absent").string() + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.out.find("does not exist"), std::string::npos) << missing.out;

    fs::create_directories(folder / "one");
    fs::create_directories(folder / "many");
    // Same seed and days, once on one thread and once on four; the loop below wants the files
    // equal byte for byte.
    ASSERT_EQ(Levels("daily 1 12 --seed 7 --out '" + (folder / "one").string() + "'").exitCode, 0);
    ASSERT_EQ(Levels("daily 1 12 --seed 7 --jobs 4 --out '" + (folder / "many").string() + "'").exitCode, 0);
    for (int day = 1; day <= 12; ++day) {
        const std::string name = "C_Level_" + std::to_string(day) + ".txt";
        const std::string text = ReadFile(folder / "one" / name);
        EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(text, ReadFile(folder / "many" / name)) << name;
    }
    EXPECT_EQ(Levels("check '" + (folder / "one").string() + "'").exitCode, 0);
    // The default folder is relative to the working folder and must exist.
    const ToolRun absent = Levels("daily 1 1 --seed 7", "", folder.string());
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_NE(absent.out.find("\"Output/RandomLevels\" does not exist"), std::string::npos) << absent.out;
    fs::create_directories(folder / "Output" / "RandomLevels");
    EXPECT_EQ(Levels("daily 1 1 --seed 7", "", folder.string()).exitCode, 0);
    // Day 1 made alone equals day 1 made within 1 to 12, so a day's level must depend on the seed
    // and the day and not on the range asked for.
    EXPECT_EQ(ReadFile(folder / "Output" / "RandomLevels" / "C_Level_1.txt"),
              ReadFile(folder / "one" / "C_Level_1.txt"));
}

TEST_F(LevelsTool, DecryptEncryptAndExport) {
    const ToolRun plain = Levels("decrypt '" + shipped + "/Level_5.txt'");
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    EXPECT_EQ(plain.out.rfind("{\"hintPath\":[", 0), 0u) << plain.out;
    std::ofstream(folder / "level.json") << plain.out;
    ASSERT_EQ(Levels("encrypt '" + (folder / "level.json").string() + "' --out '" +
                     (folder / "Level_1.txt").string() + "'")
                  .exitCode,
              0);
    // Plain text, level file and plain text again must match exactly, which also holds encrypt to
    // the member order of the shipped file.
    EXPECT_EQ(Levels("decrypt '" + (folder / "Level_1.txt").string() + "'").out, plain.out);
    std::ofstream(folder / "broken.json") << "{\"ids\": [1,";
    EXPECT_EQ(Levels("encrypt '" + (folder / "broken.json").string() + "'").exitCode, 1);
    EXPECT_EQ(Levels("decrypt '" + (folder / "broken.json").string() + "'").exitCode, 1);

    // Export renumbers colours by first appearance and writes plain JSON.
    std::ofstream(folder / "odd.json") << R"({"ids":[0,0,7,3,3,7,9,9,0,3,7,9,3,7,9,9,0,0,0,0],"minSteps":0})";
    fs::create_directories(folder / "in");
    ASSERT_EQ(Levels("encrypt '" + (folder / "odd.json").string() + "' --out '" +
                     (folder / "in" / "Level_1.txt").string() + "'")
                  .exitCode,
              0);
    const ToolRun exported = Levels("export '" + (folder / "in").string() + "' --from 1 --to 1 --out '" +
                                    (folder / "out").string() + "'");
    EXPECT_EQ(exported.exitCode, 0) << exported.out;
    // Here 7 becomes 1, 3 becomes 2 and 9 becomes 3, while 0 stays the empty unit. The input has
    // no hintPath, and the output has an empty one.
    EXPECT_EQ(ReadFile(folder / "out" / "Level_1.txt"),
              R"({"hintPath":[],"ids":[0,0,1,2,2,1,3,3,0,2,1,3,2,1,3,3,0,0,0,0],"minSteps":0})");
    // Level_2.txt is not in the folder, so the exit code is 1 even though Level_1 is exported.
    EXPECT_EQ(Levels("export '" + (folder / "in").string() + "' --from 1 --to 2 --out '" +
                     (folder / "out").string() + "'")
                  .exitCode,
              1);
}
