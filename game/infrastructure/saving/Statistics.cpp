/*
 * Reads and writes the game-wide counters straight through the preference store, with flags kept
 * as integers. The setters share one helper that writes and flushes, so two setters called in a
 * row cost two flushes. The values are independent: setting the player level does not move the
 * level index or the completion flag.
 */
#include "game/infrastructure/saving/Statistics.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/Constants.h"

namespace Infrastructure {

namespace {

using Engine::PlayerPrefs;
namespace Keys = Constants::PlayerPrefsKeyNames;

void WriteAndFlush(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

// Booleans are stored as 1 or 0; anything but 1 reads as false.
bool ReadFlag(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

} // namespace

// Defaults to 1 while the level index below defaults to 0, so a fresh install shows level 1 for
// the first entry of the list.
int Statistics::PlayerLevel() { return PlayerPrefs::GetInt(Keys::PLAYER_LEVEL, 1); }
void Statistics::SetPlayerLevel(int value) { WriteAndFlush(Keys::PLAYER_LEVEL, value); }

int Statistics::CurrentLevelIndex() { return PlayerPrefs::GetInt(Keys::CURRENT_LEVEL_NUMBER, 0); }
void Statistics::SetCurrentLevelIndex(int value) { WriteAndFlush(Keys::CURRENT_LEVEL_NUMBER, value); }

bool Statistics::AllLevelsCompleted() { return ReadFlag(Keys::ALL_LEVELS_COMPLETED); }
void Statistics::SetAllLevelsCompleted(bool value) { WriteAndFlush(Keys::ALL_LEVELS_COMPLETED, value ? 1 : 0); }

bool Statistics::TutorialCompleted() { return ReadFlag(Keys::TUTORIAL_COMPLETED); }
void Statistics::SetTutorialCompleted(bool value) { WriteAndFlush(Keys::TUTORIAL_COMPLETED, value ? 1 : 0); }

int Statistics::CurrentTutorialGroup() { return PlayerPrefs::GetInt(Keys::CURRENT_TUTORIAL_GROUP, 0); }
void Statistics::SetCurrentTutorialGroup(int value) { WriteAndFlush(Keys::CURRENT_TUTORIAL_GROUP, value); }

} // namespace Infrastructure
