#pragma once
// Store-key names and prefixes shared across the game, and its one numeric tolerance. The texts are part of
// the save format. Character arrays so that both `HEAP + id` and std::string_view work at the call site.
namespace Infrastructure::Constants {

namespace PlayerPrefsKeyNames {
inline constexpr char PLAYER_LEVEL[] = "Level";
inline constexpr char CURRENT_LEVEL_NUMBER[] = "CurrentLevelNumber";
inline constexpr char ALL_LEVELS_COMPLETED[] = "AllLevelsCompleted";
inline constexpr char TUTORIAL_COMPLETED[] = "TutorialCompleted";
inline constexpr char CURRENT_TUTORIAL_GROUP[] = "CurrentTutorialGroup";
} // namespace PlayerPrefsKeyNames

// Followed directly, with no separator, by the object's authored identifier.
namespace SavePrefix {
inline constexpr char LEVEL[] = "Level_";
inline constexpr char HEAP[] = "Heap_";
inline constexpr char AREA[] = "Area_";
} // namespace SavePrefix

// Each ends in one space; the savable value's own key follows it.
namespace SavableValuePrefix {
inline constexpr char INT_DATA_VALUE[] = "IntDataValue ";
inline constexpr char FLOAT_DATA_VALUE[] = "FloatDataValue ";
inline constexpr char STRING_DATA_VALUE[] = "StringDataValue ";
inline constexpr char BOOL_DATA_VALUE[] = "BoolDataValue ";
inline constexpr char VECTOR2_INT_X_DATA_VALUE[] = "Vector2IntXDataValue ";
inline constexpr char VECTOR2_INT_Y_DATA_VALUE[] = "Vector2IntYDataValue ";
} // namespace SavableValuePrefix

// The smallest speed that still counts as moving.
inline constexpr float Epsilon = 0.001f;

} // namespace Infrastructure::Constants
