// Child processes and scratch folders that clean up after themselves, and waiting for a condition.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// False if the condition has not come true after far longer than a busy machine needs.
bool eventually(const std::function<bool()>& condition);

std::string readFile(const std::filesystem::path& file);

class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path path;
};

class Process {
public:
    /// The settings, each NAME=value, are added to the environment.
    Process(const std::vector<std::string>& command, const std::filesystem::path& directory,
            const std::vector<std::string>& settings);
    Process(const Process&) = delete;
    ~Process();

    /// Standard output and standard error so far.
    std::string output() const;
    void pressEnter() const;
    bool isRunning();

    /// Waits for the end. Nothing if it does not come, 128 + n after signal n.
    std::optional<int> exitStatus();

private:
    ScratchFolder logFolder_;
    pid_t id_ = 0;
    int input_ = -1;
    std::optional<int> status_;
};
