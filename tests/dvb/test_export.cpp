// The DVBv5 channel file: the LNB chosen for a satellite, entry names, every field of the
// entries as libdvbv5 reads them back, the round trip through dvb-format-convert (from
// Debian's dvb-tools) on a small and on the largest list, and failures that leave the
// target alone.

#include "demo.h"
#include "dvb_support.h"
#include "dvbv5_export.h"

#include <libdvbv5/dvb-file.h>
#include <libdvbv5/dvb-v5-std.h>

#include <ostream>

namespace {

using dvbtest::ScratchTest;

// Exports databases to DVBv5 channel files and checks them by reading them with libdvbv5 instead
// of comparing text. The LNB choice and the entry names are tested on their own first. The file
// tests build a list, call exportDvbv5 and turn the result into ReadEntry values with readBack.
// expectConvertReadsBack then sends the same file through dvb-format-convert and requires equal
// entries from the copy, so both the library and the tool have to accept what was written.
struct LnbCase
{
    uint8_t type;   // 0 C band, 1 Ku band, 2 user
    uint16_t low;
    uint16_t high;
    // Expected LNB name; empty when neither the oscillators nor the type lead to one.
    const char *name;
    bool warns;
};

// Lets GoogleTest show a case as, for example, "1 9700/10600" when it fails.
void PrintTo(const LnbCase &c, std::ostream *os)
{
    *os << int(c.type) << " " << c.low << "/" << c.high;
}

class LnbForSat : public testing::TestWithParam<LnbCase> {};

TEST_P(LnbForSat, OscillatorsFirstThenTheType)
{
    SatRecord s = tb::sat();
    s.setLnbType(GetParam().type);
    s.u16LnbLowFreq = GetParam().low;
    s.u16LnbHighFreq = GetParam().high;
    const LnbChoice c = lnbForSat(s);
    EXPECT_EQ(c.name, GetParam().name);
    // Compares presence only: a warning that is missing and one that is not expected both fail.
    EXPECT_EQ(!c.warning.empty(), GetParam().warns) << c.warning;
}

// Exact oscillator values decide first, so 9750/10600 gives EXTENDED even for the user type, and a
// high value of 0 counts like a single oscillator. Values that match nothing fall back to the type
// with a warning: 9700/10600 on Ku band still gives EXTENDED. The user type has no fallback, so
// 9000/9000 gives an empty name.
INSTANTIATE_TEST_SUITE_P(
    Export, LnbForSat,
    testing::Values(LnbCase{1, 9750, 10600, "EXTENDED", false},
                    LnbCase{0, 5150, 5150, "C-BAND", false},
                    LnbCase{0, 5150, 0, "C-BAND", false},
                    LnbCase{0, 5150, 5750, "C-MULT", false},
                    LnbCase{2, 10750, 10750, "L10750", false},
                    LnbCase{2, 9750, 10600, "EXTENDED", false},
                    LnbCase{1, 9700, 10600, "EXTENDED", true},
                    LnbCase{0, 5000, 5000, "C-BAND", true},
                    LnbCase{2, 9000, 9000, "", true}));

TEST(Dvbv5EntryName, KeepsTheFileReadable)
{
    // A name becomes a [section] heading in the file, where a closing bracket would end it early,
    // so it turns into a round one. The opening bracket does no harm and stays.
    EXPECT_EQ(dvbv5EntryName("CCTV-1 [HD]", 1), "CCTV-1 [HD)");
    // A line break inside the name becomes a space, as the heading must stay on one line, and
    // white space at both ends is cut off.
    EXPECT_EQ(dvbv5EntryName("\tTwo\nLines \r", 1), "Two Lines");
    EXPECT_EQ(dvbv5EntryName("", 7), "Service 7");
    // Trimming comes before the test for an empty name, so a name of blanks also gets the service
    // number.
    EXPECT_EQ(dvbv5EntryName("   ", 8), "Service 8");
    EXPECT_EQ(dvbv5EntryName("\xe4\xb8\xad\xe6\x96\x87", 9), "\xe4\xb8\xad\xe6\x96\x87");
}

// An entry as libdvbv5 reads it, in comparable form.
struct ReadEntry
{
    std::string name;
    unsigned serviceId = 0;
    std::vector<unsigned> video;
    std::vector<unsigned> audio;
    std::string lnb;
    // Stays at -1 for a satellite without a switch, which differs from port 0.
    int satNumber = -1;
    uint32_t delsys = 0;
    uint32_t freq = 0;
    uint32_t pol = 0;
    uint32_t rate = 0;

    // The defaulted comparison covers each member, so a field added to the struct is compared
    // without further code.
    bool operator==(const ReadEntry &) const = default;
};

void PrintTo(const ReadEntry &e, std::ostream *os)
{
    *os << "[" << e.name << "] sid " << e.serviceId << " lnb " << e.lnb << " sat " << e.satNumber
        << " " << e.freq << " pol " << e.pol << " " << e.rate;
}

// Copies the library's linked list into plain values, so that nothing points into it once it is
// freed. A file that cannot be read gives an empty list, which callers notice through the number
// of entries.
std::vector<ReadEntry> readBack(const std::string &path)
{
    std::vector<ReadEntry> out;
    dvb_file *f = dvb_read_file_format(path.c_str(), SYS_DVBS, FILE_DVBV5);
    if (!f)
        return out;
    for (dvb_entry *e = f->first_entry; e; e = e->next) {
        ReadEntry r;
        // The library leaves a null pointer for text an entry does not have, and a std::string
        // must not be built from null.
        r.name = e->channel ? e->channel : "";
        r.serviceId = e->service_id;
        // The PIDs come as a pointer with a length; an entry without video has length 0 and gives
        // an empty list.
        r.video.assign(e->video_pid, e->video_pid + e->video_pid_len);
        r.audio.assign(e->audio_pid, e->audio_pid + e->audio_pid_len);
        r.lnb = e->lnb ? e->lnb : "";
        r.satNumber = e->sat_number;
        dvb_retrieve_entry_prop(e, DTV_DELIVERY_SYSTEM, &r.delsys);
        dvb_retrieve_entry_prop(e, DTV_FREQUENCY, &r.freq);
        dvb_retrieve_entry_prop(e, DTV_POLARIZATION, &r.pol);
        dvb_retrieve_entry_prop(e, DTV_SYMBOL_RATE, &r.rate);
        out.push_back(r);
    }
    dvb_file_free(f);
    return out;
}

// Serves as the text converter handed to exportDvbv5. Its visible effect proves that both program
// names and the satellite names in warnings pass through it.
std::string upper(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which bytes above 0x7F can be in a plain char.
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Converting a DVBv5 file to DVBv5 reads every entry and writes it again: what the user's
// tools will see.
void expectConvertReadsBack(const std::string &file, const std::filesystem::path &dir,
                            std::size_t entries)
{
    const std::string tool = QVT_DVB_FORMAT_CONVERT;
    ASSERT_TRUE(std::filesystem::exists(tool)) << "dvb-format-convert not found: install dvb-tools";
    const std::string converted = (dir / "converted.conf").string();
    const dvbtest::ToolRun run =
        dvbtest::runTool(tool + " -I DVBV5 -O DVBV5 '" + file + "' '" + converted + "'", dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // An exit status of 0 is not enough: any complaint printed by the tool also fails the test.
    EXPECT_EQ(run.err, "");
    const std::vector<ReadEntry> original = readBack(file);
    // Checked before the two lists are compared, since two unreadable files would give two empty
    // lists that are equal.
    EXPECT_EQ(original.size(), entries);
    EXPECT_EQ(readBack(converted), original);
}

class Dvbv5File : public ScratchTest
{
protected:
    // Ku band behind DiSEqC 1.0 port B, C band without a switch, a user LNB libdvbv5 lacks.
    std::unique_ptr<UserDb> smallList()
    {
        auto db = tb::newDb();
        const int ku = tb::addSat(*db, "Ku");
        db->sats[ku].setDiseqcMode(1);
        // Port 1 in the record is expected back as satellite number 1.
        db->sats[ku].setDiseqc10Port(1);
        const int c = tb::addSat(*db, "C");
        db->sats[c].setLnbType(0);
        db->sats[c].u16LnbLowFreq = 5150;
        db->sats[c].u16LnbHighFreq = 5150;
        const int user = tb::addSat(*db, "Odd");
        db->sats[user].setLnbType(2);
        db->sats[user].u16LnbLowFreq = 9000;
        db->sats[user].u16LnbHighFreq = 9000;
        // Frequencies are in MHz and symbol rates in kS/s. The polarization codes 0 to 3 are
        // expected back as V, H, L and R.
        const struct
        {
            int sat;
            uint16_t freq;
            uint8_t pol;
            uint16_t rate;
        } tps[] = {{ku, 11778, 1, 27500}, {ku, 12188, 0, 27500}, {c, 3760, 2, 26000},
                   {c, 3840, 3, 4420}, {user, 11000, 0, 30000}};
        for (const auto &t : tps) {
            TpRecord &r = db->tps[tb::addTp(*db, t.sat, t.freq)];
            r.u8Pol = t.pol;
            r.u16SymbolRate = t.rate;
        }
        // Transponder indexes that are not the rows, as after edits.
        for (int r = 0; r < db->counts.iNumTp; ++r)
            db->tps[r].u16TpIndex = static_cast<uint16_t>(40 + r);
        // Takes the transponder's row, then replaces the stored reference with 40 + row to match
        // the indexes set above. An export that used the index as a row would look past the five
        // transponders.
        auto prog = [&](int tp, const char *name, uint8_t type, uint16_t sid, uint16_t video,
                        uint16_t a1, uint16_t a2) {
            ProgRecord &p = db->progs[tb::addProg(*db, type, tp, name)];
            p.u16TpIndex = static_cast<uint16_t>(40 + tp);
            p.u16ServiceId = sid;
            p.u16VideoPid = video;
            p.u16Audio1Pid = a1;
            p.u16Audio2Pid = a2;
        };
        prog(0, "Alpha", kProgTypeTv, 101, 0x100, 0x101, 0x102);
        prog(1, "Radio]X", kProgTypeRadio, 102, 0, 0x110, 0);
        prog(2, "beta", kProgTypeTv, 103, 0x200, 0x201, 0);
        // 0x1fff is the null packet PID and 0x2000 does not fit in 13 bits, so both must be left
        // out while 0x301 stays. The empty name with service id 7 becomes "Service 7".
        prog(3, "", kProgTypeTv, 7, 0x1fff, 0x301, 0x2000); // PIDs no stream can have
        prog(4, "odd", kProgTypeTv, 105, 0x400, 0x401, 0);
        return db;
    }
};

TEST_F(Dvbv5File, EveryFieldReadsBackAndDvbFormatConvertAgrees)
{
    auto db = smallList();
    const std::string out = path("channels.conf");

    const Dvbv5Export r = exportDvbv5(*db, out, upper);

    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.entries, 5);
    ASSERT_EQ(r.warnings.size(), 1u);
    // Satellites are numbered from 0 here, so the third one, Odd, is number 2.
    EXPECT_NE(r.warnings[0].find("satellite 2 (ODD)"), std::string::npos) << r.warnings[0];
    // MHz become kHz and kS/s become symbols per second: 11778 is read back as 11778000 and 27500
    // as 27500000. A PID of 0 means no stream, so the radio entry has no video and a single audio
    // PID.
    const std::vector<ReadEntry> want = {
        {"ALPHA", 101, {0x100}, {0x101, 0x102}, "EXTENDED", 1, SYS_DVBS, 11778000,
         POLARIZATION_H, 27500000},
        {"RADIO)X", 102, {}, {0x110}, "EXTENDED", 1, SYS_DVBS, 12188000, POLARIZATION_V,
         27500000},
        {"BETA", 103, {0x200}, {0x201}, "C-BAND", -1, SYS_DVBS, 3760000, POLARIZATION_L,
         26000000},
        {"Service 7", 7, {}, {0x301}, "C-BAND", -1, SYS_DVBS, 3840000, POLARIZATION_R,
         4420000},
        {"ODD", 105, {0x400}, {0x401}, "", -1, SYS_DVBS, 11000000, POLARIZATION_V, 30000000},
    };
    EXPECT_EQ(readBack(out), want);
    expectConvertReadsBack(out, m_dir, want.size());
}

TEST_F(Dvbv5File, TheLargestListReadsBackWhole)
{
    auto db = tb::newDb();
    makeDemoDb(*db, true);
    const std::string out = path("max.conf");
    // The empty third argument leaves out the text converter.
    const Dvbv5Export r = exportDvbv5(*db, out, {});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.entries, kMaxProg);
    expectConvertReadsBack(out, m_dir, kMaxProg);
}

TEST_F(Dvbv5File, FailuresLeaveTheTargetAlone)
{
    auto db = smallList();
    // A folder in the target's place: the rename fails, the temporary file goes.
    std::filesystem::create_directory(path("taken"));
    // Captures stderr around the export to show that the failure is reported through the result
    // and not printed as well.
    testing::internal::CaptureStderr();
    Dvbv5Export r = exportDvbv5(*db, path("taken"), {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(std::filesystem::is_directory(path("taken")));

    r = exportDvbv5(*db, path("no/such/folder/out.conf"), {});
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("no/such/folder"), std::string::npos) << r.error;

    auto empty = tb::newDb();
    tb::addSat(*empty);
    // A satellite alone is not enough: without programs the export is refused and no file is made.
    r = exportDvbv5(*empty, path("empty.conf"), {});
    EXPECT_NE(r.error.find("no programs"), std::string::npos);

    // Only the folder made above is left: no temporary file, no half-written target.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(m_dir))
        ++files;
    EXPECT_EQ(files, 1u);
}

} // namespace
