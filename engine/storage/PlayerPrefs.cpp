#include "engine/storage/PlayerPrefs.h"

#include "engine/base/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Engine {

namespace {

PreferenceStore* Store() {
    // One warning each time the game finds itself without a store, not one per call.
    static bool warned = false;
    PreferenceStore* store = PreferenceStore::Current();
    if (store != nullptr) {
        warned = false;
    } else if (!warned) {
        warned = true;
        Log::Warning("[PlayerPrefs] No preference store is installed; values are not kept");
    }
    return store;
}

} // namespace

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
    return store != nullptr && store->Save();
}

void PlayerPrefs::RequestSave() {
    if (PreferenceStore* store = Store()) store->RequestSave();
}

bool PlayerPrefs::CanSave() {
    PreferenceStore* store = Store();
    return store != nullptr && store->CanSave();
}

} // namespace Engine
