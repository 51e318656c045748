#include "dvbv5_export.h"

#if QVT_HAVE_LIBDVBV5

#include "library_messages.h"
#include "queries.h"
#include "safesave.h"

#include <libdvbv5/dvb-file.h>
#include <libdvbv5/dvb-sat.h>
#include <libdvbv5/dvb-v5-std.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The LNBs of libdvbv5 by their oscillators (0: a single-oscillator LNB), in the order
// they are preferred. The library is asked for each name before it is written.
struct KnownLnb
{
    const char *name;
    uint16_t low;
    uint16_t high;
};
constexpr KnownLnb kKnownLnbs[] = {
    {"EXTENDED", 9750, 10600}, {"C-BAND", 5150, 0},    {"C-MULT", 5150, 5750},
    {"ENHANCED", 9750, 0},     {"STANDARD", 10000, 0}, {"L10700", 10700, 0},
    {"L10750", 10750, 0},      {"L11300", 11300, 0},   {"DBS", 11250, 0},
    {"QPH031", 10750, 11250},  {"DISHPRO", 11250, 14350}, {"110BS", 10678, 0},
};

constexpr uint8_t kLnbTypeC = 0;
constexpr uint8_t kLnbTypeKu = 1;

bool libraryKnows(const char *name)
{
    return dvb_sat_search_lnb(name) >= 0;
}

char *copyString(const std::string &s)
{
    char *p = static_cast<char *>(std::malloc(s.size() + 1));
    if (p)
        std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

bool validPid(uint16_t pid)
{
    return pid > 0 && pid < 0x1fff;
}

// Entries for libdvbv5's writer, a batch at a time. The entries stay allocated from batch
// to batch (the largest list would otherwise take 40 MB of them at once); what the library
// would free in its dvb_file_free (names, PID lists, LNB) comes from malloc and is freed
// here after each batch.
class EntryBatch
{
public:
    static constexpr std::size_t kSize = 256;

    EntryBatch() : m_entries(kSize) {}
    ~EntryBatch() { clear(); }
    EntryBatch(const EntryBatch &) = delete;
    EntryBatch &operator=(const EntryBatch &) = delete;

    bool empty() const { return m_used == 0; }
    bool full() const { return m_used == kSize; }
    // A zeroed entry at the end of the batch; the caller checks full() first.
    dvb_entry *add() { return &m_entries[m_used++]; }

    int write(const char *file)
    {
        for (std::size_t i = 0; i < m_used; ++i)
            m_entries[i].next = i + 1 < m_used ? &m_entries[i + 1] : nullptr;
        dvb_file f{};
        f.first_entry = m_entries.data();
        f.n_entries = static_cast<int>(m_used);
        return dvb_write_file_format(file, &f, SYS_DVBS, FILE_DVBV5);
    }

    void clear()
    {
        for (std::size_t i = 0; i < m_used; ++i) {
            dvb_entry &e = m_entries[i];
            for (void *p : {static_cast<void *>(e.channel), static_cast<void *>(e.vchannel),
                            static_cast<void *>(e.location), static_cast<void *>(e.video_pid),
                            static_cast<void *>(e.audio_pid), static_cast<void *>(e.other_el_pid),
                            static_cast<void *>(e.lnb)})
                std::free(p);
            // The property table is most of an entry and only its first n_props are used.
            std::memset(e.props, 0, sizeof e.props[0] * std::min<unsigned>(e.n_props,
                                                                        DTV_MAX_COMMAND));
            std::memset(reinterpret_cast<char *>(&e) + offsetof(dvb_entry, n_props), 0,
                        sizeof e - offsetof(dvb_entry, n_props));
        }
        m_used = 0;
    }

private:
    std::vector<dvb_entry> m_entries;
    std::size_t m_used = 0;
};

// A file in memory with a name the library can open ("/proc/self/fd/N"); each open for
// writing truncates it.
class MemoryFile
{
public:
    MemoryFile() : m_fd(::memfd_create("qvt-dvbv5", MFD_CLOEXEC))
    {
        if (m_fd < 0)
            m_error = std::strerror(errno);
        else
            m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }
    ~MemoryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    bool ok() const { return m_fd >= 0; }
    const std::string &path() const { return m_path; }
    const std::string &error() const { return m_error; }

    // The whole content, valid until the next read.
    bool read(std::string_view &bytes) const
    {
        struct stat st{};
        if (::fstat(m_fd, &st) != 0)
            return false;
        m_buffer.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < m_buffer.size()) {
            const ssize_t n = ::pread(m_fd, m_buffer.data() + done, m_buffer.size() - done,
                                      static_cast<off_t>(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        bytes = std::string_view(m_buffer.data(), m_buffer.size());
        return true;
    }

private:
    int m_fd;
    std::string m_path;
    std::string m_error;
    mutable std::string m_buffer;
};

std::string satLabel(const SatRecord &s, int row, const NameDecoder &decode)
{
    const std::string_view bytes = fieldText(s.acName);
    return "satellite " + std::to_string(row) + " ("
           + (decode ? decode(bytes) : std::string(bytes)) + ")";
}

} // namespace

LnbChoice lnbForSat(const SatRecord &sat)
{
    const uint16_t low = sat.u16LnbLowFreq;
    const uint16_t high = sat.u16LnbHighFreq == low ? 0 : sat.u16LnbHighFreq;
    for (const KnownLnb &l : kKnownLnbs) {
        if (l.low == low && l.high == high && libraryKnows(l.name))
            return {l.name, {}};
    }
    const std::string osc = high ? std::to_string(low) + "/" + std::to_string(high) + " MHz"
                                 : std::to_string(low) + " MHz";
    const char *band = sat.u8LnbType() == kLnbTypeKu  ? "EXTENDED"
                       : sat.u8LnbType() == kLnbTypeC ? "C-BAND"
                                                      : nullptr;
    if (band && libraryKnows(band))
        return {band, "no LNB of libdvbv5 has the oscillators " + osc + "; its entries name "
                          + band + " after the LNB type"};
    return {{}, "no LNB of libdvbv5 has the oscillators " + osc
                    + "; its entries name no LNB (give dvbv5-zap one with -l)"};
}

std::string dvbv5EntryName(std::string_view utf8, uint16_t serviceId)
{
    std::string name;
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            name += ' ';
        else if (c == ']')
            name += ')';
        else
            name += c;
    }
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos)
        return "Service " + std::to_string(serviceId);
    name.erase(0, first);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

Dvbv5Export exportDvbv5(const UserDb &db, const std::string &path, const NameDecoder &decode)
{
    Dvbv5Export out;
    if (db.numProgs() == 0) {
        out.error = "the list has no programs to export";
        return out;
    }

    // Transponder rows by index, and each satellite's LNB worked out once.
    std::vector<int> tpRow(0x10000, -1);
    for (int r = db.counts.iNumTp - 1; r >= 0; --r)
        tpRow[db.tps[r].u16TpIndex] = r;
    std::vector<LnbChoice> lnbs(static_cast<std::size_t>(db.counts.iNumNet));
    std::vector<char> satUsed(lnbs.size(), 0);
    for (int s = 0; s < db.counts.iNumNet; ++s)
        lnbs[static_cast<std::size_t>(s)] = lnbForSat(db.sats[s]);

    // The entries gather in memory and go to disk through the one replace routine of every
    // file the editor writes: an existing channel file is never left half written, and a
    // target that is not a regular file is refused.
    std::string whole;
    // The library writes each batch by file name; a memory file takes it without a trip
    // through the disk's file system.
    MemoryFile batchFile;
    if (!batchFile.ok()) {
        out.error = "cannot make a memory file: " + batchFile.error();
        return out;
    }

    EntryBatch batch;
    // libdvbv5 writes the batch to a file of its own, which is appended to the whole file:
    // its DVBv5 writer puts nothing before or after the entries.
    auto flush = [&]() -> bool {
        if (batch.empty())
            return true;
        LibraryMessages messages;
        const int written = batch.write(batchFile.path().c_str());
        const std::string said = messages.finish();
        batch.clear();
        if (written != 0) {
            out.error = said.empty() ? std::string("libdvbv5 could not write the file") : said;
            return false;
        }
        std::string_view bytes;
        if (!batchFile.read(bytes)) {
            out.error = "writing the file failed: cannot read back what libdvbv5 wrote";
            return false;
        }
        whole.append(bytes);
        return true;
    };

    int noTransponder = 0;
    int noPolarization = 0;
    for (int r = 0; r < db.numProgs(); ++r) {
        const ProgRecord &p = db.progs[r];
        if (p.u8ProgType != kProgTypeTv && p.u8ProgType != kProgTypeRadio)
            continue;
        const int t = tpRow[p.u16TpIndex];
        if (t < 0 || db.tps[t].u16SatIndex >= db.counts.iNumNet) {
            ++noTransponder;
            continue;
        }
        const TpRecord &tp = db.tps[t];
        const SatRecord &sat = db.sats[tp.u16SatIndex];
        if (batch.full() && !flush())
            return out;
        dvb_entry *e = batch.add();

        const std::string_view bytes = fieldText(p.acName);
        e->channel = copyString(dvbv5EntryName(decode ? decode(bytes) : std::string(bytes),
                                               p.u16ServiceId));
        e->service_id = p.u16ServiceId;
        if (validPid(p.u16VideoPid)) {
            e->video_pid = static_cast<uint16_t *>(std::malloc(sizeof(uint16_t)));
            if (e->video_pid) {
                e->video_pid[0] = p.u16VideoPid;
                e->video_pid_len = 1;
            }
        }
        const uint16_t audio[2] = {p.u16Audio1Pid, p.u16Audio2Pid};
        e->audio_pid = static_cast<uint16_t *>(std::malloc(2 * sizeof(uint16_t)));
        if (e->audio_pid) {
            for (const uint16_t pid : audio) {
                if (validPid(pid))
                    e->audio_pid[e->audio_pid_len++] = pid;
            }
        }
        const LnbChoice &lnb = lnbs[tp.u16SatIndex];
        satUsed[tp.u16SatIndex] = 1;
        if (!lnb.name.empty())
            e->lnb = copyString(lnb.name);
        // Only a DiSEqC 1.0 switch has a port that dvbv5-zap can select.
        const uint8_t diseqc = sat.u8DiseqcMode();
        e->sat_number = diseqc == 1 || diseqc == 2 ? sat.u8Diseqc10Port() : -1;
        if (!e->channel || (validPid(p.u16VideoPid) && !e->video_pid) || !e->audio_pid
            || (!lnb.name.empty() && !e->lnb)) {
            out.error = "out of memory";
            return out;
        }

        dvb_store_entry_prop(e, DTV_DELIVERY_SYSTEM, SYS_DVBS);
        dvb_store_entry_prop(e, DTV_FREQUENCY, uint32_t{tp.u16Freq} * 1000);
        static constexpr uint32_t kPolarization[] = {POLARIZATION_V, POLARIZATION_H,
                                                     POLARIZATION_L, POLARIZATION_R};
        if (tp.u8Pol < 4)
            dvb_store_entry_prop(e, DTV_POLARIZATION, kPolarization[tp.u8Pol]);
        else
            ++noPolarization;
        dvb_store_entry_prop(e, DTV_SYMBOL_RATE, uint32_t{tp.u16SymbolRate} * 1000);
        ++out.entries;
    }
    if (out.entries == 0) {
        out.error = "the list has no programs with a transponder to export";
        return out;
    }
    if (!flush())
        return out;
    out.error = replaceFile(path, reinterpret_cast<const uint8_t *>(whole.data()), whole.size());
    if (!out.ok())
        return out;

    for (std::size_t s = 0; s < lnbs.size(); ++s) {
        if (satUsed[s] && !lnbs[s].warning.empty())
            out.warnings.push_back(satLabel(db.sats[s], static_cast<int>(s), decode) + ": "
                                   + lnbs[s].warning);
    }
    if (noTransponder)
        out.warnings.push_back(std::to_string(noTransponder)
                               + " programs name no transponder and were left out");
    if (noPolarization)
        out.warnings.push_back(std::to_string(noPolarization)
                               + " entries have no polarization the list knows");
    return out;
}
#else
// Without the DVB library there is nothing to write the file with; the front ends say so
// before they ask for a file name.
#include "input_file.h"

LnbChoice lnbForSat(const SatRecord &)
{
    return {};
}

Dvbv5Export exportDvbv5(const UserDb &, const std::string &, const NameDecoder &)
{
    Dvbv5Export out;
    out.error = "this build of Velorin has no DVB library (libdvbv5, which Linux provides) to "
                "write DVBv5 channel files with";
    return out;
}

std::string dvbv5EntryName(std::string_view utf8, uint16_t)
{
    return std::string(utf8);
}
#endif
