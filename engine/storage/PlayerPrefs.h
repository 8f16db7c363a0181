#pragma once
// Static access to the installed preference store for game code: PlayerPrefs::GetInt("Level", 1).
// With no store installed, reads return their defaults, writes are dropped and Save() fails (one warning).
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // For a number the game only ever writes within [lowest, highest]: a stored value outside (a hand-edited or
    // broken save) reads as the nearest bound, with one log line naming the key, and the bound replaces it in
    // the store, so the line is not repeated. The default should lie within the range.
    static int GetInt(std::string_view key, int defaultValue, int lowest, int highest);
    static float GetFloat(std::string_view key, float defaultValue, float lowest, float highest);
    // A flag, stored as the integer 1 (true) or 0 (false). Any other stored number reads as false, with one log
    // line naming the key, and 0 replaces it.
    static bool GetFlag(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();   // the flush that waits for the disk; see PreferenceStore::Save
    // Something worth keeping changed (a banked backpack, a purchase, a level-up, a cage): the frame loop
    // flushes it in the background at the end of the frame. See PreferenceStore::FlushIfDue.
    static void RequestSave();
    // False when progress cannot reach the disk this session (see PreferenceStore::CanSave), and with no store.
    static bool CanSave();
    // Whether a store is installed at all (a part of the game under test may run without one).
    static bool HasStore();
};

} // namespace Engine
