#include "dvbv5_export.h"

#include "library_messages.h"
#include "queries.h"

#include <libdvbv5/dvb-file.h>
#include <libdvbv5/dvb-sat.h>
#include <libdvbv5/dvb-v5-std.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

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

// libdvbv5 owns what it frees: entries, names and PID arrays come from malloc.
struct FileDeleter
{
    void operator()(dvb_file *f) const { dvb_file_free(f); }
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

    std::unique_ptr<dvb_file, FileDeleter> file(
        static_cast<dvb_file *>(std::calloc(1, sizeof(dvb_file))));
    if (!file) {
        out.error = "out of memory";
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

    int noTransponder = 0;
    int noPolarization = 0;
    dvb_entry **tail = &file->first_entry;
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

        auto *e = static_cast<dvb_entry *>(std::calloc(1, sizeof(dvb_entry)));
        if (!e) {
            out.error = "out of memory";
            return out;
        }
        *tail = e;
        tail = &e->next;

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
    file->n_entries = out.entries;
    if (out.entries == 0) {
        out.error = "the list has no programs with a transponder to export";
        return out;
    }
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

    // A complete temporary file in the target's folder, then a rename: an existing channel
    // file is never left half written.
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path()
                                                                  : std::filesystem::path(".");
    // A hidden name beside the target; built by appending, which GCC 12 does not
    // misread as an overlapping copy.
    std::string hidden(".");
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string temp = (folder / hidden).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        out.error = "cannot create a file in " + folder.string() + ": " + std::strerror(errno);
        return out;
    }
    ::close(fd);
    LibraryMessages messages;
    const int written = dvb_write_file_format(temp.c_str(), file.get(), SYS_DVBS, FILE_DVBV5);
    const std::string said = messages.finish();
    struct stat st{};
    if (written != 0 || ::stat(temp.c_str(), &st) != 0 || st.st_size == 0) {
        ::unlink(temp.c_str());
        out.error = said.empty() ? std::string("libdvbv5 could not write the file") : said;
        return out;
    }
    // mkstemp made the file for the owner only; a channel file is an ordinary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temp.c_str(), 0666 & ~mask);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        out.error = "cannot put the file in place: " + std::string(std::strerror(errno));
        ::unlink(temp.c_str());
        return out;
    }
    return out;
}
