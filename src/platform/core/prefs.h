#pragma once
// The preferences store: integers and strings by key, kept in one SQLite file in the data
// folder. Reads come from an in-memory mirror; every write is its own committed transaction
// (WAL journal, synchronous=FULL), so a crash or a kill never loses an acknowledged write and
// never corrupts the file.
//
// Not thread-safe: the game reads and writes its saves from the main thread only.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fd {

/// The preferences store (saved progress and settings).
class Prefs {
public:
    /// Opens or creates the store file. A file that cannot be opened as a store is moved aside
    /// to "<name>.corrupt-YYYYMMDD-HHMMSS" (local time; -N added when that exists), logged with
    /// a Warn line naming both paths, and a fresh store is created. Throws DataFolderError when
    /// the file cannot be created.
    Prefs(const std::filesystem::path& file, Log& log);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// The integer under `key`; 0 when absent or when the entry is a string.
    int GetInt(std::string_view key) const;
    /// The string under `key`; "" when absent or when the entry is an integer.
    std::string GetString(std::string_view key) const;
    /// True when an entry of either kind exists under `key`.
    bool HasKey(std::string_view key) const;
    /// Stores an integer (replacing any entry under `key`) in one committed transaction. A
    /// write the file refuses is tried once more; when that fails too the value is still kept in
    /// memory (the running game stays consistent) and WriteFailure() is set.
    void SetInt(std::string_view key, int value);
    /// Stores a string like SetInt.
    void SetString(std::string_view key, std::string_view value);
    /// Removes every entry (used by the test driver only).
    void Clear();
    /// Set when the last open had to set a bad file aside (the front end shows it to the player).
    const std::optional<std::string>& RecoveryNotice() const { return recoveryNotice_; }
    /// Set once a write could not be saved (read-only file, full disk): what the player is told.
    /// It stays set; the front ends stop the game rather than play on without saving.
    const std::optional<std::string>& WriteFailure() const { return writeFailure_; }
    /// The store file.
    const std::filesystem::path& File() const { return file_; }

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStmt {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;
    using Value = std::variant<int, std::string>;
    // Transparent, so lookups by string_view do not allocate.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Mirror = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    void Open();
    void SetAside(const std::string& reason);
    void Prepare();
    void LoadMirror();
    bool Commit(sqlite3_stmt* stmt, std::string_view key);
    /// Logs a write the file refused and sets WriteFailure().
    void Failed(std::string_view key, const std::string& why);
    /// Commits the bound write `stmt` (its binding gave `bindResult`) and mirrors `value`.
    void Store(sqlite3_stmt* stmt, int bindResult, std::string_view key, Value value);

    std::filesystem::path file_;
    Log* log_;
    std::optional<std::string> recoveryNotice_;
    std::optional<std::string> writeFailure_;
    Mirror mirror_;
    // Statements are declared after the handle so they are finalized before it closes.
    Db db_;
    Stmt setInt_;
    Stmt setString_;
    Stmt clear_;
};

}  // namespace fd
