#pragma once
// The platform log: one spdlog logger per Log object (never registered globally, so tests can
// hold several), a console sink on stderr, an optional rotating file sink, and an in-memory
// record of the message texts that tests and the game driver's `expect log` search.
//
// A line written again and again in a row (a fault hit every frame) reaches the sinks once,
// followed by one line with the count when something else is written or the log closes; the
// record keeps every line.
//
// Not thread-safe: the game logs from its main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace fd {

/// Severity of a log line; Off as a filter level silences everything.
enum class LogLevel { Trace, Debug, Info, Warn, Error, Off };

/// The platform log (console, file, levels, in-memory record).
class Log {
public:
    /// The record keeps at most this many lines, dropping the oldest, so long headless runs
    /// stay bounded.
    static constexpr std::size_t RecordCapacity = 200'000;
    /// The log file grows to this size, then is renamed familyday.1.log (the older ones move up
    /// a number) and a fresh one starts.
    static constexpr std::size_t FileCapBytes = 4 * 1024 * 1024;
    /// How many old log files are kept.
    static constexpr std::size_t OldFiles = 3;

    /// Console sink on stderr; the file sink is added with SetFile. Every line is also kept in
    /// memory for tests.
    explicit Log(LogLevel level = LogLevel::Info);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Adds or replaces the file sink (append mode, rotating at `capBytes` with `oldFiles` old
    /// files kept); throws std::runtime_error naming the file when it cannot be opened.
    void SetFile(const std::filesystem::path& file, std::size_t capBytes = FileCapBytes,
                 std::size_t oldFiles = OldFiles);
    /// Lines below this level go nowhere, not even to the record.
    void SetLevel(LogLevel level);
    /// The current filter level.
    LogLevel Level() const { return level_; }
    /// Switches the stderr sink on or off (tests switch it off).
    void SetConsole(bool on);
    /// Writes one line at `level` to every sink and the record.
    void Write(LogLevel level, std::string_view message);
    /// Writes one Debug line.
    void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    /// Writes one Info line.
    void Info(std::string_view m) { Write(LogLevel::Info, m); }
    /// Writes one Warn line.
    void Warn(std::string_view m) { Write(LogLevel::Warn, m); }
    /// Writes one Error line.
    void Error(std::string_view m) { Write(LogLevel::Error, m); }
    /// Formats and writes one Debug line; nothing is formatted when Debug is filtered out.
    template <class... A>
    void Debugf(fmt::format_string<A...> f, A&&... a) {
        Format(LogLevel::Debug, f, std::forward<A>(a)...);
    }
    /// Formats and writes one Info line.
    template <class... A>
    void Infof(fmt::format_string<A...> f, A&&... a) {
        Format(LogLevel::Info, f, std::forward<A>(a)...);
    }
    /// Formats and writes one Warn line.
    template <class... A>
    void Warnf(fmt::format_string<A...> f, A&&... a) {
        Format(LogLevel::Warn, f, std::forward<A>(a)...);
    }
    /// Formats and writes one Error line.
    template <class... A>
    void Errorf(fmt::format_string<A...> f, A&&... a) {
        Format(LogLevel::Error, f, std::forward<A>(a)...);
    }
    /// True when any recorded line contains `substring`.
    bool Contains(std::string_view substring) const;
    /// Recorded lines (message text only), oldest first.
    const std::deque<std::string>& Lines() const { return lines_; }
    /// Forgets every recorded line (the sinks keep theirs).
    void ClearRecord() { lines_.clear(); }
    /// Lines ever recorded, dropped and forgotten ones included: "the lines since then" are the
    /// newest (now - then) of Lines().
    uint64_t RecordedCount() const { return recorded_; }
    /// "trace", "debug", "info", "warn", "error" or "off" (any letter case); nullopt otherwise.
    static std::optional<LogLevel> ParseLevel(std::string_view name);

private:
    struct Sinks;

    bool Enabled(LogLevel level) const { return level != LogLevel::Off && level >= level_; }
    template <class... A>
    void Format(LogLevel level, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(level)) {
            Write(level, fmt::format(f, std::forward<A>(a)...));
        }
    }
    void Rebuild();
    /// Writes the count of repeats held back, if any.
    void FlushRepeats();

    LogLevel level_;
    // The last line that reached the sinks, and how often it came again since.
    LogLevel lastLevel_ = LogLevel::Off;
    std::string lastMessage_;
    std::size_t repeats_ = 0;
    std::unique_ptr<Sinks> sinks_;
    std::deque<std::string> lines_;
    uint64_t recorded_ = 0;
};

}  // namespace fd
