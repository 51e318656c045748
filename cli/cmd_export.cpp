#include "cli.h"

#include "dvbv5_export.h"
#include "numbers.h"
#include "program_csv.h"

#include "gbk_bytes.h"

#include <iostream>

namespace cli {

namespace {

constexpr const char *kUsage = "qvt-cli export FILE OUT [--format dvbv5|csv] [--view M:S:T]";

constexpr const char *kHelp =
    "Usage: qvt-cli export FILE OUT [--format dvbv5|csv] [--view M:S:T]\n"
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
    "                   (65535 = all)\n";

void readView(const std::string &text, EditState &es)
{
    const uint32_t max[3] = {255, 65535, 65535};
    uint32_t values[3] = {};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? text.find(':', start) : text.size();
        if (end == std::string::npos || (i == 2 && text.find(':', start) != std::string::npos))
            throw Failure("export: --view takes M:S:T, got '" + text + "'");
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
    const Args args("export", words, {"--format", "--view"}, {});
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(2, 2, kUsage);
    const std::string format = args.value("--format", "dvbv5");
    if (format != "dvbv5" && format != "csv")
        throw Failure("export: unknown format '" + format + "' (choose dvbv5 or csv)");
    if (format == "dvbv5" && args.has("--view"))
        throw Failure("export: --view goes with --format csv only");
    const std::string &in = args.positional()[0];
    const std::string &out = args.positional()[1];

    auto db = newDb();
    EditState es;
    if (args.has("--view"))
        readView(args.value("--view", ""), es);
    loadOrFail(*db, es, in);

    if (format == "csv") {
        std::string error;
        if (!writeProgramCsvFile(out, *db, viewRows(*db, es), &error))
            throw Failure("export: cannot write " + out + ": " + error);
        return 0;
    }
    const Dvbv5Export r = exportDvbv5(*db, out, gbk::toUtf8);
    if (!r.ok())
        throw Failure("export: cannot write " + out + ": " + r.error);
    for (const std::string &w : r.warnings)
        std::cerr << "qvt-cli: export: warning: " << w << '\n';
    return 0;
}

} // namespace cli
