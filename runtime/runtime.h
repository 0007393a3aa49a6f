// Services beneath the whole program: libraries and routines by name, the clock, and the two ways
// in which the process ends.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

/// What the lookups by name give for a name that they do not find.
constexpr int NO_ROUTINE = -1;

// Libraries by name

using Library = void*;
enum CType { C_INT, C_DOUBLE };  // of 4 and of 8 bytes

/// Looks beside the executable, then where the loader usually does. Fails silently, with null.
Library open_dll(const std::string& fileName);

/// Gives the index under which c_func calls the function. Fails silently, with NO_ROUTINE.
int declare_c_func(Library library, const std::string& name,
                   const std::vector<CType>& argumentTypes, CType resultType);

/// Converts each argument to its declared type; a double carries every 32-bit integer exactly.
/// An index that leads to no function is fatal, and the message says what could not be linked.
std::int32_t c_func(int index, std::initializer_list<double> arguments);

// The program's own routines by name

/// Finds the handlers that the program declares extern "C".
int routine_id(const std::string& name);

void* routine_address(int id);

/// The arguments must have exactly the types of the routine's parameters.
template <class... Arguments>
void call_routine(int id, Arguments... arguments) {
    reinterpret_cast<void (*)(Arguments...)>(routine_address(id))(arguments...);
}

// Lists and time

template <class Element>
std::vector<Element> reverse_sequence(const std::vector<Element>& list) {
    return {list.rbegin(), list.rend()};
}

/// The seconds since the process started, in whole milliseconds.
double clock_seconds();

// The end of the process

/// Releases every library opened by name and exits.
[[noreturn]] void run_cleanup(int status);

/// Writes the message to standard error and to the crash report, waits for Enter and exits with 1.
[[noreturn]] void fatal_error(const std::string& message);
