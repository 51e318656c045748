#pragma once
// When two records stand for the same thing on air. Each rule lives here alone, so the
// import preview, the public-table lookup, the duplicate search, the list check and the
// comparison of two lists all agree on it.
//
// Transponders: two transponders are the same when they have the same polarization and
// their frequencies are at most 2 MHz apart: tables and lists round differently, and a
// transponder is seldom moved by less. (Which satellite they belong to is the caller's
// part: a record names its satellite by row, and rows differ between lists.)
//
// A transponder entered twice, which the add and edit commands and the table import
// refuse, is a narrower thing: the same satellite, frequency, symbol rate and
// polarization, exactly.

#include "records.h"
#include "userdb.h"

#include <cstdint>

constexpr uint32_t kSameTpToleranceKHz = 2000;
// The same distance in the record's unit (u16Freq is in MHz).
constexpr int kSameTpToleranceMHz = static_cast<int>(kSameTpToleranceKHz / 1000);
static_assert(kSameTpToleranceKHz % 1000 == 0, "the tolerance is a whole number of MHz");

// A stored transponder's frequency in kHz.
constexpr uint32_t tpFreqKHz(const TpRecord &t)
{
    return uint32_t{t.u16Freq} * 1000;
}

// Whether two frequencies (kHz) are close enough to be one transponder.
constexpr bool sameTpFrequency(uint32_t aKHz, uint32_t bKHz)
{
    return (aKHz > bKHz ? aKHz - bKHz : bKHz - aKHz) <= kSameTpToleranceKHz;
}

// The frequencies (kHz, both ends included) that are one transponder with freqKHz: for
// searching a sorted list of frequencies.
struct SameTpWindow
{
    uint32_t lowKHz = 0;
    uint32_t highKHz = 0;
};
constexpr SameTpWindow sameTpWindow(uint32_t freqKHz)
{
    return {freqKHz > kSameTpToleranceKHz ? freqKHz - kSameTpToleranceKHz : 0,
            freqKHz + kSameTpToleranceKHz};
}

// A stored transponder against a polarization code and a frequency in kHz (a table entry).
bool sameTransponder(const TpRecord &a, uint8_t pol, uint32_t freqKHz);
// Two stored transponders.
bool sameTransponder(const TpRecord &a, const TpRecord &b);

// The exact duplicate rule as one value: two transponders have the same key exactly when
// one duplicates the other.
constexpr uint64_t duplicateTpKey(const TpRecord &t)
{
    return (uint64_t{t.u16SatIndex} << 48) | (uint64_t{t.u16Freq} << 32)
           | (uint64_t{t.u16SymbolRate} << 16) | t.u8Pol;
}
// The row of the first stored transponder that rec duplicates, passing over the one with
// index self (the record being edited; -1 passes over none); -1 when there is none.
int duplicateTpRow(const UserDb &db, const TpRecord &rec, int self = -1);
