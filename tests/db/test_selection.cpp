// The whole largest list selected (Ctrl+A on 7,970 programs): the commands on the
// selection act on every program of it, and a reorder keeps every selected key on its
// program. The editor's list hands exactly these keys in EditState::u32SelProgKeys.

#include "builders.h"
#include "invariants.h"

#include "bulk.h"
#include "commands.h"
#include "demo.h"
#include "list_copy.h"
#include "progsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

namespace {

std::unique_ptr<UserDb> largestList()
{
    auto db = tb::newDb();
    makeDemoDb(*db, true);
    return db;
}

// Every key of the list from `from` on, in list order.
std::vector<uint32_t> keysFrom(const UserDb &db, uint32_t from = 0)
{
    std::vector<uint32_t> keys(static_cast<std::size_t>(db.numProgs()) - from);
    std::iota(keys.begin(), keys.end(), from);
    return keys;
}

std::string name(const ProgRecord &p)
{
    return std::string(p.acName, strnlen(p.acName, sizeof p.acName));
}

class WholeListSelection : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(db->numProgs(), kMaxProg);
        es.u32NextTpId = static_cast<uint32_t>(db->counts.iNumTp);
        es.u32SelProgKeys = keysFrom(*db);
    }

    std::unique_ptr<UserDb> db = largestList();
    EditState es;
};

TEST_F(WholeListSelection, DeleteRemovesEveryProgram)
{
    ASSERT_TRUE(cmd::canDeletePrograms(*db, es.u32SelProgKeys));
    const cmd::Result r = cmd::deletePrograms(*db, es, es.u32SelProgKeys);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_EQ(db->numProgs(), 0);
    EXPECT_TRUE(tb::consistent(*db));
}

TEST_F(WholeListSelection, MoveTakesEveryProgramButTheFirstToTheTop)
{
    // With every program selected the block already fills the list; without the first
    // row, the other 7,969 move above it and it ends last.
    const std::vector<uint32_t> keys = keysFrom(*db, 1);
    std::vector<std::string> before;
    for (int r = 0; r < db->numProgs(); ++r)
        before.push_back(name(db->progs[static_cast<std::size_t>(r)]));
    ASSERT_TRUE(cmd::canMoveProgramsTo(*db, es, keys, 1));
    const cmd::Result r = cmd::movePrograms(*db, es, keys, 1);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    std::rotate(before.begin(), before.begin() + 1, before.end());
    for (int row = 0; row < db->numProgs(); ++row)
        ASSERT_EQ(name(db->progs[static_cast<std::size_t>(row)]), before[std::size_t(row)])
            << "row " << row;
    EXPECT_TRUE(tb::consistent(*db));
}

TEST_F(WholeListSelection, SetFieldSetsEveryProgram)
{
    const cmd::ProgScope scope = cmd::ProgScope::selected(es.u32SelProgKeys);
    EXPECT_EQ(cmd::planSetField(*db, es, scope, cmd::ProgField::PmtPid, 4096).inScope,
              kMaxProg);
    const cmd::Result r = cmd::setField(*db, es, scope, cmd::ProgField::PmtPid, 4096);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    for (int row = 0; row < kMaxProg; ++row)
        ASSERT_EQ(db->progs[static_cast<std::size_t>(row)].u16PmtPid, 4096) << "row " << row;
}

TEST_F(WholeListSelection, CopyBringsEveryProgramIntoAnEmptyList)
{
    auto mine = tb::newDb();
    EditState myEs;
    CopyRequest request;
    request.progKeys = es.u32SelProgKeys;
    ASSERT_TRUE(cmd::canCopyFrom(*mine, *db, request));
    const cmd::Result r = cmd::copyFrom(*mine, myEs, *db, request);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_EQ(mine->numProgs(), kMaxProg);
    EXPECT_TRUE(tb::consistent(*mine));
}

TEST_F(WholeListSelection, SortKeepsEverySelectedKeyOnItsProgram)
{
    // The selection in reverse list order, as a list sorted descending hands it over.
    std::reverse(es.u32SelProgKeys.begin(), es.u32SelProgKeys.end());
    // A program is its record; its key is its row, which the sort changes.
    const auto record = [&](uint32_t key) {
        ProgRecord p = db->progs[key];
        p.u16ProgIndex = 0;
        return p;
    };
    std::vector<ProgRecord> selected;
    for (const uint32_t k : es.u32SelProgKeys)
        selected.push_back(record(k));
    const cmd::Result r = cmd::sortPrograms(*db, es, ProgSortKey::Name, false);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    ASSERT_FALSE(r.change.progKeys.empty());
    ASSERT_EQ(es.u32SelProgKeys.size(), selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const ProgRecord now = record(es.u32SelProgKeys[i]);
        ASSERT_EQ(std::memcmp(&now, &selected[i], sizeof now), 0) << "selected " << i;
    }
}

} // namespace
