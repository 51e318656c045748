#pragma once
// Record operations: every change to the tables that keeps the references right.
// Rows passed in are trusted to lie among the rows in use unless stated.

#include "userdb.h"

#include <cstdint>
#include <span>

int moveSat(UserDb &db, int from, int to);
void sortProgramsBySat(ProgRecord *progs, int n);
int deleteSat(UserDb &db, int row);
int deleteTp(UserDb &db, int tpIndex);
int moveTp(UserDb &db, int tpIndexToMove, int tpIndexTarget);
int replaceTp(UserDb &db, int tpIndex, const TpRecord &rec);
int appendProgram(UserDb &db, const ProgRecord &rec, unsigned position);
int deleteProgram(UserDb &db, int row);
int moveProgram(UserDb &db, const EditState &es, int from, int viewRow);
int renumberPrograms(UserDb &db);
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
