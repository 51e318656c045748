#pragma once
// Channel files of a PC scan, as the services they list (prog_import.h).
//
// DVBv5 (what dvbv5-scan writes), the legacy "channel" and "zap" formats are read with
// libdvbv5. VDR's channels.conf (what w_scan and VDR write) has no reader there, so a small
// one reads its documented line format:
//     Name[,Short][;Provider]:Frequency:Parameters:Source:Srate:VPID:APID:TPID:CAID:SID:NID:TID:RID
// Frequency in MHz (kHz taken too), the polarization a letter among the parameters (H V L
// R), Source "S19.2E", Srate in kS/s, VPID "pid[+pcr][=type]", APID "pid[=lang][@type],...
// [;dolby...]", CAID hex ids separated by ',' (0 free to air), the ids decimal. A ':' in a
// name is written '|'. Lines that begin with ':' name groups and are passed over.
//
// Mapping: names UTF-8 as the files hold them; NETWORK_ID is taken as the original network
// id and TRANSPORT_ID as the TS id (dvbv5-scan writes the ids of the service's transport
// stream there); the first two audio PIDs are Audio1 and Audio2; VDR's PCR and teletext PIDs
// and first CA id are taken where given. A service with no video or audio PID (data) and an
// entry without a service (the channel format lists transponders only) are skipped with the
// reason, as are entries without frequency, polarization or symbol rate.

#include "library_input.h"
#include "prog_import.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ScanFormat { Auto, Dvbv5, Channel, Zap, Vdr };

// "dvbv5", "channel", "zap", "vdr" (and "auto").
const char *scanFormatName(ScanFormat format);
std::optional<ScanFormat> scanFormatFromName(std::string_view name);

struct ScanRead
{
    std::string error;                  // why the file gave no services (an English clause)
    ScanFormat format = ScanFormat::Auto;
    std::vector<ScanService> services;  // in file order
    std::vector<ScanSkipped> skipped;
    bool ok() const { return error.empty(); }
};

// The format a file's first meaningful line shows, or Auto when it shows none.
ScanFormat detectScanFormat(std::string_view text);

// Reads a scan file. A missing, unreadable or oversized file (16 MB), a folder, a file
// whose format cannot be told (give it), one whose lines the library could not read safely
// (library_input.h: the line and the reason), one the library refuses or breaks down on, or
// one without a single service is an error; entries that are no service are skipped, not
// errors. The library reads in a child process unless run says otherwise.
ScanRead readScanFile(const std::string &path, ScanFormat format = ScanFormat::Auto,
                      LibraryRun run = LibraryRun::InChild);

// VDR's channels.conf from its text: every line either a service or a skipped line with the
// reason ("line 4: ...").
ScanRead parseVdrChannels(std::string_view text);

// The list's code page for a service name: GBK, cut to 40 bytes at a character boundary,
// characters GBK lacks stored as '?' (the first of them reported). Both front ends use it,
// so an import gives the same bytes in the editor and in qvt-cli.
EncodedName encodeServiceName(std::string_view utf8);
