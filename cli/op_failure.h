#pragma once
// How an op of qvt-cli edit, or a file it names, fails: one line "OP: why", where why reads
// as a clause of that line.

#include <string>
#include <string_view>

namespace cli {

// Throws Failure("OP: why").
[[noreturn]] void fail(std::string_view op, const std::string &why);

// The core's and the loader's reasons are sentences for message boxes; after "OP:" or
// "cannot load FILE:" they read as a clause: no capital at the start (an acronym keeps
// its own), no full stop at the end.
std::string asClause(std::string sentence);

} // namespace cli
