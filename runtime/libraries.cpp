#include <dlfcn.h>

#include <csetjmp>
#include <csignal>
#include <cstdlib>
#include <map>

#include "runtime/runtime.h"

namespace {

using Caller = std::int32_t (*)(void* address, const double* arguments);

struct LinkedRoutine {
    void* address;
    Caller caller;
};

std::multimap<Library, std::string> openLibraries;
std::vector<LinkedRoutine> linkedRoutines;

// Loading and linking fail silently, so the reasons are kept for the call that trips over them.
std::string lastLoadFailure;
std::string linkFailures;

std::int32_t callWithTwoDoubles(void* address, const double* arguments) {
    return reinterpret_cast<std::int32_t (*)(double, double)>(address)(arguments[0], arguments[1]);
}

std::int32_t callWithTwoDoublesAndInt(void* address, const double* arguments) {
    return reinterpret_cast<std::int32_t (*)(double, double, std::int32_t)>(address)(
        arguments[0], arguments[1], static_cast<std::int32_t>(arguments[2]));
}

// C++ cannot put a call together at run time, so each signature in use has a caller of its own.
Caller callerFor(const std::vector<CType>& argumentTypes, CType resultType) {
    if (resultType == C_INT) {
        if (argumentTypes == std::vector{C_DOUBLE, C_DOUBLE}) return callWithTwoDoubles;
        if (argumentTypes == std::vector{C_DOUBLE, C_DOUBLE, C_INT}) {
            return callWithTwoDoublesAndInt;
        }
    }
    fatal_error("declare_c_func has no caller for this signature.");
}

/// The loader does not notice that a file is cut short: it reads past the end and gets a SIGBUS.
Library loadUnlessCutShort(const char* fileName) {
    static sigjmp_buf beforeLoading;
    const auto usualHandler = std::signal(SIGBUS, [](int) { siglongjmp(beforeLoading, 1); });
    void* volatile library = nullptr;
    // Bound lazily, a library with an unresolved symbol would load and then abort in mid-call.
    if (sigsetjmp(beforeLoading, 1) == 0) library = dlopen(fileName, RTLD_NOW);
    std::signal(SIGBUS, usualHandler);
    return library;
}

std::string loaderFailure(const std::string& fileName) {
    const char* reason = dlerror();
    return '"' + fileName + "\" (" + (reason ? reason : "the file is incomplete") + ")";
}

int linkFailed(const std::string& name, const std::string& libraryAndReason) {
    linkFailures += "\n  \"" + name + "\" could not be linked from " + libraryAndReason;
    return NO_ROUTINE;
}

// Kept out of c_func, where every call would pay for the room that the message needs.
[[noreturn, gnu::noinline]] void failUnlinked() {
    fatal_error("A library function was called that is not linked." + linkFailures);
}

}  // namespace

Library open_dll(const std::string& fileName) {
    Library library = loadUnlessCutShort(fileName.c_str());
    if (library) {
        openLibraries.emplace(library, fileName);
    } else {
        lastLoadFailure = loaderFailure(fileName);
    }
    return library;
}

int declare_c_func(Library library, const std::string& name,
                   const std::vector<CType>& argumentTypes, CType resultType) {
    const auto opened = openLibraries.find(library);
    if (opened == openLibraries.end()) return linkFailed(name, lastLoadFailure);

    void* address = dlsym(library, name.c_str());
    if (!address) return linkFailed(name, loaderFailure(opened->second));

    linkedRoutines.push_back({address, callerFor(argumentTypes, resultType)});
    return static_cast<int>(linkedRoutines.size()) - 1;
}

std::int32_t c_func(int index, std::initializer_list<double> arguments) {
    if (index < 0 || index >= std::ssize(linkedRoutines)) failUnlinked();
    const LinkedRoutine& routine = linkedRoutines[index];
    return routine.caller(routine.address, arguments.begin());
}

void run_cleanup(int status) {
    for (const auto& [library, fileName] : openLibraries) dlclose(library);
    std::exit(status);
}
