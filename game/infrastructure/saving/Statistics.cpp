/*
 * Stores game-wide progress as integers through three local helpers: one writes and requests a
 * flush, one reads flags, one reads counts. Each getter and setter pair shares one key, so the two
 * must be changed together. Setters store the number as given; a count is brought into range only
 * when it is read.
 */
#include "game/infrastructure/saving/Statistics.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/Constants.h"

#include <limits>

namespace Infrastructure {

namespace {

using Engine::PlayerPrefs;
namespace Keys = Constants::PlayerPrefsKeyNames;

void WriteAndKeep(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::RequestSave();
}

// Booleans are stored as 1 or 0; anything but 1 reads as false.
bool ReadFlag(const char* key) { return PlayerPrefs::GetFlag(key, false); }

// Only the lower bound is the caller's. The upper one is the whole int range, so an index read
// this way still has to be checked against its list.
int ReadCount(const char* key, int defaultValue, int lowest) {
    return PlayerPrefs::GetInt(key, defaultValue, lowest, std::numeric_limits<int>::max());
}

} // namespace

int Statistics::PlayerLevel() { return ReadCount(Keys::PLAYER_LEVEL, 1, 1); }
void Statistics::SetPlayerLevel(int value) { WriteAndKeep(Keys::PLAYER_LEVEL, value); }

int Statistics::CurrentLevelIndex() { return ReadCount(Keys::CURRENT_LEVEL_NUMBER, 0, 0); }
void Statistics::SetCurrentLevelIndex(int value) { WriteAndKeep(Keys::CURRENT_LEVEL_NUMBER, value); }

bool Statistics::AllLevelsCompleted() { return ReadFlag(Keys::ALL_LEVELS_COMPLETED); }
void Statistics::SetAllLevelsCompleted(bool value) { WriteAndKeep(Keys::ALL_LEVELS_COMPLETED, value ? 1 : 0); }

bool Statistics::TutorialCompleted() { return ReadFlag(Keys::TUTORIAL_COMPLETED); }
void Statistics::SetTutorialCompleted(bool value) { WriteAndKeep(Keys::TUTORIAL_COMPLETED, value ? 1 : 0); }

int Statistics::CurrentTutorialGroup() { return ReadCount(Keys::CURRENT_TUTORIAL_GROUP, 0, 0); }
void Statistics::SetCurrentTutorialGroup(int value) { WriteAndKeep(Keys::CURRENT_TUTORIAL_GROUP, value); }

} // namespace Infrastructure
