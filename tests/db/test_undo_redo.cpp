// Undo and redo of the user's commands: long seeded random sequences of commands, each
// with a snapshot before and its undo data after, undone (the start, byte for byte) and
// redone by running the commands again (the end, byte for byte), also back and forth.

#include "builders.h"
#include "commands.h"
#include "demo.h"
#include "history.h"
#include "invariants.h"
#include "queries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tb::consistent;

// One command with everything it needs, so that it can be run again from the same state
// (redo) and give the same result.
struct Command
{
    enum Kind {
        AddSat, EditSat, DeleteSat, MoveSat, AddTp, EditTp, DeleteTp, MoveTp, AddProg,
        EditProg, DeleteProgs, MoveProgs, SetView, KindCount
    };
    Kind kind = AddSat;
    int a = 0;
    int b = 0;
    SatRecord sat{};
    TpRecord tp{};
    ProgRecord prog{};
    std::vector<uint32_t> keys;
    EditValues view;
    bool freshTpIndex = true; // AddTp: the index prepareNextTpId gives, not tp.u16TpIndex
};

// The command's own check, as a menu or a dialog asks it before running the command.
cmd::Verdict check(const Command &c, UserDb &db, EditState &es)
{
    switch (c.kind) {
    case Command::AddSat: return cmd::canAddSat(db);
    case Command::EditSat: return cmd::canEditSat(db, c.a);
    case Command::DeleteSat: return cmd::canDeleteSat(db, c.a);
    case Command::MoveSat: return cmd::canMoveSat(db, c.a, c.b);
    case Command::AddTp: {
        TpRecord t = c.tp;
        if (c.freshTpIndex) {
            EditState scratch = es;
            t.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, scratch));
        }
        return cmd::canStoreNewTp(db, t);
    }
    case Command::EditTp: return cmd::canStoreEditedTp(db, c.a, c.tp);
    case Command::DeleteTp: return cmd::canDeleteTp(db, c.a);
    case Command::MoveTp: return cmd::canMoveTp(db, c.a, c.b);
    case Command::AddProg: return cmd::canStoreNewProgram(db, c.prog);
    case Command::EditProg: return cmd::canStoreEditedProgram(db, static_cast<uint32_t>(c.a),
                                                              c.prog);
    case Command::DeleteProgs: return {};
    case Command::MoveProgs:
        return cmd::canMoveProgramsTo(db, es, c.keys, static_cast<uint32_t>(c.a));
    case Command::SetView:
    case Command::KindCount: break;
    }
    return {};
}

cmd::Result run(const Command &c, UserDb &db, EditState &es)
{
    switch (c.kind) {
    case Command::AddSat: return cmd::addSat(db, es, c.sat);
    case Command::EditSat: return cmd::editSat(db, es, c.a, c.sat);
    case Command::DeleteSat: return cmd::deleteSatellite(db, es, c.a);
    case Command::MoveSat: return cmd::moveSatellite(db, es, c.a, c.b);
    case Command::AddTp: {
        TpRecord t = c.tp;
        if (c.freshTpIndex)
            t.u16TpIndex = static_cast<uint16_t>(cmd::prepareNextTpId(db, es));
        return cmd::addTp(db, es, t);
    }
    case Command::EditTp: return cmd::editTp(db, es, c.a, c.tp);
    case Command::DeleteTp: return cmd::deleteTransponder(db, es, c.a);
    case Command::MoveTp: return cmd::moveTransponder(db, es, c.a, c.b);
    case Command::AddProg: return cmd::addProgram(db, es, c.prog);
    case Command::EditProg: return cmd::editProgram(db, es, static_cast<uint32_t>(c.a), c.prog);
    case Command::DeleteProgs: return cmd::deletePrograms(db, es, c.keys);
    case Command::MoveProgs:
        return cmd::movePrograms(db, es, c.keys, static_cast<uint32_t>(c.a));
    case Command::SetView:
    case Command::KindCount: break;
    }
    // Not a command but the user clicking in the tree: the filter is an edit value that
    // undo puts back, so the sequence changes it between commands too.
    c.view.storeIn(es);
    return {};
}

// Random commands, most of them valid for the current tables, some refused on purpose:
// rows and indexes one past the end, duplicates, odd types, keys that name nothing.
class CommandMaker
{
public:
    explicit CommandMaker(unsigned seed) : m_rng(seed) {}

    Command make(const UserDb &db, const EditState &es)
    {
        Command c;
        c.kind = static_cast<Command::Kind>(pick(Command::KindCount));
        // Deleting a satellite takes a lot; keep the tables from running dry.
        if (c.kind == Command::DeleteSat && chance(2))
            c.kind = Command::AddSat;
        if (c.kind == Command::DeleteTp && chance(2))
            c.kind = Command::AddTp;
        const int sats = db.counts.iNumNet;
        const int tps = db.counts.iNumTp;
        const int progs = db.numProgs();
        switch (c.kind) {
        case Command::AddSat:
            c.sat = randomBytes<SatRecord>();
            break;
        case Command::EditSat:
            c.a = around(sats);
            c.sat = randomBytes<SatRecord>();
            break;
        case Command::DeleteSat:
            c.a = around(sats);
            break;
        case Command::MoveSat:
            c.a = around(sats);
            c.b = around(sats);
            break;
        case Command::AddTp:
            c.tp = tpRecord(sats);
            c.freshTpIndex = !chance(10);
            if (!c.freshTpIndex)
                c.tp.u16TpIndex = tpIndex(db);
            break;
        case Command::EditTp:
            c.a = tpIndex(db);
            c.tp = tpRecord(sats);
            break;
        case Command::DeleteTp:
            c.a = tpIndex(db);
            break;
        case Command::MoveTp:
            c.a = tpIndex(db);
            c.b = chance(4) ? c.a : tpIndex(db);
            break;
        case Command::AddProg:
        case Command::EditProg:
            c.a = around(progs);
            c.prog = randomBytes<ProgRecord>();
            c.prog.u8ProgType = chance(10) ? static_cast<uint8_t>(pick(4))
                                           : static_cast<uint8_t>(1 + pick(2));
            c.prog.u16TpIndex = tps > 0 && !chance(10) ? db.tps[pick(tps)].u16TpIndex
                                                       : static_cast<uint16_t>(pick(0x10000));
            break;
        case Command::DeleteProgs:
        case Command::MoveProgs:
            c.keys = selection(db, es);
            c.a = pick(countViewPrograms(db, es) + 2);
            break;
        case Command::SetView:
            c.view = EditValues::of(es);
            c.view.u8ProgTypeMask = static_cast<uint8_t>(1 + pick(3));
            c.view.u32FilterSatId = kFilterAll;
            c.view.u32FilterTpId = kFilterAll;
            if (sats > 0 && chance(3))
                c.view.u32FilterSatId = static_cast<uint32_t>(pick(sats));
            else if (tps > 0 && chance(2))
                c.view.u32FilterTpId = db.tps[pick(tps)].u16TpIndex;
            break;
        case Command::KindCount:
            break;
        }
        return c;
    }

private:
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    // A row in use, now and then one just outside.
    int around(int n) { return chance(12) ? (chance(2) ? -1 : n) : pick(n); }

    template<typename T>
    T randomBytes()
    {
        T rec;
        auto *bytes = reinterpret_cast<uint8_t *>(&rec);
        for (std::size_t i = 0; i < sizeof rec; ++i)
            bytes[i] = static_cast<uint8_t>(m_rng());
        return rec;
    }

    // Few frequencies and symbol rates, so duplicates come up.
    TpRecord tpRecord(int sats)
    {
        TpRecord t = randomBytes<TpRecord>();
        t.u16SatIndex = static_cast<uint16_t>(around(sats));
        t.u16Freq = static_cast<uint16_t>(11000 + pick(8));
        t.u16SymbolRate = chance(2) ? 27500 : 22000;
        t.u8Pol = static_cast<uint8_t>(pick(2));
        return t;
    }

    int tpIndex(const UserDb &db)
    {
        const int tps = db.counts.iNumTp;
        if (tps == 0 || chance(12))
            return pick(0x10000);
        return db.tps[pick(tps)].u16TpIndex;
    }

    // Mostly programs of the current view, in random order, sometimes with keys that name
    // nothing or a program twice; now and then a large selection.
    std::vector<uint32_t> selection(const UserDb &db, const EditState &es)
    {
        std::vector<uint32_t> view;
        std::vector<uint32_t> all;
        const ProgView inTheView(db, es);
        for (int r = 0; r < db.numProgs(); ++r) {
            all.push_back(db.progs[r].u16ProgIndex);
            if (inTheView.contains(db.progs[r]))
                view.push_back(db.progs[r].u16ProgIndex);
        }
        const std::vector<uint32_t> &from = chance(8) || view.empty() ? all : view;
        std::vector<uint32_t> keys;
        const int n = chance(10) ? pick(300) : 1 + pick(5);
        for (int i = 0; i < n && !from.empty(); ++i)
            keys.push_back(from[pick(static_cast<int>(from.size()))]);
        if (chance(6))
            keys.push_back(static_cast<uint32_t>(db.numProgs() + pick(3)));
        return keys;
    }

    std::mt19937 m_rng;
};

std::size_t stateHash(const UserDb &db, const EditState &es)
{
    const EditValues v = EditValues::of(es);
    const std::size_t h = std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char *>(&db), sizeof db));
    const uint32_t values[] = {v.u32NextTpId, v.u32FilterSatId, v.u32FilterTpId,
                               v.u8ProgTypeMask};
    return h ^ (std::hash<std::string_view>()(std::string_view(
                    reinterpret_cast<const char *>(values), sizeof values)) * 31);
}

// Whether the result reports every table whose rows or counts differ from the snapshot,
// and a filter change exactly when the filter moved.
testing::AssertionResult reportsItsChange(const cmd::Result &res, const DbSnapshot &before,
                                          const UserDb &db, const EditState &es)
{
    const UserDb &old = before.db();
    auto differs = [](const auto &a, const auto &b) {
        return std::memcmp(&a, &b, sizeof a) != 0;
    };
    if (differs(old.sats, db.sats) && !(res.change.tables & cmd::kSats))
        return testing::AssertionFailure() << "satellites changed unreported";
    if (differs(old.tps, db.tps) && !(res.change.tables & cmd::kTps))
        return testing::AssertionFailure() << "transponders changed unreported";
    if (differs(old.progs, db.progs) && !(res.change.tables & cmd::kProgs))
        return testing::AssertionFailure() << "programs changed unreported";
    if (differs(old.counts, db.counts) && res.change.tables == 0)
        return testing::AssertionFailure() << "counts changed unreported";
    const EditValues now = EditValues::of(es);
    const bool moved = now.u32FilterSatId != before.values().u32FilterSatId
        || now.u32FilterTpId != before.values().u32FilterTpId;
    if (moved != res.change.filterChanged)
        return testing::AssertionFailure() << "filter change " << moved << " reported as "
                                           << res.change.filterChanged;
    return testing::AssertionSuccess();
}

struct History
{
    std::vector<Command> commands;
    std::vector<DbUndoData> undo;
    std::vector<std::size_t> hashBefore;
    std::vector<std::size_t> hashAfter;
};

// Runs command i again from the state before it (a redo), with fresh undo data, and checks
// that it gives the same state as the first time.
void redo(History &h, std::size_t i, UserDb &db, EditState &es, DbSnapshot &snap)
{
    ASSERT_EQ(stateHash(db, es), h.hashBefore[i]) << "step " << i;
    snap.take(db, es);
    run(h.commands[i], db, es);
    h.undo[i] = DbUndoData(snap, db);
    ASSERT_EQ(stateHash(db, es), h.hashAfter[i]) << "redo of step " << i;
}

void undo(History &h, std::size_t i, UserDb &db, EditState &es)
{
    ASSERT_EQ(stateHash(db, es), h.hashAfter[i]) << "step " << i;
    h.undo[i].restore(db, es);
    ASSERT_EQ(stateHash(db, es), h.hashBefore[i]) << "undo of step " << i;
}

struct SequenceCase
{
    const char *name;
    bool maxList;
    unsigned seed;
    int steps;
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class UndoRedo : public testing::TestWithParam<SequenceCase> {};

// Applies a long random sequence, each command with a snapshot before and its undo data
// after; undoes all (the start, byte for byte), redoes all by running the commands again
// (the end, byte for byte), then walks back and forth at random.
TEST_P(UndoRedo, RandomSequenceUndoesAndRedoesByteForByte)
{
    const SequenceCase &sc = GetParam();
    auto db = tb::newDb();
    makeDemoDb(*db, sc.maxList);
    EditState es;
    es.u32NextTpId = static_cast<uint32_t>(db->counts.iNumTp);
    ASSERT_TRUE(consistent(*db));
    const auto start = std::make_unique<UserDb>(*db);
    const EditValues startValues = EditValues::of(es);

    CommandMaker maker(sc.seed);
    History h;
    DbSnapshot snap;
    int refusals = 0;
    for (int i = 0; i < sc.steps; ++i) {
        const Command c = maker.make(*db, es);
        SCOPED_TRACE("step " + std::to_string(i) + ", kind " + std::to_string(c.kind));
        h.hashBefore.push_back(stateHash(*db, es));
        snap.take(*db, es);
        const cmd::Verdict verdict = check(c, *db, es);
        const cmd::Result res = run(c, *db, es);
        // The check a menu asks and the command's own refusal never disagree.
        ASSERT_EQ(verdict.refusal, res.verdict.refusal) << res.verdict.why;
        ASSERT_EQ(verdict.why, res.verdict.why);
        h.undo.emplace_back(snap, *db);
        if (!res.ok()) {
            ++refusals;
            ASSERT_TRUE(tb::sameBytes(*db, snap.db()));
            ASSERT_EQ(EditValues::of(es), snap.values());
            ASSERT_FALSE(h.undo.back().changedTables());
        }
        ASSERT_TRUE(consistent(*db));
        if (c.kind != Command::SetView) {
            ASSERT_TRUE(reportsItsChange(res, snap, *db, es));
        }
        h.commands.push_back(c);
        h.hashAfter.push_back(stateHash(*db, es));
    }
    // Both kinds of step must have been exercised for the test to mean anything.
    EXPECT_GT(refusals, sc.steps / 20);
    EXPECT_LT(refusals, sc.steps / 2);
    const auto end = std::make_unique<UserDb>(*db);
    const EditValues endValues = EditValues::of(es);
    const std::size_t n = h.commands.size();

    for (std::size_t i = n; i-- > 0;)
        ASSERT_NO_FATAL_FAILURE(undo(h, i, *db, es));
    EXPECT_TRUE(tb::sameBytes(*db, *start));
    EXPECT_EQ(EditValues::of(es), startValues);

    for (std::size_t i = 0; i < n; ++i)
        ASSERT_NO_FATAL_FAILURE(redo(h, i, *db, es, snap));
    EXPECT_TRUE(tb::sameBytes(*db, *end));
    EXPECT_EQ(EditValues::of(es), endValues);

    // Interleaved: back k steps, forward j <= k, again and again, then all the way.
    std::mt19937 rng(sc.seed + 1);
    std::size_t pos = n;
    for (int round = 0; round < 60; ++round) {
        const std::size_t k = std::min<std::size_t>(pos, 1 + rng() % 25);
        for (std::size_t s = 0; s < k; ++s)
            ASSERT_NO_FATAL_FAILURE(undo(h, --pos, *db, es));
        const std::size_t j = rng() % (k + 1);
        for (std::size_t s = 0; s < j; ++s)
            ASSERT_NO_FATAL_FAILURE(redo(h, pos++, *db, es, snap));
    }
    while (pos < n)
        ASSERT_NO_FATAL_FAILURE(redo(h, pos++, *db, es, snap));
    EXPECT_TRUE(tb::sameBytes(*db, *end));
    while (pos > 0)
        ASSERT_NO_FATAL_FAILURE(undo(h, --pos, *db, es));
    EXPECT_TRUE(tb::sameBytes(*db, *start));
    EXPECT_EQ(EditValues::of(es), startValues);
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoRedo,
                         testing::Values(SequenceCase{"SmallList", false, 1, 400},
                                         SequenceCase{"SmallListOtherSeed", false, 77, 400},
                                         SequenceCase{"FullList", true, 5, 120}),
                         [](const auto &info) { return std::string(info.param.name); });

// The undo data holds the changed rows only: a one-row edit keeps about one row, however
// large the list.
TEST(UndoData, HoldsTheChangedRowsOnly)
{
    auto db = tb::newDb();
    makeDemoDb(*db, true);
    EditState es;
    DbSnapshot snap;
    snap.take(*db, es);
    ProgRecord p = db->progs[4000];
    p.acName[0] = 'Z';
    ASSERT_TRUE(cmd::editProgram(*db, es, 4000, p).ok());
    const DbUndoData one(snap, *db);
    EXPECT_TRUE(one.changedTables());
    EXPECT_LT(one.bytes(), sizeof(DbUndoData) + 2 * sizeof(ProgRecord));

    snap.take(*db, es);
    const DbUndoData none(snap, *db);
    EXPECT_FALSE(none.changedTables());
    EXPECT_EQ(none.bytes(), sizeof(DbUndoData));
}

} // namespace
