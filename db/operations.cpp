#include "operations.h"

#include "filelimits.h"
#include "queries.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace {

// Index fields are 16-bit, so a table over every possible value is a plain array.
constexpr std::size_t kIndexValues = 0x10000;
using IndexSet = std::bitset<kIndexValues>;

// Moves row a to row b: the rows between shift by one towards a.
template<typename T, std::size_t N>
void moveRow(std::array<T, N> &rows, int a, int b)
{
    const auto at = [&](int i) { return rows.begin() + i; };
    if (a < b)
        std::rotate(at(a), at(a + 1), at(b + 1));
    else if (b < a)
        std::rotate(at(b), at(a), at(a + 1));
}

// Removes row p of the first count rows; the row that falls out of use is cleared.
template<typename T, std::size_t N>
void removeRow(std::array<T, N> &rows, int count, int p)
{
    std::copy(rows.begin() + p + 1, rows.begin() + count, rows.begin() + p);
    rows[static_cast<std::size_t>(count - 1)] = T{};
}

// Keeps, in order, the first n rows for which drop(row) is false and clears the rows that
// fall out of use; returns how many were kept. drop is asked once per row, in row order,
// before that row is moved, so it may also adjust a row it keeps. Runs of kept rows move
// in one block each: removing the programs of one satellite moves most of the table once.
template<typename T, typename Drop>
int compactRows(T *rows, int n, Drop drop)
{
    static_assert(std::is_trivially_copyable_v<T>);
    int kept = 0;
    int runStart = -1;
    for (int r = 0; r <= n; ++r) {
        if (r < n && !drop(r)) {
            if (runStart < 0)
                runStart = r;
            continue;
        }
        if (runStart >= 0) {
            const int len = r - runStart;
            if (kept != runStart)
                std::memmove(static_cast<void *>(rows + kept), rows + runStart,
                             sizeof(T) * static_cast<std::size_t>(len));
            kept += len;
            runStart = -1;
        }
    }
    std::fill(rows + kept, rows + std::max(n, kept), T{});
    return kept;
}

// Reorders the first order.size() records so that record i becomes the old record
// order[i], following the permutation's cycles in place: only rows that move are copied.
void applyOrder(ProgRecord *progs, const std::vector<int> &order)
{
    const int n = static_cast<int>(order.size());
    std::vector<uint8_t> done(static_cast<std::size_t>(n), 0);
    for (int start = 0; start < n; ++start) {
        if (done[start] || order[start] == start)
            continue;
        const ProgRecord saved = progs[start];
        int pos = start;
        for (;;) {
            done[pos] = 1;
            const int src = order[pos];
            if (src == start) {
                progs[pos] = saved;
                break;
            }
            progs[pos] = progs[src];
            pos = src;
        }
    }
}

// The per-type counts are what makes a program row "in use". A program whose type was
// changed by an edit to neither TV nor radio is still counted under its old type; when it
// is removed, the count that exceeds its real number of rows is the one it stood in, so
// lowering that one keeps the rows in use packed. Without this a cleared row would stay
// inside the rows in use, be written to the file and match transponder index 0.
void settleOddRemovals(UserDb &db, int oddRemoved)
{
    const int rows = db.numProgs();
    int tvRows = 0;
    int radioRows = 0;
    for (int r = 0; r < rows; ++r) {
        tvRows += db.progs[r].u8ProgType == kProgTypeTv;
        radioRows += db.progs[r].u8ProgType == kProgTypeRadio;
    }
    int tvExcess = db.counts.iNumTvProg - tvRows;
    int radioExcess = db.counts.iNumRadioProg - radioRows;
    for (int i = 0; i < oddRemoved; ++i) {
        if (tvExcess > 0) {
            --db.counts.iNumTvProg;
            --tvExcess;
        } else if (radioExcess > 0) {
            --db.counts.iNumRadioProg;
            --radioExcess;
        }
    }
}

// Removes every program row in use for which remove(row, record) holds, keeping the order
// of the others, clears the rows that fall out of use and lowers the counts. remove sees
// each row once, in order, and may adjust a record it keeps. Returns the number removed.
template<typename Pred>
int removePrograms(UserDb &db, Pred remove, int *oddRemoved = nullptr)
{
    const int n = db.numProgs();
    int tv = 0;
    int radio = 0;
    int odd = 0;
    const int kept = compactRows(db.progs.data(), n, [&](int r) {
        ProgRecord &p = db.progs[r];
        if (!remove(r, p))
            return false;
        tv += p.u8ProgType == kProgTypeTv;
        radio += p.u8ProgType == kProgTypeRadio;
        odd += p.u8ProgType != kProgTypeTv && p.u8ProgType != kProgTypeRadio;
        return true;
    });
    db.counts.iNumTvProg -= tv;
    db.counts.iNumRadioProg -= radio;
    if (odd > 0)
        settleOddRemovals(db, odd);
    if (oddRemoved)
        *oddRemoved = odd;
    return n - kept;
}

// First program row for each key among the rows in use, with the rows of the same key
// chained in table order: head[key] is the first, next[row] the one after row.
struct KeyChains
{
    std::vector<int32_t> head;
    std::vector<int32_t> next;

    explicit KeyChains(const UserDb &db)
        : head(kIndexValues, -1), next(static_cast<std::size_t>(db.numProgs()), -1)
    {
        for (int r = db.numProgs() - 1; r >= 0; --r) {
            const uint16_t key = db.progs[r].u16ProgIndex;
            next[r] = head[key];
            head[key] = r;
        }
    }
    int first(uint32_t key) const { return key < kIndexValues ? head[key] : -1; }
};

} // namespace

int moveSat(UserDb &db, int from, int to)
{
    const int n = db.counts.iNumNet;
    if (from < 0 || from >= n || to < 0 || to >= n)
        return 0;
    if (from == to)
        return 1;
    std::unique_ptr<uint16_t[]> newIndex(new (std::nothrow) uint16_t[kIndexValues]);
    if (!newIndex)
        return 0;

    std::array<uint16_t, kMaxSat> before;
    for (int r = 0; r < n; ++r)
        before[r] = db.sats[r].u16SatIndex;
    moveRow(db.sats, from, to);

    // Each row keeps the index of its position; the records that moved carry new indexes,
    // and every reference to an old index follows its satellite. Only the first record
    // carrying an old index decides where references to it go.
    IndexSet remapped;
    for (int r = 0; r < n; ++r) {
        const uint16_t old = db.sats[r].u16SatIndex;
        if (old != before[r] && !remapped[old]) {
            remapped.set(old);
            newIndex[old] = before[r];
        }
        db.sats[r].u16SatIndex = before[r];
    }
    for (int r = 0; r < db.counts.iNumTp; ++r) {
        uint16_t &sat = db.tps[r].u16SatIndex;
        if (remapped[sat])
            sat = newIndex[sat];
    }
    const int nProg = db.numProgs();
    for (int r = 0; r < nProg; ++r) {
        uint16_t &sat = db.progs[r].u16SatIndex;
        if (remapped[sat])
            sat = newIndex[sat];
    }
    sortProgramsBySat(db.progs.data(), nProg);
    return 1;
}

void sortProgramsBySat(ProgRecord *progs, int n)
{
    // The receiver lists programs in file order, so the exact order that a selection sort
    // by exchange leaves (equal keys included) is data. That sort fills the table key by
    // key, smallest first. While it fills the rows of key g, step i takes the first row at
    // or after i that holds g and exchanges it with row i; the row it displaces (a larger
    // key) lands where the g row was. So the rows of g are taken in ascending position,
    // and if the positions that hold g are known in order when its turn comes, its steps
    // are a single pass. They are: the positions of g in the input, plus every position a
    // displaced g row was put at, less those that no longer hold g.
    if (n < 2)
        return;
    const auto count = static_cast<std::size_t>(n);

    // Input positions grouped by key, ascending within each group: a stable radix sort on
    // the two bytes of the key.
    std::vector<int> byKey(count);
    {
        std::vector<int> tmp(count);
        std::array<int, 257> start{};
        for (int i = 0; i < n; ++i)
            ++start[(progs[i].u16SatIndex & 0xFF) + 1];
        for (int b = 0; b < 256; ++b)
            start[b + 1] += start[b];
        for (int i = 0; i < n; ++i)
            tmp[start[progs[i].u16SatIndex & 0xFF]++] = i;
        start.fill(0);
        for (int i = 0; i < n; ++i)
            ++start[(progs[i].u16SatIndex >> 8) + 1];
        for (int b = 0; b < 256; ++b)
            start[b + 1] += start[b];
        for (const int i : tmp)
            byKey[start[progs[i].u16SatIndex >> 8]++] = i;
    }
    std::vector<int> keyAt(count); // rank of the key of the row now at each position
    std::vector<int> groupBegin;
    for (std::size_t j = 0; j < count; ++j) {
        const int pos = byKey[j];
        if (j == 0 || progs[pos].u16SatIndex != progs[byKey[j - 1]].u16SatIndex)
            groupBegin.push_back(static_cast<int>(j));
        keyAt[pos] = static_cast<int>(groupBegin.size()) - 1;
    }
    const int groups = static_cast<int>(groupBegin.size());
    groupBegin.push_back(n);

    std::vector<std::vector<int>> movedTo(static_cast<std::size_t>(groups));
    std::vector<int> order(count);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    std::vector<int> positions;
    int i = 0;
    for (int g = 0; g < groups; ++g) {
        // The positions at or after i that hold g now, ascending.
        const auto holdsG = [&](int p) { return p >= i && keyAt[p] == g; };
        std::vector<int> &moved = movedTo[g];
        // Each earlier key's pass added its positions here in ascending order, so the
        // list is a few ascending runs; often just one.
        if (!std::is_sorted(moved.begin(), moved.end()))
            std::sort(moved.begin(), moved.end());
        positions.clear();
        auto a = byKey.begin() + groupBegin[g];
        const auto aEnd = byKey.begin() + groupBegin[g + 1];
        auto b = moved.begin();
        while (a != aEnd || b != moved.end()) {
            const int p = (b == moved.end() || (a != aEnd && *a < *b)) ? *a++ : *b++;
            if (holdsG(p))
                positions.push_back(p);
        }

        for (const int m : positions) {
            if (m != i) {
                const int displaced = keyAt[i];
                movedTo[displaced].push_back(m);
                keyAt[m] = displaced;
                std::swap(order[i], order[m]);
            }
            ++i;
        }
    }
    applyOrder(progs, order);
}

int deleteSat(UserDb &db, int row)
{
    const int n = db.counts.iNumNet;
    if (row < 0 || row >= n)
        return 0;
    const uint16_t s = db.sats[row].u16SatIndex;
    removeRow(db.sats, n, row);
    --db.counts.iNumNet;

    // The satellite's transponders go, and with them every program that refers to one of
    // them; the programs' transponder references do not change meanwhile, so one pass
    // over each table removes the same rows as removing transponder by transponder. The
    // same passes close the gap in the satellite numbering of what stays.
    IndexSet goneTps;
    db.counts.iNumTp = compactRows(db.tps.data(), db.counts.iNumTp, [&](int r) {
        TpRecord &t = db.tps[r];
        if (t.u16SatIndex == s) {
            goneTps.set(t.u16TpIndex);
            return true;
        }
        if (t.u16SatIndex > s)
            --t.u16SatIndex;
        return false;
    });
    removePrograms(db, [&](int, ProgRecord &p) {
        if (goneTps[p.u16TpIndex])
            return true;
        if (p.u16SatIndex > s)
            --p.u16SatIndex;
        return false;
    });
    for (int r = row; r < db.counts.iNumNet; ++r)
        db.sats[r].u16SatIndex = static_cast<uint16_t>(r);
    return 1;
}

int deleteTp(UserDb &db, int tpIndex)
{
    const int r = findTpRow(db, tpIndex);
    if (r < 0)
        return 0;
    removeRow(db.tps, db.counts.iNumTp, r);
    --db.counts.iNumTp;
    // The other transponders keep their indexes until the next renumbering, so the
    // programs of other transponders keep theirs too.
    removePrograms(db, [&](int, const ProgRecord &p) { return p.u16TpIndex == tpIndex; });
    return 1;
}

int moveTp(UserDb &db, int tpIndexToMove, int tpIndexTarget)
{
    int a = -1;
    int b = -1;
    for (int r = 0; r < db.counts.iNumTp && (a < 0 || b < 0); ++r) {
        const uint16_t x = db.tps[r].u16TpIndex;
        if (a < 0 && x == tpIndexToMove)
            a = r;
        if (b < 0 && x == tpIndexTarget)
            b = r;
    }
    if (a < 0 || b < 0)
        return 0;
    // Programs follow their transponder by its index, so nothing else changes.
    moveRow(db.tps, a, b);
    return 1;
}

int replaceTp(UserDb &db, int tpIndex, const TpRecord &rec)
{
    const int r = findTpRow(db, tpIndex);
    if (r < 0)
        return 0;
    db.tps[r] = rec;
    return 1;
}

int appendProgram(UserDb &db, const ProgRecord &rec, unsigned position)
{
    const int n = db.numProgs();
    if (n < 0 || position > static_cast<unsigned>(n) || n >= kMaxProg)
        return 0;
    // Only TV and radio programs are counted, and only counted rows are in use: a program
    // of another type is refused before it is stored, so the rows past the ones in use
    // stay clear.
    if (rec.u8ProgType != kProgTypeTv && rec.u8ProgType != kProgTypeRadio)
        return 0;
    // A count past its file limit would make the saved list one that no loader opens.
    if (typeLimitOnStore(db.counts, rec.u8ProgType) != TypeLimit::None)
        return 0;
    db.progs[n] = rec;
    if (rec.u8ProgType == kProgTypeTv)
        ++db.counts.iNumTvProg;
    else
        ++db.counts.iNumRadioProg;
    renumberPrograms(db);
    return 1;
}

int deleteProgram(UserDb &db, int row)
{
    if (row < 0 || row >= db.numProgs())
        return 0;
    int odd = 0;
    removePrograms(db, [&](int r, const ProgRecord &) { return r == row; }, &odd);
    return odd == 0 ? 1 : 0;
}

int moveProgram(UserDb &db, const EditState &es, int from, int viewRow)
{
    const int n = db.numProgs();
    if (from < 0 || from >= n || viewRow < 0)
        return 0;
    int target = n;
    const ProgView view(db, es);
    if (view.isWholeTable()) {
        target = viewRow;
    } else {
        // The target is the table row of the view's row viewRow. Taking the row itself
        // rather than the program's key keeps this right also while keys are stale. A view
        // row that does not exist moves nothing, rather than sending the program to row 0.
        int seen = 0;
        for (int r = 0; r < n; ++r) {
            if (!view.contains(db.progs[r]))
                continue;
            if (seen == viewRow) {
                target = r;
                break;
            }
            ++seen;
        }
    }
    if (target >= n)
        return 0;
    moveRow(db.progs, from, target);
    return 1;
}

int renumberPrograms(UserDb &db)
{
    const int n = db.numProgs();
    for (int r = 0; r < n; ++r)
        db.progs[r].u16ProgIndex = static_cast<uint16_t>(r);
    return 1;
}

int renumberTps(UserDb &db, EditState &es)
{
    // Each transponder takes its row as index. A program follows the first transponder
    // (in row order) that gives up the program's index, and only that one: once moved it
    // is not taken again by a later transponder whose old index equals its new one.
    const int nTp = db.counts.iNumTp;
    IndexSet changed;
    std::unique_ptr<uint16_t[]> newIndex;
    for (int i = 0; i < nTp; ++i) {
        const uint16_t x = db.tps[i].u16TpIndex;
        if (x == i)
            continue;
        db.tps[i].u16TpIndex = static_cast<uint16_t>(i);
        if (changed[x])
            continue;
        if (!newIndex)
            newIndex = std::make_unique_for_overwrite<uint16_t[]>(kIndexValues);
        changed.set(x);
        newIndex[x] = static_cast<uint16_t>(i);
    }
    if (newIndex) {
        const int nProg = db.numProgs();
        for (int r = 0; r < nProg; ++r) {
            uint16_t &tp = db.progs[r].u16TpIndex;
            if (changed[tp])
                tp = newIndex[tp];
        }
    }
    es.u32NextTpId = static_cast<uint32_t>(nTp);
    return 1;
}

int deleteSelectedPrograms(UserDb &db, std::span<const uint32_t> keys)
{
    // Keys are not renumbered until every entry is handled, so each entry removes the
    // first program still present that carries it: the next one in its key's chain.
    KeyChains chains(db);
    std::vector<uint8_t> remove(static_cast<std::size_t>(db.numProgs()), 0);
    bool any = false;
    for (const uint32_t key : keys) {
        const int r = chains.first(key);
        if (r < 0)
            continue;
        remove[r] = 1;
        chains.head[key] = chains.next[r];
        any = true;
    }
    int removed = 0;
    if (any)
        removed = removePrograms(db, [&](int r, const ProgRecord &) { return remove[r] != 0; });
    renumberPrograms(db);
    return removed;
}

MoveProgResult moveSelectedPrograms(UserDb &db, const EditState &es,
                                    std::span<const uint32_t> keys, uint32_t moveTo)
{
    MoveProgResult res;
    const int n = db.numProgs();
    const KeyChains chains(db);

    // The block: each selected key names the first program carrying it; keys that name
    // nothing are skipped and a program selected twice moves once.
    std::vector<int> block;
    std::vector<uint8_t> inBlock(static_cast<std::size_t>(n), 0);
    for (const uint32_t key : keys) {
        const int r = chains.first(key);
        if (r < 0 || inBlock[r])
            continue;
        inBlock[r] = 1;
        block.push_back(r);
    }
    const ProgView view(db, es);
    int viewRows = 0;
    for (int r = 0; r < n; ++r)
        viewRows += view.contains(db.progs[r]) ? 1 : 0;
    res.viewRows = viewRows;
    res.selected = static_cast<int>(block.size());
    res.maxTarget = viewRows - res.selected + 1;

    if (block.empty()) {
        renumberPrograms(db);
        return res;
    }
    for (const int r : block) {
        if (!view.contains(db.progs[r])) {
            res.error = MoveProgError::NotInView;
            return res;
        }
    }
    if (moveTo < 1 || moveTo > static_cast<uint32_t>(res.maxTarget)) {
        res.error = MoveProgError::OutOfRange;
        return res;
    }

    // Take the block out, then find where row moveTo of the view falls among the rows
    // left. Counting the view rows that were before the block tells whether the target
    // lies before it (insert before that view row), after it (insert after the view row
    // just before the target) or at its own place.
    const int first = block.front();
    std::vector<int> rest;
    rest.reserve(static_cast<std::size_t>(n) - block.size());
    std::vector<int> viewAt; // position in rest of each remaining view row
    int firstPlace = 0;
    int viewBefore = 0;
    for (int r = 0; r < n; ++r) {
        if (inBlock[r]) {
            if (r == first)
                firstPlace = static_cast<int>(rest.size());
            continue;
        }
        if (view.contains(db.progs[r])) {
            viewAt.push_back(static_cast<int>(rest.size()));
            viewBefore += r < first ? 1 : 0;
        }
        rest.push_back(r);
    }
    const int t = static_cast<int>(moveTo) - 1;
    const int insertAt = t < viewBefore ? viewAt[t]
                       : t > viewBefore ? viewAt[t - 1] + 1
                       : firstPlace;

    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    order.insert(order.end(), rest.begin(), rest.begin() + insertAt);
    order.insert(order.end(), block.begin(), block.end());
    order.insert(order.end(), rest.begin() + insertAt, rest.end());
    applyOrder(db.progs.data(), order);
    renumberPrograms(db);
    return res;
}
