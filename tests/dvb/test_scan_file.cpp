// Channel files of a PC scan: each format written here and read back as services, VDR's
// bad lines, files that are refused, a zap file made by dvb-format-convert, and the names
// as the list's code page holds them.

#include "dvb_support.h"

#include "scan_file.h"

#include <sys/stat.h>

using dvbtest::ScratchTest;

namespace {

std::string dvbv5Entry(const std::string &name, const std::string &fields)
{
    return "[" + name + "]\n" + fields + "\n";
}

// Every polarization, a TV, a radio and a data service, a name GBK cannot hold, a repeated
// service, and a DVB-C entry that is no satellite service.
const std::string kDvbv5 =
    dvbv5Entry("Das Erste HD", "\tSERVICE_ID = 10301\n\tNETWORK_ID = 1\n\tTRANSPORT_ID = 1019\n"
                               "\tVIDEO_PID = 5101\n\tAUDIO_PID = 5102 5103\n"
                               "\tFREQUENCY = 11494000\n\tPOLARIZATION = HORIZONTAL\n"
                               "\tSYMBOL_RATE = 22000000\n\tDELIVERY_SYSTEM = DVBS2\n")
    + dvbv5Entry("Radio Bremen", "\tSERVICE_ID = 28385\n\tAUDIO_PID = 1101\n"
                                 "\tFREQUENCY = 12265000\n\tPOLARIZATION = VERTICAL\n"
                                 "\tSYMBOL_RATE = 27500000\n\tDELIVERY_SYSTEM = DVBS\n")
    + dvbv5Entry("\xe0\xb8\x8a\xe0\xb9\x88\xe0\xb8\xad\xe0\xb8\x87 3",   // Thai: not in GBK
                 "\tSERVICE_ID = 3\n\tVIDEO_PID = 33\n\tAUDIO_PID = 34\n"
                 "\tFREQUENCY = 3760000\n\tPOLARIZATION = LEFT\n"
                 "\tSYMBOL_RATE = 26000000\n\tDELIVERY_SYSTEM = DVBS\n")
    + dvbv5Entry("EPG data", "\tSERVICE_ID = 4\n\tFREQUENCY = 3840000\n"
                             "\tPOLARIZATION = RIGHT\n\tSYMBOL_RATE = 27500000\n"
                             "\tDELIVERY_SYSTEM = DVBS\n")
    + dvbv5Entry("Das Erste HD", "\tSERVICE_ID = 10301\n\tNETWORK_ID = 1\n"
                                 "\tTRANSPORT_ID = 1019\n\tVIDEO_PID = 5101\n"
                                 "\tFREQUENCY = 11494000\n\tPOLARIZATION = HORIZONTAL\n"
                                 "\tSYMBOL_RATE = 22000000\n\tDELIVERY_SYSTEM = DVBS2\n")
    + dvbv5Entry("Cable", "\tSERVICE_ID = 5\n\tVIDEO_PID = 51\n\tFREQUENCY = 346000000\n"
                          "\tSYMBOL_RATE = 6900000\n\tDELIVERY_SYSTEM = DVBC/ANNEX_A\n");

const std::string kVdr =
    ":Favourites\n"
    "Das Erste HD,ARD;ARD:11494:HC23M5O35S1:S19.2E:22000:5101+5100=27:5102=deu@106,"
    "5103=mis;5106=deu@106:5104;5105=deu:0:10301:1:1019:0\n"
    "RTL|Info;CBC:12187:hC34M2S0:S19.2E:27500:163=2:104=deu:105:1702,1722,0D95:12003:1:1089:0\n"
    "Radio 13:11836:R:S13E:27500:0:1101:0:0:28385:318:1101:0\n"
    "Left:3760:L:S105.5E:26000:0:34:0:0:7:0:0:0\n"
    "Vertical:10744:V:S19.2E:22000:0:35:0:0:8:0:0:0\n";

struct FormatCase
{
    const char *label;
    const std::string *text;
    ScanFormat given;       // Auto: told from the file
    ScanFormat read;
    // name, polarization, kHz, symbols/s, service id, type
    std::vector<std::tuple<std::string, int, uint32_t, uint32_t, int, int>> services;
    std::vector<std::string> skippedReasons;   // a part of each reason, in order
};

const std::string kZap = "Das Erste HD:11494000:H:22000000:5101:5102:10301\n"
                         "Radio:12265000:V:27500:0:1101:28385\n"
                         "Left:3760000:L:26000000:33:34:3\n"
                         "Right:3840:R:27500:0:35:4\n";

} // namespace

class ScanFormats : public ScratchTest, public testing::WithParamInterface<FormatCase>
{
};

TEST_P(ScanFormats, ServicesAsTheFileListsThem)
{
    const FormatCase &c = GetParam();
    const ScanRead r = readScanFile(write("scan.conf", *c.text), c.given);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.format, c.read);
    ASSERT_EQ(r.services.size(), c.services.size());
    for (std::size_t i = 0; i < c.services.size(); ++i) {
        const auto &[name, pol, freq, rate, sid, type] = c.services[i];
        const ScanService &s = r.services[i];
        EXPECT_EQ(s.name, name) << i;
        EXPECT_EQ(s.pol, pol) << name;
        EXPECT_EQ(s.freqKHz, freq) << name;
        EXPECT_EQ(s.symbolRate, rate) << name;
        EXPECT_EQ(s.serviceId, sid) << name;
        EXPECT_EQ(scanServiceProgType(s), type) << name;
    }
    ASSERT_EQ(r.skipped.size(), c.skippedReasons.size());
    for (std::size_t i = 0; i < c.skippedReasons.size(); ++i)
        EXPECT_NE(r.skipped[i].reason.find(c.skippedReasons[i]), std::string::npos)
            << r.skipped[i].reason;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ScanFormats,
    testing::Values(
        FormatCase{"dvbv5", &kDvbv5, ScanFormat::Auto, ScanFormat::Dvbv5,
                   {{"Das Erste HD", 1, 11494000, 22000000, 10301, 1},
                    {"Radio Bremen", 0, 12265000, 27500000, 28385, 2},
                    {"\xe0\xb8\x8a\xe0\xb9\x88\xe0\xb8\xad\xe0\xb8\x87 3", 2, 3760000, 26000000,
                     3, 1},
                    {"Das Erste HD", 1, 11494000, 22000000, 10301, 1}},
                   {"data service", "DVBC"}},
        FormatCase{"zap", &kZap, ScanFormat::Auto, ScanFormat::Zap,
                   {{"Das Erste HD", 1, 11494000, 22000000, 10301, 1},
                    {"Radio", 0, 12265000, 27500000, 28385, 2},
                    {"Left", 2, 3760000, 26000000, 3, 1},
                    {"Right", 3, 3840000, 27500000, 4, 2}},
                   {}},
        FormatCase{"vdr", &kVdr, ScanFormat::Auto, ScanFormat::Vdr,
                   {{"Das Erste HD", 1, 11494000, 22000000, 10301, 1},
                    {"RTL:Info", 1, 12187000, 27500000, 12003, 1},
                    {"Radio 13", 3, 11836000, 27500000, 28385, 2},
                    {"Left", 2, 3760000, 26000000, 7, 2},
                    {"Vertical", 0, 10744000, 22000000, 8, 2}},
                   {}},
        // A VDR file named as such reads the same.
        FormatCase{"vdr-given", &kVdr, ScanFormat::Vdr, ScanFormat::Vdr,
                   {{"Das Erste HD", 1, 11494000, 22000000, 10301, 1},
                    {"RTL:Info", 1, 12187000, 27500000, 12003, 1},
                    {"Radio 13", 3, 11836000, 27500000, 28385, 2},
                    {"Left", 2, 3760000, 26000000, 7, 2},
                    {"Vertical", 0, 10744000, 22000000, 8, 2}},
                   {}}),
    [](const testing::TestParamInfo<FormatCase> &info) {
        std::string name = info.param.label;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(VdrChannels, FieldsAsTheFormatDescribesThem)
{
    const ScanRead r = parseVdrChannels(kVdr);
    ASSERT_EQ(r.services.size(), 5u);
    const ScanService &ard = r.services[0];
    EXPECT_EQ(ard.number, 2);
    EXPECT_EQ(ard.provider, "ARD");
    EXPECT_EQ(ard.position, 192);
    EXPECT_EQ(ard.videoPid, 5101);
    EXPECT_EQ(ard.pcrPid, 5100);
    EXPECT_EQ(ard.audioPid[0], 5102);
    EXPECT_EQ(ard.audioPid[1], 5103);
    EXPECT_EQ(ard.teletextPid, 5104);
    EXPECT_EQ(ard.caId, 0);
    EXPECT_EQ(ard.origNetId, 1);
    EXPECT_EQ(ard.tsId, 1019);
    const ScanService &rtl = r.services[1];
    EXPECT_EQ(rtl.caId, 0x1702);   // the first of the CA ids
    EXPECT_EQ(rtl.provider, "CBC");
    EXPECT_EQ(r.services[2].position, 130);
    EXPECT_EQ(r.services[3].position, 1055);
}

TEST(VdrChannels, BadLinesAreSkippedWithTheirReason)
{
    struct Bad
    {
        const char *line;
        const char *reason;
    };
    const Bad bad[] = {
        {"Short:11494:H:S19.2E:22000", "it has 5 fields, a channel has 13"},
        {"Freq:abc:H:S19.2E:22000:1:2:0:0:1:1:1:0", "frequency 'abc' is not a number"},
        {"NoPol:11494:C23:S19.2E:22000:1:2:0:0:1:1:1:0", "name no polarization"},
        {"Cable:346:M64:C:6900:1:2:0:0:1:1:1:0", "source 'C' is not a satellite position"},
        {"Far:11494:H:S200E:22000:1:2:0:0:1:1:1:0", "source 'S200E'"},
        {"Rate:11494:H:S19.2E:fast:1:2:0:0:1:1:1:0", "symbol rate 'fast'"},
        {"Vpid:11494:H:S19.2E:22000:9000:2:0:0:1:1:1:0", "video PID '9000'"},
        {"Apid:11494:H:S19.2E:22000:1:x=deu:0:0:1:1:1:0", "audio PID 'x=deu'"},
        {"Ca:11494:H:S19.2E:22000:1:2:0:XYZ:1:1:1:0", "CA id 'XYZ'"},
        {"Sid:11494:H:S19.2E:22000:1:2:0:0:70000:1:1:0", "service id '70000'"},
        {"NoSid:11494:H:S19.2E:22000:1:2:0:0:0:1:1:0", "names no service"},
        {"Data:11494:H:S19.2E:22000:0:0:0:0:9:1:1:0", "data service"},
        {"NoRate:11494:H:S19.2E:0:1:2:0:0:1:1:1:0", "no symbol rate"},
    };
    std::string text = "Good:11494:H:S19.2E:22000:1:2:0:0:1:1:1:0\n";
    for (const Bad &b : bad)
        text += std::string(b.line) + "\n";
    const ScanRead r = parseVdrChannels(text);
    ASSERT_EQ(r.services.size(), 1u);
    ASSERT_EQ(r.skipped.size(), std::size(bad));
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(r.skipped[i].number, static_cast<int>(i) + 2);
        EXPECT_NE(r.skipped[i].reason.find(bad[i].reason), std::string::npos)
            << bad[i].line << " -> " << r.skipped[i].reason;
        EXPECT_EQ(r.skipped[i].reason.rfind("line " + std::to_string(i + 2) + ": ", 0), 0u);
    }
}

TEST_F(ScratchTest, RefusedFilesSayWhy)
{
    struct Refused
    {
        std::string path;
        ScanFormat format;
        const char *error;
    };
    std::filesystem::create_directory(path("folder"));
    const std::string locked = write("locked.conf", kVdr);
    ::chmod(locked.c_str(), 0);
    const bool root = ::geteuid() == 0;
    std::vector<Refused> cases = {
        {path("missing.conf"), ScanFormat::Auto, "no such file"},
        {path("folder"), ScanFormat::Auto, "it is a folder"},
        {write("empty.conf", ""), ScanFormat::Auto, "it is empty"},
        {write("prose.txt", "Hello, world\n"), ScanFormat::Auto, "cannot be told"},
        {write("channel.conf", "S 11494000 H 22000000 2/3\n"), ScanFormat::Auto,
         "names no service"},
        {write("nothing.conf", "\n:Group only\n\n"), ScanFormat::Vdr, "lists no channels"},
        {write("broken.conf", "[A]\n\tFREQUENCY = x\n"), ScanFormat::Dvbv5, ""},
    };
    if (!root)
        cases.push_back({locked, ScanFormat::Auto, "permission denied"});
    for (const Refused &c : cases) {
        const ScanRead r = readScanFile(c.path, c.format);
        EXPECT_FALSE(r.ok()) << c.path;
        EXPECT_TRUE(r.services.empty()) << c.path;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
    }
}

TEST_F(ScratchTest, ZapFileFromDvbFormatConvert)
{
    const std::string tool = QVT_DVB_FORMAT_CONVERT;
    if (tool.empty())
        GTEST_SKIP() << "dvb-format-convert is not installed";
    const std::string in = write("in.conf", kDvbv5);
    const dvbtest::ToolRun run = dvbtest::runTool(
        "'" + tool + "' -I DVBV5 -O ZAP -s DVBS '" + in + "' '" + path("out.zap") + "'", m_dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ScanRead r = readScanFile(path("out.zap"), ScanFormat::Zap);
    ASSERT_TRUE(r.ok()) << r.error;
    const ScanRead original = readScanFile(in);
    ASSERT_TRUE(original.ok());
    // The zap format keeps name, frequency, polarization, symbol rate, one video and one
    // audio PID and the service id; the DVB-C entry does not reach it.
    ASSERT_EQ(r.services.size(), original.services.size());
    for (std::size_t i = 0; i < r.services.size(); ++i) {
        const ScanService &a = original.services[i];
        const ScanService &b = r.services[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.freqKHz, a.freqKHz) << a.name;
        EXPECT_EQ(b.pol, a.pol) << a.name;
        EXPECT_EQ(b.symbolRate, a.symbolRate) << a.name;
        EXPECT_EQ(b.serviceId, a.serviceId) << a.name;
        EXPECT_EQ(b.videoPid, a.videoPid) << a.name;
        EXPECT_EQ(b.audioPid[0], a.audioPid[0]) << a.name;
    }
}

TEST(ServiceNames, InTheListsCodePage)
{
    struct NameCase
    {
        std::string utf8;
        std::string bytes;
        std::optional<char32_t> lost;
    };
    const std::string forty(40, 'x');
    const NameCase cases[] = {
        {"ZDF", "ZDF", std::nullopt},
        {"\xe4\xb8\xad\xe6\x96\x87", "\xd6\xd0\xce\xc4", std::nullopt},        // 中文
        {"\xe0\xb8\x8a 3", "? 3", U'\u0e0a'},                                 // Thai
        {"a\xff" "b", "a?b", U'\ufffd'},                                       // broken UTF-8
        {forty + "y", forty, std::nullopt},
        // 39 ASCII bytes and a two-byte character: cut before it, not through it.
        {std::string(39, 'x') + "\xe4\xb8\xad", std::string(39, 'x'), std::nullopt},
    };
    for (const NameCase &c : cases) {
        const EncodedName n = encodeServiceName(c.utf8);
        EXPECT_EQ(n.bytes, c.bytes) << c.utf8;
        EXPECT_EQ(n.lost, c.lost) << c.utf8;
    }
}

namespace {

// Files that brought libdvbv5 down before it was handed only checked lines: a long value
// or field formatted into its fixed message buffer ("buffer overflow detected"), a property
// given so often that the channel's fixed property array overflowed (a crash in
// dvb_file_free). fuzz/corpus/fuzz_dvb_files holds them too.
struct HostileFile
{
    const char *label;
    ScanFormat format;
    std::string text;
    const char *says;
};

std::string repeated(const std::string &line, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

const std::string kGoodChannel = "[Eins]\n\tSERVICE_ID = 1\n\tVIDEO_PID = 11\n"
                                 "\tFREQUENCY = 11494000\n\tPOLARIZATION = HORIZONTAL\n"
                                 "\tSYMBOL_RATE = 22000000\n\tDELIVERY_SYSTEM = DVBS\n";

const std::vector<HostileFile> &hostileFiles()
{
    static const std::vector<HostileFile> files = {
        {"long polarization", ScanFormat::Dvbv5,
         kGoodChannel + "[Zwei]\n\tPOLARIZATION = " + std::string(80, 'X') + "\n",
         "line 9: POLARIZATION = XXXXXXXXXXXXXXXXXXXXXXXX... is not one of"},
        {"long delivery system", ScanFormat::Dvbv5,
         "[A]\n\tDELIVERY_SYSTEM = " + std::string(200, 'X') + "\n",
         "line 2: DELIVERY_SYSTEM = XXXX"},
        {"a property over and over", ScanFormat::Dvbv5,
         kGoodChannel + repeated("\tFREQUENCY = 11494000\n", 200) + kGoodChannel,
         "line 53: the channel gives more than 48 tuning properties (the channel begins on line 1)"},
        {"keys before any channel", ScanFormat::Dvbv5,
         repeated("FREQUENCY = 11494000\n", 50) + kGoodChannel,
         "line 1: FREQUENCY comes before the first [channel] line"},
        {"long FEC field", ScanFormat::Channel,
         "S 11494000 H 22000000 2/3\nS 11494000 H 22000000 " + std::string(100, 'Y') + "\n",
         "line 2: field 5 ('YYYYYYYYYYYYYYYYYYYYYYYY...') is longer than 24 characters"},
        {"long delivery system id", ScanFormat::Channel,
         "S" + std::string(90, 'N') + " 11494000 H 22000000 2/3\n", "line 1: field 1"},
        // Bounded alike, though the library survives it.
        {"long zap name", ScanFormat::Zap,
         std::string(300, 'N') + ":11494000:H:22000000:5101:5102:10301\n",
         "line 1: field 1 ('NNNNNNNNNNNNNNNNNNNNNNNN...') is longer than 255 characters"},
        {"long unknown key", ScanFormat::Dvbv5, kGoodChannel + std::string(90, 'K') + " = 1\n",
         "line 8: unknown key KKKKKKKKKKKKKKKKKKKKKKKK... (longer than 32 characters)"},
        {"long value of an unknown key", ScanFormat::Dvbv5,
         kGoodChannel + "\tPLS_CODE = " + std::string(300, '8') + "\n",
         "line 8: the value of PLS_CODE is longer than 255 characters"},
        {"a channel line without its ']'", ScanFormat::Dvbv5, "[" + std::string(90, 'C') + "\n",
         "line 1: a channel line does not end with ']'"},
        {"no space before '='", ScanFormat::Dvbv5, "[A]\n\tFREQUENCY=11494000\n",
         "line 2: write a space before '='"},
        {"a byte no text has", ScanFormat::Dvbv5, "[A]\n\tFREQUENCY = 1\x01" "1\n",
         "line 2: it holds the control character 0x01"},
        {"PIDs that are no numbers", ScanFormat::Dvbv5, "[A]\n\tAUDIO_PID = 1 two\n",
         "line 2: AUDIO_PID: 'two' is not a PID"},
        {"PIDs given twice", ScanFormat::Dvbv5, kGoodChannel + "\tVIDEO_PID = 12\n",
         "line 8: VIDEO_PID is given twice for this channel (first on line 3)"},
    };
    return files;
}

} // namespace

TEST_F(ScratchTest, HostileFilesAreRefusedWithTheLineAndReason)
{
    for (const LibraryRun run : {LibraryRun::InChild, LibraryRun::InProcess}) {
        for (const HostileFile &f : hostileFiles()) {
            SCOPED_TRACE(std::string(f.label) + (run == LibraryRun::InChild ? " (child)" : ""));
            const ScanRead r = readScanFile(write("hostile.conf", f.text), f.format, run);
            EXPECT_FALSE(r.ok());
            EXPECT_TRUE(r.services.empty());
            EXPECT_NE(r.error.find(f.says), std::string::npos) << r.error;
        }
    }
}

TEST_F(ScratchTest, WellFormedFilesReadTheSameInAChild)
{
    for (const auto &[text, format] : {std::pair{kDvbv5, ScanFormat::Dvbv5},
                                       std::pair{kZap, ScanFormat::Zap},
                                       std::pair{std::string("S 11494000 H 22000000 2/3\n"),
                                                 ScanFormat::Channel}}) {
        const std::string file = write("scan.conf", text);
        const ScanRead here = readScanFile(file, format, LibraryRun::InProcess);
        const ScanRead child = readScanFile(file, format, LibraryRun::InChild);
        EXPECT_EQ(child.error, here.error);
        ASSERT_EQ(child.services.size(), here.services.size());
        for (std::size_t i = 0; i < here.services.size(); ++i) {
            const ScanService &a = here.services[i];
            const ScanService &b = child.services[i];
            EXPECT_EQ(std::tie(a.number, a.name, a.provider, a.position, a.freqKHz, a.pol,
                               a.symbolRate, a.serviceId, a.tsId, a.origNetId, a.videoPid,
                               a.audioPid[0], a.audioPid[1], a.serviceType),
                      std::tie(b.number, b.name, b.provider, b.position, b.freqKHz, b.pol,
                               b.symbolRate, b.serviceId, b.tsId, b.origNetId, b.videoPid,
                               b.audioPid[0], b.audioPid[1], b.serviceType));
        }
        ASSERT_EQ(child.skipped.size(), here.skipped.size());
        for (std::size_t i = 0; i < here.skipped.size(); ++i)
            EXPECT_EQ(std::tie(child.skipped[i].number, child.skipped[i].name,
                               child.skipped[i].reason),
                      std::tie(here.skipped[i].number, here.skipped[i].name,
                               here.skipped[i].reason));
    }
}
