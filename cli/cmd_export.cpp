/*
 * Turns a channel list file into one of five output formats. runExport checks the options against
 * the chosen format before it loads anything, so a bad combination fails before FILE is read or
 * OUT written. The list then goes into a fresh database plus an EditState, and control splits
 * three ways: share::makeText builds reference and playlist text in memory, the CSV writer takes
 * the rows of the view held in the EditState, and exportDvbv5 handles the remaining format.
 * Problems that stop the export are thrown as Failure, while programs left out only cause warnings
 * on standard error and the result stays 0.
 */
#include "cli.h"

#include "dvbv5_export.h"
#include "numbers.h"
#include "program_csv.h"
#include "share_lists.h"
#include "sys.h"

#include "gbk_bytes.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage = "qvt-cli export FILE OUT [--format dvbv5|csv|reference|m3u|xspf] "
                               "[--view M:S:T] [--host HOST] [--msys dvbs|dvbs2]";

constexpr const char *kHelp =
    "Usage: qvt-cli export FILE OUT [--format dvbv5|csv|reference|m3u|xspf] [--view M:S:T]\n"
    "                      [--host HOST] [--msys dvbs|dvbs2]\n"
    "\n"
    "Loads FILE as the editor opens it and writes its programs to OUT; OUT is replaced\n"
    "only by a complete file.\n"
    "\n"
    "  --format dvbv5   (default) a DVBv5 channel file for dvbv5-zap and\n"
    "                   dvb-format-convert, one entry per program in list order: name,\n"
    "                   DVB-S, frequency, polarization, symbol rate, service id, video and\n"
    "                   audio PIDs, the LNB from the satellite's oscillators and, behind a\n"
    "                   DiSEqC 1.0 switch, its port as SAT_NUMBER\n"
    "  --format csv     the programs in the columns of 'qvt-cli dump --table prog\n"
    "                   --format csv'\n"
    "  --view M:S:T     csv only: the programs of the program list's view with type mask\n"
    "                   M (1 TV, 2 radio, 3 both), satellite S and transponder T filters\n"
    "                   (65535 = all)\n"
    "  --format reference\n"
    "                   a reference list to share: a '#' line naming FILE and today's\n"
    "                   date, then one 'number;name;ONID-TSID-SID' line per TV and\n"
    "                   radio program in list order (UTF-8; the number the editor's\n"
    "                   list shows with every program shown; ids decimal); 'qvt-cli\n"
    "                   edit ... apply-order:OUT' and the editor's Apply Order From\n"
    "                   read it back\n"
    "  --format m3u     a SAT>IP playlist: '#EXTM3U', then per program in list order\n"
    "                   '#EXTINF:-1,name' and rtsp://HOST/?src=N&freq=F&pol=P&msys=SYS\n"
    "                   &sr=S&pids=0,PMT,VIDEO,AUDIO... (src: the satellite's DiSEqC\n"
    "                   1.0 port counted from 1, else 1; freq in MHz, sr in kSym/s)\n"
    "  --format xspf    the same addresses as an XSPF playlist for VLC\n"
    "  --host HOST      m3u and xspf: the SAT>IP server, a name or address with an\n"
    "                   optional :port (default satip.local); the list does not store it\n"
    "  --msys SYS       m3u and xspf: the delivery system the addresses ask for, dvbs or\n"
    "                   dvbs2 (default dvbs2); the list does not store it either\n";

// Splits M:S:T at its two colons and stores the numbers as the view filters of es. All three are
// parsed before the first is stored, so a bad text throws and leaves es as it was. For
// "1:65535:12" start takes the values 0, 2 and 8, giving mask 1, satellite 65535 and transponder
// 12.
void readView(const std::string &text, EditState &es)
{
    // Upper bounds of M, S and T in that order. The 255 is what lets M be cast to uint8_t below
    // without losing bits.
    const uint32_t max[3] = {255, 65535, 65535};
    uint32_t values[3] = {};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // M and S must end at a colon, while T runs to the end of the text and must not contain
        // one. So "1:2" fails when the second find returns npos, and "1:2:3:4" fails because a
        // colon is left after the start of T.
        const std::size_t end = i < 2 ? text.find(':', start) : text.size();
        if (end == std::string::npos || (i == 2 && text.find(':', start) != std::string::npos))
            throw Failure("export: --view takes M:S:T, got '" + text + "'");
        // With "1:2:" start equals the text's size, which substr still accepts, so parseDecimal
        // gets an empty field rather than substr throwing.
        const ParsedNumber n = parseDecimal(std::string_view(text).substr(start, end - start),
                                            max[i]);
        if (!n.ok())
            throw Failure("export: --view takes M:S:T with M 0..255 and S, T 0..65535, got '"
                          + text + "'");
        values[i] = n.value;
        start = end + 1;
    }
    es.u8ProgTypeMask = static_cast<uint8_t>(values[0]);
    es.u32FilterSatId = values[1];
    es.u32FilterTpId = values[2];
}

} // namespace

int runExport(const std::vector<std::string> &words)
{
    // The first list names the options that take a value, the second the bare flags, of which this
    // command has none.
    const Args args("export", words, {"--format", "--view", "--host", "--msys"}, {});
    // Help is answered before the positional count is checked, so it works without FILE and OUT.
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(2, 2, kUsage);
    const std::string format = args.value("--format", "dvbv5");
    const bool playlist = format == "m3u" || format == "xspf";
    if (format != "dvbv5" && format != "csv" && format != "reference" && !playlist)
        throw Failure("export: unknown format '" + format
                      + "' (choose dvbv5, csv, reference, m3u or xspf)");
    // These two checks ask whether an option was given, not what it holds, so naming the default
    // host with csv is refused too.
    if (format != "csv" && args.has("--view"))
        throw Failure("export: --view goes with --format csv only");
    if (!playlist && (args.has("--host") || args.has("--msys")))
        throw Failure("export: --host and --msys go with --format m3u and xspf only");
    share::Options options;
    options.host = args.value("--host", share::kDefaultHost);
    options.system = args.value("--msys", share::kDefaultSystem);
    // Run for every format. Outside the playlists the options were refused above, so only the
    // defaults get this far then.
    if (const std::string why = share::whyBadHost(options.host); !why.empty())
        throw Failure("export: --host: " + why);
    if (const std::string why = share::whyBadSystem(options.system); !why.empty())
        throw Failure("export: --msys: " + why);
    const std::string &in = args.positional()[0];
    const std::string &out = args.positional()[1];

    auto db = newDb();
    EditState es;
    // A malformed view is reported before the list is read. Without --view the filters are not set
    // here.
    if (args.has("--view"))
        readView(args.value("--view", ""), es);
    loadOrFail(*db, es, in);

    if (format == "reference" || playlist) {
        // The editor names the list by its file name alone, and so does the header here,
        // so both write the same bytes for the same list.
        options.listName = sys::fileName(in);
        options.date = share::today();
        // Xspf can be the fallback because the format name was validated above and only reference,
        // m3u and xspf enter this block.
        const share::Format f = format == "reference" ? share::Format::Reference
                                : format == "m3u"     ? share::Format::M3u
                                                      : share::Format::Xspf;
        const share::Text text = share::makeText(*db, f, options);
        // Tested before writeFile, so a list with nothing to export leaves an existing OUT alone.
        if (text.entries == 0)
            throw Failure("export: the list has no " + std::string(playlist ? "programs with a "
                                                                              "transponder "
                                                                            : "TV or radio "
                                                                              "programs ")
                          + "to export");
        // An empty string from writeFile means success; any other text is the reason it failed.
        if (const std::string error = share::writeFile(out, text.text); !error.empty())
            throw Failure("export: cannot write " + out + ": " + error);
        // Both warnings wait until the write has succeeded, so they are printed only about a file
        // that was really produced.
        if (text.noTransponder)
            std::cerr << "qvt-cli: export: warning: " << text.noTransponder
                      << " programs name no transponder and were left out\n";
        if (text.noPolarization)
            std::cerr << "qvt-cli: export: warning: " << text.noPolarization
                      << " programs are on a transponder without a polarization the list "
                         "knows and were left out\n";
        return 0;
    }
    if (format == "csv") {
        std::string error;
        // viewRows applies the filters in es to pick the rows, which is how --view reaches the
        // file.
        if (!writeProgramCsvFile(out, *db, viewRows(*db, es), &error))
            throw Failure("export: cannot write " + out + ": " + error);
        return 0;
    }
    // Only dvbv5 is left at this point. The GBK to UTF-8 converter is passed in as a function, and
    // the warnings are printed only once the result is known to be ok.
    const Dvbv5Export r = exportDvbv5(*db, out, gbk::toUtf8);
    if (!r.ok())
        throw Failure("export: cannot write " + out + ": " + r.error);
    for (const std::string &w : r.warnings)
        std::cerr << "qvt-cli: export: warning: " << w << '\n';
    return 0;
}

} // namespace cli
