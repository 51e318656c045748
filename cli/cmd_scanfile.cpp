/*
 * Lists the services found in a channel file from a PC scan, together with the entries that were
 * skipped and why. runScanfile resolves both format names first, reads the file once into a
 * ScanRead and hands that to one of two printers. printText writes through C stdio and printJson
 * through std::cout, which is why runScanfile flushes and tests both streams at the end.
 */
#include "cli.h"

#include "dump_formats.h"
#include "positions.h"
#include "scan_file.h"
#include "tp_import.h"

#include <cstdio>
#include <iostream>
#include <sstream>

namespace cli {

namespace {

constexpr const char *kUsage =
    "qvt-cli scanfile FILE [--scan-format dvbv5|channel|zap|vdr] [--format text|json]";

constexpr const char *kHelp =
    "Usage: qvt-cli scanfile FILE [--scan-format F] [--format text|json]\n"
    "\n"
    "Lists the services of a channel file from a PC scan, as 'qvt-cli edit' op\n"
    "prog-import and the editor's Import Programs read them: DVBv5 (dvbv5-scan), the\n"
    "legacy channel and zap formats, or VDR's channels.conf (w_scan, VDR). Entries that\n"
    "are no service the receiver can tune are listed as skipped, with the reason.\n"
    "\n"
    "  --scan-format F  the file's format where its first line does not show it:\n"
    "                   dvbv5, channel, zap or vdr\n"
    "  --format F       text (default) or json\n";

// Whatever scanServiceProgType does not call TV is shown as radio, so a third type would need a
// case of its own here.
const char *typeText(const ScanService &s)
{
    return scanServiceProgType(s) == kProgTypeTv ? "tv" : "radio";
}

// Joins the audio PIDs with commas and passes over zeros, which stand for unused slots. So 256 and
// 257 give "256,257", 0 and 257 give "257", and two zeros give "-".
std::string pidList(const ScanService &s)
{
    std::string text;
    for (const uint16_t a : s.audioPid)
        if (a)
            text += (text.empty() ? "" : ",") + std::to_string(a);
    return text.empty() ? "-" : text;
}

void printText(const ScanRead &scan)
{
    std::printf("format %s: %zu services, %zu skipped\n", scanFormatName(scan.format),
                scan.services.size(), scan.skipped.size());
    for (const ScanService &s : scan.services) {
        // The position carries its own trailing space, so a service without one leaves no gap
        // before the transponder name.
        const std::string where = s.position ? positionText(*s.position) + " " : "";
        // The symbol rate is divided down to kS/s in whole numbers: 27500000 prints as 27500. The
        // JSON output keeps the undivided value.
        std::printf("%4d  %-5s %s  %s%s %u kS/s  sid %u  ts %u  onid %u  video %u  audio %s"
                    "  ca %u\n",
                    s.number, typeText(s), s.name.c_str(), where.c_str(),
                    tableTpName(s.freqKHz, s.pol).c_str(), s.symbolRate / 1000, s.serviceId,
                    s.tsId, s.origNetId, s.videoPid, pidList(s).c_str(), s.caId);
    }
    for (const ScanSkipped &s : scan.skipped)
        std::printf("skipped %d [%s]: %s\n", s.number, s.name.c_str(), s.reason.c_str());
}

// Assembles the document in a string stream and writes it in one go. Within both arrays the
// separator goes in front of an element, a bare newline for the first and a comma for later ones,
// so no trailing comma can appear.
void printJson(const ScanRead &scan)
{
    std::ostringstream out;
    out << "{\n  \"format\": " << jsonString(scanFormatName(scan.format)) << ",\n"
        << "  \"services\": [";
    for (std::size_t i = 0; i < scan.services.size(); ++i) {
        const ScanService &s = scan.services[i];
        // jsonString supplies the quotes, so none are written around its results. A missing
        // position becomes a bare null, which a reader can tell from text. Both audio slots are
        // written even when zero, unlike in pidList, so the array has two elements for each
        // service.
        out << (i ? ",\n" : "\n") << "    {\"number\": " << s.number
            << ", \"name\": " << jsonString(s.name)
            << ", \"provider\": " << jsonString(s.provider) << ", \"position\": "
            << (s.position ? jsonString(positionText(*s.position)) : std::string("null"))
            << ", \"frequencyKHz\": " << s.freqKHz << ", \"polarization\": "
            << jsonString(std::string(1, polarizationLetter(s.pol)))
            << ", \"symbolRate\": " << s.symbolRate << ", \"type\": "
            << jsonString(typeText(s)) << ", \"serviceId\": " << s.serviceId
            << ", \"tsId\": " << s.tsId << ", \"origNetId\": " << s.origNetId
            << ", \"videoPid\": " << s.videoPid << ", \"audioPids\": [" << s.audioPid[0]
            << ", " << s.audioPid[1] << "], \"pcrPid\": " << s.pcrPid
            << ", \"teletextPid\": " << s.teletextPid << ", \"caId\": " << s.caId << "}";
    }
    // An empty array closes on the line it opened on; otherwise the bracket gets its own line. The
    // skipped array below follows the same pattern.
    out << (scan.services.empty() ? "],\n" : "\n  ],\n") << "  \"skipped\": [";
    for (std::size_t i = 0; i < scan.skipped.size(); ++i) {
        const ScanSkipped &s = scan.skipped[i];
        out << (i ? ",\n" : "\n") << "    {\"number\": " << s.number
            << ", \"name\": " << jsonString(s.name) << ", \"reason\": "
            << jsonString(s.reason) << "}";
    }
    out << (scan.skipped.empty() ? "]\n}\n" : "\n  ]\n}\n");
    std::cout << out.str();
}

} // namespace

int runScanfile(const std::vector<std::string> &words)
{
    const Args args("scanfile", words, {"--scan-format", "--format"}, {});
    if (args.helpRequested()) {
        std::cout << kHelp;
        return 0;
    }
    args.expectPositional(1, 1, kUsage);
    // The default goes through the same lookup as a typed word, so writing "auto" has the same
    // effect as leaving the option out.
    const std::string formatName = args.value("--scan-format", "auto");
    const std::optional<ScanFormat> format = scanFormatFromName(formatName);
    if (!format)
        throw Failure("scanfile: unknown scan format '" + formatName
                      + "' (dvbv5, channel, zap, vdr)");
    const std::string output = args.value("--format", "text");
    if (output != "text" && output != "json")
        throw Failure("scanfile: unknown format '" + output + "' (text or json)");
    const std::string &path = args.positional()[0];
    // The format can be dereferenced here because an unknown name has already thrown.
    const ScanRead scan = readScanFile(path, *format);
    if (!scan.ok())
        throw Failure("scanfile: cannot read " + path + ": " + scan.error);
    if (output == "json")
        printJson(scan);
    else
        printText(scan);
    // Both streams are flushed before they are tested, since a write error may stay hidden while
    // the text is still buffered. The printer that did not run leaves nothing to flush.
    std::cout.flush();
    std::fflush(stdout);
    if (std::ferror(stdout) || !std::cout)
        throw Failure("scanfile: cannot write to standard output");
    return 0;
}

} // namespace cli
