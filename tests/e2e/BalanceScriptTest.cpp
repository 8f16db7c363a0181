// The balancing simulator as a designer runs it, on the smallest useful run: two sessions of a
// minute on the first level. It must leave the raw timelines, the moments of each session and the
// plots, and print the summary table.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Testing::TempFolder;

// std::getline yields no cell after a trailing comma, so the last empty cell is added by hand:
// "0,1," gives "0" and "1" from the loop, then "". An empty line gives no cells. Quotes get no
// special treatment, so a comma inside them still splits.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

// A newline at the end of the text adds no extra line, while a blank line in the middle counts as
// one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(BalanceScript, TwoSessionsOfAMinuteLeaveTimelinesMomentsPlotsAndASummary) {
    TempFolder folder;
    const fs::path out = folder.File("balance");
    // The two output streams go to separate files, because stdout alone is compared with
    // summary.txt at the end.
    const std::string command = std::string(LEASHBOUND_SOURCE_DIR) + "/scripts/balance --game " + LEASHBOUND_EXECUTABLE +
                                " --sessions 2 --seconds 60 --levels 0 --jobs 2 --out " + out.string() + " >" +
                                folder.File("stdout.txt").string() + " 2>" + folder.File("stderr.txt").string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so a run ended by a signal fails here
    // too. The checks below need its files, hence the ASSERT.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << command << "\n" << TempFolder::Read(folder.File("stderr.txt"));

    for (const char* session : {"level0-session01", "level0-session02"}) {
        const auto timeline = Lines(TempFolder::Read(out / "timelines" / (std::string(session) + ".jsonl")));
        EXPECT_EQ(timeline.size(), 60u) << session << ": one line a second";
    }

    const auto csv = Lines(TempFolder::Read(out / "moments.csv"));
    ASSERT_EQ(csv.size(), 3u) << "a header and a row per session";
    // The order matters: the cells below are read by index, 2 being the seed and 3 the first pet
    // freed.
    const std::vector<std::string> columns = {
        "level", "session", "seed", "first pet freed", "first catch", "first banked backpack", "first Meat",
        "first Money", "first owner level-up", "first upgrade", "first pet level-up", "gate 1", "gate 2",
        "boss beaten", "level finished"};
    EXPECT_EQ(SplitCsvLine(csv[0]), columns) << "the first level has two gates";
    for (size_t row = 1; row < csv.size(); ++row) {
        const auto cells = SplitCsvLine(csv[row]);
        // Stops the test before a short row could be indexed past its end.
        ASSERT_EQ(cells.size(), columns.size()) << csv[row];
        EXPECT_EQ(cells[0], "0");
        // Rows must be in session order although two jobs run at once: row 2 is session 2, with
        // seed 1+2-1 = 2.
        EXPECT_EQ(cells[2], std::to_string(row)) << "session k plays seed 1+k-1";
        EXPECT_FALSE(cells[3].empty()) << "the built-in player frees a pet within the minute: " << csv[row];
        EXPECT_LE(std::stod(cells[3]), 60.0) << csv[row];
    }

    for (const char* plot : {"balances.png", "earnings.png", "owner-level.png", "moments.png"}) {
        const std::string bytes = TempFolder::Read(out / plot);
        EXPECT_GT(bytes.size(), 10000u) << plot;
        // The eight-byte signature that opens every PNG file; a shorter file gives a shorter
        // string and fails the comparison.
        EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << plot;
    }

    const std::string summary = TempFolder::Read(folder.File("stdout.txt"));
    EXPECT_EQ(summary, TempFolder::Read(out / "summary.txt"));
    EXPECT_NE(summary.find("level 0: 2 sessions of 60 s"), std::string::npos) << summary;
    EXPECT_NE(summary.find("first pet freed"), std::string::npos) << summary;
    EXPECT_NE(summary.find("median s"), std::string::npos) << summary;
}

} // namespace
