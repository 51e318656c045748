#include "history.h"

#include <cstring>

EditValues EditValues::of(const EditState &es)
{
    return EditValues{es.u32NextTpId, es.u32FilterSatId, es.u32FilterTpId, es.u8ProgTypeMask,
                      es.search};
}

void EditValues::storeIn(EditState &es) const
{
    es.u32NextTpId = u32NextTpId;
    es.u32FilterSatId = u32FilterSatId;
    es.u32FilterTpId = u32FilterTpId;
    es.u8ProgTypeMask = u8ProgTypeMask;
    es.search = search;
}

DbSnapshot::DbSnapshot()
    : m_db(std::make_unique<UserDb>())
{
}

DbSnapshot::~DbSnapshot() = default;

void DbSnapshot::take(const UserDb &db, const EditState &es)
{
    *m_db = db;
    m_values = EditValues::of(es);
}

namespace {

// The rows between the first and the last that differ, with their old bytes. Rows past
// those in use are zero in both tables, so the search covers the whole capacity and a
// restore needs nothing else. Most commands leave most of a table alone, so the search
// compares blocks of rows first and single rows only inside the block that differs.
template<typename T, std::size_t N>
void captureRange(const std::array<T, N> &before, const std::array<T, N> &after, int &first,
                  std::vector<uint8_t> &rows)
{
    const auto *b = reinterpret_cast<const uint8_t *>(before.data());
    const auto *a = reinterpret_cast<const uint8_t *>(after.data());
    constexpr std::size_t size = sizeof(T);
    constexpr std::size_t block = 64;
    const auto same = [&](std::size_t from, std::size_t to) {
        return std::memcmp(b + from * size, a + from * size, (to - from) * size) == 0;
    };
    first = 0;
    rows.clear();
    if (same(0, N))
        return;
    std::size_t lo = 0;
    while (lo + block <= N && same(lo, lo + block))
        lo += block;
    while (same(lo, lo + 1))
        ++lo;
    std::size_t hi = N;
    while (hi >= lo + block && same(hi - block, hi))
        hi -= block;
    while (same(hi - 1, hi))
        --hi;
    first = static_cast<int>(lo);
    rows.assign(b + lo * size, b + hi * size);
}

template<typename T, std::size_t N>
void restoreRange(std::array<T, N> &table, int first, const std::vector<uint8_t> &rows)
{
    if (!rows.empty())
        std::memcpy(static_cast<void *>(table.data() + first), rows.data(), rows.size());
}

} // namespace

DbUndoData::DbUndoData(const DbSnapshot &before, const UserDb &after)
    : m_counts(before.db().counts)
    , m_values(before.values())
{
    captureRange(before.db().sats, after.sats, m_sats.first, m_sats.rows);
    captureRange(before.db().tps, after.tps, m_tps.first, m_tps.rows);
    captureRange(before.db().progs, after.progs, m_progs.first, m_progs.rows);
    m_countsChanged = std::memcmp(&m_counts, &after.counts, sizeof m_counts) != 0;
}

void DbUndoData::restore(UserDb &db, EditState &es) const
{
    restoreRange(db.sats, m_sats.first, m_sats.rows);
    restoreRange(db.tps, m_tps.first, m_tps.rows);
    restoreRange(db.progs, m_progs.first, m_progs.rows);
    db.counts = m_counts;
    m_values.storeIn(es);
}

bool DbUndoData::changedTables() const
{
    return m_countsChanged || !m_sats.rows.empty() || !m_tps.rows.empty()
        || !m_progs.rows.empty();
}

std::size_t DbUndoData::bytes() const
{
    return sizeof(*this) + m_sats.rows.capacity() + m_tps.rows.capacity()
        + m_progs.rows.capacity();
}
