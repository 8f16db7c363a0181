#pragma once
// The device's key-value preference store: typed values (int, float, string) per key, read and written in
// memory and flushed to a SQLite file by Save(). The game reaches the installed store through PlayerPrefs.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PreferenceStore {
public:
    // Opens or creates the database file (and its folder). A damaged or unreadable file is moved aside as
    // "<name>.damaged-<timestamp>" with one log line, and a fresh store is used instead. When no file can be
    // used at all the store keeps values in memory only and Save() reports failure. Never throws.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key stored as another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // A set replaces the key's value and its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;   // whatever the stored type
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last flush in one durable transaction: after it returns true the values
    // survive a crash or a kill, and a flush cut short leaves the previous state. False (logged) on failure;
    // the changes stay pending for the next flush.
    bool Save();
    int SaveCount() const { return _saveCount; }   // flushes that wrote something
    bool HasPendingChanges() const { return _clearAll || _pendingCount > 0; }

    bool IsOnDisk() const { return _database != nullptr; }
    const std::filesystem::path& File() const { return _file; }

    // The store the game uses; none until the application installs one. A store uninstalls itself when destroyed.
    static PreferenceStore* Current();
    static void SetCurrent(PreferenceStore* store);

private:
    using Value = std::variant<int, float, std::string>;

    // A deleted key stays as an empty entry until the next flush removes its row.
    struct Entry {
        std::optional<Value> value;
        bool pending = false;
    };

    PreferenceStore() = default;

    bool OpenDatabase(std::string& failure, bool& damaged);
    bool LoadRows(std::string& failure);
    bool WriteEntry(const std::string& key, const Entry& entry);
    void CloseDatabase(bool keepJournal = false);
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    sqlite3* _database = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    std::map<std::string, Entry, std::less<>> _entries;
    int _pendingCount = 0;
    bool _clearAll = false;
    int _saveCount = 0;
};

} // namespace Engine
