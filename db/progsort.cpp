/*
 * Computes program orders for two uses: columnOrder returns an order to show and leaves the table
 * alone, while cmd::sortPrograms moves the records. Except for names, which are compared as
 * strings, the sort value becomes one integer per row, either a field's value or a transponder's
 * rank, and goes through sortedBy. The sorting helpers return positions into rows, not table rows,
 * so sortPrograms maps them back through rows before it moves anything. After the move it
 * renumbers the programs and then carries the selection over with a map from old to new rows.
 */
#include "progsort.h"

#include "operations.h"
#include "progsearch.h"
#include "queries.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>

namespace {

// The first transponder row of every index, as the list's labels find it; -1 for none.
std::unique_ptr<int[]> tpRowsByIndex(const UserDb &db)
{
    // One slot for every 16-bit value, so any u16TpIndex can be looked up without a range check.
    auto rows = std::make_unique<int[]>(0x10000);
    std::fill(rows.get(), rows.get() + 0x10000, -1);
    const int tps = std::min(db.counts.iNumTp, kMaxTp);
    // Walking backwards lets the lowest row write last and win: with index 7 in rows 2 and 9,
    // rows[7] ends as 2, the row findTpRow returns.
    for (int r = tps - 1; r >= 0; --r)
        rows[db.tps[static_cast<std::size_t>(r)].u16TpIndex] = r;
    return rows;
}

// Each row's transponder as a rank: transponders compared by less (on transponder rows, -1
// for a missing one) get ranks in that order, equal ones the same rank.
template<typename Less>
std::vector<int64_t> tpRanks(const UserDb &db, std::span<const int> rows, Less less)
{
    const std::unique_ptr<int[]> tpRow = tpRowsByIndex(db);
    // Sorting the distinct transponders instead of the programs keeps the costly comparisons few;
    // each program then just picks up its transponder's rank.
    std::vector<int> used; // transponder indexes that the rows name, each once
    std::vector<uint8_t> seen(0x10000, 0);
    for (const int r : rows) {
        const uint16_t x = db.progs[static_cast<std::size_t>(r)].u16TpIndex;
        if (!seen[x]) {
            seen[x] = 1;
            used.push_back(x);
        }
    }
    const auto tpOf = [&](int x) { return tpRow[x]; };
    std::sort(used.begin(), used.end(), [&](int a, int b) { return less(tpOf(a), tpOf(b)); });
    std::vector<int64_t> rankOf(0x10000, 0);
    int64_t rank = 0;
    for (std::size_t i = 0; i < used.size(); ++i) {
        // The list is sorted, so a neighbour that is not less is equal and shares the rank: labels
        // A, A, B get 0, 0, 1. This also makes it harmless that std::sort may swap equal entries.
        if (i > 0 && less(tpOf(used[i - 1]), tpOf(used[i])))
            ++rank;
        rankOf[static_cast<std::size_t>(used[i])] = rank;
    }
    std::vector<int64_t> keys;
    keys.reserve(rows.size());
    for (const int r : rows)
        keys.push_back(rankOf[db.progs[static_cast<std::size_t>(r)].u16TpIndex]);
    return keys;
}

// Joins the same parts in the same order as tpLabel, so the column sorts by the text its cells
// show.
std::string tpLabelFolded(const TpRecord *tp)
{
    return gbkname::foldCase(std::string(fieldText(tp->acName)) + "-" + std::to_string(tp->u16Freq)
                             + "-" + std::to_string(tp->u16SymbolRate) + "-"
                             + polarizationName(tp->u8Pol));
}

std::vector<int64_t> tpLabelRanks(const UserDb &db, std::span<const int> rows)
{
    // Built completely before the sort, because the comparison takes views into these strings.
    std::vector<std::string> labels;
    const int tps = std::min(db.counts.iNumTp, kMaxTp);
    for (int r = 0; r < tps; ++r)
        labels.push_back(tpLabelFolded(&db.tps[static_cast<std::size_t>(r)]));
    const auto label = [&](int tpRow) {
        // A missing transponder has an empty label, as in its cell, and so comes before every real
        // label, which holds at least the dashes.
        return tpRow < 0 ? std::string_view() : std::string_view(labels[static_cast<std::size_t>(tpRow)]);
    };
    return tpRanks(db, rows, [&](int a, int b) {
        return gbkname::compareNatural(label(a), label(b)) < 0;
    });
}

std::vector<int64_t> tpPlaceRanks(const UserDb &db, std::span<const int> rows)
{
    // Missing transponders last.
    const auto tie = [&db](int tpRow) {
        const TpRecord *t = tpRow < 0 ? nullptr : &db.tps[static_cast<std::size_t>(tpRow)];
        // The leading 0 or 1 decides before any other part. The index at the end keeps two
        // transponders with otherwise equal values apart, so their programs do not mix.
        return t ? std::make_tuple(0, int(t->u16SatIndex), int(t->u16Freq), int(t->u8Pol),
                                   int(t->u16SymbolRate), int(t->u16TpIndex))
                 : std::make_tuple(1, 0, 0, 0, 0, 0);
    };
    return tpRanks(db, rows,
                   [&](int a, int b) { return tie(a) < tie(b); });
}

int64_t typeRank(uint8_t type)
{
    return type == kProgTypeTv ? 0 : type == kProgTypeRadio ? 1 : 2;
}

// Returns positions into rows; keys[i] must belong to rows[i]. Descending swaps the comparison
// instead of reversing the result, which would also turn equal rows around: keys 5, 7, 5 give 1,
// 0, 2, where a reversed ascending order would give 1, 2, 0.
std::vector<int> sortedBy(std::span<const int> rows, const std::vector<int64_t> &keys,
                          bool descending)
{
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (descending)
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return keys[b] < keys[a]; });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return keys[a] < keys[b]; });
    return order;
}

std::vector<int> sortedByName(const UserDb &db, std::span<const int> rows, bool descending)
{
    // Folded once per row, since compareNatural expects folded texts and the sort compares each
    // name many times. Names such as "TP02" and "TP2" compare equal and keep their table order.
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (const int r : rows)
        names.push_back(gbkname::foldCase(fieldText(db.progs[static_cast<std::size_t>(r)].acName)));
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = gbkname::compareNatural(names[static_cast<std::size_t>(a)],
                                              names[static_cast<std::size_t>(b)]);
        return descending ? c > 0 : c < 0;
    });
    return order;
}

std::vector<int64_t> fieldKeys(const UserDb &db, std::span<const int> rows,
                               int64_t (*key)(const ProgRecord &))
{
    std::vector<int64_t> keys;
    keys.reserve(rows.size());
    for (const int r : rows)
        keys.push_back(key(db.progs[static_cast<std::size_t>(r)]));
    return keys;
}

} // namespace

std::vector<int> columnOrder(const UserDb &db, std::span<const int> rows, int column,
                             bool descending)
{
    using F = int64_t (*)(const ProgRecord &);
    // Stays null for columns without a value to compare; they are handled after the switch.
    F field = nullptr;
    switch (static_cast<ProgColumn>(column)) {
    case ProgColumn::ServiceName:
        return sortedByName(db, rows, descending);
    case ProgColumn::TpIndex:
        return sortedBy(rows, tpLabelRanks(db, rows), descending);
    case ProgColumn::TvRadioType: field = [](const ProgRecord &p) { return typeRank(p.u8ProgType); }; break;
    case ProgColumn::ServiceId: field = [](const ProgRecord &p) -> int64_t { return p.u16ServiceId; }; break;
    case ProgColumn::TsId: field = [](const ProgRecord &p) -> int64_t { return p.u16TsId; }; break;
    case ProgColumn::OrigNetId: field = [](const ProgRecord &p) -> int64_t { return p.u16OrigNetId; }; break;
    case ProgColumn::ServiceType:
        // Signed like the number in the cell, so 0xffffffff sorts as -1, before 0.
        field = [](const ProgRecord &p) -> int64_t { return static_cast<int32_t>(p.u32ServiceType); };
        break;
    case ProgColumn::VideoPid: field = [](const ProgRecord &p) -> int64_t { return p.u16VideoPid; }; break;
    case ProgColumn::Audio1Pid: field = [](const ProgRecord &p) -> int64_t { return p.u16Audio1Pid; }; break;
    case ProgColumn::Audio2Pid: field = [](const ProgRecord &p) -> int64_t { return p.u16Audio2Pid; }; break;
    case ProgColumn::PcrPid: field = [](const ProgRecord &p) -> int64_t { return p.u16PcrPid; }; break;
    case ProgColumn::PmtPid: field = [](const ProgRecord &p) -> int64_t { return p.u16PmtPid; }; break;
    case ProgColumn::CaSystemId: field = [](const ProgRecord &p) -> int64_t { return p.u16CaSystemId; }; break;
    case ProgColumn::ProgramNum: field = [](const ProgRecord &p) -> int64_t { return p.u16ProgIndex; }; break;
    case ProgColumn::Index:
    case ProgColumn::Audio1Track:
    case ProgColumn::ServiceReserved:
        break;
    }
    if (field)
        return sortedBy(rows, fieldKeys(db, rows, field), descending);
    // The position itself, or a column whose cells are all alike.
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Only the position is reversed. Columns with equal cells keep the table order in both
    // directions, like equal values elsewhere.
    if (descending && static_cast<ProgColumn>(column) == ProgColumn::Index)
        std::reverse(order.begin(), order.end());
    return order;
}

namespace {

// The order must match ProgSortKey, because progSortKeyFromName casts the position to the key:
// "transponder" at 2 becomes ProgSortKey::Transponder.
constexpr std::array<std::string_view, 4> kKeyNames{"name", "service-id", "transponder",
                                                    "type"};

} // namespace

bool progSortKeyFromName(std::string_view name, ProgSortKey &key)
{
    for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
        if (kKeyNames[i] == name) {
            key = static_cast<ProgSortKey>(i);
            return true;
        }
    }
    // key is left as it was for an unknown word.
    return false;
}

namespace cmd {

namespace {

// The rows come out ascending, which sortPrograms needs to fill the view's slots from top to
// bottom.
std::vector<int> viewRows(const UserDb &db, const EditState &es)
{
    std::vector<int> rows;
    const ProgView view(db, es);
    const int n = db.numProgs();
    for (int r = 0; r < n; ++r) {
        if (view.contains(db.progs[static_cast<std::size_t>(r)]))
            rows.push_back(r);
    }
    return rows;
}

} // namespace

Verdict canSortPrograms(const UserDb &db, const EditState &es)
{
    if (countViewPrograms(db, es) < 2)
        return {Refusal::NoSuchRecord, "The list shows fewer than two programs: there is "
                                       "nothing to sort."};
    return {};
}

Result sortPrograms(UserDb &db, EditState &es, ProgSortKey key, bool descending)
{
    Result result;
    // A refusal returns before the table or the selection is touched.
    result.verdict = canSortPrograms(db, es);
    if (!result.ok())
        return result;
    const std::vector<int> rows = viewRows(db, es);
    std::vector<int> sorted;
    switch (key) {
    case ProgSortKey::Name:
        sorted = sortedByName(db, rows, descending);
        break;
    case ProgSortKey::ServiceId:
        sorted = sortedBy(rows, fieldKeys(db, rows, [](const ProgRecord &p) -> int64_t {
                              return p.u16ServiceId;
                          }), descending);
        break;
    case ProgSortKey::Transponder:
        sorted = sortedBy(rows, tpPlaceRanks(db, rows), descending);
        break;
    case ProgSortKey::Type:
        sorted = sortedBy(rows, fieldKeys(db, rows, [](const ProgRecord &p) {
                              return typeRank(p.u8ProgType);
                          }), descending);
        break;
    }

    // The view's rows are the slots; slot i takes the program of the i-th sorted row.
    const std::size_t n = static_cast<std::size_t>(db.numProgs());
    // order[r] is the old row of the program that goes to row r. Starting from the identity keeps
    // programs outside the view in place.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    bool moves = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With rows 2, 5, 8 and sorted 1, 2, 0, row 2 takes the program of row 5, row 5 that of
        // row 8 and row 8 that of row 2.
        const int from = rows[static_cast<std::size_t>(sorted[i])];
        order[static_cast<std::size_t>(rows[i])] = from;
        moves = moves || from != rows[i];
    }
    // An order that is already right is a success with no change reported.
    if (!moves)
        return result;

    // The records are gathered in a second buffer, since moving them in place would overwrite some
    // that are still to be read. newRowOf is the inverse of order: in the example above, old row 5
    // maps to 2.
    std::vector<ProgRecord> moved(n);
    std::vector<uint32_t> newRowOf(n);
    for (std::size_t r = 0; r < n; ++r) {
        moved[r] = db.progs[static_cast<std::size_t>(order[r])];
        newRowOf[static_cast<std::size_t>(order[r])] = static_cast<uint32_t>(r);
    }
    std::copy(moved.begin(), moved.end(), db.progs.begin());
    // Must follow the copy, as the moved records still carry the numbers of their old rows.
    renumberPrograms(db);

    // The selection holds program keys, which are rows: let them follow their programs.
    for (uint32_t &k : es.u32SelProgKeys) {
        // Keys past the table have no entry in newRowOf and are left alone.
        if (k < n)
            k = newRowOf[k];
    }
    for (std::size_t r = 0; r < n; ++r) {
        // Rows inside the view whose program stayed put are left out as well.
        if (static_cast<std::size_t>(order[r]) != r)
            result.change.progKeys.push_back(static_cast<uint32_t>(r));
    }
    result.change.tables = kProgs;
    return result;
}

} // namespace cmd
