#pragma once
// The counts a channel list file may state, and the questions the commands and the writer
// ask about them. The loader refuses a header whose counts lie outside these limits (so
// would a receiver applying the same ones), so a list past them could be written but never
// opened again: the commands refuse to go past them and the writer refuses to write them.

#include "userdb.h"

#include <cstdint>
#include <string>

// Whether a file header may state these counts: satellites 0 to 100, transponders 0 to
// 2500, TV programs 0 to 6500, radio programs 0 to 1470.
bool countsWithinFileLimits(const DbCounts &c);

// The two limits that depend on the programs' types.
enum class TypeLimit { None, Tv, Radio };

// No program is replaced: the program is a new one.
constexpr uint8_t kNoProgType = 0;

// The type limit that storing a program of type newType in place of one of type oldType
// (kNoProgType when adding) would take its count past. None when the count of newType does
// not grow or stays within its limit, so an edit that leaves a type alone is never refused,
// even on a list that breaks a limit already.
TypeLimit typeLimitOnStore(const DbCounts &c, uint8_t newType, uint8_t oldType = kNoProgType);

// The first type limit the counts break, TV before radio; None when both hold.
TypeLimit brokenTypeLimit(const DbCounts &c);

// 6500 for TV, 1470 for radio, 0 for None.
int typeLimitMax(TypeLimit limit);

// A sentence saying which count of the list breaks a file limit, the limit, and what to do
// before saving; empty when the counts are within every limit.
std::string fileLimitProblem(const DbCounts &c);
