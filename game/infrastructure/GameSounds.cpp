/*
 * Forwards sound calls to one registered player through a file-local pointer, dropping them while
 * it is null.
 */
#include "game/infrastructure/GameSounds.h"

namespace Infrastructure {

namespace {

ISoundPlayer* g_player = nullptr;

} // namespace

void GameSounds::Play(SoundCue cue) {
    if (g_player) g_player->Play(cue);
}

void GameSounds::SettingsChanged() {
    if (g_player) g_player->SettingsChanged();
}

// Replaces the previous player without deleting it.
void GameSounds::SetPlayer(ISoundPlayer* player) { g_player = player; }

ISoundPlayer* GameSounds::Player() { return g_player; }

} // namespace Infrastructure
