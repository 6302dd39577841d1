/*
 * Sends log lines through spdlog to stderr and, once SetFile has run, to a rotating file, and
 * keeps the latest lines in memory for Contains. A run of equal lines is printed once and counted;
 * the count goes out before the next different line, a change of sinks or the end. A change to the
 * set of sinks goes through Rebuild, which makes a new logger.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

namespace fd {

namespace {

constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return spdlog::level::trace;
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            // Leaves for the return below, which also takes a value outside the enum.
            break;
    }
    return spdlog::level::off;
}

}  // namespace

struct Log::Sinks {
    std::shared_ptr<spdlog::sinks::sink> console;
    std::shared_ptr<spdlog::sinks::sink> file;
    // The console sink is kept while this is off, so that SetConsole can bring it back.
    bool consoleOn = true;
    // A sink's failure (a rotation that cannot rename, a full disk) is told once, not per line.
    bool failureTold = false;
    // Rebuilt whenever the sink set changes; spdlog copies the sink list at construction.
    std::unique_ptr<spdlog::logger> logger;
};

Log::Log(LogLevel level) : level_(level), sinks_(std::make_unique<Sinks>()) {
    sinks_->console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    sinks_->console->set_pattern(kPattern);
    // Write and SetLevel use the logger without a null check, so one must exist from here on.
    Rebuild();
}

Log::~Log() {
    FlushRepeats();
    if (sinks_->logger) {
        sinks_->logger->flush();
    }
}

void Log::Rebuild() {
    // With the console off and no file this stays empty: lines are printed nowhere but still
    // recorded in memory.
    std::vector<spdlog::sink_ptr> active;
    if (sinks_->consoleOn) {
        active.push_back(sinks_->console);
    }
    if (sinks_->file) {
        active.push_back(sinks_->file);
    }
    if (sinks_->logger) {
        FlushRepeats();  // the count belongs to the sinks that saw the line
        sinks_->logger->flush();
    }
    sinks_->logger = std::make_unique<spdlog::logger>("familyday", active.begin(), active.end());
    sinks_->logger->set_level(ToSpdlog(level_));
    // Goes straight to stderr, as the log itself is what failed. The flag lives in Sinks and not
    // in the logger, so a rebuild does not bring the message back. The raw pointer holds because
    // Sinks owns the logger.
    sinks_->logger->set_error_handler([sinks = sinks_.get()](const std::string& why) {
        if (!sinks->failureTold) {
            sinks->failureTold = true;
            std::fprintf(stderr,
                         "familyday: the log cannot be written as it should (%s); the game "
                         "goes on\n",
                         why.c_str());
        }
    });
    // Every line reaches the file at once, so the log is complete after a crash or a kill.
    sinks_->logger->flush_on(spdlog::level::trace);
}

// The new sink replaces the old one only after it has opened, so when this throws, the earlier
// file stays in use.
void Log::SetFile(const std::filesystem::path& file, std::size_t capBytes, std::size_t oldFiles) {
    FlushRepeats();
    // Owner-only: the log is the player's; spdlog would create it readable by all.
    if (const int made = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        made >= 0) {
        ::close(made);
    }
    std::shared_ptr<spdlog::sinks::sink> sink;
    try {
        // The last argument turns off rotation on opening, so a new run appends to the file it
        // finds.
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), capBytes,
                                                                      oldFiles, false);
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot open log file \"" + file.string() + "\": " + e.what());
    }
    sink->set_pattern(kPattern);
    sinks_->file = std::move(sink);
    Rebuild();
}

void Log::SetLevel(LogLevel level) {
    // Kept beside the logger's own level because Rebuild gives it to the next logger; the two must
    // change together.
    level_ = level;
    sinks_->logger->set_level(ToSpdlog(level));
}

void Log::SetConsole(bool on) {
    if (sinks_->consoleOn != on) {
        sinks_->consoleOn = on;
        Rebuild();
    }
}

// Prints a line or counts it as a repeat. Writing a, a, a, b at one level prints a, then "(the
// line above came 2 more times)", then b, while the memory gets all four. The same text at another
// level counts as a new line.
void Log::Write(LogLevel level, std::string_view message) {
    if (!Enabled(level)) {
        return;
    }
    if (level == lastLevel_ && message == lastMessage_) {
        ++repeats_;
    } else {
        FlushRepeats();
        // The message is passed as an argument, not as the format, so braces in it are printed as
        // they stand.
        sinks_->logger->log(ToSpdlog(level), "{}", message);
        lastLevel_ = level;
        lastMessage_ = message;
    }
    // The oldest line makes room for the new one, so Contains sees only the latest RecordCapacity
    // lines, while `recorded_` goes on counting past that.
    if (lines_.size() >= RecordCapacity) {
        lines_.pop_front();
    }
    lines_.emplace_back(message);
    ++recorded_;
}

void Log::FlushRepeats() {
    if (repeats_ == 0) {
        return;
    }
    // Logs past Write, so this note is neither recorded in `lines_` nor taken for the last
    // message.
    sinks_->logger->log(ToSpdlog(lastLevel_), "(the line above came {} more time{})", repeats_,
                        repeats_ == 1 ? "" : "s");
    repeats_ = 0;
}

bool Log::Contains(std::string_view substring) const {
    return std::any_of(lines_.begin(), lines_.end(), [substring](const std::string& line) {
        return line.find(substring) != std::string::npos;
    });
}

// Ignores the case of `name` but wants the whole word: "WARN" gives Warn, "warning" gives nullopt.
std::optional<LogLevel> Log::ParseLevel(std::string_view name) {
    struct Named {
        std::string_view name;
        LogLevel level;
    };
    static constexpr std::array<Named, 6> kNames{{{"trace", LogLevel::Trace},
                                                  {"debug", LogLevel::Debug},
                                                  {"info", LogLevel::Info},
                                                  {"warn", LogLevel::Warn},
                                                  {"error", LogLevel::Error},
                                                  {"off", LogLevel::Off}}};
    for (const Named& entry : kNames) {
        // The sizes are compared first because std::equal takes no end for the table's name and
        // would read past it.
        if (entry.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), entry.name.begin(), [](char a, char b) {
                // Only the input is lowered, so the table's names must be lower case. The cast is
                // needed because tolower is undefined for negative char values.
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return entry.level;
        }
    }
    return std::nullopt;
}

}  // namespace fd
