#pragma once
// Record operations: every change to the tables that keeps the references right.
// A row outside the rows in use is refused (result 0, nothing changed) rather than read.

#include "userdb.h"

#include <cstdint>
#include <span>

// moveSat, deleteSat and deleteTp move or remove program rows without renumbering the
// program keys; the commands that call them run renumberPrograms right after, so that the
// keys equal the rows again when the next program command starts.

// Moves satellite row from to row to, renumbers the satellites by row, makes every
// transponder and program follow its satellite and sorts the programs by satellite.
int moveSat(UserDb &db, int from, int to);
// Orders the programs by satellite index exactly as a selection sort by exchange does
// (equal keys can change their relative order; that order is written to the file).
void sortProgramsBySat(ProgRecord *progs, int n);
// Removes the satellite at row, its transponders and their programs; closes the gap.
int deleteSat(UserDb &db, int row);
// Removes the first transponder with the index and its programs; 0 when none has it.
int deleteTp(UserDb &db, int tpIndex);
// Moves the transponder row with the first index to the row with the second; 0 when
// either is missing.
int moveTp(UserDb &db, int tpIndexToMove, int tpIndexTarget);
// Overwrites the first transponder with the index; 0 when none has it.
int replaceTp(UserDb &db, int tpIndex, const TpRecord &rec);
// Appends a TV or radio program at the end and renumbers the keys. 0, with nothing
// stored, for another type, a full table (7970), a type already at its file limit (6500 TV,
// 1470 radio: typeLimitOnStore) or a position past the end.
int appendProgram(UserDb &db, const ProgRecord &rec, unsigned position);
// Removes one program row. 1 for a TV or radio program; 0 for another type, whose row is
// removed all the same and whose count (the one it still stood in) is lowered.
int deleteProgram(UserDb &db, int row);
// Moves program row from to the table row of row viewRow of the current view (in the view
// of all programs, viewRow itself). 0, with nothing moved, when the view has no such row.
int moveProgram(UserDb &db, const EditState &es, int from, int viewRow);
int renumberPrograms(UserDb &db);
// Every transponder takes its row as index, the programs follow; es.u32NextTpId = iNumTp.
int renumberTps(UserDb &db, EditState &es);

// The table effect of "Delete Program": removes, for every selection key in order, the
// first program whose key equals it (keys that match nothing are skipped), then renumbers
// the program keys. Returns the number of programs removed.
int deleteSelectedPrograms(UserDb &db, std::span<const uint32_t> keys);

enum class MoveProgError {
    None,
    NotInView,   // a selected program is not a row of the current view
    OutOfRange,  // the target row does not lie in 1..|V|-|S|+1
};

struct MoveProgResult
{
    MoveProgError error = MoveProgError::None;
    int viewRows = 0;     // |V|
    int selected = 0;     // |S|: the selected programs that exist, each once
    int maxTarget = 0;    // |V|-|S|+1, the last row the block can start at
    bool ok() const { return error == MoveProgError::None; }
};

// The table effect of "Move Program": moves the selected programs as one block so that
// the first of them ends at row moveTo (1-based) of the current view and the others follow
// it in selection order, then renumbers the program keys. Refused without any change when
// a selected program is outside the view or the block does not fit from that row. An
// empty selection (no key names a program) moves nothing and succeeds.
MoveProgResult moveSelectedPrograms(UserDb &db, const EditState &es,
                                    std::span<const uint32_t> keys, uint32_t moveTo);
