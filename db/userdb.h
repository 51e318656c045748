#pragma once
// The channel database: three fixed tables and their counts, and the shared edit state
// that the commands, the views and the dialogs hand to each other.

#include "records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct UserDb
{
    std::array<SatRecord, kMaxSat> sats{};
    std::array<TpRecord, kMaxTp> tps{};
    std::array<ProgRecord, kMaxProg> progs{};
    DbCounts counts{};

    // Rows in use of the program table (TV and radio together).
    int numProgs() const { return counts.iNumTvProg + counts.iNumRadioProg; }
    // Back to the zero-filled state of a fresh start.
    void clear();
};

// The program list's find field: programs whose name holds text, or whose service id, TS id,
// a PID or transponder frequency equals the number text spells (progsearch.h).
struct ProgSearch
{
    std::string text;          // GBK bytes as typed; empty: every program
    // The typed text has a character no GBK name can hold: no name holds it (a number can
    // still match).
    bool unencodable = false;
    // "Free to air only": programs without a conditional access system (CA system id 0).
    bool freeOnly = false;

    // Whether the text narrows anything (the free-to-air filter aside).
    bool hasText() const { return !text.empty() || unencodable; }
    bool active() const { return hasText() || freeOnly; }
    bool operator==(const ProgSearch &) const = default;
};

// Edit values shared by the commands, views and dialogs. The GUI keeps one instance
// next to its UserDb; the core functions that read it take it as a parameter.
struct EditState
{
    uint8_t u8EditMode = 0;
    uint32_t u32CurIndex = 0;
    uint32_t u32CurTpCount = 0;
    uint32_t u32NextTpId = 0;
    uint32_t u32FilterSatId = kFilterAll;
    uint32_t u32FilterTpId = kFilterAll;
    uint8_t u8ProgTypeMask = 3;
    // Narrows the view further: the rows the list shows and the commands count.
    ProgSearch search;
    // The selected programs' keys in list order, any number up to the whole table: every
    // command on the selection acts on all of them. Written only by the editor's list.
    std::vector<uint32_t> u32SelProgKeys;

    void clearSelection() { u32SelProgKeys.clear(); }
};

// Edit mode codes of the commands.
namespace EditMode {
constexpr uint8_t AddSat = 0;
constexpr uint8_t EditSat = 1;
constexpr uint8_t DeleteSat = 2;
constexpr uint8_t MoveSat = 3;
constexpr uint8_t AddTp = 5;
constexpr uint8_t EditTp = 6;
constexpr uint8_t DeleteTp = 7;
constexpr uint8_t MoveTp = 8;
constexpr uint8_t AddProg = 10;
constexpr uint8_t EditProg = 11;
constexpr uint8_t DeleteProg = 12;
constexpr uint8_t MoveProg = 13;
} // namespace EditMode
