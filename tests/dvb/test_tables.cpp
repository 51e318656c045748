// The public DVB-S tables through libdvbv5: entries as records (units, polarizations,
// left-out fields), skipped entries, files that are no table, an installed table, the
// folder listing with positions from file names, and the per-position lookup that the
// list check and "tables --compare" use.

#include "check.h"
#include "dvb_support.h"
#include "queries.h"
#include "tables.h"

#include <algorithm>
#include <cstring>

namespace {

using dvbtest::ScratchTest;

std::string channel(const std::string &name, const std::string &fields)
{
    return "[" + name + "]\n" + fields + "\n";
}

std::string dvbs(const char *delsys, unsigned freq, const char *pol, unsigned rate,
                 const std::string &extra = {})
{
    return std::string("\tDELIVERY_SYSTEM = ") + delsys + "\n\tFREQUENCY = "
           + std::to_string(freq) + "\n\tPOLARIZATION = " + pol + "\n\tSYMBOL_RATE = "
           + std::to_string(rate) + "\n" + extra + "\tINNER_FEC = AUTO\n\tINVERSION = AUTO\n";
}

bool hasField(const TableEntry &e, const std::string &name, const std::string &value)
{
    return std::any_of(e.leftOut.begin(), e.leftOut.end(), [&](const LeftOutField &f) {
        return f.name == name && f.value == value;
    });
}

class TableFileRead : public ScratchTest {};

TEST_F(TableFileRead, EveryPolarizationInTheRecordsUnits)
{
    const std::string file = write(
        "Test-1.0E", "# a comment line\n"
                         + channel("one", dvbs("DVBS", 10714500, "HORIZONTAL", 22000000))
                         + channel("two", dvbs("DVBS2", 11747250, "VERTICAL", 27500000,
                                               "\tMODULATION = PSK/8\n"))
                         + channel("three", dvbs("DVBS", 3642000, "LEFT", 2815499))
                         + channel("four", dvbs("DVBS", 4000000, "RIGHT", 7120500)));

    const TableRead t = readTableFile(file);

    ASSERT_TRUE(t.ok()) << t.error;
    ASSERT_EQ(t.entries.size(), 4u);
    EXPECT_TRUE(t.skipped.empty());
    const struct
    {
        const char *name;
        uint16_t mhz;
        uint16_t ksps;
        uint8_t pol;
        uint32_t khz;
    } want[] = {
        {"10714.5 H", 10715, 22000, 1, 10714500},  // half a MHz rounds up
        {"11747.25 V", 11747, 27500, 0, 11747250},
        {"3642 L", 3642, 2815, 2, 3642000},        // 2815.499 kS/s rounds down
        {"4000 R", 4000, 7121, 3, 4000000},        // 7120.5 rounds up
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TableEntry &e = t.entries[i];
        EXPECT_EQ(e.number, static_cast<int>(i) + 1);
        EXPECT_EQ(std::string(fieldText(e.rec.acName)), want[i].name);
        EXPECT_EQ(e.rec.u16Freq, want[i].mhz);
        EXPECT_EQ(e.rec.u16SymbolRate, want[i].ksps);
        EXPECT_EQ(e.rec.u8Pol, want[i].pol);
        EXPECT_EQ(e.rec.u8Valid, 1);
        EXPECT_EQ(e.freqKHz, want[i].khz);
        EXPECT_EQ(e.rec.u8Fec, 0); // the table's FEC is one of the fields left out
    }
    EXPECT_EQ(t.entries[1].channel, "two");
    EXPECT_TRUE(hasField(t.entries[1], "DELIVERY_SYSTEM", "DVBS2"));
    EXPECT_TRUE(hasField(t.entries[1], "MODULATION", "PSK/8"));
    for (const char *name : {"DELIVERY_SYSTEM", "MODULATION", "INNER_FEC", "INVERSION"}) {
        EXPECT_NE(std::find(t.leftOutFields.begin(), t.leftOutFields.end(), name),
                  t.leftOutFields.end())
            << name;
    }
}

TEST_F(TableFileRead, EntriesARecordCannotHoldAreSkippedWithTheReason)
{
    const std::string file = write(
        "Broken-1.0E",
        channel("no rate", "\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11000000\n"
                           "\tPOLARIZATION = VERTICAL\n")
            + channel("terrestrial", "\tDELIVERY_SYSTEM = DVBT\n\tFREQUENCY = 474000000\n"
                                     "\tBANDWIDTH_HZ = 8000000\n")
            + channel("good", dvbs("DVBS", 12000000, "VERTICAL", 27500000))
            + channel("no pol", dvbs("DVBS", 12100000, "OFF", 27500000))
            + channel("too high", dvbs("DVBS", 99999999, "VERTICAL", 27500000))
            + channel("no freq", "\tDELIVERY_SYSTEM = DVBS\n\tSYMBOL_RATE = 27500000\n"));

    const TableRead t = readTableFile(file);

    ASSERT_TRUE(t.ok()) << t.error;
    ASSERT_EQ(t.entries.size(), 1u);
    EXPECT_EQ(t.entries[0].channel, "good");
    EXPECT_EQ(t.entries[0].number, 3);
    const struct
    {
        int number;
        const char *reason;
    } want[] = {{1, "no symbol rate"}, {2, "DVBT is not DVB-S"}, {4, "no polarization"},
                {5, "more than 65535 MHz"}, {6, "no frequency"}};
    ASSERT_EQ(t.skipped.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(t.skipped[i].number, want[i].number);
        EXPECT_NE(t.skipped[i].reason.find(want[i].reason), std::string::npos)
            << t.skipped[i].reason;
    }
}

TEST_F(TableFileRead, ATransponderListedTwiceIsNewOnlyOnce)
{
    const std::string file =
        write("Twice-1.0E", channel("a", dvbs("DVBS", 11000000, "VERTICAL", 27500000))
                                + channel("b", dvbs("DVBS2", 11001000, "VERTICAL", 30000000)));
    const TableRead t = readTableFile(file);
    ASSERT_EQ(t.entries.size(), 2u);
    auto db = tb::newDb();
    tb::addSat(*db);
    const TpImportPreview p = previewTpImport(*db, 0, t.entries);
    EXPECT_EQ(p.items[1].mark, ImportMark::Repeated);
    EXPECT_EQ(p.newRecords().size(), 1u);
}

TEST_F(TableFileRead, FilesThatAreNoTableSayWhyAndPrintNothing)
{
    std::string binary(3000, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i * 131 % 256);
    std::filesystem::create_directory(path("folder"));
    const struct
    {
        std::string path;
        const char *says;
    } cases[] = {
        {write("empty", ""), "lists no transponders"},
        {write("comments", "# only a comment\n\n"), "lists no transponders"},
        {write("badvalue", channel("x", dvbs("DVBS", 11000000, "DIAGONAL", 27500000))),
         "line 4: POLARIZATION = DIAGONAL is not one of"},
        {write("binary", binary), "line 1: it holds the control character 0x00"},
        {path("missing"), "no such file"},
        {path("folder"), "folder"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        testing::internal::CaptureStderr();
        const TableRead t = readTableFile(c.path);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(t.ok());
        EXPECT_NE(t.error.find(c.says), std::string::npos) << t.error;
        EXPECT_EQ(t.error.find('\n'), std::string::npos);
        EXPECT_TRUE(t.entries.empty());
        EXPECT_EQ(printed, "");
    }
}

TEST(InstalledTable, AsiaSat7ReadsWhole)
{
    const std::string file = std::string(kDvbSTableDir) + "/AsiaSat-7-105.5E";
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is missing: install dtv-scan-tables";
    const std::string text = dvbtest::readFile(file);
    std::size_t sections = 0;
    for (std::size_t at = 0; (at = text.find("\n[", at)) != std::string::npos; ++at)
        ++sections;

    const TableRead t = readTableFile(file);

    ASSERT_TRUE(t.ok()) << t.error;
    EXPECT_EQ(t.entries.size(), sections);
    EXPECT_TRUE(t.skipped.empty());
    const TableEntry &first = t.entries.front();
    EXPECT_EQ(first.channel, "channel 3642000");
    EXPECT_EQ(first.rec.u16Freq, 3642);
    EXPECT_EQ(first.rec.u16SymbolRate, 7200);
    EXPECT_EQ(first.rec.u8Pol, 1);
    EXPECT_TRUE(hasField(first, "DELIVERY_SYSTEM", "DVBS2"));
}

// ---- the folder -----------------------------------------------------------------------

class TableFolderList : public ScratchTest {};

TEST_F(TableFolderList, PositionsFromNamesAndNearestFirst)
{
    for (const char *name : {"AsiaSat-7-105.5E", "Eutelsat5_5.0W", "Astra-19.2E", "Intelsat-30",
                             "Intelsat-18-180.0E", ".hidden-1.0E"})
        write(name, "");
    std::filesystem::create_directory(path("Folder-2.0E"));

    TableFolder f = listTableFiles(m_dir.string());

    ASSERT_TRUE(f.ok()) << f.error;
    std::string listed;
    for (const TableFile &t : f.files)
        listed += t.name + "=" + t.satName + "@" + (t.position ? positionText(*t.position) : "-")
                  + " ";
    EXPECT_EQ(listed, "AsiaSat-7-105.5E=AsiaSat-7@105.5E Astra-19.2E=Astra@19.2E "
                      "Eutelsat5_5.0W=Eutelsat5@5.0W Intelsat-18-180.0E=Intelsat-18@180.0E "
                      "Intelsat-30=Intelsat-30@- ");
    EXPECT_EQ(f.files[0].path, path("AsiaSat-7-105.5E"));

    auto names = [&] {
        std::string s;
        for (const TableFile &t : f.files)
            s += t.name.substr(0, 4) + " ";
        return s;
    };
    sortNearest(f.files, 100); // 10.0E
    EXPECT_EQ(names(), "Astr Eute Asia Inte Inte ");
    EXPECT_EQ(f.files.back().name, "Intelsat-30");
    sortNearest(f.files, -1790); // 179.0W: 180.0E is one degree away, across the date line
    EXPECT_EQ(f.files.front().name, "Intelsat-18-180.0E");
}

TEST(TableFolder, MissingFolderNamesItself)
{
    const TableFolder f = listTableFiles("/nonexistent/dvb-s");
    EXPECT_FALSE(f.ok());
    EXPECT_NE(f.error.find("/nonexistent/dvb-s"), std::string::npos);
}

// ---- per position ---------------------------------------------------------------------

class PositionLookup : public ScratchTest
{
protected:
    // Tables at 105.5E, 105.7E, 106.0E and (unreadable) 50.0W; satellites at 105.5E,
    // 106.0E and 50.0W. Tables within 0.3 degrees serve a satellite together.
    void SetUp() override
    {
        ScratchTest::SetUp();
        write("A-105.5E", channel("a1", dvbs("DVBS", 3760000, "HORIZONTAL", 26000000))
                              + channel("a2", dvbs("DVBS", 3840000, "VERTICAL", 27500000)));
        write("B-105.7E", channel("b1", dvbs("DVBS", 4000000, "HORIZONTAL", 27500000)));
        write("C-106.0E", channel("c1", dvbs("DVBS", 3500000, "VERTICAL", 27500000)));
        write("D-50.0W", "garbage\n");
        m_db = tb::newDb();
        for (const uint32_t lon : {1055u, 1060u, 500u})
            m_db->sats[tb::addSat(*m_db)].u32Longitude = lon;
        m_db->sats[2].setWestEast(1);
        addTp(0, 3761, 1);  // a1, 1 MHz off
        addTp(0, 3840, 1);  // a2's frequency, the other polarization
        addTp(0, 4000, 1);  // b1, from the second file at the position
        addTp(1, 3840, 0);  // a2's transponder, but 106.0E sees only c1 and b1
        addTp(2, 11000, 0); // 50.0W: the table there cannot be read
    }
    void addTp(int sat, uint16_t freq, uint8_t pol)
    {
        m_db->tps[tb::addTp(*m_db, sat, freq)].u8Pol = pol;
    }
    std::unique_ptr<UserDb> m_db;
};

TEST_F(PositionLookup, ListedNotListedOrNoTable)
{
    PublicTables tables(m_dir.string());
    ASSERT_TRUE(tables.folder().ok());
    std::vector<std::string> at105;
    for (const TableFile *f : tables.filesAt(1055))
        at105.push_back(f->name);
    EXPECT_EQ(at105, (std::vector<std::string>{"A-105.5E", "B-105.7E"}));

    const PublicListing want[] = {PublicListing::Listed, PublicListing::NotListed,
                                  PublicListing::Listed, PublicListing::NotListed,
                                  PublicListing::NoTable};
    for (int r = 0; r < m_db->counts.iNumTp; ++r)
        EXPECT_EQ(tables.lookup(*m_db, m_db->tps[r]), want[r]) << "transponder row " << r;
    EXPECT_EQ(tables.at(-500).errors.size(), 1u);
    // As the core's list check receives it.
    const PublicTableLookup lookup = tables.lookupFunction();
    EXPECT_EQ(lookup(*m_db, m_db->tps[1]), PublicListing::NotListed);

    TpRecord orphan = m_db->tps[0];
    orphan.u16SatIndex = 9;
    EXPECT_EQ(tables.lookup(*m_db, orphan), PublicListing::NoTable);
    EXPECT_EQ(PublicTables(path("nothing-here")).lookup(*m_db, m_db->tps[0]),
              PublicListing::NoTable);
}

TEST_F(PositionLookup, ListCheckNotesWhatTheTablesDoNotList)
{
    // Row 0 lies 1 MHz off a table entry, row 1 has the other polarization, row 2 is in the
    // second table at the position, row 3 stands where other tables are, row 4 where the
    // only table cannot be read.
    PublicTables tables(m_dir.string());
    const check::Report report = check::checkList(*m_db, tables.lookupFunction());
    std::vector<int> noted;
    for (const check::Problem &p : report.problems) {
        if (p.code == check::Code::NotInPublicTable) {
            EXPECT_EQ(p.table, DbTable::Transponders);
            noted.push_back(p.row);
        }
    }
    EXPECT_EQ(noted, (std::vector<int>{1, 3}));
    // 2 MHz is still the same transponder; 3 MHz is not.
    m_db->tps[0].u16Freq = 3758;
    m_db->tps[2].u16Freq = 4003;
    noted.clear();
    for (const check::Problem &p : check::checkList(*m_db, tables.lookupFunction()).problems) {
        if (p.code == check::Code::NotInPublicTable)
            noted.push_back(p.row);
    }
    EXPECT_EQ(noted, (std::vector<int>{1, 2, 3}));
}

TEST_F(PositionLookup, CompareListsWhatOnlyOneSideHas)
{
    PublicTables tables(m_dir.string());
    const std::vector<SatTableComparison> c = compareWithTables(*m_db, tables);

    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].satRow, 0);
    EXPECT_EQ(c[0].files, (std::vector<std::string>{"A-105.5E", "B-105.7E"}));
    // 3840 H in the list and a2's 3840 V are left over on both sides: one transponder
    // whose polarization changed, not one only in the list and one only in the table.
    EXPECT_TRUE(c[0].onlyInList.empty());
    EXPECT_TRUE(c[0].onlyInTable.empty());
    // The first, a1 1 MHz off, has 26000 kS/s in the table.
    ASSERT_EQ(c[0].changed.size(), 2u);
    EXPECT_EQ(c[0].changed[0].tpRow, 0);
    EXPECT_EQ(c[0].changed[0].after.u16SymbolRate, 26000);
    EXPECT_EQ(c[0].changed[1].tpRow, 1);
    EXPECT_EQ(c[0].changed[1].entry.channel, "a2");
    EXPECT_EQ(c[0].changed[1].file, "A-105.5E");
    EXPECT_EQ(c[0].changed[1].after.u8Pol, 0);
    // 106.0E: its own table first, then the one 0.3 degrees away.
    EXPECT_EQ(c[1].files, (std::vector<std::string>{"C-106.0E", "B-105.7E"}));
    EXPECT_EQ(c[1].onlyInList, std::vector<int>{3});
    EXPECT_EQ(c[1].onlyInTable.size(), 2u);
    // 50.0W has a file, but it could not be read: said, and nothing compared.
    EXPECT_EQ(c[2].errors.size(), 1u);
    EXPECT_TRUE(c[2].onlyInList.empty());
}

// C-band and Ku-band satellites share 105.5E, whose table lists both bands; 13.0E has a
// Ku-band table and a C-band satellite. Each satellite is compared with the entries of its
// band only, and a position without entries of a satellite's band has no table for it.
class BandTables : public ScratchTest
{
protected:
    void SetUp() override
    {
        ScratchTest::SetUp();
        write("Mixed-105.5E", channel("c1", dvbs("DVBS", 3760000, "HORIZONTAL", 26000000))
                                  + channel("c2", dvbs("DVBS", 3840000, "VERTICAL", 27500000))
                                  + channel("k1", dvbs("DVBS", 12500000, "HORIZONTAL", 30000000))
                                  + channel("k2", dvbs("DVBS", 12560000, "VERTICAL", 30000000)));
        write("HotBird-13.0E", channel("h1", dvbs("DVBS", 11000000, "VERTICAL", 27500000)));
        m_db = tb::newDb();
        const struct
        {
            uint32_t longitude;
            unsigned lnb;
        } sats[] = {{1055, 0}, {1055, 1}, {130, 0}};
        for (const auto &s : sats) {
            const int r = tb::addSat(*m_db);
            m_db->sats[r].u32Longitude = s.longitude;
            m_db->sats[r].setLnbType(s.lnb);
        }
        addTp(0, 3761, 1);   // c1
        addTp(0, 3900, 0);   // in no table
        addTp(1, 12500, 1);  // k1
        addTp(2, 4000, 1);   // C-band at 13.0E: no table of its band there
    }
    void addTp(int sat, uint16_t freq, uint8_t pol)
    {
        m_db->tps[tb::addTp(*m_db, sat, freq)].u8Pol = pol;
    }
    std::unique_ptr<UserDb> m_db;
};

TEST_F(BandTables, EachSatelliteIsComparedWithTheEntriesOfItsBand)
{
    PublicTables tables(m_dir.string());
    const std::vector<SatTableComparison> c = compareWithTables(*m_db, tables);
    ASSERT_EQ(c.size(), 2u);   // nothing for the C-band satellite at 13.0E
    auto channels = [](const SatTableComparison &s) {
        std::vector<std::string> out;
        for (const SatTableComparison::TableOnly &t : s.onlyInTable)
            out.push_back(t.entry.channel);
        return out;
    };
    EXPECT_EQ(c[0].satRow, 0);
    EXPECT_EQ(c[0].onlyInList, std::vector<int>{1});
    EXPECT_EQ(channels(c[0]), std::vector<std::string>{"c2"});
    EXPECT_EQ(c[1].satRow, 1);
    EXPECT_TRUE(c[1].onlyInList.empty());
    EXPECT_EQ(channels(c[1]), std::vector<std::string>{"k2"});

    const PublicListing want[] = {PublicListing::Listed, PublicListing::NotListed,
                                  PublicListing::Listed, PublicListing::NoTable};
    for (int r = 0; r < m_db->counts.iNumTp; ++r)
        EXPECT_EQ(tables.lookup(*m_db, m_db->tps[r]), want[r]) << "transponder row " << r;
    std::vector<int> noted;
    for (const check::Problem &p : check::checkList(*m_db, tables.lookupFunction()).problems)
        if (p.code == check::Code::NotInPublicTable)
            noted.push_back(p.row);
    EXPECT_EQ(noted, std::vector<int>{1});
}

} // namespace

// The line check refuses only what the library cannot read safely: every table the
// dtv-scan-tables package installs, of every delivery system, passes it (the legacy ones
// in the channel format).
TEST(InstalledTable, EveryInstalledTablePassesTheLineCheck)
{
    const std::filesystem::path root = std::filesystem::path(kDvbSTableDir).parent_path();
    if (!std::filesystem::is_directory(root))
        GTEST_SKIP() << root << " is missing: install dtv-scan-tables";
    int files = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        const bool legacy = entry.path().string().find("/dvb-legacy/") != std::string::npos;
        const std::string why = whyLibraryCannotRead(
            dvbtest::readFile(entry.path().string()),
            legacy ? LibraryFileFormat::Channel : LibraryFileFormat::Dvbv5);
        EXPECT_EQ(why, "") << entry.path();
    }
    EXPECT_GT(files, 100);
}

// A table that brought the library down is refused with the line and the reason, and the
// table folder reads on past it.
TEST_F(TableFileRead, HostileTablesAreRefusedAndTheFolderReadsOn)
{
    const std::string good = channel("a", dvbs("DVBS", 11494000, "HORIZONTAL", 22000000));
    std::string repeatedKey = "[b]\n";
    for (int i = 0; i < 200; ++i)
        repeatedKey += "\tFREQUENCY = 11494000\n";
    std::filesystem::create_directory(path("tables"));
    write("tables/Astra-19.2E", good);
    write("tables/Astra-1N-19.2E", good + "[x]\n\tPOLARIZATION = " + std::string(80, 'X'));
    write("tables/Astra-1M-19.2E", repeatedKey);
    for (const LibraryRun run : {LibraryRun::InChild, LibraryRun::InProcess}) {
        EXPECT_NE(readTableFile(path("tables/Astra-1N-19.2E"), run).error.find(
                      "POLARIZATION = XXXXXXXXXXXXXXXXXXXXXXXX... is not one of"),
                  std::string::npos);
        EXPECT_NE(readTableFile(path("tables/Astra-1M-19.2E"), run).error.find(
                      "line 50: the channel gives more than 48"),
                  std::string::npos);
    }
    PublicTables tables(path("tables"));
    const PositionTables &at = tables.at(192);
    EXPECT_EQ(at.entries.size(), 1u);
    ASSERT_EQ(at.errors.size(), 2u);
    EXPECT_EQ(at.errors[0].rfind("Astra-1M-19.2E: line 50: ", 0), 0u) << at.errors[0];
}
