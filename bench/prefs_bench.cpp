// The cost of one saved write through Prefs next to the same insert on a bare SQLite handle
// (same journal, same sync level, same table): what the store adds on top of the commit.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/core/prefs.h"

namespace {

// A scratch folder for one benchmark run, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the X's in place and creates the folder, so it needs a writable string,
        // and the path is taken only after the call.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fd-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the same folder a second time, perhaps while the other is still using
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    // Declared first so that it is destroyed last, after prefs and the log that prefs was given.
    ScratchFolder folder;
    fd::Log log;
    log.SetConsole(false);
    fd::Prefs prefs(folder.Path() / "prefs.db", log);
    int value = 0;
    for (auto _ : state) {
        // The value goes up each time, so no write repeats what is already stored.
        prefs.SetInt("Coins", ++value);
    }
    // Reading back after the loop checks the last write without adding to the measured time.
    if (prefs.GetInt("Coins") != value) {
        state.SkipWithError("the last write did not land");
    }
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::abort();
    }
}

void BM_RawSqliteInsert(benchmark::State& state) {
    ScratchFolder folder;
    sqlite3* db = nullptr;
    // NOMUTEX drops SQLite's lock on the connection, which is fine while a single thread uses it.
    if (sqlite3_open_v2((folder.Path() / "raw.db").c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::abort();
    }
    sqlite3_busy_timeout(db, 2000);
    Exec(db, "PRAGMA journal_mode=WAL");
    // In WAL mode FULL syncs the log on every commit, and that sync is part of each timed insert.
    Exec(db, "PRAGMA synchronous=FULL");
    Exec(db,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
         "ivalue INTEGER, svalue TEXT) WITHOUT ROWID");
    sqlite3_stmt* insert = nullptr;
    // The statement is compiled once, outside the loop; PERSISTENT tells SQLite that it will be
    // kept and reused.
    if (sqlite3_prepare_v3(
            db, "INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES (?1, 0, ?2, NULL)",
            -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr) != SQLITE_OK) {
        std::abort();
    }
    int value = 0;
    for (auto _ : state) {
        // The 5 is the byte length of the key, and SQLITE_STATIC skips a copy because the literal
        // outlives the statement.
        sqlite3_bind_text(insert, 1, "Coins", 5, SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, ++value);
        // No transaction is open, so each step is its own commit. On failure the break still leads
        // to the cleanup below.
        if (sqlite3_step(insert) != SQLITE_DONE) {
            state.SkipWithError("insert failed");
            break;
        }
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(insert);
    }
    // Finalized first, so the close really releases the file before the folder is removed.
    sqlite3_finalize(insert);
    sqlite3_close_v2(db);
}
BENCHMARK(BM_RawSqliteInsert)->Unit(benchmark::kMicrosecond);

}  // namespace
