/*
 * Forwards preference calls to whichever PreferenceStore is current, looked up afresh each time
 * through Store(). Without one, reads return the caller's default, writes and deletes do nothing,
 * and the calls that answer yes or no say false. The ranged reads and GetFlag also repair what
 * they find: a value outside its limits is written back corrected, so a read can change the store.
 */
#include "engine/storage/PlayerPrefs.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>

namespace Engine {

namespace {

PreferenceStore* Store() {
    // One warning each time the game finds itself without a store, not one per call.
    static bool warned = false;
    PreferenceStore* store = PreferenceStore::Current();
    if (store != nullptr) {
        // Rearms the warning, so losing the store again later is logged again.
        warned = false;
    } else if (!warned) {
        warned = true;
        Log::Warning("[PlayerPrefs] No preference store is installed; values are not kept");
    }
    return store;
}

// Needs `lowest` no greater than `highest`, as std::clamp does. With limits 0 and 10, a stored 12
// is logged as above, replaced by 10 in the store and returned as 10; a value already inside
// returns early without a write.
template <typename T>
T Clamped(PreferenceStore& store, std::string_view key, T value, T lowest, T highest) {
    const T clamped = std::clamp(value, lowest, highest);
    if (clamped == value) return value;
    Log::Warning(Format("[PlayerPrefs] Stored \"{0}\" is {1}, {2} {3} where the game keeps it; reading {3}", key, value,
                        value < lowest ? "below" : "above", clamped));
    if constexpr (std::is_same_v<T, int>) {
        store.SetInt(key, clamped);
    } else {
        store.SetFloat(key, clamped);
    }
    return clamped;
}

} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue, int lowest, int highest) {
    PreferenceStore* store = Store();
    // The default goes back as given here, without being held to the limits.
    if (store == nullptr) return defaultValue;
    return Clamped(*store, key, store->GetInt(key, defaultValue), lowest, highest);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue, float lowest, float highest) {
    PreferenceStore* store = Store();
    if (store == nullptr) return defaultValue;
    return Clamped(*store, key, store->GetFloat(key, defaultValue), lowest, highest);
}

bool PlayerPrefs::GetFlag(std::string_view key, bool defaultValue) {
    PreferenceStore* store = Store();
    if (store == nullptr) return defaultValue;
    const int value = store->GetInt(key, defaultValue ? 1 : 0);
    // Any other number counts as damaged and reads as false, even when the default is true: a
    // stored 2 is overwritten with 0.
    if (value == 0 || value == 1) return value == 1;
    Log::Warning(Format("[PlayerPrefs] Stored \"{0}\" is {1}, where the game keeps 1 or 0; reading 0", key, value));
    store->SetInt(key, 0);
    return false;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    PreferenceStore* store = Store();
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PreferenceStore* store = Store();
    return store != nullptr ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PreferenceStore* store = Store();
    // Both branches yield an owned string, so the result does not depend on the lifetime of the
    // caller's default.
    return store != nullptr ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (PreferenceStore* store = Store()) store->SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (PreferenceStore* store = Store()) store->SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (PreferenceStore* store = Store()) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PreferenceStore* store = Store();
    return store != nullptr && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (PreferenceStore* store = Store()) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (PreferenceStore* store = Store()) store->DeleteAll();
}

bool PlayerPrefs::Save() {
    PreferenceStore* store = Store();
    // False covers both a missing store and a store whose own Save returned false; HasStore tells
    // them apart.
    return store != nullptr && store->Save();
}

void PlayerPrefs::RequestSave() {
    if (PreferenceStore* store = Store()) store->RequestSave();
}

bool PlayerPrefs::CanSave() {
    PreferenceStore* store = Store();
    return store != nullptr && store->CanSave();
}

// Goes through Store(), so merely asking can log the missing-store warning.
bool PlayerPrefs::HasStore() { return Store() != nullptr; }

} // namespace Engine
