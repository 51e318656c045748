// Record operations on small hand-made tables: satellites, transponders, single programs
// and the renumberings, with the edge cases where references could go wrong.

#include "builders.h"
#include "operations.h"
#include "queries.h"

#include <gtest/gtest.h>

namespace {

// Three satellites S0 S1 S2 with two transponders each (rows 2s and 2s+1, named after
// their satellite), and programs a..f, one per transponder, listed satellite by satellite.
std::unique_ptr<UserDb> threeSats()
{
    auto db = tb::newDb();
    for (int s = 0; s < 3; ++s) {
        tb::addSat(*db, "S" + std::to_string(s));
        tb::addTp(*db, s, static_cast<uint16_t>(10000 + s), "T" + std::to_string(s));
        tb::addTp(*db, s, static_cast<uint16_t>(10000 + s), "T" + std::to_string(s));
    }
    for (int t = 0; t < 6; ++t)
        tb::addProg(*db, t % 2 ? kProgTypeRadio : kProgTypeTv, t, std::string(1, char('a' + t)));
    return db;
}

std::string satNames(const UserDb &db)
{
    std::string out;
    for (int r = 0; r < db.counts.iNumNet; ++r)
        out += std::string(fieldText(db.sats[r].acName)) + " ";
    return out;
}

// Every transponder and program still names the satellite it belonged to (by name).
void expectReferencesFollowNames(const UserDb &db)
{
    for (int r = 0; r < db.counts.iNumNet; ++r)
        EXPECT_EQ(db.sats[r].u16SatIndex, r);
    for (int t = 0; t < db.counts.iNumTp; ++t) {
        const TpRecord &tp = db.tps[t];
        EXPECT_EQ(fieldText(db.sats[tp.u16SatIndex].acName).substr(1),
                  fieldText(tp.acName).substr(1)) << "transponder row " << t;
    }
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        const int t = findTpRow(db, p.u16TpIndex);
        ASSERT_GE(t, 0);
        EXPECT_EQ(p.u16SatIndex, db.tps[t].u16SatIndex) << "program " << p.acName[0];
    }
}

TEST(MoveSat, FirstToLastRenumbersSatellitesAndRegroupsPrograms)
{
    auto db = threeSats();
    ASSERT_EQ(moveSat(*db, 0, 2), 1);
    EXPECT_EQ(satNames(*db), "S1 S2 S0 ");
    EXPECT_EQ(db->tps[0].u16SatIndex, 2); // the old satellite 0 is now 2
    EXPECT_EQ(db->tps[2].u16SatIndex, 0);
    EXPECT_EQ(db->tps[4].u16SatIndex, 1);
    expectReferencesFollowNames(*db);
    EXPECT_EQ(tb::programs(*db), "c d e f a b"); // grouped by the new indexes
}

TEST(MoveSat, OntoItselfOrOutsideChangesNothing)
{
    auto db = threeSats();
    std::swap(db->progs[0], db->progs[5]); // not grouped: a sort would show
    const auto before = std::make_unique<UserDb>(*db);
    EXPECT_EQ(moveSat(*db, 1, 1), 1);
    EXPECT_EQ(moveSat(*db, 3, 0), 0);
    EXPECT_EQ(moveSat(*db, 0, -1), 0);
    EXPECT_TRUE(tb::sameBytes(*db, *before));
}

TEST(SortProgramsBySat, ExchangeOrderOfEqualKeys)
{
    auto db = tb::newDb();
    const uint16_t keys[] = {1, 1, 0};
    for (int i = 0; i < 3; ++i)
        db->progs[i] = tb::prog(1, 0, std::string(1, "BCA"[i]), keys[i]);
    sortProgramsBySat(db->progs.data(), 3);
    db->counts.iNumTvProg = 3;
    EXPECT_EQ(tb::programs(*db), "A C B"); // B1 B2 A becomes A B2 B1
}

TEST(DeleteSat, MiddleSatelliteTakesItsTranspondersAndProgramsAlong)
{
    auto db = threeSats();
    ASSERT_EQ(deleteSat(*db, 1), 1);
    EXPECT_EQ(satNames(*db), "S0 S2 ");
    EXPECT_EQ(db->counts.iNumTp, 4);
    EXPECT_EQ(tb::programs(*db), "a b e f");
    EXPECT_EQ(db->counts.iNumTvProg, 2);
    EXPECT_EQ(db->counts.iNumRadioProg, 2);
    EXPECT_EQ(db->tps[2].u16SatIndex, 1);
    EXPECT_EQ(db->progs[2].u16SatIndex, 1);
    expectReferencesFollowNames(*db);
    // Freed rows are clear.
    EXPECT_EQ(db->sats[2].u8Byte32, 0);
    EXPECT_EQ(db->tps[4].u8Valid, 0);
    EXPECT_EQ(db->progs[4].u8Valid, 0);
}

TEST(DeleteTp, RemovesProgramsOfBothTypesAndLeavesTheGap)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a1 B1 c0 D1 e2");
    ASSERT_EQ(deleteTp(*db, 1), 1);
    EXPECT_EQ(tb::programs(*db), "c e");
    EXPECT_EQ(db->counts.iNumTvProg, 2);
    EXPECT_EQ(db->counts.iNumRadioProg, 0);
    EXPECT_EQ(db->counts.iNumTp, 9);
    EXPECT_EQ(db->tps[1].u16TpIndex, 2); // no renumbering: the gap stays
    EXPECT_EQ(db->progs[1].u16TpIndex, 2);

    const auto before = std::make_unique<UserDb>(*db);
    EXPECT_EQ(deleteTp(*db, 1), 0);
    EXPECT_TRUE(tb::sameBytes(*db, *before));
}

// A program whose type an edit changed to neither TV nor radio still stands in the count
// of its old type. Removing it lowers that count, so the rows in use stay packed and no
// cleared row is left inside them to be saved or to match transponder 0.
TEST(DeleteTp, ProgramOfAnotherTypeKeepsTheRowsInUsePacked)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a0 b1 C1 d0");
    db->progs[1].u8ProgType = 3;
    ASSERT_EQ(deleteTp(*db, 1), 1);
    EXPECT_EQ(tb::programs(*db), "a d");
    EXPECT_EQ(db->counts.iNumTvProg, 2);
    EXPECT_EQ(db->counts.iNumRadioProg, 0);

    db->progs[0].u8ProgType = 0;
    EXPECT_EQ(deleteProgram(*db, 0), 0); // reports the odd type, still packs the rows
    EXPECT_EQ(tb::programs(*db), "d");
    EXPECT_EQ(db->counts.iNumTvProg, 1);
    // Deleting transponder 0 now removes only the program that has it.
    EXPECT_EQ(deleteTp(*db, 0), 1);
    EXPECT_EQ(db->numProgs(), 0);
}

TEST(MoveTp, RotatesRowsAndKeepsIndexes)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a3");
    ASSERT_EQ(moveTp(*db, 1, 3), 1);
    const uint16_t expected[] = {0, 2, 3, 1, 4};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(db->tps[r].u16TpIndex, expected[r]) << r;
    ASSERT_EQ(moveTp(*db, 1, 0), 1);
    EXPECT_EQ(db->tps[0].u16TpIndex, 1);
    EXPECT_EQ(db->tps[1].u16TpIndex, 0);
    EXPECT_EQ(db->progs[0].u16TpIndex, 3);

    const auto before = std::make_unique<UserDb>(*db);
    EXPECT_EQ(moveTp(*db, 4, 4), 1);
    EXPECT_EQ(moveTp(*db, 4, 99), 0);
    EXPECT_EQ(moveTp(*db, 99, 4), 0);
    EXPECT_TRUE(tb::sameBytes(*db, *before));
}

TEST(ReplaceTp, OverwritesTheRecordOnly)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a1");
    TpRecord rec = tb::tp(0, 1, 12345, "new"); // names satellite 0, transponder 1 is on 1
    ASSERT_EQ(replaceTp(*db, 1, rec), 1);
    EXPECT_EQ(db->tps[1].u16Freq, 12345);
    EXPECT_EQ(db->progs[0].u16SatIndex, 1); // the program's copy is not updated
    EXPECT_EQ(replaceTp(*db, 42, rec), 0);
}

TEST(AppendProgram, GoesToTheEndOrNowhere)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a B");
    EXPECT_EQ(appendProgram(*db, tb::prog(kProgTypeRadio, 0, "c"), 0), 1);
    EXPECT_EQ(tb::programs(*db), "a B c");
    EXPECT_EQ(db->counts.iNumRadioProg, 2);
    EXPECT_EQ(db->progs[2].u16ProgIndex, 2);

    const auto before = std::make_unique<UserDb>(*db);
    EXPECT_EQ(appendProgram(*db, tb::prog(kProgTypeTv, 0, "d"), 4), 0); // beyond the end
    EXPECT_EQ(appendProgram(*db, tb::prog(0, 0, "e"), 3), 0);
    EXPECT_EQ(appendProgram(*db, tb::prog(3, 0, "f"), 3), 0);
    EXPECT_TRUE(tb::sameBytes(*db, *before)); // refused types are not stored either
}

TEST(AppendProgram, FullTableOrFullTypeTakesNoMore)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "");
    db->counts.iNumTvProg = kMaxTvProg;
    db->counts.iNumRadioProg = kMaxRadioProg;
    const auto before = std::make_unique<UserDb>(*db);
    EXPECT_EQ(appendProgram(*db, tb::prog(kProgTypeTv, 0, "x"), 7970), 0);
    EXPECT_EQ(appendProgram(*db, tb::prog(kProgTypeRadio, 0, "x"), 7970), 0);
    EXPECT_TRUE(tb::sameBytes(*db, *before));

    // Room in the table, but not for another TV program: the file could not be opened.
    db->counts.iNumRadioProg = kMaxRadioProg - 1;
    const auto roomForRadio = std::make_unique<UserDb>(*db);
    EXPECT_EQ(appendProgram(*db, tb::prog(kProgTypeTv, 0, "x"), 7969), 0);
    EXPECT_TRUE(tb::sameBytes(*db, *roomForRadio));
    EXPECT_EQ(appendProgram(*db, tb::prog(kProgTypeRadio, 0, "x"), 7969), 1);
    EXPECT_EQ(db->progs[7969].acName[0], 'x');
    EXPECT_EQ(db->counts.iNumRadioProg, kMaxRadioProg);
}

TEST(MoveProgram, TargetIsTheRowOfTheViewRow)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a B c D e");
    EditState es;
    ASSERT_EQ(moveProgram(*db, es, 4, 1), 1);
    EXPECT_EQ(tb::programs(*db), "a e B c D");

    tb::setPrograms(*db, "a B c D e");
    es.u8ProgTypeMask = 1; // TV: a c e
    ASSERT_EQ(moveProgram(*db, es, 4, 1), 1);
    EXPECT_EQ(tb::programs(*db), "a B e c D");
    ASSERT_EQ(moveProgram(*db, es, 0, 2), 1); // the third TV row is now c, at row 3
    EXPECT_EQ(tb::programs(*db), "B e c a D");

    // Past the end of the view: nothing moves (rather than the program going to row 0).
    EXPECT_EQ(moveProgram(*db, es, 4, 3), 0);
    es = EditState{};
    EXPECT_EQ(moveProgram(*db, es, 4, 5), 0);
    EXPECT_EQ(tb::programs(*db), "B e c a D");
}

TEST(Renumber, TranspondersTakeTheirRowsAndProgramsFollow)
{
    auto db = tb::newDb();
    tb::addSat(*db);
    for (int t = 0; t < 3; ++t)
        tb::addTp(*db, 0, static_cast<uint16_t>(10000 + t));
    const uint16_t indexes[] = {2, 0, 1};
    for (int t = 0; t < 3; ++t) {
        db->tps[t].u16TpIndex = indexes[t];
        tb::addProg(*db, kProgTypeTv, 0, std::string(1, char('a' + t)));
        db->progs[t].u16TpIndex = indexes[t];
    }
    EditState es;
    ASSERT_EQ(renumberTps(*db, es), 1);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(db->tps[t].u16TpIndex, t);
        EXPECT_EQ(db->progs[t].u16TpIndex, t); // each still on the transponder it had
    }
    EXPECT_EQ(es.u32NextTpId, 3u);
}

// After a satellite or transponder command the keys no longer equal the rows; the
// command renumbers them, and until then a key still names its program, never a row.
TEST(Renumber, StaleKeysStillNameTheirPrograms)
{
    auto db = tb::newDb();
    tb::setPrograms(*db, "a0 b1 c0 d0");
    ASSERT_EQ(deleteTp(*db, 1), 1);
    EXPECT_EQ(db->progs[2].u16ProgIndex, 3);

    EditState es;
    const uint32_t keyOfD[] = {3};
    ASSERT_TRUE(moveSelectedPrograms(*db, es, keyOfD, 1).ok());
    EXPECT_EQ(tb::programs(*db), "d a c");
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(db->progs[r].u16ProgIndex, r);

    auto sats = threeSats();
    ASSERT_EQ(moveSat(*sats, 2, 0), 1);
    renumberPrograms(*sats);
    for (int r = 0; r < sats->numProgs(); ++r)
        EXPECT_EQ(sats->progs[r].u16ProgIndex, r);
}

} // namespace
