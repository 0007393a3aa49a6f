/*
 * Starts a program as a child process with its output in a log file and its input on a socket, and
 * polls for whatever a test waits for. The log lies in a scratch folder owned by the Process, so
 * it can be read during the run and after it, until the Process is destroyed. isRunning collects
 * the exit status, and both exitStatus and the destructor rely on it.
 */
#include "tests/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        usleep(5000);
    }
    return true;
}

std::string readFile(const fs::path& file) {
    std::ostringstream text;
    // A missing file gives an empty string, just as an empty one does.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "mandelbrot test XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path = name;
}

ScratchFolder::~ScratchFolder() { fs::remove_all(path); }

Process::Process(const std::vector<std::string>& command, const fs::path& directory,
                 const std::vector<std::string>& settings) {
    // A socket, since writing to the pipe of a process that has ended would kill the test.
    std::array<int, 2> ends{};
    // Both ends close on exec, so the program keeps only the copy on its standard input and sees
    // the end of input once input_ is closed.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // so that not even a crashed test leaves it behind
        const int log = creat((logFolder_.path / "log").c_str(), 0600);
        dup2(ends[0], STDIN_FILENO);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        fs::current_path(directory);
        // putenv keeps the pointer, which stays valid because the child has its own copy of the
        // strings until exec.
        for (const std::string& setting : settings) putenv(const_cast<char*>(setting.c_str()));
        // The extra element stays null and ends the argument list.
        std::vector<char*> words(command.size() + 1);
        for (std::size_t i = 0; i < command.size(); ++i) {
            words[i] = const_cast<char*>(command[i].c_str());
        }
        execvp(command.front().c_str(), words.data());
        _exit(127);
    }
    close(ends[0]);
    input_ = ends[1];
}

Process::~Process() {
    // Repeated, since a signal that arrives just before a server goes to sleep does not wake it.
    const bool ended = eventually([this] { return !isRunning() || kill(id_, SIGTERM) != 0; });
    if (!ended) kill(id_, SIGKILL);
    close(input_);
}

std::string Process::output() const { return readFile(logFolder_.path / "log"); }

void Process::pressEnter() const { send(input_, "\n", 1, MSG_NOSIGNAL); }

bool Process::isRunning() {
    int status = 0;
    // Once collected, the id may pass to another process, so a known status is not asked for
    // again.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !status_;
}

std::optional<int> Process::exitStatus() {
    eventually([this] { return !isRunning(); });
    return status_;
}
