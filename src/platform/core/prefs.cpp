/*
 * Keeps integers and strings in an SQLite file, with an in-memory mirror that answers the reads.
 * The constructor runs Open(), which checks the content, creates the schema in an empty file,
 * loads the mirror and prepares the write statements. Content that fails a check is thrown as
 * NotAStore; the constructor then renames the file and opens once more, while other SQLite errors
 * leave as DataFolderError. A set binds its prepared statement and passes it to Store(), which
 * commits it and updates the mirror even if the file refused the write.
 */
#include "platform/core/prefs.h"

#include <climits>
#include <ctime>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/core/quoted.h"

namespace fd {

namespace {

// "FDay": tells our store apart from any other SQLite file that lands under the same name.
constexpr int kApplicationId = 0x46446179;
// Must equal the file's user_version exactly: raising it without a migration ahead of
// CheckSchema() would get existing stores set aside as unknown.
constexpr int kSchemaVersion = 1;
// How long a call waits for another connection's lock. Commit() tries twice, so a locked store can
// hold up a set for about 4 seconds.
constexpr int kBusyTimeoutMs = 2000;
// These kinds are stored in files, and the SQL in Prepare() repeats them as literal 0 and 1, so
// the numbers must stay as they are.
constexpr int kKindInt = 0;
constexpr int kKindString = 1;

// Column names, types and order must agree with kColumns, or a store created here would be
// rejected at the next start.
constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "ivalue INTEGER, svalue TEXT) WITHOUT ROWID";

struct Column {
    std::string_view name;
    std::string_view type;
    int primaryKey;
};
constexpr Column kColumns[] = {
    {"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"ivalue", "INTEGER", 0}, {"svalue", "TEXT", 0}};

// The file is readable but its content is not a store; the constructor sets it aside.
struct NotAStore {
    std::string reason;
};

// Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779
// (0x30b), and masking leaves 0x0b, which is SQLITE_CORRUPT.
bool IsContentError(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Appends to the name itself, without a separator: "a.db" and "-wal" give "a.db-wal", where
// operator/ would give a path inside "a.db".
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// Content errors become NotAStore; anything else (permissions, a missing folder, a full disk,
// another program holding the lock) is a data-folder problem the player has to fix.
[[noreturn]] void Raise(sqlite3* db, int rc, const std::filesystem::path& file) {
    // Copied at once, because SQLite may overwrite its message buffer on the next call. Without a
    // handle only the general text for the code is to be had.
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (IsContentError(rc)) {
        throw NotAStore{message};
    }
    std::string reason = message;
    const int primary = rc & 0xff;
    // For these four codes the operating system's reason, such as a missing permission, tells the
    // player more than SQLite's general message.
    const int systemError = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (systemError != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
                             primary == SQLITE_READONLY || primary == SQLITE_FULL)) {
        reason = std::error_code(systemError, std::generic_category()).message();
    }
    throw DataFolderError("cannot open preferences file " + Quoted(file) + ": " + reason);
}

// Binds text by length; a null data pointer would bind SQL NULL instead of "".
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLite takes the length as an int, so a longer text is refused here before the cast below
    // could cut it.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return SQLITE_TOOBIG;
    }
    // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the text must outlive the
    // step. It does: the callers' views last until Store() returns, and each set binds again
    // before it steps.
    return sqlite3_bind_text(stmt, index, text.data() != nullptr ? text.data() : "",
                             static_cast<int>(text.size()), SQLITE_STATIC);
}

// The view points into the statement's own memory and ends with the next step or finalize, so
// callers copy or compare it within the row callback. The length is asked for after the text, so
// it counts the UTF-8 bytes; SQL NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) {
        return {};
    }
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Looks at the link itself and not its target, so a dangling symlink counts as taken. A status
// that cannot be read counts as free.
bool PathTaken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Runs one statement to completion and hands every row to `row`.
template <class Row>
void Query(sqlite3* db, const std::filesystem::path& file, const char* sql, Row&& row) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Owns the statement before the result is checked, so it is finalized when Raise() or a row
    // callback throws. Finalizing null does nothing.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) {
        Raise(db, rc, file);
    }
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        row(raw);
    }
    if (rc != SQLITE_DONE) {
        Raise(db, rc, file);
    }
}

void Exec(sqlite3* db, const std::filesystem::path& file, const char* sql) {
    Query(db, file, sql, [](sqlite3_stmt*) {});
}

// Gives 0 when there is no row, and the last row's value when there are several.
int QueryInt(sqlite3* db, const std::filesystem::path& file, const char* sql) {
    int value = 0;
    Query(db, file, sql, [&](sqlite3_stmt* stmt) { value = sqlite3_column_int(stmt, 0); });
    return value;
}

std::string QueryText(sqlite3* db, const std::filesystem::path& file, const char* sql) {
    std::string value;
    Query(db, file, sql, [&](sqlite3_stmt* stmt) { value = ColumnText(stmt, 0); });
    return value;
}

// True for a brand-new (empty) database; throws NotAStore when it is someone else's.
bool CheckSchema(sqlite3* db, const std::filesystem::path& file) {
    // A file just created with zero bytes is a valid, empty database. It has to be recognised
    // first, as its application id is still 0 and would fail the next check.
    if (QueryInt(db, file, "SELECT count(*) FROM sqlite_schema") == 0) {
        return true;
    }
    const int applicationId = QueryInt(db, file, "PRAGMA application_id");
    if (applicationId != kApplicationId) {
        throw NotAStore{"it is an SQLite database of another program (application id " +
                        std::to_string(applicationId) + ")"};
    }
    const int version = QueryInt(db, file, "PRAGMA user_version");
    if (version != kSchemaVersion) {
        throw NotAStore{"unknown store version " + std::to_string(version)};
    }
    std::size_t count = 0;
    bool matches = true;
    Query(db, file, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* stmt) {
        // The count is tested first so that a fifth column cannot index past kColumns. In a
        // table_info row, 1 is the name, 2 the type and 5 the place in the primary key.
        if (count >= std::size(kColumns) || ColumnText(stmt, 1) != kColumns[count].name ||
            ColumnText(stmt, 2) != kColumns[count].type ||
            sqlite3_column_int(stmt, 5) != kColumns[count].primaryKey) {
            matches = false;
        }
        ++count;
    });
    // The callback sees only rows that exist, so the count catches what is missing: no prefs table
    // gives 0 rows, and a table with only the first three columns matches but stops at 3.
    if (!matches || count != std::size(kColumns)) {
        throw NotAStore{"the prefs table is missing or has other columns"};
    }
    return false;
}

}  // namespace

void Prefs::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void Prefs::FinalizeStmt::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

Prefs::Prefs(const std::filesystem::path& file, Log& log) : file_(file), log_(&log) {
    try {
        Open();
        return;
    } catch (const NotAStore& bad) {
        SetAside(bad.reason);
    }
    // Only one retry: if the freshly created file is no store either, moving it aside again would
    // not help.
    try {
        Open();
    } catch (const NotAStore& bad) {
        throw DataFolderError("cannot create preferences file " + Quoted(file_) + ": " +
                              bad.reason);
    }
}

Prefs::~Prefs() = default;

void Prefs::Open() {
    // Open() can run twice, and the first run may have failed with part of the mirror filled, so
    // it starts from nothing. Statements go before their connection.
    setInt_.reset();
    setString_.reset();
    clear_.reset();
    db_.reset();
    mirror_.clear();

    // Created owner-only before the store opens it: SQLite would make it readable by all, and
    // its journal files take the store's mode.
    if (const int made = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); made >= 0) {
        ::close(made);
    }
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file_.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);  // a failed open still hands back a handle to close
    if (rc != SQLITE_OK) {
        Raise(db_.get(), rc, file_);
    }
    sqlite3* db = db_.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Closing would fold a pending journal into the file; a file that may be set aside is kept
    // exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Nothing is written before the file has proved to be ours.
    std::vector<std::string> problems;
    // A sound database answers with the single row "ok", a damaged one with its problems. A file
    // that is not SQLite at all fails inside Query() and becomes NotAStore there.
    Query(db, file_, "PRAGMA quick_check",
          [&](sqlite3_stmt* stmt) { problems.emplace_back(ColumnText(stmt, 0)); });
    if (problems.size() != 1 || problems.front() != "ok") {
        throw NotAStore{"integrity check failed: " +
                        (problems.empty() ? std::string("no result") : problems.front())};
    }
    const bool fresh = CheckSchema(db, file_);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    const std::string mode = QueryText(db, file_, "PRAGMA journal_mode=WAL");
    if (mode != "wal") {
        log_->Warnf("preferences file {}: write-ahead journal unavailable, using \"{}\"",
                    Quoted(file_), mode);
    }
    Exec(db, file_, "PRAGMA synchronous=FULL");
    // One transaction for the table and both marks: a kill halfway leaves the file empty and still
    // new, not holding a table without our application id, which CheckSchema() would reject.
    if (fresh) {
        Exec(db, file_, "BEGIN IMMEDIATE");
        Exec(db, file_, kCreateSchema);
        Exec(db, file_, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
        Exec(db, file_, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
        Exec(db, file_, "COMMIT");
    }
    // The table must exist by now, since both the SELECT and the prepared writes are compiled
    // against it.
    LoadMirror();
    Prepare();
}

void Prefs::LoadMirror() {
    Query(db_.get(), file_, "SELECT key, kind, ivalue, svalue FROM prefs", [&](sqlite3_stmt* stmt) {
        std::string key(ColumnText(stmt, 0));
        const int kind = sqlite3_column_int(stmt, 1);
        const sqlite3_int64 number = sqlite3_column_int64(stmt, 2);
        // Read as 64 bits and range-checked, so 3000000000 lands in the warning branch and is not
        // cut down to some other int.
        if (kind == kKindInt && number >= INT_MIN && number <= INT_MAX) {
            mirror_.emplace(std::move(key), static_cast<int>(number));
        } else if (kind == kKindString) {
            mirror_.emplace(std::move(key), std::string(ColumnText(stmt, 3)));
        } else {
            // One entry another program wrote is not worth the player's whole save.
            log_->Warnf("preferences file {}: ignoring unreadable entry \"{}\"", Quoted(file_),
                        key);
        }
    });
}

void Prefs::Prepare() {
    auto prepare = [&](const char* sql) {
        sqlite3_stmt* raw = nullptr;
        // The persistent flag tells SQLite that the statement will be kept and reused for a long
        // time.
        const int rc =
            sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        Stmt stmt(raw);
        if (rc != SQLITE_OK) {
            Raise(db_.get(), rc, file_);
        }
        return stmt;
    };
    // REPLACE drops the whole old row, so a key can change from string to integer. The literal 0
    // is kKindInt, as the 1 below is kKindString.
    setInt_ =
        prepare("INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES (?1, 0, ?2, NULL)");
    setString_ =
        prepare("INSERT OR REPLACE INTO prefs(key, kind, ivalue, svalue) VALUES (?1, 1, NULL, ?2)");
    clear_ = prepare("DELETE FROM prefs");
}

void Prefs::SetAside(const std::string& reason) {
    // The connection must be closed before its files are renamed under it.
    setInt_.reset();
    setString_.reset();
    clear_.reset();
    db_.reset();
    mirror_.clear();

    const std::string base = file_.filename().string() + ".corrupt-" + LocalTimeStamp();
    std::filesystem::path aside = file_.parent_path() / base;
    // Tries the base name, then "-1", "-2" and so on. The journal name is tested as well because a
    // rename replaces an existing file, which would destroy one kept earlier.
    for (int n = 1; PathTaken(aside) || PathTaken(WithSuffix(aside, "-wal")); ++n) {
        aside = file_.parent_path() / (base + "-" + std::to_string(n));
    }
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        throw DataFolderError("cannot move the unreadable preferences file " + Quoted(file_) +
                              " aside: " + ec.message());
    }
    // A journal left beside the bad file belongs to it; a fresh store must never replay it.
    for (std::string_view companion : {"-wal", "-journal"}) {
        const std::filesystem::path from = WithSuffix(file_, companion);
        if (PathTaken(from)) {
            std::filesystem::rename(from, WithSuffix(aside, companion), ec);
            if (ec) {
                throw DataFolderError("cannot move " + Quoted(from) + " aside: " + ec.message());
            }
        }
    }
    // The shared-memory file is only an index that SQLite rebuilds from the journal, so it is
    // dropped, not kept. The error is ignored.
    std::filesystem::remove(WithSuffix(file_, "-shm"), ec);

    log_->Warnf(
        "preferences file {} cannot be opened as a store ({}); moved it to {} and "
        "started with fresh preferences",
        Quoted(file_), reason, Quoted(aside));
    recoveryNotice_ =
        "Your saved progress could not be read and has been reset. The unreadable file was "
        "kept as " +
        Quoted(aside) + ".";
}

bool Prefs::Commit(sqlite3_stmt* stmt, std::string_view key) {
    // A refused write is tried once more: a lock or a full disk may have passed meanwhile.
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 2 && rc != SQLITE_DONE; ++attempt) {
        // The reset after each step also readies the statement for the next set: binding to one
        // that was stepped but not reset fails with SQLITE_MISUSE.
        rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);  // an automatic rollback has already undone a failed statement
    }
    if (rc != SQLITE_DONE) {
        Failed(key, sqlite3_errmsg(db_.get()));
    }
    return rc == SQLITE_DONE;
}

void Prefs::Failed(std::string_view key, const std::string& why) {
    log_->Errorf("could not save preference \"{}\" in {}: {}", key, Quoted(file_), why);
    // Only the first failure is kept for the player; later ones just reach the log.
    if (!writeFailure_) {
        writeFailure_ = "Your progress can no longer be saved (" + why + " in " + Quoted(file_) +
                        "). The game stops so that nothing more is lost.";
    }
}

int Prefs::GetInt(std::string_view key) const {
    const auto it = mirror_.find(key);
    if (it == mirror_.end()) {
        return 0;
    }
    // get_if gives null for the other kind, where std::get would throw, so a string entry reads as
    // 0.
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : 0;
}

std::string Prefs::GetString(std::string_view key) const {
    const auto it = mirror_.find(key);
    if (it == mirror_.end()) {
        return {};
    }
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string();
}

bool Prefs::HasKey(std::string_view key) const {
    return mirror_.find(key) != mirror_.end();
}

void Prefs::SetInt(std::string_view key, int value) {
    sqlite3_stmt* stmt = setInt_.get();
    // A bind error is passed on to Store() instead of ending the call, because the mirror takes
    // the value in that case too.
    int rc = BindText(stmt, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_bind_int(stmt, 2, value);
    }
    Store(stmt, rc, key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* stmt = setString_.get();
    int rc = BindText(stmt, 1, key);
    if (rc == SQLITE_OK) {
        rc = BindText(stmt, 2, value);
    }
    Store(stmt, rc, key, std::string(value));
}

void Prefs::Store(sqlite3_stmt* stmt, int bindResult, std::string_view key, Value value) {
    if (bindResult != SQLITE_OK) {
        // Taken from the code and not from the connection: BindText() can return SQLITE_TOOBIG
        // without calling SQLite, and the connection would then describe some earlier call.
        Failed(key, sqlite3_errstr(bindResult));
    } else {
        Commit(stmt, key);
    }
    // Kept even when the file refused it: the running game reads back what it wrote, and the
    // front end, told by WriteFailure(), stops it.
    if (const auto it = mirror_.find(key); it != mirror_.end()) {
        // Assigning the variant also changes the kind, so the mirror holds one value per key, like
        // the table.
        it->second = std::move(value);
    } else {
        mirror_.emplace(std::string(key), std::move(value));
    }
}

// Unlike a set, this tries once, leaves WriteFailure() alone and empties the mirror only when the
// file was cleared, so the two still agree after a failure.
void Prefs::Clear() {
    sqlite3_stmt* stmt = clear_.get();
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        log_->Errorf("could not clear the preferences in {}: {}", Quoted(file_),
                     sqlite3_errmsg(db_.get()));
    }
    sqlite3_reset(stmt);
    if (rc == SQLITE_DONE) {
        mirror_.clear();
    }
}

}  // namespace fd
