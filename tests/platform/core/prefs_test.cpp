/*
 * Checks the Prefs key-value store against real SQLite files in a temporary folder per test. A
 * typical test writes through Prefs, closes it, and then either reopens it or looks at the file
 * with RawDb, a plain connection that knows nothing of Prefs. Closing before reopening matters,
 * because Prefs also holds values in memory and only a new object shows what reached the disk.
 * Other tests plant damaged or foreign files and follow how they are set aside, and the last one
 * kills a writing child process again and again to check that acknowledged writes last.
 */
#include "platform/core/prefs.h"

#include <climits>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/without_root.h"

namespace fd {
namespace {

using namespace std::string_view_literals;

// A raw connection for looking at (or tampering with) the store file behind Prefs's back.
class RawDb {
public:
    // SQLite normally hands back a connection even when opening fails, which is what the error
    // text is read from, and it too has to be closed. The destructor therefore closes db_ without
    // looking at the result of the open.
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
        }
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    // The connection has one owner; a copy would close the same handle twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // A failing statement marks the test as failed but does not stop it. SQLite allocates the
    // error text, so it must go back through sqlite3_free, which accepts null after a success.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error != nullptr ? error : "?");
        }
        sqlite3_free(error);
    }
    // The first column of the first row, as text ("" when there is none).
    std::string Text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return result;
        }
        // sqlite3_column_text gives null for an SQL NULL, and a std::string must not be built from
        // null. The text belongs to the statement, so it is copied before the statement is
        // finalized.
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
        return result;
    }
    // Lends the connection for SQLite calls that have no SQL form; RawDb still closes it.
    sqlite3* Handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// opened by SQLite right away.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The same count and seed give the same bytes on every run, so a test can build the content again
// to compare with instead of keeping a copy.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

// The fields have fixed widths and run from year to second, so comparing two stamps as strings
// compares their times. The tests rely on this when they check that a stamp lies between two
// others.
std::string StampAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The size is compared first because the subtraction would otherwise wrap around for a text
// shorter than the ending.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The time stamp of a set-aside name "prefs.db.corrupt-YYYYMMDD-HHMMSS<suffix>", or nullopt
// when `name` has another shape.
std::optional<std::string> AsideStamp(std::string_view name, std::string_view suffix = "") {
    constexpr std::string_view prefix = "prefs.db.corrupt-";
    // A 'd' stands for any digit and other characters stand for themselves.
    constexpr std::string_view shape = "dddddddd-dddddd";
    // The exact length is checked first, which keeps the cuts below in range. A plain name has 17
    // + 15 = 32 characters, and one with the suffix "-2" has 34.
    if (name.size() != prefix.size() + shape.size() + suffix.size() ||
        name.substr(0, prefix.size()) != prefix || !EndsWith(name, suffix)) {
        return std::nullopt;
    }
    const std::string_view stamp = name.substr(prefix.size(), shape.size());
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = stamp[i] >= '0' && stamp[i] <= '9';
        // At a 'd' the character must be a digit; anywhere else, here just the dash in the middle,
        // it must equal the shape.
        if (shape[i] == 'd' ? !digit : stamp[i] != shape[i]) {
            return std::nullopt;
        }
    }
    return std::string(stamp);
}

// A fresh folder per test holding the store file "prefs.db"; the log records silently.
class PrefsStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "fd-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "prefs.db";
        log_.SetConsole(false);
    }
    // One test takes away the write permission of the folder. Without giving it back, the files
    // inside could not be removed.
    void TearDown() override {
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir_);
    }

    // Makes a new store object on the same file. Assigning the result to a pointer that still
    // holds a store would open the second before the first is closed, so tests call reset() first.
    std::unique_ptr<Prefs> Open() { return std::make_unique<Prefs>(file_, log_); }

    // Files in the folder whose names start with "prefs.db.corrupt-" (companions excluded).
    std::vector<std::filesystem::path> AsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            // SQLite's companion files carry the database name plus an ending, so a set-aside
            // database with its journal would otherwise count as several files.
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && !EndsWith(name, "-wal") &&
                !EndsWith(name, "-shm") && !EndsWith(name, "-journal")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    std::filesystem::path dir_;
    std::filesystem::path file_;
    // Prefs goes on writing warnings here after it is built, so the log must outlive it. As a
    // fixture member it does: stores made in a test body are gone before the fixture is.
    Log log_{LogLevel::Debug};
};

TEST_F(PrefsStore, AbsentKeysReadAsZeroAndEmpty) {
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("Coins"), 0);
    EXPECT_EQ(prefs->GetString("Coins"), "");
    EXPECT_FALSE(prefs->HasKey("Coins"));
    EXPECT_FALSE(prefs->RecoveryNotice().has_value());
    EXPECT_EQ(prefs->File(), file_);
    // Opening alone creates the file; no write is needed first.
    EXPECT_TRUE(std::filesystem::exists(file_));
    EXPECT_TRUE(AsideFiles().empty());
}

// A key holds one kind of value at a time. Reading it as the other kind gives 0 or the empty
// string, as for an absent key, and the text is not converted to a number; HasKey still reports it
// as present.
TEST_F(PrefsStore, AnIntAndAStringUnderOneKeyReplaceEachOther) {
    auto prefs = Open();
    prefs->SetInt("Levels", 5);
    EXPECT_EQ(prefs->GetInt("Levels"), 5);
    EXPECT_EQ(prefs->GetString("Levels"), "");
    EXPECT_TRUE(prefs->HasKey("Levels"));

    prefs->SetString("Levels", "five");
    EXPECT_EQ(prefs->GetInt("Levels"), 0);
    EXPECT_EQ(prefs->GetString("Levels"), "five");
    EXPECT_TRUE(prefs->HasKey("Levels"));

    prefs->SetInt("Levels", 6);
    EXPECT_EQ(prefs->GetInt("Levels"), 6);
    EXPECT_EQ(prefs->GetString("Levels"), "");

    prefs.reset();
    prefs = Open();
    EXPECT_EQ(prefs->GetInt("Levels"), 6);
    EXPECT_EQ(prefs->GetString("Levels"), "");
}

TEST_F(PrefsStore, OverwritesKeepOnlyTheLastValue) {
    auto prefs = Open();
    for (int coins : {10, 20, -5, 0, 40}) {
        prefs->SetInt("Coins", coins);
    }
    prefs->SetString("NextReward_Datetime", "2026-03-01T08:00:00");
    prefs->SetString("NextReward_Datetime", "2026-03-02T08:00:00");
    EXPECT_EQ(prefs->GetInt("Coins"), 40);
    EXPECT_EQ(prefs->GetString("NextReward_Datetime"), "2026-03-02T08:00:00");
    prefs.reset();
    RawDb raw(file_);
    // Seven writes to two keys must leave two rows, which shows that an overwrite replaces the row
    // and does not add one.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), "2");
}

// Every entry written in one session reads back the same after a reopen.
TEST_F(PrefsStore, EntriesSurviveCloseAndReopen) {
    using Value = std::variant<int, std::string>;
    // The strings with a NUL byte are built with an explicit length, 10 and 3, because a plain
    // literal would end at the NUL and the case would test nothing. INT_MIN and INT_MAX check that
    // the ends of the range survive storage.
    const std::vector<std::pair<std::string, Value>> entries = {
        {"Coins", 1250},
        {"Levels", 0},  // zero but present
        {"negative", -42},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"Reward_Claim_Datetime", std::string("2026-03-01T08:00:00")},
        {"empty", std::string()},  // empty but present
        {"unicode", std::string("Família 👪 日本語 — ok")},
        {"Ключ 🚌", std::string("value under a unicode key")},
        {"", 7},  // the empty key is a key like any other
        {"with space and 'quote'", std::string("a \"quoted\" value")},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
        {"long", std::string(100'000, 'x')},
    };
    {
        auto prefs = Open();
        for (const auto& [key, value] : entries) {
            if (const int* number = std::get_if<int>(&value)) {
                prefs->SetInt(key, *number);
            } else {
                prefs->SetString(key, std::get<std::string>(value));
            }
        }
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->RecoveryNotice().has_value());
    for (const auto& [key, value] : entries) {
        // Names the key in any failure below, since the checks are the same for all the entries.
        SCOPED_TRACE("key \"" + key + "\"");
        EXPECT_TRUE(prefs->HasKey(key));
        if (const int* number = std::get_if<int>(&value)) {
            EXPECT_EQ(prefs->GetInt(key), *number);
            EXPECT_EQ(prefs->GetString(key), "");
        } else {
            EXPECT_EQ(prefs->GetString(key), std::get<std::string>(value));
            EXPECT_EQ(prefs->GetInt(key), 0);
        }
    }
    EXPECT_FALSE(prefs->HasKey("never written"));
    EXPECT_FALSE(prefs->HasKey("nul"));  // the key with a NUL byte is not cut short
    EXPECT_FALSE(prefs->HasKey("Coins "));
    EXPECT_FALSE(prefs->HasKey("coins"));  // keys are case-sensitive
}

// The write after Clear shows that the store is still usable, and the reopen shows that the
// cleared entries are gone from the file as well as from memory.
TEST_F(PrefsStore, ClearRemovesEveryEntryForGood) {
    {
        auto prefs = Open();
        prefs->SetInt("Coins", 3);
        prefs->SetString("NextReward_Datetime", "x");
        prefs->Clear();
        EXPECT_FALSE(prefs->HasKey("Coins"));
        EXPECT_FALSE(prefs->HasKey("NextReward_Datetime"));
        prefs->SetInt("Levels", 2);
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("Coins"));
    EXPECT_FALSE(prefs->HasKey("NextReward_Datetime"));
    EXPECT_EQ(prefs->GetInt("Levels"), 2);
}

// These keys would break or change a statement if they were pasted into it, and "%" and "_" would
// match other keys if they were compared as LIKE patterns.
TEST_F(PrefsStore, SqlShapedKeysAndValuesArePlainText) {
    const std::vector<std::string> keys = {
        "x'); DROP TABLE prefs;--",
        "\"; DELETE FROM prefs; --",
        "' OR '1'='1",
        "%",
        "_",
        "?1",
        ":key",
        "prefs",
    };
    {
        auto prefs = Open();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The numbers start at 1 because an absent key reads as 0, so a lost first entry would
            // otherwise go unnoticed.
            prefs->SetInt(keys[i], static_cast<int>(i) + 1);
            prefs->SetString(keys[i] + " text", keys[i]);
        }
    }
    auto prefs = Open();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(prefs->GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
        EXPECT_EQ(prefs->GetString(keys[i] + " text"), keys[i]) << keys[i];
    }
    prefs.reset();
    RawDb raw(file_);
    // Eight keys with two entries each make 16 rows, so no two keys were taken for the same one.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs"), std::to_string(keys.size() * 2));
}

// SQLite treats a file of zero bytes as a new, empty database, so there is nothing to rescue and
// no notice to give.
TEST_F(PrefsStore, AnEmptyFileIsANewStoreNotACorruptOne) {
    WriteBytes(file_, "");
    auto prefs = Open();
    EXPECT_FALSE(prefs->RecoveryNotice().has_value());
    EXPECT_TRUE(AsideFiles().empty());
    prefs->SetInt("Coins", 1);
    prefs.reset();
    EXPECT_EQ(Open()->GetInt("Coins"), 1);
}

TEST_F(PrefsStore, StoreUsesTheWriteAheadJournal) {
    // The temporary store closes at the end of the statement. WAL mode is recorded in the database
    // file itself, so the separate connection below can still see it.
    Open()->SetInt("Coins", 1);
    RawDb raw(file_);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
}

TEST_F(PrefsStore, AnUnreadableEntryIsSkippedWithAWarning) {
    Open()->SetInt("Coins", 5);
    {
        RawDb raw(file_);
        // Two rows that are valid for SQLite but not for Prefs: one has the kind 7, the other a
        // number far above INT_MAX (2147483647). One bad row must not cost the player the good
        // ones, so "Coins" still loads.
        raw.Exec("INSERT INTO prefs VALUES ('odd kind', 7, 1, NULL)");
        raw.Exec("INSERT INTO prefs VALUES ('too big', 0, 99999999999, NULL)");
    }
    auto prefs = Open();
    EXPECT_FALSE(prefs->RecoveryNotice().has_value());
    EXPECT_EQ(prefs->GetInt("Coins"), 5);
    EXPECT_FALSE(prefs->HasKey("odd kind"));
    EXPECT_FALSE(prefs->HasKey("too big"));
    EXPECT_TRUE(log_.Contains("ignoring unreadable entry \"odd kind\""));
    EXPECT_TRUE(log_.Contains("ignoring unreadable entry \"too big\""));
}

// A write the file refused keeps the value in memory, so the running game stays consistent, says
// which key was lost and sets the failure the front ends stop on; the file keeps what it had.
TEST_F(PrefsStore, AFailedWriteIsReportedAndKeptInMemory) {
    auto prefs = Open();
    prefs->SetInt("Coins", 10);
    prefs->SetString("NextReward_Datetime", "before");
    EXPECT_FALSE(prefs->WriteFailure().has_value());
    {
        RawDb raw(file_);
        // Triggers are part of the database file, so they also act on the connection Prefs already
        // has open. RAISE(ABORT) makes each insert fail with this text, which imitates a full disk
        // without filling one.
        raw.Exec(
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs "
            "BEGIN SELECT RAISE(ABORT, 'simulated disk full'); END");
        // Clearing deletes rows and does not insert any, so it needs a trigger of its own to fail.
        raw.Exec(
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON prefs "
            "BEGIN SELECT RAISE(ABORT, 'simulated disk full'); END");
    }
    prefs->SetInt("Coins", 99);
    prefs->SetInt("Levels", 3);
    prefs->SetString("NextReward_Datetime", "after");
    EXPECT_EQ(prefs->GetInt("Coins"), 99);
    EXPECT_EQ(prefs->GetInt("Levels"), 3);
    EXPECT_EQ(prefs->GetString("NextReward_Datetime"), "after");
    ASSERT_TRUE(prefs->WriteFailure().has_value());
    EXPECT_NE(prefs->WriteFailure()->find("can no longer be saved"), std::string::npos)
        << *prefs->WriteFailure();
    EXPECT_NE(prefs->WriteFailure()->find("simulated disk full"), std::string::npos)
        << *prefs->WriteFailure();
    prefs->Clear();
    // A refused Clear leaves the values in memory too, so memory does not look empty while the
    // file is still full.
    EXPECT_EQ(prefs->GetInt("Coins"), 99);
    for (std::string_view key : {"Coins"sv, "Levels"sv, "NextReward_Datetime"sv}) {
        const std::string expected = "could not save preference \"" + std::string(key) + "\"";
        EXPECT_TRUE(log_.Contains(expected)) << expected;
    }
    EXPECT_TRUE(log_.Contains("could not clear the preferences"));
    EXPECT_TRUE(log_.Contains("simulated disk full"));
    {
        RawDb raw(file_);
        raw.Exec("DROP TRIGGER refuse_insert");
        raw.Exec("DROP TRIGGER refuse_delete");
    }
    // Writing works again once the file takes writes; the failure stays told.
    prefs->SetInt("Levels", 4);
    EXPECT_EQ(prefs->GetInt("Levels"), 4);
    EXPECT_TRUE(prefs->WriteFailure().has_value());
    prefs.reset();
    prefs = Open();
    // The new object knows only the file. Coins is back to 10 because 99 was refused, Levels is 4
    // from the write after the triggers were dropped, and the date keeps its first text.
    EXPECT_EQ(prefs->GetInt("Coins"), 10);
    EXPECT_EQ(prefs->GetInt("Levels"), 4);
    EXPECT_EQ(prefs->GetString("NextReward_Datetime"), "before");
    EXPECT_FALSE(prefs->WriteFailure().has_value());
}

TEST_F(PrefsStore, AFileThatCannotBeCreatedGivesADataFolderError) {
    const auto plain = dir_ / "plain";
    WriteBytes(plain, "a file");
    struct Case {
        const char* label;
        std::filesystem::path file;
    };
    std::filesystem::create_directory(dir_ / "folder.db");
    // Three ways in which the path itself is unusable: a parent that is a file, a parent that does
    // not exist, and a folder under the file's own name.
    const Case cases[] = {
        {"folder under a file", plain / "prefs.db"},
        {"missing folder", dir_ / "missing" / "prefs.db"},
        {"a folder in place of the file", dir_ / "folder.db"},
    };
    for (const Case& c : cases) {
        try {
            Prefs prefs(c.file, log_);
            ADD_FAILURE() << c.label << ": expected DataFolderError";
        } catch (const DataFolderError& e) {
            const std::string message = e.what();
            // The message must give the full path in quotes, so that the player can find the
            // place.
            EXPECT_NE(message.find("\"" + c.file.string() + "\""), std::string::npos)
                << c.label << ": " << message;
        }
    }
    // Nothing was set aside: these are folder problems, not damaged files.
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "folder.db"));
    EXPECT_FALSE(log_.Contains("cannot be opened as a store"));
}

TEST_F(PrefsStore, AReadOnlyFolderGivesADataFolderError) {
    ASSERT_EQ(chmod(dir_.c_str(), 0500), 0);
    // Root ignores permission bits and could create the file anyway, so the open runs inside the
    // helper. Mode 0500 allows listing and entering the folder but not creating files in it.
    test::WithoutPowersOverFiles([&] { EXPECT_THROW(Open(), DataFolderError); });
}

// ---- Files that are not a store are set aside and the game starts fresh ----

struct BadFileCase {
    // Also used as the name of the test instance, so it must be unique and made of letters and
    // digits only.
    const char* label;
    // Writes the bad file at the given path.
    void (*make)(const std::filesystem::path& file);
};

void MakeRandomBytes(const std::filesystem::path& file) {
    // SettingAsideNeverOverwritesAnEarlierSetAsideFile rebuilds these bytes with the same count
    // and seed, so change both places together.
    WriteBytes(file, RandomBytes(8192, 7));
}

void MakeText(const std::filesystem::path& file) {
    WriteBytes(file, "Coins=100\nLevels=3\n");
}

// A healthy SQLite database of some other program: it opens without an error, so only a look at
// its content can tell that it is not a store.
void MakeForeignSchema(const std::filesystem::path& file) {
    RawDb raw(file);
    raw.Exec("CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT)");
    raw.Exec("INSERT INTO users(name) VALUES ('ann'), ('bob')");
}

// The table has the right name and columns and the version is set, but the application id is
// missing, so a matching table must not be enough.
void MakeLookalikeWithoutOurId(const std::filesystem::path& file) {
    RawDb raw(file);
    raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, ivalue INTEGER, svalue TEXT)");
    raw.Exec("PRAGMA user_version=1");
}

// The reverse of the case above: the id and the version are set but the columns differ, so the id
// must not be enough either.
void MakeOurIdWithOtherColumns(const std::filesystem::path& file) {
    RawDb raw(file);
    raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)");
    raw.Exec("PRAGMA application_id=" + std::to_string(0x46446179));
    raw.Exec("PRAGMA user_version=1");
}

// Lets Prefs write a real store and close it, then raises the version from 1 to 2. The data is
// sound, but its layout is taken as unknown, so it must be kept and not rewritten.
void MakeNewerVersion(const std::filesystem::path& file) {
    {
        Log log;
        log.SetConsole(false);
        Prefs(file, log).SetInt("Coins", 1);
    }
    RawDb raw(file);
    raw.Exec("PRAGMA user_version=2");
}

// The 300 values of 40 characters spread the table over several pages, which the damage below
// needs. The store closes on return, and SQLite then moves its journal into the main file, so
// reading that one file gives the whole store.
void MakeStoreWithEntries(const std::filesystem::path& file) {
    Log log;
    log.SetConsole(false);
    Prefs prefs(file, log);
    for (int i = 0; i < 300; ++i) {
        prefs.SetString("key " + std::to_string(i), std::string(40, 'v'));
    }
}

// A real store whose table pages were overwritten, as a failing disk would leave it.
void MakeDamagedPages(const std::filesystem::path& file) {
    MakeStoreWithEntries(file);
    std::string bytes = ReadBytes(file);
    const std::size_t pageSize = 4096;
    ASSERT_GT(bytes.size(), 3 * pageSize);
    const std::string junk = RandomBytes(bytes.size() - pageSize, 11);
    // The first page stays intact, with the file header and the schema, so the file still looks
    // like a store at first sight and the damage shows up only further in.
    bytes.replace(pageSize, junk.size(), junk);
    WriteBytes(file, bytes);
}

// A real store whose only damage is in its free pages: reading every entry would not notice,
// the integrity check does.
void MakeDamagedFreePages(const std::filesystem::path& file) {
    MakeStoreWithEntries(file);
    {
        Log log;
        log.SetConsole(false);
        Prefs prefs(file, log);
        // Deleting the rows puts their pages on SQLite's free list instead of shrinking the file,
        // and those are the pages to damage.
        prefs.Clear();
        prefs.SetInt("Coins", 1);
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 100U);
    // SQLite keeps its header numbers with the highest byte first. The bytes 0x10 0x00 give 0x10,
    // then 0x1000, which is 4096. The cast to unsigned char keeps bytes above 0x7f from turning
    // negative.
    auto bigEndian = [&](std::size_t offset, std::size_t count) {
        std::size_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
        }
        return value;
    };
    // In the SQLite file header the page size is two bytes at offset 16, and the number of the
    // first free-list page is four bytes at offset 32, which is zero when no page is free.
    const std::size_t pageSize = bigEndian(16, 2);
    const std::size_t firstFreeTrunk = bigEndian(32, 4);
    ASSERT_GT(firstFreeTrunk, 1U) << "the cleared entries left no free pages";
    ASSERT_LE(firstFreeTrunk * pageSize, bytes.size());
    // Pages are numbered from 1, so page 5 of 4096 bytes starts at offset 16384.
    bytes.replace((firstFreeTrunk - 1) * pageSize, pageSize, RandomBytes(pageSize, 13));
    WriteBytes(file, bytes);
}

// A real store cut short, as a copy interrupted half-way would leave it.
void MakeTruncated(const std::filesystem::path& file) {
    MakeStoreWithEntries(file);
    const std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 3 * 4096U);
    // 5000 bytes keep the first page of 4096 and 904 bytes of the second, while the header still
    // describes the longer file.
    WriteBytes(file, bytes.substr(0, 5000));
}

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.label;
}

// Takes the parameter through WithParamInterface because PrefsStore is already a test class;
// TestWithParam would bring in a second Test base.
class PrefsBadFile : public PrefsStore, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(PrefsBadFile, IsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().make(file_);
    // A failed ASSERT inside a maker function only leaves that function, so the test has to stop
    // here itself if the bad file was not made.
    ASSERT_FALSE(HasFailure());
    const std::string original = ReadBytes(file_);
    // Stamps taken just before and just after the open give the range in which the stamp of the
    // set-aside file must lie.
    const std::string before = StampAt(std::time(nullptr));
    auto prefs = Open();
    const std::string after = StampAt(std::time(nullptr));

    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1U);
    const std::string name = aside[0].filename().string();
    const auto stamp = AsideStamp(name);
    ASSERT_TRUE(stamp.has_value()) << name;
    EXPECT_GE(*stamp, before);
    EXPECT_LE(*stamp, after);
    EXPECT_EQ(ReadBytes(aside[0]), original) << "the bad file is kept as it was";

    const std::string warning =
        "preferences file \"" + file_.string() + "\" cannot be opened as a store";
    ASSERT_FALSE(log_.Lines().empty());
    EXPECT_NE(log_.Lines().back().find(warning), std::string::npos) << log_.Lines().back();
    EXPECT_NE(log_.Lines().back().find("\"" + aside[0].string() + "\""), std::string::npos)
        << log_.Lines().back();
    ASSERT_TRUE(prefs->RecoveryNotice().has_value());
    EXPECT_NE(prefs->RecoveryNotice()->find(aside[0].string()), std::string::npos)
        << *prefs->RecoveryNotice();

    // Some of the bad files hold these keys, so this shows that nothing is carried over from a
    // rejected file.
    EXPECT_FALSE(prefs->HasKey("Coins"));
    EXPECT_FALSE(prefs->HasKey("key 1"));
    prefs->SetInt("Coins", 77);
    prefs.reset();

    prefs = Open();
    // The fresh store must be accepted the next time: no new notice, and still a single set-aside
    // file.
    EXPECT_FALSE(prefs->RecoveryNotice().has_value());
    EXPECT_EQ(prefs->GetInt("Coins"), 77);
    EXPECT_EQ(AsideFiles().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsBadFile,
    ::testing::Values(BadFileCase{"RandomBytes", MakeRandomBytes}, BadFileCase{"Text", MakeText},
                      BadFileCase{"ForeignSchema", MakeForeignSchema},
                      BadFileCase{"LookalikeWithoutOurId", MakeLookalikeWithoutOurId},
                      BadFileCase{"OurIdWithOtherColumns", MakeOurIdWithOtherColumns},
                      BadFileCase{"NewerVersion", MakeNewerVersion},
                      BadFileCase{"DamagedPages", MakeDamagedPages},
                      BadFileCase{"DamagedFreePages", MakeDamagedFreePages},
                      BadFileCase{"Truncated", MakeTruncated}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.label; });

TEST_F(PrefsStore, SettingAsideNeverOverwritesAnEarlierSetAsideFile) {
    // Every name the next few seconds could produce is taken, with and without "-1".
    const std::time_t now = std::time(nullptr);
    std::set<std::string> taken;
    // Covers seven seconds with two names each, 14 files in all. Provided the open below happens
    // within that time, the first free name ends in "-2".
    for (std::time_t t = now - 1; t <= now + 5; ++t) {
        for (const std::string suffix : {"", "-1"}) {
            const std::string name = "prefs.db.corrupt-" + StampAt(t) + suffix;
            // Each file contains its own name, so an overwritten or swapped file would show.
            WriteBytes(dir_ / name, "earlier " + name);
            taken.insert(name);
        }
    }
    MakeRandomBytes(file_);
    auto prefs = Open();
    ASSERT_TRUE(prefs->RecoveryNotice().has_value());

    std::vector<std::string> fresh;
    for (const auto& path : AsideFiles()) {
        const std::string name = path.filename().string();
        if (taken.count(name) != 0) {
            EXPECT_EQ(ReadBytes(path), "earlier " + name);
        } else {
            fresh.push_back(name);
        }
    }
    ASSERT_EQ(fresh.size(), 1U);
    EXPECT_TRUE(AsideStamp(fresh[0], "-2").has_value()) << fresh[0];
    EXPECT_EQ(ReadBytes(dir_ / fresh[0]), RandomBytes(8192, 7));
}

// A foreign database whose last writes are still in its journal: the set-aside copy keeps
// them, and none of them reach the fresh store.
TEST_F(PrefsStore, AForeignDatabaseWithAPendingJournalIsSetAsideWhole) {
    {
        RawDb raw(file_);
        int keep = 1;
        // The last connection to close normally moves the journal into the database and deletes
        // it. This setting prevents that, so the rows stay behind in the "-wal" file. The final
        // argument receives the resulting setting.
        sqlite3_db_config(raw.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep, &keep);
        raw.Exec("PRAGMA journal_mode=WAL");
        raw.Exec("CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT)");
        for (int i = 0; i < 50; ++i) {
            raw.Exec("INSERT INTO users(name) VALUES ('user " + std::to_string(i) + "')");
        }
    }
    ASSERT_TRUE(std::filesystem::exists(dir_ / "prefs.db-wal"));
    auto prefs = Open();
    ASSERT_TRUE(prefs->RecoveryNotice().has_value());
    prefs->SetInt("Coins", 1);
    prefs.reset();

    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1U);
    {
        RawDb old(aside[0]);
        // The rows are found only if the writes in the journal went along with the database.
        EXPECT_EQ(old.Text("SELECT count(*) FROM users"), "50");
    }
    RawDb fresh(file_);
    EXPECT_EQ(fresh.Text("SELECT count(*) FROM sqlite_schema WHERE name = 'users'"), "0");
    EXPECT_EQ(fresh.Text("SELECT count(*) FROM prefs"), "1");
}

// ---- A kill at any moment keeps every acknowledged write and a sound file ----

// "k" + index; built by appending, which also keeps GCC 12's -Wrestrict false alarm away.
std::string StreamKey(int index) {
    std::string key = "k";
    key += std::to_string(index);
    return key;
}

// The child's whole life: continue the stream from the stored "n", writing k<i> before n=i and
// acknowledging each i through the pipe, until it is killed.
[[noreturn]] void WriteStreamUntilKilled(const std::filesystem::path& file, int ackFd) {
    try {
        // The level is Off and the console is silent, so the child adds nothing to the output of
        // the test.
        Log log(LogLevel::Off);
        log.SetConsole(false);
        Prefs prefs(file, log);
        // An absent "n" reads as 0, so the very first child starts at 1 and a later one continues
        // after the last stored step. The loop has no end of its own; the kill is what ends it.
        for (int i = prefs.GetInt("n") + 1;; ++i) {
            prefs.SetInt(StreamKey(i), i);
            prefs.SetInt("n", i);
            // The number is sent only after both writes have returned, so a number in the pipe
            // means that its step should already be stored. The parent counts on exactly this
            // order.
            if (prefs.GetInt("n") != i || write(ackFd, &i, sizeof i) != sizeof i) {
                _exit(2);
            }
        }
    } catch (...) {
        // _exit leaves at once, so the forked copy does not unwind into GoogleTest, run the
        // remaining tests or flush output buffers it shares with the parent. The codes 2 and 3
        // tell a failed step from an exception.
        _exit(3);
    }
}

TEST_F(PrefsStore, AKilledWriterLeavesAConsistentPrefixOfItsWrites) {
    int acked = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The parent has no store open at this point, which matters because an SQLite connection
        // must not be carried across a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteStreamUntilKilled(file_, fds[1]);
        }
        // While the parent held a write end, read() would wait forever after the child's death;
        // with it closed, read() returns 0 instead.
        close(fds[1]);
        // Let it get well into the stream; the kill then lands wherever the child is.
        const int target = acked + 25 + 11 * round;
        bool childAlive = true;
        while (acked < target) {
            int value = 0;
            if (read(fds[0], &value, sizeof value) != sizeof value) {
                childAlive = false;
                break;
            }
            EXPECT_EQ(value, acked + 1) << "acknowledgements come in order";
            acked = value;
        }
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that its locks are released and the file no
        // longer changes when the checks open it.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(fds[0]);
        ASSERT_TRUE(childAlive) << "the writer stopped by itself, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        int n = 0;
        std::string keyCount;
        {
            RawDb raw(file_);
            // Runs before Prefs opens the file, so that a repair or a fresh start by Prefs could
            // not hide any damage.
            ASSERT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
            keyCount = raw.Text("SELECT count(*) FROM prefs WHERE key GLOB 'k*'");
        }
        {
            auto prefs = Open();
            EXPECT_FALSE(prefs->RecoveryNotice().has_value());
            n = prefs->GetInt("n");
            // n can be larger than acked, because the child may finish more steps between the last
            // read and the kill. It must never be smaller.
            EXPECT_GE(n, acked) << "an acknowledged write was lost";
            for (int j = 1; j <= n; ++j) {
                ASSERT_EQ(prefs->GetInt(StreamKey(j)), j) << StreamKey(j);
            }
            // k1..kn, plus k(n+1) when the kill fell between the two writes of one step.
            const bool nextWritten = prefs->HasKey(StreamKey(n + 1));
            EXPECT_EQ(keyCount, std::to_string(n + (nextWritten ? 1 : 0)));
        }
        // The next child continues after n, not after the last number read here, so its first
        // acknowledgement must be n + 1.
        acked = n;
    }
}

}  // namespace
}  // namespace fd
