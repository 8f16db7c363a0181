// Bad command lines, bad scripts and files that cannot be written, run through the real executable:
// each ends with its status and a line that says what is wrong, never with success.
#include <gtest/gtest.h>

#include "tests/app/GameProcess.h"

using Testing::RunLeashbound;

namespace {

// One command line and the way it must end. Both arguments and message may hold the {folder} mark,
// which InFolder fills in when the case is run.
struct RefusedRun {
    const char* name;
    std::string arguments;   // {folder} stands for the test's own folder
    int status;
    const char* message;     // a fragment of what the run prints
};

// Replaces each mark, searching again from the start until none is left: "{folder}/a.png" becomes
// the folder's path followed by "/a.png". The loop ends because the path put in does not itself
// contain the mark. The text is taken by value, so the table of cases stays as written.
std::string InFolder(std::string arguments, const Testing::TempFolder& folder) {
    const std::string mark = "{folder}";
    for (auto at = arguments.find(mark); at != std::string::npos; at = arguments.find(mark)) {
        arguments.replace(at, mark.size(), folder.Path().string());
    }
    return arguments;
}

} // namespace

// In the table, status 2 goes with a command line or input script that is refused, and status 1
// with missing assets or an output that could not be produced.
TEST(CommandLine, ABadRunEndsWithItsStatusAndAClearLine) {
    Testing::TempFolder folder;
    folder.Write("wrong-type.json", R"([{"time": 0.1, "type": "down", "x": "left", "y": 200}])");
    folder.Write("wrong-pointer.json", R"([{"time": 0.1, "type": "down", "pointer": "a"}])");
    // Entries are counted from 0, so the one out of order, at 0.2 after 0.5, is reported as entry
    // 1. The file also serves as the plain file that a report path wrongly tries to go through.
    folder.Write("backwards.json", R"([{"time": 0.5, "type": "down"}, {"time": 0.2, "type": "up"}])");
    // 4294967400 is 2^32 + 104, and 104 is the code of 'h': cut down to 32 bits it would pass for
    // an ordinary key.
    folder.Write("wrapped-key.json", R"([{"frame": 1, "type": "key", "key": 4294967400}])");
    std::filesystem::create_directories(folder.File("a-folder"));
    // Two cases ask for a screenshot at frame 50 of a shorter run. With --frames 10 the clash
    // shows in the arguments, so the status is 2. With --seconds 0.1 the run goes ahead, ends at
    // frame 6 (0.1 s at 60 frames a second) and gives status 1.
    const RefusedRun cases[] = {
        {"unknown option", "--no-such-option", 2, "unknown option '--no-such-option'\nUsage: leashbound"},
        {"bad number", "--frames banana", 2, "bad value 'banana' for --frames"},
        {"level past the list", "--headless --frames 5 --level 99", 2,
         "bad value '99' for --level: the level list holds "},
        {"frame past the run", "--screenshot {folder}/a.png --frames 10 --at-frame 50", 2, "the run ends at frame 10"},
        {"wrong field type", "--headless --frames 5 --script {folder}/wrong-type.json", 2,
         R"(Bad input script: {folder}/wrong-type.json: entry 0: "x" must be a number)"},
        {"wrong pointer type", "--headless --frames 5 --script {folder}/wrong-pointer.json", 2,
         R"(Bad input script: {folder}/wrong-pointer.json: entry 0: "pointer")"},
        {"events out of order", "--headless --frames 5 --script {folder}/backwards.json", 2,
         R"(Bad input script: {folder}/backwards.json: entry 1: "time" 0.2 is before)"},
        {"key code past its range", "--headless --frames 5 --script {folder}/wrapped-key.json", 2,
         R"(Bad input script: {folder}/wrapped-key.json: entry 0: "key")"},
        {"missing script", "--headless --frames 5 --script {folder}/none.json", 2, "Bad input script: cannot read"},
        {"report into a missing folder", "--headless --frames 5 --report {folder}/no/report.json", 1,
         "Cannot write the report {folder}/no/report.json: the folder {folder}/no does not exist"},
        {"report onto a folder", "--headless --frames 5 --report {folder}/a-folder", 1, "it is a folder"},
        {"report below a file", "--headless --frames 5 --report {folder}/backwards.json/report.json", 1,
         "{folder}/backwards.json is not a folder"},
        {"report to a full device", "--headless --frames 5 --report /dev/full", 1,
         "[Report] Cannot write /dev/full: No space left on device"},
        {"screenshot into a missing folder", "--screenshot {folder}/no/shot.png", 1,
         "Cannot write the screenshot {folder}/no/shot.png: the folder {folder}/no does not exist"},
        {"sound file into a missing folder", "--headless --frames 5 --audio-out {folder}/no/run.wav", 1,
         "Cannot write the sound file {folder}/no/run.wav: the folder {folder}/no does not exist"},
        {"screenshot to a full device", "--screenshot /dev/full", 1,
         "Cannot write the screenshot /dev/full: No space left on device"},
        {"run ends before the screenshot", "--screenshot {folder}/late.png --seconds 0.1 --at-frame 50", 1,
         "The run ended at frame 6, before --at-frame 50: no screenshot was written"},
        {"missing assets", "--headless --frames 5 --assets-dir {folder}/no-assets", 1,
         "The game cannot start on wrong data: {folder}/no-assets/"},
    };
    for (const auto& [name, arguments, status, message] : cases) {
        // /dev/full is a Linux device on which every write fails for lack of space; where it does
        // not exist, its cases are passed over.
        if (arguments.find("/dev/full") != std::string::npos && !std::filesystem::exists("/dev/full")) continue;
        const auto run = RunLeashbound(folder, InFolder(arguments, folder));
        EXPECT_EQ(run.status, status) << name << "\n" << run.output;
        // The expected text goes through InFolder as well, because many messages quote the path
        // they were given.
        EXPECT_NE(run.output.find(InFolder(message, folder)), std::string::npos) << name << "\n" << run.output;
        // A failed run must not also claim that its screenshot was written.
        EXPECT_EQ(run.output.find("Screenshot written"), std::string::npos) << name << "\n" << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.File("late.png")));
}

// The runs share one folder, and RunLeashbound puts the saves inside it, so whatever one run
// stores is there for the next.
TEST(CommandLine, ARefusedLevelIsNotKeptForTheNextRun) {
    Testing::TempFolder folder;
    ASSERT_EQ(RunLeashbound(folder, "--headless --frames 5 --level 99").status, 2);
    const auto report = folder.File("report.json");
    ASSERT_EQ(RunLeashbound(folder, "--headless --frames 5 --report " + report.string()).status, 0);
    // No level was asked for in this run, so an index of 0 shows that the refused 99 left nothing
    // behind in the saves.
    EXPECT_EQ(Testing::ReadReport(report)["level"]["index"], 0);

    ASSERT_EQ(RunLeashbound(folder, "--headless --frames 5 --level 1").status, 0);
    // Writes over the earlier report, which said 0; the 1 read below can only come from the level
    // stored by the run just before.
    ASSERT_EQ(RunLeashbound(folder, "--headless --frames 5 --report " + report.string()).status, 0);
    EXPECT_EQ(Testing::ReadReport(report)["level"]["index"], 1) << "a level of the list is kept";
}
