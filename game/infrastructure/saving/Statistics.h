#pragma once
// The game-wide counters under fixed store keys: the level number shown to the player, the index of the level
// being played, and completion and tutorial progress. No cache: each read and write goes to the store, and
// each write asks for a flush at the end of the frame, so a crash right after a level completes keeps the new
// level number. A stored count below what any run writes (a level number of 0) reads clamped, with a log line.
namespace Infrastructure {

class Statistics {
public:
    static int PlayerLevel();   // "LEVEL {0}"; 1 on a fresh install, one more per completed level
    static void SetPlayerLevel(int value);
    static int CurrentLevelIndex();   // zero-based index into the level list
    static void SetCurrentLevelIndex(int value);
    static bool AllLevelsCompleted();
    static void SetAllLevelsCompleted(bool value);
    static bool TutorialCompleted();
    static void SetTutorialCompleted(bool value);
    static int CurrentTutorialGroup();
    static void SetCurrentTutorialGroup(int value);
};

} // namespace Infrastructure
