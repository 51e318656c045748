#pragma once
// The "dedupe" op of qvt-cli edit: "Remove Duplicates" with every group's default keeper.

#include "userdb.h"

#include <string_view>

namespace cli {

inline constexpr const char *kDedupeHelp =
    "remove duplicate transponders (same satellite and polarization,\n"
    "frequencies at most 2 MHz apart) and programs (same service id,\n"
    "TS id and original network id on one transponder), keeping the\n"
    "first of each in table order; programs of a removed transponder\n"
    "move to the kept one";

// Throws Failure naming the op when the command refuses.
void applyDedupe(UserDb &db, EditState &es, std::string_view opText);

} // namespace cli
