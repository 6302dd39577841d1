/*
 * Notices changes of the save store by comparing text stamps of its files after a frame, and asks
 * the page to copy them when the stamp differs.
 */
#include "app/web/save_sync.h"

#include "app/web/page_js.h"

#include <system_error>

namespace fd::app::web {

void MountSaves(const char* readyFunction) {
    fd_mount_saves(readyFunction);
}

SaveSync::SaveSync(std::filesystem::path store) {
    files_ = {store, store.string() + "-wal", store.string() + "-journal"};
    // The files as found are the baseline, so the first frame copies nothing unless they changed.
    copied_ = Stamp();
}

std::string SaveSync::Stamp() const {
    std::string stamp;
    for (const auto& f : files_) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(f, ec);
        const auto time = std::filesystem::last_write_time(f, ec);
        // A missing file gives size -1, so its creation or removal also changes the stamp.
        stamp += std::to_string(ec ? -1 : static_cast<long long>(size)) + ":" +
                 std::to_string(static_cast<long long>(time.time_since_epoch().count())) + ";";
    }
    return stamp;
}

void SaveSync::AfterFrame() {
    std::string now = Stamp();
    if (now == copied_) {
        return;
    }
    copied_ = std::move(now);
    fd_copy_saves();
}

}  // namespace fd::app::web
