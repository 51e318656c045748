// qvt-cli and the files to share: "export --format reference" read back by apply-order with
// its report of what matched nothing, and the SAT>IP playlists ("--format m3u|xspf") read
// back field by field.

#include "cli_support.h"

#include "writer.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

using namespace clitest;

namespace {

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> split(const std::string &text, char sep)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return out;
        start = end + 1;
    }
}

// One entry of a SAT>IP M3U as a client reads it: the title of its #EXTINF line, the host
// and each query parameter of its address.
struct M3uEntry
{
    std::string title;
    std::string host;
    std::map<std::string, std::string> query;
};

std::vector<M3uEntry> readM3u(const std::string &text)
{
    const std::vector<std::string> ls = lines(text);
    EXPECT_FALSE(ls.empty());
    if (ls.empty())
        return {};
    EXPECT_EQ(ls[0], "#EXTM3U");
    EXPECT_EQ(ls.size() % 2, 1u) << "an #EXTINF line and an address per entry";
    std::vector<M3uEntry> out;
    for (std::size_t i = 1; i + 1 < ls.size(); i += 2) {
        M3uEntry e;
        const std::string inf = "#EXTINF:-1,";
        EXPECT_EQ(ls[i].rfind(inf, 0), 0u) << ls[i];
        e.title = ls[i].substr(inf.size());
        const std::string &url = ls[i + 1];
        EXPECT_EQ(url.rfind("rtsp://", 0), 0u) << url;
        const std::size_t slash = url.find("/?", 7);
        EXPECT_NE(slash, std::string::npos) << url;
        if (slash == std::string::npos)
            continue;
        e.host = url.substr(7, slash - 7);
        for (const std::string &pair : split(url.substr(slash + 2), '&')) {
            const std::size_t eq = pair.find('=');
            EXPECT_NE(eq, std::string::npos) << url;
            EXPECT_EQ(e.query.count(pair.substr(0, eq)), 0u) << url;
            e.query[pair.substr(0, eq)] = pair.substr(eq + 1);
        }
        out.push_back(std::move(e));
    }
    return out;
}

class ShareCli : public CliTest
{
protected:
    // Two satellites: "Dish" without a switch, "Port3" behind DiSEqC 1.0 port 3 (0-based 2).
    // Every polarization, a program with two audio PIDs and a PCR of its own, a radio
    // program without video, names that need care in XML, and a program no playlist can
    // address (its transponder has no known polarization).
    void writeList(const std::string &file)
    {
        DbBuilder b;
        const int dish = b.sat("Dish");
        const int port3 = b.sat("Port3");
        b.db().sats[port3].setDiseqcMode(1);
        b.db().sats[port3].setDiseqc10Port(2);
        const int v = b.tp(dish, "V", 11494, 22000, 0);
        const int h = b.tp(dish, "H", 12188, 27500, 1);
        const int l = b.tp(port3, "L", 3840, 27500, 2);
        const int r = b.tp(port3, "R", 4000, 30000, 3);
        const int odd = b.tp(dish, "Odd", 10800, 22000, 7);
        struct P
        {
            int tp;
            const char *name;
            uint8_t type;
            uint16_t pmt, video, audio1, audio2, pcr;
        } progs[] = {
            {v, "Das Erste HD", 1, 100, 5101, 5102, 5103, 5101},
            {h, "Tom & \"Jerry\" <HD>", 1, 0x1fff, 0x1fff, 201, 0, 0},
            {l, "\xd6\xd0\xd1\xeb", 1, 300, 301, 302, 0, 303},  // Chinese, GBK
            {r, "Radio; Eins", 2, 400, 0, 401, 402, 401},
            {odd, "No Polarization", 1, 500, 501, 502, 0, 501},
        };
        for (const P &p : progs) {
            const int row = b.prog(p.tp, p.name, p.type);
            ProgRecord &rec = b.db().progs[static_cast<std::size_t>(row)];
            rec.u16PmtPid = p.pmt;
            rec.u16VideoPid = p.video;
            rec.u16Audio1Pid = p.audio1;
            rec.u16Audio2Pid = p.audio2;
            rec.u16PcrPid = p.pcr;
            rec.u16TsId = static_cast<uint16_t>(1000 + row);
            rec.u16OrigNetId = 1;
        }
        b.write(file);
    }
};

TEST_F(ShareCli, M3uReadBackGivesEveryFieldOfEveryAddressableProgram)
{
    writeList(path("list.bin"));
    const RunResult r = runCli({"export", path("list.bin"), path("out.m3u"), "--format", "m3u",
                                "--host", "10.0.0.7:554", "--msys", "dvbs"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "qvt-cli: export: warning: 1 programs are on a transponder without a "
                     "polarization the list knows and were left out\n");

    const std::vector<M3uEntry> entries = readM3u(readFile(path("out.m3u")));
    const struct
    {
        const char *title, *src, *freq, *pol, *sr, *pids;
    } want[] = {
        // The PCR on the video PID is asked for once.
        {"Das Erste HD", "1", "11494", "v", "22000", "0,100,5101,5102,5103"},
        // PIDs that are not set (0 or 0x1fff) are left out.
        {"Tom & \"Jerry\" <HD>", "1", "12188", "h", "27500", "0,201"},
        {"\xe4\xb8\xad\xe5\xa4\xae", "3", "3840", "l", "27500", "0,300,301,302,303"},
        {"Radio; Eins", "3", "4000", "r", "30000", "0,400,401,402"},
    };
    ASSERT_EQ(entries.size(), std::size(want));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(want[i].title);
        const M3uEntry &e = entries[i];
        EXPECT_EQ(e.title, want[i].title);
        EXPECT_EQ(e.host, "10.0.0.7:554");
        const std::map<std::string, std::string> query{
            {"src", want[i].src}, {"freq", want[i].freq}, {"pol", want[i].pol},
            {"msys", "dvbs"},     {"sr", want[i].sr},     {"pids", want[i].pids}};
        EXPECT_EQ(e.query, query);
    }
}

TEST_F(ShareCli, XspfHoldsTheSameAddressesEscaped)
{
    writeList(path("list.bin"));
    ASSERT_EQ(runCli({"export", path("list.bin"), path("out.m3u"), "--format", "m3u"}).exitCode,
              0);
    ASSERT_EQ(runCli({"export", path("list.bin"), path("out.xspf"), "--format", "xspf"})
                  .exitCode, 0);
    const std::vector<M3uEntry> m3u = readM3u(readFile(path("out.m3u")));
    ASSERT_EQ(m3u.size(), 4u);
    EXPECT_EQ(m3u[0].host, "satip.local"); // the defaults
    EXPECT_EQ(m3u[0].query.at("msys"), "dvbs2");

    const std::string xspf = readFile(path("out.xspf"));
    EXPECT_EQ(xspf.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\">\n"
                         "  <title>list.bin</title>\n",
                         0),
              0u)
        << xspf;
    EXPECT_NE(xspf.find("<title>Tom &amp; &quot;Jerry&quot; &lt;HD&gt;</title>"),
              std::string::npos);
    // Each address as the M3U has it, with its '&' escaped, and the list's number.
    std::size_t at = 0;
    const char *numbers[] = {"1", "2", "3", "4"};
    for (std::size_t i = 0; i < m3u.size(); ++i) {
        const std::string lineUrl = lines(readFile(path("out.m3u")))[2 * i + 2];
        std::string escaped;
        for (const char c : lineUrl)
            escaped += c == '&' ? std::string("&amp;") : std::string(1, c);
        at = xspf.find("<location>" + escaped + "</location>", at);
        ASSERT_NE(at, std::string::npos) << escaped;
        EXPECT_EQ(xspf.find("<trackNum>" + std::string(numbers[i]) + "</trackNum>", at),
                  xspf.find("<trackNum>", at));
    }
    EXPECT_EQ(xspf.substr(xspf.size() - 27), "  </trackList>\n</playlist>\n");

    // A file name in another encoding than UTF-8 keeps the XML well-formed.
    std::filesystem::copy_file(path("list.bin"), path("caf\xe9.bin"));
    ASSERT_EQ(runCli({"export", path("caf\xe9.bin"), path("latin.xspf"), "--format", "xspf"})
                  .exitCode, 0);
    EXPECT_NE(readFile(path("latin.xspf")).find("  <title>caf?.bin</title>\n"),
              std::string::npos);
}

TEST_F(ShareCli, ReferenceListAppliedToAnotherListReportsWhatMatchedNothing)
{
    writeList(path("mine.bin"));
    RunResult r = runCli({"export", path("mine.bin"), path("ref.txt"), "--format", "reference"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> ref = lines(readFile(path("ref.txt")));
    ASSERT_EQ(ref.size(), 6u);
    EXPECT_EQ(ref[0].rfind("# Velorin reference list of mine.bin, 20", 0), 0u) << ref[0];
    // Every program, in list order, with the list's number; names UTF-8; ids decimal.
    EXPECT_EQ(ref[1], "1;Das Erste HD;1-1000-100");
    EXPECT_EQ(ref[3], "3;\xe4\xb8\xad\xe5\xa4\xae;1-1002-102");
    EXPECT_EQ(ref[4], "4;Radio; Eins;1-1003-103");
    EXPECT_EQ(ref[5], "5;No Polarization;1-1004-104");

    // Another receiver's list: the order reversed, one broadcaster changed the ids of
    // "Radio; Eins" and renamed it, "Das Erste HD" is gone and a new program came.
    auto other = loadFile(path("mine.bin"));
    std::reverse(other->progs.begin(), other->progs.begin() + other->numProgs());
    ProgRecord &radio = other->progs[1];
    ASSERT_STREQ(radio.acName, "Radio; Eins");
    radio.u16ServiceId = 999;
    std::strcpy(radio.acName, "Radio Eins");
    ProgRecord &erste = other->progs[4];
    ASSERT_STREQ(erste.acName, "Das Erste HD");
    erste.u16ServiceId = 777;
    std::strcpy(erste.acName, "Newcomer");
    EditState es;
    ASSERT_EQ(writeDbFile(*other, es, path("other.bin")), 0);

    const std::string op = "apply-order:" + path("ref.txt");
    r = runCli({"edit", path("other.bin"), path("after.bin"), op});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(programNames(*loadFile(path("after.bin"))),
              "Tom & \"Jerry\" <HD> \xd6\xd0\xd1\xeb No Polarization Radio Eins Newcomer");
    EXPECT_EQ(r.err, "qvt-cli: " + op + ": 2 reference entries match no program:\n"
                     "  line 2: Das Erste HD (1-1000-100)\n"
                     "  line 5: Radio; Eins (1-1003-103)\n"
                     "qvt-cli: " + op + ": 2 programs are not in the reference:\n"
                     "  number 4: Radio Eins (radio, 1-1003-999)\n"
                     "  number 5: Newcomer (TV, 1-1000-777)\n");

    // A dry run prints the same report and keeps standard output for the difference.
    const RunResult dry = runCli({"edit", "--dry-run", path("other.bin"), op});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(dry.err, r.err);
    EXPECT_EQ(dry.out, runCli({"diff", path("other.bin"), path("after.bin")}).out);

    // Nothing to report when every entry and every program matched.
    r = runCli({"edit", path("mine.bin"), path("same.bin"), op});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST_F(ShareCli, RefusalsWriteNothing)
{
    writeList(path("list.bin"));
    DbBuilder empty;
    empty.sat("S");
    empty.write(path("empty.bin"));
    const struct
    {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--format", "m3u", "--host", "my server"},
         "qvt-cli: export: --host: 'my server' is not a server name or address (letters, "
         "digits, '.', '-' and '_', optionally ':port')"},
        {{"--format", "xspf", "--host", "box:99999"},
         "qvt-cli: export: --host: the port '99999' is not a number from 1 to 65535"},
        {{"--format", "m3u", "--host", "[fe80::1"},
         "qvt-cli: export: --host: an IPv6 address needs its closing ']'"},
        {{"--format", "m3u", "--msys", "dvbt"},
         "qvt-cli: export: --msys: the delivery system 'dvbt' is neither dvbs nor dvbs2"},
        {{"--format", "reference", "--host", "box"},
         "qvt-cli: export: --host and --msys go with --format m3u and xspf only"},
        {{"--format", "reference", "--view", "3:65535:65535"},
         "qvt-cli: export: --view goes with --format csv only"},
    };
    for (const auto &c : cases) {
        std::vector<std::string> args{"export", path("list.bin"), path("out")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(expectFailure(args), c.line);
        EXPECT_FALSE(std::filesystem::exists(path("out")));
    }
    EXPECT_EQ(expectFailure({"export", path("empty.bin"), path("out"), "--format", "reference"}),
              "qvt-cli: export: the list has no TV or radio programs to export");
    EXPECT_EQ(expectFailure({"export", path("empty.bin"), path("out"), "--format", "m3u"}),
              "qvt-cli: export: the list has no programs with a transponder to export");
    EXPECT_FALSE(std::filesystem::exists(path("out")));
    // An IPv6 server in brackets with a port is a server an address can name.
    ASSERT_EQ(runCli({"export", path("list.bin"), path("v6.m3u"), "--format", "m3u", "--host",
                      "[fe80::1]:554"})
                  .exitCode,
              0);
    EXPECT_EQ(readM3u(readFile(path("v6.m3u"))).at(0).host, "[fe80::1]:554");
}

} // namespace
