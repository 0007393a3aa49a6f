#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "runtime/runtime.h"

namespace {

constexpr const char* reportName = "mandelbrot-crash.txt";

bool writeReport(const std::string& text) {
    // Others may write to the current directory: a link of this name must not lead the text into
    // another file, nor a pipe hold the program up.
    const int file = open(reportName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (file < 0) return false;
    const bool complete = write(file, text.data(), text.size()) == std::ssize(text);
    return close(file) == 0 && complete;
}

void waitForEnter() {
    std::fputs("Press Enter to end the program.\n", stderr);
    int character = 0;
    while (character != '\n' && character != EOF) character = std::getchar();
}

}  // namespace

void fatal_error(const std::string& message) {
    const std::string report = "Fatal error: " + message + "\n";
    std::fputs(report.c_str(), stderr);
    if (writeReport(report)) {
        std::fprintf(stderr, "This message is also in %s.\n", reportName);
    } else {
        std::fprintf(stderr, "Cannot write %s: %s\n", reportName, std::strerror(errno));
    }
    waitForEnter();
    run_cleanup(1);
}
