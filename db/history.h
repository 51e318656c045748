#pragma once
// What a command changed, kept small enough to keep thousands of steps: the rows of each
// table between the first and the last row that the command changed, as they were before,
// with the counts and the edit values it moved. Putting them back restores the tables
// byte for byte.

#include "userdb.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The edit values a command may move, beside the tables.
struct EditValues
{
    uint32_t u32NextTpId = 0;
    uint32_t u32FilterSatId = kFilterAll;
    uint32_t u32FilterTpId = kFilterAll;
    uint8_t u8ProgTypeMask = 3;
    // Part of the view a program command counts its rows in: a redo needs it as it was.
    ProgSearch search;

    static EditValues of(const EditState &es);
    void storeIn(EditState &es) const;
    bool operator==(const EditValues &) const = default;
};

// A copy of the tables and edit values taken before a command runs. Reused from command to
// command, so taking one allocates nothing after the first.
class DbSnapshot
{
public:
    DbSnapshot();
    ~DbSnapshot();
    DbSnapshot(const DbSnapshot &) = delete;
    DbSnapshot &operator=(const DbSnapshot &) = delete;

    void take(const UserDb &db, const EditState &es);
    const UserDb &db() const { return *m_db; }
    const EditValues &values() const { return m_values; }

private:
    std::unique_ptr<UserDb> m_db;
    EditValues m_values;
};

// The rows that differ between a snapshot and the tables after the command, as they were
// before. Restoring them gives back the snapshot's tables exactly.
class DbUndoData
{
public:
    DbUndoData() = default;
    DbUndoData(const DbSnapshot &before, const UserDb &after);

    // Puts the rows, counts and edit values of the snapshot back.
    void restore(UserDb &db, EditState &es) const;
    // Whether the command changed any table or count.
    bool changedTables() const;
    // Heap bytes held.
    std::size_t bytes() const;

private:
    struct Range
    {
        int first = 0;
        std::vector<uint8_t> rows; // the old bytes of rows first .. first + n - 1
    };
    Range m_sats;
    Range m_tps;
    Range m_progs;
    DbCounts m_counts{};
    EditValues m_values;
    bool m_countsChanged = false;
};
