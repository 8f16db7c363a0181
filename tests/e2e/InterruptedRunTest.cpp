// The built-in player's run ended from outside. SIGTERM, SIGINT and SIGHUP quit as a phone's quit does, keeping
// everything. SIGKILL, again and again on one save folder, as a phone kills a game in the background: whatever the
// run had made a second or two before each kill is there at the next start.
//
// How far a killed run had got is known without asking it: the same seed on a copy of the same save folder plays
// the same game, so a reference run that stops after G seconds of play reports the progress at G and prints the
// same log lines up to G. The killed run has passed G once it prints one line more than the reference did; it is
// killed a few seconds of wall time after that.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path FreshFolder(const std::string& name) {
    auto folder = fs::temp_directory_path() / ("leashbound-e2e-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs the game to its end; returns its report (null when it failed) and fills `lines` with its log's line count.
nlohmann::json Play(const fs::path& saves, const std::string& options, int* lines = nullptr) {
    const fs::path report = saves / "report.json";
    const fs::path log = saves / "run.log";
    fs::remove(report);
    const std::string command = std::string(LEASHBOUND_EXECUTABLE) + " --headless --save-dir " + saves.string() +
                                " --report " + report.string() + " " + options + " >" + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\nsee " << log;
    if (lines != nullptr) {
        std::ifstream stream(log);
        std::string line;
        for (*lines = 0; std::getline(stream, line);) ++*lines;
    }
    std::ifstream stream(report);
    return nlohmann::json::parse(stream, nullptr, false);
}

// The game running in the background with its log in a pipe.
class RunningGame {
public:
    explicit RunningGame(const std::vector<std::string>& arguments) {
        int channel[2];
        if (pipe(channel) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, channel[0]);
        std::vector<std::string> all{LEASHBOUND_EXECUTABLE};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(channel[1]);
        _log = channel[0];
    }

    ~RunningGame() {
        if (_pid > 0) Kill();
        if (_log >= 0) close(_log);
    }

    bool Started() const { return _pid > 0; }
    int Lines() const { return _lines; }
    const std::string& Log() const { return _text; }

    // Reads the log until it has `lines` lines or the deadline passes; false when it did not get there.
    bool ReadUntilLines(int lines, Clock::time_point deadline) {
        while (_lines < lines) {
            if (!ReadSome(deadline)) return false;
        }
        return true;
    }

    // Reads until the log shows `text`; false when the deadline came first.
    bool ReadUntilText(std::string_view text, Clock::time_point deadline) {
        while (Log().find(text) == std::string::npos) {
            if (!ReadSome(deadline)) return false;
        }
        return true;
    }

    // Keeps reading the log (so the game never waits on a full pipe) until the time comes.
    void ReadUntil(Clock::time_point deadline) {
        while (ReadSome(deadline)) {
        }
    }

    // Sends the signal, keeps reading the log until the game ends, and returns its wait status.
    int Signal(int signal) {
        kill(_pid, signal);
        ReadUntil(Clock::now() + std::chrono::seconds(30));
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return status;
    }

    // SIGKILL; true when the game was still running to be killed.
    bool Kill() {
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    bool ReadSome(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd ready{_log, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
        char buffer[4096];
        const ssize_t count = read(_log, buffer, sizeof buffer);
        if (count <= 0) return false;   // the game ended
        for (ssize_t index = 0; index < count; ++index) _lines += buffer[index] == '\n';
        _text.append(buffer, static_cast<size_t>(count));
        return true;
    }

    pid_t _pid = -1;
    int _log = -1;
    int _lines = 0;
    std::string _text;
};

// What a restart must keep: the owner's level and experience, the balance of each kind, the pets.
struct Progress {
    int ownerLevel = 0;
    double experience = 0.0;
    std::vector<long long> balance;
    int pets = 0;

    static Progress Of(const nlohmann::json& report) {
        Progress progress;
        progress.ownerLevel = report.at("player").at("ownerLevel").get<int>();
        progress.experience = report.at("player").at("experience").get<double>();
        for (const auto& [kind, amount] : report.at("balance").items()) progress.balance.push_back(amount.get<long long>());
        progress.pets = report.at("pets").at("team").get<int>() + report.at("pets").at("collection").get<int>();
        return progress;
    }

    bool OwnerAtLeast(const Progress& other) const {
        return ownerLevel > other.ownerLevel || (ownerLevel == other.ownerLevel && experience >= other.experience);
    }
    bool BalanceAtLeast(const Progress& other) const {
        for (size_t kind = 0; kind < balance.size() && kind < other.balance.size(); ++kind) {
            if (balance[kind] < other.balance[kind]) return false;
        }
        return balance.size() == other.balance.size();
    }
    bool AtLeast(const Progress& other) const {
        return OwnerAtLeast(other) && BalanceAtLeast(other) && pets >= other.pets;
    }
    // Paying for a building lowers the balance: what only grows in play is the owner and the pets.
    bool GrewFrom(const Progress& other) const {
        return OwnerAtLeast(other) && pets >= other.pets && !(other.OwnerAtLeast(*this) && other.pets >= pets);
    }
};

struct Kill {
    int seed;
    double playSeconds;   // G: the progress the reference run reports after this much play must survive
    double waitSeconds;   // wall time between passing G and the kill
};

// The first horizon is long enough for the first cages and catches of a fresh game.
constexpr double kMaxPlaySeconds = 200.0;
constexpr Kill kKills[] = {{11, 45.0, 2.0}, {12, 25.0, 3.0}, {13, 20.0, 2.5}};

TEST(KilledRun, ProgressMadeSecondsBeforeEachKillIsThereAfterTheRestart) {
    const fs::path saves = FreshFolder("killed");
    const fs::path reference = FreshFolder("killed-reference");
    Progress before = Progress::Of(Play(saves, "--seconds 1 --seed 1"));

    for (const Kill& kill : kKills) {
        SCOPED_TRACE("seed " + std::to_string(kill.seed));
        // Where the last kill left the game decides how long the next progress takes: the horizon doubles until
        // the reference run has made some.
        int referenceLines = 0;
        nlohmann::json expected;
        Progress made;
        for (double seconds = kill.playSeconds; seconds <= kMaxPlaySeconds; seconds *= 2.0) {
            fs::remove_all(reference);
            fs::copy(saves, reference, fs::copy_options::recursive);
            std::ostringstream options;
            options << "--autoplay --seed " << kill.seed << " --seconds " << seconds;
            expected = Play(reference, options.str(), &referenceLines);
            ASSERT_TRUE(expected.contains("player")) << expected.dump();
            made = Progress::Of(expected);
            if (made.GrewFrom(before)) break;
        }
        EXPECT_TRUE(made.GrewFrom(before)) << "the reference run made progress to keep\n" << expected.dump(2);

        RunningGame game({"--headless", "--autoplay", "--seed", std::to_string(kill.seed), "--seconds", "3600",
                          "--save-dir", saves.string()});
        ASSERT_TRUE(game.Started());
        const bool passed = game.ReadUntilLines(referenceLines + 1, Clock::now() + std::chrono::seconds(180));
        ASSERT_TRUE(passed) << "the killed run never got past the reference's end\n" << game.Log();
        game.ReadUntil(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kill.waitSeconds)));
        EXPECT_TRUE(game.Kill()) << "it ended before the kill\n" << game.Log();

        const nlohmann::json restarted = Play(saves, "--seconds 1 --seed 1");
        ASSERT_TRUE(restarted.contains("player")) << restarted.dump();
        const Progress kept = Progress::Of(restarted);
        EXPECT_TRUE(kept.OwnerAtLeast(made) && kept.pets >= made.pets) << "the restart lost what was made before the kill\nmade:\n"
                                        << expected.dump(2) << "\nafter the restart:\n" << restarted.dump(2);
        std::ifstream restartLog(saves / "run.log");
        const std::string restartText((std::istreambuf_iterator<char>(restartLog)), std::istreambuf_iterator<char>());
        EXPECT_EQ(restartText.find("[PreferenceStore]"), std::string::npos) << "the kill left a store to recover\n"
                                                                            << restartText;
        before = kept;
    }
    fs::remove_all(reference);
    fs::remove_all(saves);
}

TEST(QuitSignal, TermIntAndHupQuitThroughTheNormalPathAndKeepEverything) {
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}, std::pair{SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        const fs::path saves = FreshFolder(std::string("signal-") + name);
        const fs::path report = saves / "quit.json";
        RunningGame game({"--headless", "--autoplay", "--seed", "5", "--seconds", "3600", "--save-dir", saves.string(),
                          "--report", report.string()});
        ASSERT_TRUE(game.Started());
        // Signalled once it plays: a slow machine (a sanitizer build on two cores) starts late.
        ASSERT_TRUE(game.ReadUntilText("[AutoPlay] hunt", Clock::now() + std::chrono::seconds(90))) << game.Log();
        const int status = game.Signal(signal);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << game.Log();
        EXPECT_NE(game.Log().find(std::string("Quitting on ") + name), std::string::npos) << game.Log();

        std::ifstream stream(report);
        const nlohmann::json quit = nlohmann::json::parse(stream, nullptr, false);
        ASSERT_TRUE(quit.contains("player")) << "the report is written at the quit\n" << game.Log();
        EXPECT_GT(quit.at("frames").get<int>(), 60) << "it played before the signal";
        const nlohmann::json next = Play(saves, "--seconds 1 --seed 1");
        ASSERT_TRUE(next.contains("player")) << next.dump();
        EXPECT_EQ(next["balance"], quit["balance"]);
        EXPECT_EQ(next["pets"], quit["pets"]);
        EXPECT_EQ(next["player"]["ownerLevel"], quit["player"]["ownerLevel"]);
        EXPECT_EQ(next["player"]["experience"], quit["player"]["experience"]);
        fs::remove_all(saves);
    }
}

} // namespace
