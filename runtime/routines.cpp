#include <dlfcn.h>

#include "runtime/runtime.h"

namespace {

std::vector<void*> routines;

// The loader searches the system's libraries too, and what it finds there is not ours.
bool isInThisProgram(const void* address) {
    Dl_info found{};
    Dl_info own{};
    return dladdr(address, &found) && dladdr(&routines, &own) && found.dli_fbase == own.dli_fbase;
}

}  // namespace

int routine_id(const std::string& name) {
    void* address = dlsym(RTLD_DEFAULT, name.c_str());
    if (!isInThisProgram(address)) return NO_ROUTINE;
    routines.push_back(address);
    return static_cast<int>(routines.size()) - 1;
}

void* routine_address(int id) { return routines.at(id); }
