/*
 * Checks which data folder is picked and whether it can be made ready for writing. The resolve
 * tests set XDG_DATA_HOME and HOME through ScopedEnv, which must stay in scope during the call
 * because the environment belongs to the whole process. The write tests run
 * EnsureWritableDataFolder inside a scratch folder made for each test and compare the error text,
 * where an empty text means success.
 */
#include "platform/core/data_folder.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/without_root.h"

namespace fd {
namespace {

// Sets or unsets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before Apply runs, because setenv may invalidate the pointer
        // getenv returned. A variable that was unset leaves old_ empty, and the destructor then
        // unsets it again.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    // A copy would put the old value back a second time, possibly over a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // An empty string and nullopt differ here: "" leaves the variable set but empty, nullopt
    // removes it. The resolve cases use both.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Borrowed, not copied, so the name must outlive the guard; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// One row of inputs; nullopt means that the override is not given or the variable is not set.
struct ResolveCase {
    const char* label;
    std::optional<std::filesystem::path> override;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::filesystem::path expected;
};

TEST(DataFolderResolve, PicksOverrideThenXdgThenHome) {
    const ResolveCase cases[] = {
        {"override wins", "/saves/here", "/xdg", "/home/p", "/saves/here"},
        {"relative override kept as given", "rel/dir", "/xdg", "/home/p", "rel/dir"},
        {"empty override ignored", std::filesystem::path(), "/xdg", "/home/p", "/xdg/familyday"},
        {"xdg", std::nullopt, "/xdg", "/home/p", "/xdg/familyday"},
        {"empty xdg falls back to home", std::nullopt, "", "/home/p",
         "/home/p/.local/share/familyday"},
        {"relative xdg is ignored", std::nullopt, "xdg", "/home/p",
         "/home/p/.local/share/familyday"},
        {"no xdg", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/familyday"},
    };
    for (const ResolveCase& c : cases) {
        // Both guards end with each pass of the loop, so no row sees the variables of the row
        // before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(ResolveDataFolder(c.override), c.expected) << c.label;
    }
}

// The account's home differs between machines, so only the fixed tail of the path is compared: an
// absolute path ending in share/familyday.
TEST(DataFolderResolve, WithoutXdgAndHomeUsesTheAccountsHomeFolder) {
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    const auto folder = ResolveDataFolder(std::nullopt);
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), "familyday");
    EXPECT_EQ(folder.parent_path().filename(), "share");
}

// A fresh scratch folder per test, removed afterwards.
class DataFolderWrite : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "fd-data-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in place, so the string must be
        // mutable and dir_ is taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // A test may leave a folder without write permission, such as "locked" with mode 0500, whose
    // contents an ordinary user could not remove. Adding the owner's rights makes it 0700 before
    // remove_all runs.
    void TearDown() override {
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
            if (entry.is_directory()) {
                // This happens before the iterator moves on, so a folder is already readable when
                // the walk enters it.
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add);
            }
        }
        std::filesystem::remove_all(dir_);
    }

    // Runs EnsureWritableDataFolder and returns its error text ("" when it passed).
    static std::string ErrorOf(const std::filesystem::path& folder) {
        // Only DataFolderError becomes text; another exception type leaves this helper and fails
        // the test.
        try {
            EnsureWritableDataFolder(folder);
        } catch (const DataFolderError& e) {
            return e.what();
        }
        return {};
    }

    std::filesystem::path dir_;
};

TEST_F(DataFolderWrite, CreatesMissingFoldersAndLeavesNoProbeBehind) {
    const auto folder = dir_ / "a" / "b" / "familyday";
    EXPECT_EQ(ErrorOf(folder), "");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // An empty folder shows that nothing written to try it out was left there.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // An existing folder with content passes again and keeps its content.
    std::ofstream(folder / "prefs.db") << "x";
    EXPECT_EQ(ErrorOf(folder), "");
    // The one entry is prefs.db, so the second call neither removed it nor added a file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(DataFolderWrite, FolderUnderAFileNamesTheFolderAndTheReason) {
    const auto plain = dir_ / "plain";
    std::ofstream(plain) << "a file";
    const auto folder = plain / "familyday";
    // The reason is built from the error code, so the test follows the platform's own wording
    // instead of fixing it here.
    EXPECT_EQ(ErrorOf(folder), "cannot use data folder \"" + folder.string() + "\": " +
                                   std::make_error_code(std::errc::not_a_directory).message());
}

TEST_F(DataFolderWrite, AFileInPlaceOfTheFolderIsRefused) {
    const auto plain = dir_ / "familyday";
    std::ofstream(plain) << "a file";
    EXPECT_EQ(ErrorOf(plain),
              "cannot use data folder \"" + plain.string() + "\": it is a file, not a folder");
}

TEST_F(DataFolderWrite, ReadOnlyFolderIsRefusedWithPermissionDenied) {
    const auto folder = dir_ / "locked";
    std::filesystem::create_directory(folder);
    // Mode 0500 lets the owner list and enter the folder but not create entries in it, so both the
    // folder itself and a new "sub" below it must be refused.
    ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
    const std::string denied = std::make_error_code(std::errc::permission_denied).message();
    // Root is not bound by mode bits, so the checks run inside this helper; otherwise the folder
    // would count as writable when the tests run as root.
    test::WithoutPowersOverFiles([&] {
        EXPECT_EQ(ErrorOf(folder), "cannot use data folder \"" + folder.string() + "\": " + denied);
        EXPECT_EQ(ErrorOf(folder / "sub"),
                  "cannot use data folder \"" + (folder / "sub").string() + "\": " + denied);
    });
}

}  // namespace
}  // namespace fd
