#pragma once
// The difference between two channel lists: which records one has and the other has not,
// which stored fields changed, and which records moved in their table's order.
//
// Records are matched by what identifies them to a user, not by row:
//   satellites   by name and longitude (degrees and east/west);
//   transponders by their matched satellite, symbol rate and sameTransponder (identity.h:
//                polarization, a frequency within 2 MHz; an exact frequency first);
//   programs     by service id, TS id, original network id and their matched transponder.
// Records with the same identity (duplicates) are matched in table order, the first of a
// with the first of b. Working values that follow from position (the satellite, transponder
// and program indexes and the references between records) are not compared.

#include "dbtable.h"
#include "userdb.h"

#include <cstdint>
#include <string>
#include <vector>

// One stored field's value.
struct StoredValue
{
    enum class Kind : uint8_t {
        Number,  // number
        Name,    // bytes: the name field up to its first zero byte, GBK as stored
        Hex,     // bytes: reserved bytes or bits as lower-case hex digits
    };
    Kind kind = Kind::Number;
    uint64_t number = 0;
    std::string bytes;

    bool operator==(const StoredValue &) const = default;
};

struct FieldChange
{
    const char *field;   // the record field's name, as qvt-cli dump prints it ("u16VideoPid")
    StoredValue before;  // in a
    StoredValue after;   // in b
};

struct DiffItem
{
    DbTable table = DbTable::Programs;
    int rowA = -1;   // row in a; -1 for a record only b has
    int rowB = -1;   // row in b; -1 for a record only a has
    std::vector<FieldChange> fields;  // "changed" only: the fields that differ, record order
};

struct ListDiff
{
    // Each list is ordered by table (satellites, transponders, programs), then by rowB
    // (rowA for removed).
    std::vector<DiffItem> added;    // only in b
    std::vector<DiffItem> removed;  // only in a
    std::vector<DiffItem> changed;  // in both, with stored fields that differ
    // In both, but out of their table's order: the fewest records whose moves turn a's
    // order into b's (those outside a longest common subsequence of the two orders of the
    // matched records). Moving one program up by ten rows is one move.
    std::vector<DiffItem> moved;

    // The lists hold the same records, with the same stored fields, in the same order.
    bool same() const { return added.empty() && removed.empty() && changed.empty()
                               && moved.empty(); }
};

// What changed from a to b. Reads only the rows in use.
ListDiff diffLists(const UserDb &a, const UserDb &b);

// The open list against another one, as the editor tells it everywhere (the Differences
// panel, the Versions dialog): "added" is what the open list has and the other has not,
// "removed" what the other has and the open list has not; a changed field's before is the
// other's value, its after the open list's. The other list is where the open one is read
// from, so in each item rowA is the other list's row and rowB the open list's.
inline ListDiff diffOpenList(const UserDb &open, const UserDb &other)
{
    return diffLists(other, open);
}
