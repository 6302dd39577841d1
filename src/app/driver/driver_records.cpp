/*
 * Measures what the log, ads, analytics and sounds gained since the last mark. SetMark stores
 * where each stands, and the counting functions look only past those positions. Sounds are counted
 * per process, so CarrySounds has to bank the ending process's share while its sink can still be
 * read; SoundsSinceMark then adds that to the running process's share.
 */
#include "app/driver/driver_records.h"

#include <algorithm>

#include "platform/ads/ad_back_end.h"
#include "platform/analytics/analytics.h"
#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/media/headless_audio_sink.h"

namespace fd::driver {

namespace {

// Lines of `lines` recorded after `then`, given `now` were recorded in all; lines dropped for
// the record's capacity are gone, so at most the whole record is searched.
template <class Lines>
int CountNewest(const Lines& lines, uint64_t then, uint64_t now, const std::string& text) {
    // With 90 lines recorded at the mark and 95 now, the last 5 are searched. With 120 now and
    // only 20 still held, min(30, 20) searches those 20 and stays inside the container.
    size_t fresh = static_cast<size_t>(std::min<uint64_t>(now - then, lines.size()));
    return static_cast<int>(std::count_if(
        lines.end() - static_cast<std::ptrdiff_t>(fresh), lines.end(),
        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

int SoundCount(const std::map<std::string, int, std::less<>>& counts, const std::string& clip) {
    // Looks the clip up without inserting it; a clip that never played counts as 0.
    auto it = counts.find(clip);
    return it == counts.end() ? 0 : it->second;
}

const HeadlessAudioSink* SinkOf(Process* process) {
    return process != nullptr ? HeadlessAudioSink::Of(*process) : nullptr;
}

}  // namespace

void SetMark(Environment& env, Process* process, RecordMark& mark) {
    mark.log = env.log().RecordedCount();
    mark.ads = AdBackEnd::Of(env).RecordedCount();
    mark.analytics = Analytics::Of(env).events().size();
    // Sounds carried over belong to the previous window, so they must not leak into the new one.
    mark.soundsCarried.clear();
    const HeadlessAudioSink* sink = SinkOf(process);
    mark.soundsAtMark = sink != nullptr ? sink->counts() : decltype(mark.soundsAtMark){};
}

void CarrySounds(Process& ending, RecordMark& mark) {
    if (const HeadlessAudioSink* sink = SinkOf(&ending)) {
        for (const auto& [clip, count] : sink->counts()) {
            // Adds to what earlier processes left. With 2 starts at the mark and 5 at the end, 3
            // are carried; if the next process starts the clip 4 times, SoundsSinceMark gives 7.
            mark.soundsCarried[clip] += count - SoundCount(mark.soundsAtMark, clip);
        }
    }
    // The next process starts counting from nothing.
    mark.soundsAtMark.clear();
}

int CountSinceMark(Environment& env, RecordKind record, const std::string& text,
                   const RecordMark& mark) {
    switch (record) {
        case RecordKind::Log:
            return CountNewest(env.log().Lines(), mark.log, env.log().RecordedCount(), text);
        case RecordKind::Ads: {
            const AdBackEnd& ads = AdBackEnd::Of(env);
            return CountNewest(ads.record(), mark.ads, ads.RecordedCount(), text);
        }
        case RecordKind::Analytics: {
            const auto& events = Analytics::Of(env).events();
            // Clamped so that a list shorter than at the mark counts nothing instead of starting
            // past its end. Unlike the other records, an event must equal the text in full.
            size_t from = std::min(mark.analytics, events.size());
            return static_cast<int>(
                std::count(events.begin() + static_cast<std::ptrdiff_t>(from), events.end(), text));
        }
    }
    return 0;
}

int SoundsSinceMark(Process* process, const std::string& clip, const RecordMark& mark) {
    int count = SoundCount(mark.soundsCarried, clip);
    // Without a process or a sink, only the carried starts count.
    if (const HeadlessAudioSink* sink = SinkOf(process)) {
        count += sink->Count(clip) - SoundCount(mark.soundsAtMark, clip);
    }
    return count;
}

std::string RecordName(RecordKind record) {
    switch (record) {
        case RecordKind::Log:
            return "log line";
        case RecordKind::Ads:
            return "ad record line";
        case RecordKind::Analytics:
            return "analytics event";
    }
    return "?";
}

}  // namespace fd::driver
