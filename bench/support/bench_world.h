#pragma once
// A throw-away environment for benchmarks: a temp assets folder with the given scenes, a temp data
// folder, and a catalog with the trivial behaviours below.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/process.h"

namespace fd::bench {

/// Counts its updates; the cheapest useful Update.
class Counter : public Behaviour {
public:
    static constexpr const char* kTypeName = "Counter";
    static void Describe(TypeBuilder<Counter>& t);
    void Update() override { ++count; }
    void Tick() { ++count; }
    int count = 0;
};

/// Scene files, a catalog, an environment and a process, removed again on destruction.
class BenchWorld {
public:
    /// `scenes` maps scene names to their JSON text; the first is loaded when `load` is set.
    explicit BenchWorld(const std::vector<std::pair<std::string, std::string>>& scenes,
                        bool load = true);
    ~BenchWorld();
    Process& process() { return *process_; }
    Environment& env() { return *env_; }
    const std::filesystem::path& assets() const { return root_; }

private:
    std::filesystem::path root_;
    TypeCatalog catalog_;
    std::unique_ptr<Environment> env_;
    std::unique_ptr<Process> process_;
};

/// A scratch data folder, removed again on destruction.
class TempData {
public:
    TempData();
    ~TempData();
    TempData(const TempData&) = delete;
    TempData& operator=(const TempData&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// JSON text of a scene of `count` objects, each with a Counter, in a few nested groups.
std::string GeneratedScene(int count);

}  // namespace fd::bench
