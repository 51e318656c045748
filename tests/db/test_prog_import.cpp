// Programs brought in from elsewhere: the services of a scan file (preview marks, the
// transponders found or created, the limits, the place), programs copied from another
// list with what they hang on, and the user's work carried over to a fresh scan.

#include "builders.h"
#include "invariants.h"
#include "lists.h"

#include "carry_over.h"
#include "list_copy.h"
#include "prog_import.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

ScanService service(std::string name, uint32_t freqKHz, uint8_t pol, uint16_t sid,
                    uint16_t video = 0, uint16_t audio = 0)
{
    ScanService s;
    s.name = std::move(name);
    s.freqKHz = freqKHz;
    s.pol = pol;
    s.symbolRate = 27500000;
    s.serviceId = sid;
    s.videoPid = video;
    s.audioPid[0] = audio;
    return s;
}

EncodedName asIs(std::string_view utf8)
{
    return {std::string(utf8.substr(0, kProgNameSize)), std::nullopt};
}

std::string name(const ProgRecord &p)
{
    return std::string(p.acName, strnlen(p.acName, kProgNameSize));
}

std::string names(const UserDb &db)
{
    std::string out;
    for (int r = 0; r < db.numProgs(); ++r)
        out += (out.empty() ? "" : " ") + name(db.progs[r]);
    return out;
}

} // namespace

// cleanList: Astra 19.2E (row 0) with ARD 11836 H and ZDF 11953 H, AsiaSat 7 (row 1, C band).
TEST(ProgImportPreview, MarksEachServiceAndFindsOrMakesItsTransponder)
{
    auto db = lists::cleanList();
    ScanService byIds = service("Das Erste HD", 11836000, 1, 28106, 101);
    byIds.tsId = 1101;
    byIds.origNetId = 1;
    const std::vector<ScanService> services = {
        byIds,                                             // in the list by its ids
        service("BR", 11837500, 1, 28107, 102),            // same tp within 2 MHz + sid
        service("Arte", 11836000, 1, 28724, 103),          // new on ARD's transponder
        service("Arte", 11836000, 1, 28724, 103),          // repeated
        service("New H", 12000000, 1, 1, 0, 201),          // new transponder (radio)
        service("New H 2", 12001000, 1, 2, 202),           // on that new transponder too
        service("Other pol", 11836000, 0, 3, 203),         // same frequency, V: new tp
        service("Far", 11839000, 1, 4, 204),               // 3 MHz away: new tp
    };
    const ProgImportPreview p = previewProgImport(*db, 0, services, asIs);
    using M = ProgImportMark;
    const M marks[] = {M::InList, M::InList, M::New, M::Repeated, M::New, M::New, M::New, M::New};
    ASSERT_EQ(p.items.size(), std::size(marks));
    for (std::size_t i = 0; i < std::size(marks); ++i)
        EXPECT_EQ(p.items[i].mark, marks[i]) << i << " " << p.items[i].service.name;
    EXPECT_EQ(p.items[0].inListKey, 0);
    EXPECT_EQ(p.items[1].inListKey, 1);
    EXPECT_EQ(p.items[3].repeats, 2);
    EXPECT_EQ(p.items[2].tpIndex, 0);
    EXPECT_EQ(p.items[4].newTp, p.items[5].newTp);
    EXPECT_EQ(p.newTps.size(), 3u);
    EXPECT_EQ(p.newCount, 5);
    EXPECT_EQ(p.inListCount, 2);
    EXPECT_EQ(p.repeatedCount, 1);
    EXPECT_EQ(p.items[4].rec.u8ProgType, kProgTypeRadio);
    EXPECT_STREQ(p.newTps[0].rec.acName, "12000 H");

    // Only the new transponders the chosen services use come into the batch.
    std::vector<bool> checked(services.size());
    checked[2] = true;
    checked[5] = true;
    const ProgBatch b = p.batch(checked);
    ASSERT_EQ(b.progs.size(), 2u);
    ASSERT_EQ(b.tps.size(), 1u);
    EXPECT_EQ(b.progs[0].tpIndex, 0);
    EXPECT_EQ(b.progs[1].newTp, 0);
}

TEST(ProgImportPreview, FilePositionsChooseTheSatellite)
{
    auto db = lists::cleanList();
    ScanService astra = service("A", 11836000, 1, 99, 1);
    astra.position = 192;
    ScanService asia = service("B", 3840000, 0, 98, 1);
    asia.position = 1056;   // a tenth off still names 105.5E
    ScanService nowhere = service("C", 11000000, 0, 97, 1);
    nowhere.position = -300;
    const std::vector<ScanService> services = {astra, asia, nowhere};
    // The satellite chosen in the tree (row 1) does not count where the file names one.
    const ProgImportPreview p = previewProgImport(*db, 1, services, asIs);
    EXPECT_EQ(p.items[0].satRow, 0);
    EXPECT_EQ(p.items[0].tpIndex, 0);
    EXPECT_EQ(p.items[1].satRow, 1);
    EXPECT_EQ(p.items[1].tpIndex, 2);
    EXPECT_EQ(p.items[2].mark, ProgImportMark::NoSatellite);
    // Without a position and without a satellite nothing can be placed.
    const std::vector<ScanService> plain = {service("D", 11000000, 0, 1, 1)};
    EXPECT_EQ(previewProgImport(*db, -1, plain, asIs).items[0].mark, ProgImportMark::NoSatellite);
}

// Two satellites share 105.5E, the Ku-band one first in the table: each service goes to the
// one of its band, and where the position has none of its band it goes nowhere.
TEST(ProgImportPreview, FilePositionsChooseTheSatelliteOfTheServiceBand)
{
    auto db = tb::newDb();
    const int ku = tb::addSat(*db, "AsiaSat Ku");
    db->sats[ku].u32Longitude = 1055;
    lists::addCBandSat(*db, "AsiaSat C", 1055);
    const int hotBird = tb::addSat(*db, "Hot Bird");
    db->sats[hotBird].u32Longitude = 130;
    lists::addTp(*db, ku, "Ku", 12500, 1);

    struct Case
    {
        const char *label;
        int position;
        uint32_t freqKHz;
        int satRow;
        int otherBandSat;
    };
    const Case cases[] = {
        {"C at 105.5E", 1055, 3840000, 1, -1},
        {"Ku at 105.5E", 1055, 12500000, 0, -1},
        {"top of C", 1055, 4999000, 1, -1},
        {"C where only Ku stands", 130, 4000000, -1, 2},
        {"nothing there", -1000, 11000000, -1, -1},
    };
    std::vector<ScanService> services;
    for (const Case &c : cases) {
        services.push_back(service(c.label, c.freqKHz, 0, uint16_t(services.size() + 1), 1));
        services.back().position = c.position;
    }
    const ProgImportPreview p = previewProgImport(*db, 0, services, asIs);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        EXPECT_EQ(p.items[i].satRow, cases[i].satRow);
        EXPECT_EQ(p.items[i].otherBandSat, cases[i].otherBandSat);
        EXPECT_EQ(p.items[i].mark == ProgImportMark::NoSatellite, cases[i].satRow < 0);
    }
    // What is stored follows: the C-band services' new transponders are AsiaSat C's.
    auto after = std::make_unique<UserDb>(*db);
    EditState es;
    ASSERT_TRUE(cmd::importPrograms(*after, es, p.batch(p.newOnes())).ok());
    ASSERT_EQ(after->numProgs(), 3);
    EXPECT_EQ(after->progs[0].u16SatIndex, 1);
    EXPECT_EQ(after->progs[1].u16SatIndex, 0);
    EXPECT_EQ(after->progs[2].u16SatIndex, 1);
}

// A position the list has no satellite of the service's band for: left, the services are
// marked and the satellites they need listed; created, they are new programs on new
// satellites that the import appends with their transponders, only those the checked
// services use.
TEST(ProgImportPreview, MissingSatellitesAreListedAndCreatedOnRequest)
{
    auto db = lists::cleanList();   // Astra 19.2E (Ku), AsiaSat 7 105.5E (C)
    const auto at = [](ScanService s, int position) {
        s.position = position;
        return s;
    };
    const std::vector<ScanService> services = {
        at(service("Astra", 11836000, 1, 50, 1), 192),      // the list's Astra
        at(service("Hot Bird A", 11000000, 0, 51, 1), 130), // missing 0
        at(service("Hot Bird B", 11200000, 1, 52, 1), 131), // the same slot
        at(service("Asia Ku", 12500000, 0, 53, 1), 1055),   // missing 1, C-band one there
        at(service("Intelsat", 4000000, 1, 54, 0, 7), -300),// missing 2, C-band
    };
    using M = ProgImportMark;
    const ProgImportPreview left = previewProgImport(*db, -1, services, asIs);
    const M leftMarks[] = {M::New, M::NoSatellite, M::NoSatellite, M::NoSatellite,
                           M::NoSatellite};
    for (std::size_t i = 0; i < services.size(); ++i)
        EXPECT_EQ(left.items[i].mark, leftMarks[i]) << i;
    ASSERT_EQ(left.missingSats.size(), 3u);
    EXPECT_EQ(left.items[2].newSat, 0);
    EXPECT_EQ(left.missingSats[0].services, 2);
    EXPECT_TRUE(left.batch(left.newOnes()).sats.empty());

    const ProgImportPreview made =
        previewProgImport(*db, -1, services, asIs, MissingSats::Create);
    const int rows[] = {0, 2, 2, 3, 4};
    for (std::size_t i = 0; i < services.size(); ++i) {
        EXPECT_EQ(made.items[i].mark, M::New) << i;
        EXPECT_EQ(made.items[i].satRow, rows[i]) << i;
    }
    // Both Hot Bird services share one new satellite, each with its new transponder.
    const ProgBatch all = made.batch(made.newOnes());
    ASSERT_EQ(all.sats.size(), 3u);
    EXPECT_EQ(all.tps.size(), 4u);

    auto after = std::make_unique<UserDb>(*db);
    EditState es;
    es.u32NextTpId = 3;
    const cmd::Result r = cmd::importPrograms(*after, es, all);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_TRUE(tb::consistent(*after));
    EXPECT_TRUE(r.change.tables & cmd::kSats);
    ASSERT_EQ(after->counts.iNumNet, 5);
    const SatIdentities ids(*after);
    const struct
    {
        const char *name;
        SatIdentity id;
    } expected[] = {{"13.0E", {130, Band::Ku}},
                    {"105.5E Ku-band", {1055, Band::Ku}},
                    {"30.0W", {-300, Band::C}}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(expected[k].name);
        const SatRecord &sat = after->sats[2 + k];
        EXPECT_STREQ(sat.acName, expected[k].name);
        EXPECT_EQ(ids.of(2 + k).position, expected[k].id.position);
        EXPECT_EQ(ids.of(2 + k).band, expected[k].id.band);
        EXPECT_EQ(lnbBand(sat), expected[k].id.band);   // the LNB fits what it receives
    }
    // Each program hangs on the satellite of its position and band.
    const int progSat[] = {0, 2, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(after->progs[6 + i].u16SatIndex, progSat[i]) << i;

    // Without the Hot Bird services their satellite is not made, and the others move up.
    const ProgBatch some = made.batch({true, false, false, true, true});
    ASSERT_EQ(some.sats.size(), 2u);
    EXPECT_STREQ(some.sats[0].acName, "105.5E Ku-band");
    ASSERT_EQ(some.tps.size(), 2u);
    EXPECT_EQ(some.tps[0].satRow, 2);
    EXPECT_EQ(some.tps[1].satRow, 3);
    // One satellite too many for the table: refused in words, nothing changes.
    auto full = std::make_unique<UserDb>(*db);
    while (full->counts.iNumNet < kMaxSat - 1)
        tb::addSat(*full);
    const ProgImportPreview crowded =
        previewProgImport(*full, -1, services, asIs, MissingSats::Create);
    auto unchanged = std::make_unique<UserDb>(*full);
    const cmd::Result refused = cmd::importPrograms(*full, es, crowded.batch(crowded.newOnes()));
    EXPECT_EQ(refused.verdict.refusal, cmd::Refusal::TableFull);
    EXPECT_NE(refused.verdict.why.find("satellite table"), std::string::npos)
        << refused.verdict.why;
    EXPECT_EQ(std::memcmp(unchanged.get(), full.get(), sizeof(UserDb)), 0);
}

TEST(ProgImportPreview, MissingSatelliteRecordIsSetUpForItsBand)
{
    const struct Case
    {
        const char *label;
        SatIdentity id;
        bool nameBand;
        const char *name;
        uint32_t longitude;
        unsigned west, lnbType, tone;
        uint16_t low, high;
    } cases[] = {
        {"Ku east", {192, Band::Ku}, false, "19.2E", 192, 0, 1, 2, 9750, 10600},
        {"Ku west", {-300, Band::Ku}, false, "30.0W", 300, 1, 1, 2, 9750, 10600},
        {"C beside a Ku one", {1055, Band::C}, true, "105.5E C-band", 1055, 0, 0, 1, 5150, 5150},
        {"180 degrees", {1800, Band::Ku}, false, "180.0E", 1800, 0, 1, 2, 9750, 10600},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const SatRecord r = missingSatRecord(c.id, c.nameBand);
        EXPECT_STREQ(r.acName, c.name);
        EXPECT_EQ(r.u32Longitude, c.longitude);
        EXPECT_EQ(r.u8WestEast(), c.west);
        EXPECT_EQ(satPosition(r), c.id.position);
        EXPECT_EQ(r.u8LnbType(), c.lnbType);
        EXPECT_EQ(r.u8Tone22K(), c.tone);
        EXPECT_EQ(r.u16LnbLowFreq, c.low);
        EXPECT_EQ(r.u16LnbHighFreq, c.high);
        EXPECT_EQ(r.u8Valid(), 1);
        EXPECT_EQ(r.u8LnbPower(), 1);
    }
}

TEST(ProgImportPreview, DefaultSatelliteIsOfTheServicesBand)
{
    // 0: Ku at 105.5E, 1: C at 105.5E, 2: Ku at 19.2E, 3: C at 76.5E.
    auto db = tb::newDb();
    db->sats[tb::addSat(*db, "Ku 105.5E")].u32Longitude = 1055;
    lists::addCBandSat(*db, "C 105.5E", 1055);
    db->sats[tb::addSat(*db, "Astra")].u32Longitude = 192;
    lists::addCBandSat(*db, "C 76.5E", 765);
    auto kuOnly = tb::newDb();
    tb::addSat(*kuOnly, "Ku");

    const ScanService c = service("C", 3840000, 0, 1, 1);
    const ScanService ku = service("Ku", 11000000, 0, 2, 1);
    ScanService placed = ku;
    placed.position = 192;
    struct Case
    {
        const char *label;
        const UserDb *list;
        std::vector<ScanService> services;
        int preferred;
        int satRow;
    };
    const Case cases[] = {
        {"the chosen one fits", db.get(), {c}, 1, 1},
        {"its twin at the position", db.get(), {c, c, ku}, 0, 1},
        {"no C-band one at the chosen position", db.get(), {c}, 2, -1},
        {"nothing chosen: the first of the band", db.get(), {c}, -1, 1},
        {"nothing chosen, Ku", db.get(), {ku}, -1, 0},
        {"no Ku-band one at 76.5E", db.get(), {ku}, 3, -1},
        {"every service names its position", db.get(), {placed}, 3, 3},
        {"no C-band satellite at all", kuOnly.get(), {c}, -1, -1},
        {"no C-band satellite at all, one chosen", kuOnly.get(), {c}, 0, -1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.label);
        EXPECT_EQ(defaultScanTarget(*k.list, k.preferred, k.services).satRow, k.satRow);
    }
    const ScanTarget split = defaultScanTarget(*db, -1, std::vector<ScanService>{c, ku});
    EXPECT_FALSE(split.band);
    EXPECT_EQ(split.withoutPosition, 2);
}

// A service the file lists twice is one program, whichever of its rows are checked.
TEST(ProgImportPreview, RepeatedServiceIsStoredOnce)
{
    auto db = lists::cleanList();
    ScanService withIds = service("Arte", 11836000, 1, 28724, 103);
    withIds.tsId = 1101;
    withIds.origNetId = 1;
    ScanService sameIdsElsewhere = withIds;   // the same ids on another transponder
    sameIdsElsewhere.freqKHz = 12100000;
    const std::vector<ScanService> services = {
        withIds, withIds, sameIdsElsewhere, service("Plain", 12000000, 1, 5, 7),
        service("Plain", 12001000, 1, 5, 7)};
    const ProgImportPreview p = previewProgImport(*db, 0, services, asIs);
    using M = ProgImportMark;
    const M marks[] = {M::New, M::Repeated, M::Repeated, M::New, M::Repeated};
    for (std::size_t i = 0; i < std::size(marks); ++i)
        EXPECT_EQ(p.items[i].mark, marks[i]) << i;
    EXPECT_EQ(p.items[2].repeats, 0);
    EXPECT_EQ(p.items[4].repeats, 3);

    struct Case
    {
        std::vector<bool> checked;
        std::size_t stored;
    };
    const Case cases[] = {
        {{true, true, true, true, true}, 2},
        {{false, true, true, false, true}, 2},   // a repeat stands in for its unchecked first
        {{false, false, true, false, false}, 1},
        {{true, false, false, false, false}, 1},
        {{false, false, false, false, false}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(p.batch(c.checked).progs.size(), c.stored);
    EXPECT_EQ(p.batch(p.newOnes()).progs.size(), 2u);
}

TEST(ImportPrograms, StoresAtTheEndOrBeforeAProgramWithTheirTransponders)
{
    for (const int before : {-1, 2}) {
        auto db = lists::cleanList();
        EditState es;
        es.u32NextTpId = 3;
        const std::vector<ScanService> services = {service("X", 12000000, 1, 1, 10),
                                                   service("Y", 11836000, 1, 2, 0, 20)};
        const ProgImportPreview p = previewProgImport(*db, 0, services, asIs);
        const cmd::Result r = cmd::importPrograms(*db, es, p.batch(p.newOnes()), before);
        ASSERT_TRUE(r.ok()) << r.verdict.why;
        EXPECT_TRUE(tb::consistent(*db));
        EXPECT_EQ(db->counts.iNumTp, 4);
        EXPECT_EQ(db->tps[3].u16TpIndex, 3);
        EXPECT_EQ(es.u32NextTpId, 4u);
        EXPECT_EQ(db->counts.iNumTvProg, 6);
        EXPECT_EQ(db->counts.iNumRadioProg, 2);
        EXPECT_EQ(names(*db), before < 0 ? "Das Erste BR ZDF 3sat CCTV-1 CNR X Y"
                                         : "Das Erste BR X Y ZDF 3sat CCTV-1 CNR");
        const int x = before < 0 ? 6 : 2;
        EXPECT_EQ(db->progs[x].u16TpIndex, 3);
        EXPECT_EQ(db->progs[x + 1].u16TpIndex, 0);
        EXPECT_EQ(r.change.progKeys, (std::vector<uint32_t>{uint32_t(x), uint32_t(x + 1)}));
    }
}

TEST(ImportPrograms, LimitsAreNamedAndNothingChanges)
{
    struct Limit
    {
        const char *label;
        int tv, radio, tps;        // counts the list already has
        int addTv, addRadio, addTps;
        const char *why;
    };
    const Limit cases[] = {
        {"tv", 6499, 0, 1, 2, 0, 0, "6501 TV programs (at most 6500)"},
        {"radio", 0, 1469, 1, 0, 2, 0, "1471 radio programs (at most 1470)"},
        {"tps", 0, 0, 2499, 1, 0, 2, "2501 transponders (at most 2500)"},
        {"fits", 6499, 1469, 2499, 1, 1, 1, ""},
    };
    for (const Limit &c : cases) {
        auto db = tb::newDb();
        tb::addSat(*db);
        for (int t = 0; t < c.tps; ++t)
            tb::addTp(*db, 0, static_cast<uint16_t>(10000 + t));
        for (int i = 0; i < c.tv; ++i)
            tb::addProg(*db, kProgTypeTv, 0);
        for (int i = 0; i < c.radio; ++i)
            tb::addProg(*db, kProgTypeRadio, 0);
        ProgBatch b;
        for (int t = 0; t < c.addTps; ++t) {
            TpRecord rec = tb::tp(0, 0, static_cast<uint16_t>(20000 + t));
            b.tps.push_back({0, rec});
        }
        for (int i = 0; i < c.addTv + c.addRadio; ++i) {
            ProgBatch::Prog p;
            p.rec = tb::prog(i < c.addTv ? kProgTypeTv : kProgTypeRadio, 0);
            p.tpIndex = 0;
            b.progs.push_back(p);
        }
        auto before = std::make_unique<UserDb>(*db);
        EditState es;
        const cmd::Result r = cmd::importPrograms(*db, es, b);
        if (*c.why) {
            EXPECT_FALSE(r.ok()) << c.label;
            EXPECT_NE(r.verdict.why.find(c.why), std::string::npos) << r.verdict.why;
            EXPECT_EQ(std::memcmp(before.get(), db.get(), sizeof(UserDb)), 0) << c.label;
        } else {
            EXPECT_TRUE(r.ok()) << r.verdict.why;
            EXPECT_TRUE(tb::consistent(*db));
        }
    }
}

// ---- copy from another list --------------------------------------------------------------

TEST(CopyFrom, FindsSatellitesAndTranspondersOrCreatesThem)
{
    auto mine = lists::cleanList();
    // This dish's LNB for Astra: another DiSEqC port than the other list's.
    mine->sats[0].setDiseqc10Port(2);
    auto other = tb::newDb();
    const int astra = tb::addSat(*other, "Astra");
    other->sats[astra].u32Longitude = 192;
    const int asiaKu = tb::addSat(*other, "AsiaSat Ku");    // 105.5E but Ku: another satellite
    other->sats[asiaKu].u32Longitude = 1055;
    const int ard = lists::addTp(*other, astra, "ARD", 11837, 1);       // within 2 MHz
    const int fresh = lists::addTp(*other, astra, "New", 12100, 0);
    const int ku = lists::addTp(*other, asiaKu, "Ku", 12500, 1);
    lists::addService(*other, ard, "Das Erste", kProgTypeTv, {28106, 1101, 1});  // here
    lists::addService(*other, ard, "Arte", kProgTypeTv, {28724, 1101, 1});
    lists::addService(*other, fresh, "N1", kProgTypeRadio, {5, 6, 7});
    lists::addService(*other, ku, "K1", kProgTypeTv, {8, 9, 10});

    const CopyPlan plan = planCopy(*mine, *other, copyAllPrograms(*other));
    ASSERT_TRUE(plan.ok()) << plan.error;
    EXPECT_EQ(plan.progsAlreadyHere, 1);
    EXPECT_EQ(plan.batch.sats.size(), 1u);
    EXPECT_EQ(plan.batch.tps.size(), 2u);

    EditState es;
    es.u32NextTpId = 3;
    const cmd::Result r = cmd::copyFrom(*mine, es, *other, copyAllPrograms(*other));
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_TRUE(tb::consistent(*mine));
    EXPECT_EQ(names(*mine), "Das Erste BR ZDF 3sat CCTV-1 CNR Arte N1 K1");
    EXPECT_EQ(mine->sats[0].u8Diseqc10Port(), 2);
    EXPECT_EQ(mine->counts.iNumNet, 3);
    EXPECT_STREQ(mine->sats[2].acName, "AsiaSat Ku");
    EXPECT_EQ(mine->progs[6].u16TpIndex, 0);     // Arte on this list's ARD
    EXPECT_EQ(mine->counts.iNumTp, 5);
    // Copying again finds everything here.
    const CopyPlan again = planCopy(*mine, *other, copyAllPrograms(*other));
    EXPECT_TRUE(again.batch.progs.empty());
    EXPECT_EQ(again.progsAlreadyHere, 4);
}

// A satellite is known by its position and its band, and its band by its transponders: the
// other list's satellite at 105.5E kept the Ku-band LNB it was added with, but holds C-band
// transponders, so it is this list's AsiaSat 7.
TEST(CopyFrom, SatelliteBandFollowsItsTransponders)
{
    auto mine = lists::cleanList();
    auto other = tb::newDb();
    const int sat = tb::addSat(*other, "Added on a C-band dish");
    other->sats[sat].u32Longitude = 1055;
    ASSERT_EQ(other->sats[sat].u8LnbType(), 1);
    const int cctv = lists::addTp(*other, sat, "CCTV", 3841, 0);
    lists::addService(*other, cctv, "CCTV-4", kProgTypeTv, {4, 11, 2});

    const CopyPlan plan = planCopy(*mine, *other, copyAllPrograms(*other));
    ASSERT_TRUE(plan.ok()) << plan.error;
    EXPECT_TRUE(plan.batch.sats.empty());
    EXPECT_EQ(plan.satsFound, 1);
    EXPECT_EQ(plan.tpsFound, 1);
    ASSERT_EQ(plan.batch.progs.size(), 1u);
    EXPECT_EQ(plan.batch.progs[0].tpIndex, 2);   // this list's CCTV transponder
}

TEST(CopyFrom, WholeSatellitesAndTranspondersBringEveryRecord)
{
    auto mine = tb::newDb();
    auto other = lists::cleanList();
    CopyRequest request;
    request.satRows = {1};
    request.tpIndexes = {1};
    EditState es;
    const cmd::Result r = cmd::copyFrom(*mine, es, *other, request);
    ASSERT_TRUE(r.ok()) << r.verdict.why;
    EXPECT_TRUE(tb::consistent(*mine));
    EXPECT_EQ(mine->counts.iNumNet, 2);
    EXPECT_EQ(mine->counts.iNumTp, 2);
    EXPECT_EQ(names(*mine), "ZDF 3sat CCTV-1 CNR");
}

TEST(CopyFrom, RequestsNamingNothingAreRefused)
{
    auto mine = lists::cleanList();
    auto other = lists::cleanList();
    const std::pair<CopyRequest, const char *> cases[] = {
        {{{}, {}, {99}}, "no program with key 99"},
        {{{}, {42}, {}}, "no transponder with index 42"},
        {{{7}, {}, {}}, "no satellite row 7"},
    };
    for (const auto &[request, why] : cases) {
        const cmd::Verdict v = cmd::canCopyFrom(*mine, *other, request);
        EXPECT_FALSE(v.ok());
        EXPECT_NE(v.why.find(why), std::string::npos) << v.why;
    }
}

// ---- carry-over --------------------------------------------------------------------------

namespace {

// One satellite, one transponder per letter group; programs named and keyed by sid.
struct Service
{
    const char *name;
    uint16_t sid;
    uint8_t type = kProgTypeTv;
};

std::unique_ptr<UserDb> listOf(std::initializer_list<Service> services, bool ids = true)
{
    auto db = tb::newDb();
    const int sat = tb::addSat(*db, "Astra");
    db->sats[sat].u32Longitude = 192;
    const int tp = lists::addTp(*db, sat, "T", 11836, 1);
    for (const Service &s : services)
        lists::addService(*db, tp, s.name, s.type, {s.sid, ids ? uint16_t(1101) : uint16_t(0),
                                                    ids ? uint16_t(1) : uint16_t(0)});
    return db;
}

} // namespace

TEST(CarryOver, OrderNamesAndDeletionsComeBack)
{
    // The scan the user started from, and the list the user made of it: reordered, renamed,
    // "e" and "f" deleted.
    auto base = listOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}, {"g", 7}});
    auto old = listOf({{"g", 7}, {"My C", 3}, {"a", 1}, {"My D", 4}, {"b", 2}});
    // The fresh scan: its own order, names back to the broadcaster's, "e" back, "b" and "g"
    // gone, three new ones.
    auto fresh = listOf({{"n1", 8}, {"d", 4}, {"e", 5}, {"c", 3}, {"n2", 9}, {"a", 1},
                         {"n3", 10, kProgTypeRadio}});
    for (const auto placement : {CarryPlacement::NewAfter, CarryPlacement::NewBefore}) {
        auto db = std::make_unique<UserDb>(*fresh);
        const CarryPlan plan = planCarryOver(*db, *old, base.get(), placement);
        EXPECT_EQ(plan.matchedByIds, 3);
        EXPECT_EQ(plan.renamedRows, (std::vector<int>{1, 3}));
        EXPECT_EQ(plan.deletedRows, (std::vector<int>{2}));
        EXPECT_EQ(plan.newRows, (std::vector<int>{0, 4, 6}));
        EXPECT_EQ(plan.goneOldRows, (std::vector<int>{0, 4}));
        EditState es;
        const cmd::Result r = cmd::carryOver(*db, es, plan);
        ASSERT_TRUE(r.ok()) << r.verdict.why;
        EXPECT_TRUE(tb::consistent(*db));
        EXPECT_EQ(names(*db), placement == CarryPlacement::NewAfter ? "My C a My D n1 n2 n3"
                                                                    : "n1 n2 n3 My C a My D");
        EXPECT_EQ(db->counts.iNumTvProg, 5);
        EXPECT_EQ(db->counts.iNumRadioProg, 1);
        // The plan belongs to the table it was made for.
        EXPECT_FALSE(cmd::canCarryOver(*db, plan).ok());
    }
    // Without the base the deleted one is just new.
    const CarryPlan noBase = planCarryOver(*fresh, *old, nullptr, CarryPlacement::NewAfter);
    EXPECT_TRUE(noBase.deletedRows.empty());
    EXPECT_EQ(noBase.newRows, (std::vector<int>{0, 2, 4, 6}));
}

// A name carried over is the user's rename, marked as every rename is; a program whose name
// the scan already has is not touched.
TEST(CarryOver, CarriedNamesSetTheEditedMark)
{
    auto old = listOf({{"My A", 1}, {"b", 2}});
    auto fresh = listOf({{"a", 1}, {"b", 2}, {"c", 3}});
    for (int r = 0; r < fresh->numProgs(); ++r)
        fresh->progs[r].u32ServiceType = 0x19;   // the scan's own service types
    const CarryPlan plan = planCarryOver(*fresh, *old, nullptr, CarryPlacement::NewAfter);
    ASSERT_EQ(plan.renamedRows, std::vector<int>{0});
    EditState es;
    ASSERT_TRUE(cmd::carryOver(*fresh, es, plan).ok());
    ASSERT_EQ(names(*fresh), "My A b c");
    EXPECT_EQ(fresh->progs[0].u32ServiceType, 0x19 | cmd::kEditedServiceType);
    EXPECT_EQ(fresh->progs[1].u32ServiceType, 0x19u);
    EXPECT_EQ(fresh->progs[2].u32ServiceType, 0x19u);
}

TEST(CarryOver, MatchesByTransponderAndServiceThenByName)
{
    // No ids in either list: the service id on the same transponder (1 MHz apart) matches,
    // then the name; the first of equal names pairs with the first.
    auto old = listOf({{"x", 1}, {"Same", 50}, {"Same", 51}}, false);
    auto fresh = listOf({{"Same", 61}, {"Same", 60}, {"y", 1}}, false);
    fresh->tps[0].u16Freq = 11837;
    const ProgramPairing p = pairPrograms(*fresh, *old);
    EXPECT_EQ(p.toOther, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(p.how[2], CarryMatch::ByTpService);
    EXPECT_EQ(p.how[0], CarryMatch::ByName);
    // 3 MHz apart is another transponder.
    fresh->tps[0].u16Freq = 11839;
    EXPECT_EQ(pairPrograms(*fresh, *old).toOther[2], -1);
}
