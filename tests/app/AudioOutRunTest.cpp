// A run's sound written with --audio-out: mixed in game time, so a headless run flat out leaves a file as
// long as the run, the same for the same seed, and the sound changes nothing of what the run does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kRate = 44100;

std::vector<std::int16_t> Samples(const std::string& bytes) {
    std::vector<std::int16_t> samples;
    if (bytes.size() < 44) return samples;
    for (size_t at = 44; at + 1 < bytes.size(); at += 2) {
        const auto low = static_cast<unsigned char>(bytes[at]);
        const auto high = static_cast<unsigned char>(bytes[at + 1]);
        samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8)));
    }
    return samples;
}

double Loudness(const std::vector<std::int16_t>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t index = from; index < to; ++index) sum += static_cast<double>(samples[index]) * samples[index];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(AudioOutRun, AHeadlessRunsSoundIsHeardAndChangesNothingOfTheRun) {
    const std::string run = "--headless --autoplay --seed 3 --seconds 20 ";
    Testing::TempFolder quiet;
    const auto quietRun = Testing::RunLeashbound(quiet, run + "--report " + quiet.File("report.json").string());
    ASSERT_EQ(quietRun.status, 0) << quietRun.output;
    Testing::TempFolder first;
    const auto firstRun = Testing::RunLeashbound(
        first, run + "--report " + first.File("report.json").string() + " --audio-out " + first.File("run.wav").string());
    ASSERT_EQ(firstRun.status, 0) << firstRun.output;
    Testing::TempFolder second;
    const auto secondRun = Testing::RunLeashbound(second, run + "--audio-out " + second.File("run.wav").string());
    ASSERT_EQ(secondRun.status, 0) << secondRun.output;

    EXPECT_EQ(Testing::ReadReport(first.File("report.json")), Testing::ReadReport(quiet.File("report.json")))
        << "the sound never changes the run's course";
    const std::string bytes = Testing::TempFolder::Read(first.File("run.wav"));
    EXPECT_EQ(bytes, Testing::TempFolder::Read(second.File("run.wav"))) << "the same seed gives the same sound";
    const std::vector<std::int16_t> samples = Samples(bytes);
    ASSERT_EQ(samples.size(), 20u * kRate) << "as long as the run in game time";
    // Every second after the music's fade-in holds sound, and the effects rise above the music.
    int peaks = 0;
    for (size_t at = 2; at < 20; ++at) {
        EXPECT_GT(Loudness(samples, at * kRate, (at + 1) * kRate), 100.0) << "second " << at;
    }
    for (std::int16_t sample : samples) peaks += std::abs(static_cast<int>(sample)) > 8000 ? 1 : 0;
    EXPECT_GT(peaks, 0) << "the catches and buttons of the run are heard over the music";
}

} // namespace
