// Feeds arbitrary bytes, as a file, to every reader of files that come from elsewhere
// besides the channel list itself: the scan files (DVBv5, channel and zap through libdvbv5,
// VDR's channels.conf through our own reader, and the format told from the text), a public
// transponder table, and an order reference (a list or a program CSV, names through the
// GBK encoder). The first byte picks the reader; the rest is the file.
//
// The library reads in this process, so a line the check lets through that the library
// cannot take shows here as the crash it would be, not as a refusal from a child.
//
// Every reader must either refuse with a reason and nothing read, or give what it read
// within the limits of the records it is for.

#include "diag.h"
#include "gbk_bytes.h"
#include "reference_order.h"
#include "scan_file.h"
#include "tables.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// One file in memory for the whole run, named through /proc so the readers open it by
// path as they open the user's files.
const std::string &asFile(const uint8_t *data, std::size_t size)
{
    static const int fd = ::memfd_create("fuzz-input", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    check(fd >= 0);
    check(::ftruncate(fd, 0) == 0);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        check(n > 0);
        done += static_cast<std::size_t>(n);
    }
    return path;
}

void checkScan(const ScanRead &r)
{
    if (!r.ok()) {
        check(r.services.empty());
        return;
    }
    check(!r.services.empty());
    for (const ScanService &s : r.services) {
        check(s.freqKHz != 0 && s.freqKHz / 1000 <= 0xffff);
        check(s.symbolRate != 0 && s.symbolRate / 1000 <= 0xffff);
        check(s.pol <= 3);
        check(s.videoPid <= 0x1fff);
        check(encodeServiceName(s.name).bytes.size() <= static_cast<std::size_t>(kProgNameSize));
    }
}

void checkTable(const TableRead &r)
{
    if (!r.ok()) {
        check(r.entries.empty());
        return;
    }
    for (const TableEntry &e : r.entries) {
        check(e.rec.u8Pol <= 3);
        check(e.rec.u16Freq != 0 && e.rec.u16SymbolRate != 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setDiagSink({});
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    const std::string &path = asFile(data + 1, size - 1);
    switch (pick % 8) {
    case 0: checkScan(readScanFile(path, ScanFormat::Dvbv5, LibraryRun::InProcess)); break;
    case 1: checkScan(readScanFile(path, ScanFormat::Channel, LibraryRun::InProcess)); break;
    case 2: checkScan(readScanFile(path, ScanFormat::Zap, LibraryRun::InProcess)); break;
    case 3: checkScan(readScanFile(path, ScanFormat::Vdr, LibraryRun::InProcess)); break;
    case 4: checkScan(readScanFile(path, ScanFormat::Auto, LibraryRun::InProcess)); break;
    case 5: checkTable(readTableFile(path, LibraryRun::InProcess)); break;
    default: {
        const RefReadResult r = readOrderReference(path, [](std::string_view utf8) {
            return gbk::fromUtf8Cut(utf8, static_cast<std::size_t>(kProgNameSize));
        });
        if (!r.ok()) {
            check(!r.message.empty() && r.ref.entries.empty());
            break;
        }
        for (const OrderRefEntry &e : r.ref.entries)
            check(e.name.size() <= static_cast<std::size_t>(kProgNameSize));
        break;
    }
    }
    return 0;
}
