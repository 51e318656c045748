/*
 * Turns a channel file into ScanService records plus a list of skipped entries, each with its
 * reason. readScanFile checks and loads the file, settles the format, then hands VDR text to
 * parseVdrChannels and the other formats to readWithLibrary. That one checks the text, then lets
 * libdvbv5 read the path here or in a child process, whose result returns as bytes through
 * serialized and deserialize. Both routes end in whyNotService, so the same limits decide what
 * counts as a service. Polarization travels as 0 V, 1 H, 2 L, 3 R, frequency in kHz and symbol
 * rate in symbols per second.
 */
#include "scan_file.h"

#include "input_file.h"
#include "library_input.h"
#include "gbk_bytes.h"
#include "positions.h"

#if QVT_HAVE_LIBDVBV5
#include "child_run.h"
#include "library_messages.h"

#include <libdvbv5/dvb-fe.h>
#include <libdvbv5/dvb-file.h>
#include <libdvbv5/dvb-v5-std.h>
#endif

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>


namespace {

// The largest satellite scan holds a few thousand services in well under 2 MB.
constexpr std::int64_t kMaxScanBytes = 16 << 20;

// Carriage return counts as blank because the text is split at '\n' alone: a line of a file with
// CRLF endings still ends in '\r', which would otherwise stick to its last field.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// n separators give n + 1 pieces, empty ones included, so "a::b" gives "a", "" and "b", and an
// empty text gives one empty piece. Callers rely on this to address fields by position. The pieces
// are views into s and hold no text of their own, so the text behind s must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos)
            return out;
        start = at + 1;
    }
}

// The whole trimmed text has to be the number: from_chars stops at the first character it cannot
// use, so "12x" is caught by comparing its end with the end of the text. Empty text and a number
// too large for T fail too. After a failure value may already have changed ("12x" leaves 12), so
// callers must look at the result first. Base 16 takes bare digits, without "0x".
template<typename T>
bool readNumber(std::string_view s, T &value, int base = 10)
{
    s = trim(s);
    if (s.empty())
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    return ec == std::errc() && end == s.data() + s.size();
}

// A PID field of VDR: the PID before any '+', '=' or '@'.
bool readPid(std::string_view s, uint16_t &pid)
{
    // "163+164=27" is cut to "163". With no suffix the cut is npos and the whole field is read. A
    // PID has 13 bits, so 8191 (0x1fff) is the largest accepted, and pid is left alone on failure.
    // 0 is accepted and stands for no PID further on.
    const std::size_t cut = s.find_first_of("+=@");
    uint32_t v = 0;
    if (!readNumber(s.substr(0, cut), v) || v > 0x1fff)
        return false;
    pid = static_cast<uint16_t>(v);
    return true;
}

#if QVT_HAVE_LIBDVBV5
// The codes match the ones parseVdrLine and zapLineFields give. On a value outside these four,
// POLARIZATION_OFF included, ok is false and the returned 0 must not be taken for vertical.
uint8_t polCode(uint32_t libraryPol, bool &ok)
{
    ok = true;
    switch (libraryPol) {
    case POLARIZATION_V: return 0;
    case POLARIZATION_H: return 1;
    case POLARIZATION_L: return 2;
    case POLARIZATION_R: return 3;
    default: ok = false; return 0;
    }
}
#endif

// The checks every format shares, after its fields were read. Empty: a service.
std::string whyNotService(const ScanService &s, bool hasService)
{
    // The first failed check supplies the reason, so the order decides what the user reads. The
    // limits apply to the value divided by 1000, as MHz and kS/s have to fit 16 bits: 65535999 kHz
    // still passes as 65535, 65536000 kHz does not.
    if (!hasService)
        return "it names no service (a transponder only)";
    if (s.freqKHz == 0)
        return "it has no frequency";
    if (s.freqKHz / 1000 > 0xffff)
        return "frequency " + std::to_string(s.freqKHz) + " kHz is more than 65535 MHz";
    if (s.symbolRate == 0)
        return "it has no symbol rate";
    if (s.symbolRate / 1000 > 0xffff)
        return "symbol rate " + std::to_string(s.symbolRate) + " is more than 65535 kS/s";
    if (scanServiceProgType(s) == 0)
        return "a data service: no video or audio PID";
    return {};
}

// Only the libdvbv5 path calls this, hence maybe_unused for a build without the library.
// parseVdrChannels calls whyNotService itself because its reasons carry the line number.
[[maybe_unused]] void keep(ScanRead &out, ScanService s, bool hasService)
{
    const std::string why = whyNotService(s, hasService);
    if (why.empty())
        out.services.push_back(std::move(s));
    else
        out.skipped.push_back({s.number, s.name, why});
}

// ---- VDR ---------------------------------------------------------------------------------

std::string parseVdrLine(std::string_view line, ScanService &s)
{
    // Thirteen fields are demanded before anything else, which makes f[0] to f[12] valid indexes
    // below. Extra fields are ignored, and the last of the thirteen is required but not read.
    const std::vector<std::string_view> f = split(line, ':');
    if (f.size() < 13)
        return "it has " + std::to_string(f.size()) + " fields, a channel has 13";

    // The name comes first so that a line refused further down is still listed under its name.
    // "Das Erste,ERSTE;ARD" gives provider "ARD" and name "Das Erste": the provider is cut off
    // before the short name, so a comma inside the provider does no harm.
    std::string_view names = f[0];
    const std::size_t semi = names.find(';');
    if (semi != std::string_view::npos) {
        s.provider = std::string(names.substr(semi + 1));
        names = names.substr(0, semi);
    }
    // "Name,Short": the short name is for small displays.
    names = names.substr(0, names.find(','));
    s.name = std::string(trim(names));
    // '|' is turned back into ':' only now, after the line was split at ':'. Done earlier, a colon
    // in a name would shift every field after it.
    std::replace(s.name.begin(), s.name.end(), '|', ':');
    std::replace(s.provider.begin(), s.provider.end(), '|', ':');

    // The unit is told from the size: 11494 is below 100000 and becomes 11494000 kHz, while
    // 11494000 is kept as it is. The product cannot overflow, since 99999 * 1000 fits 32 bits.
    uint32_t freq = 0;
    if (!readNumber(f[1], freq) || freq == 0)
        return "frequency '" + std::string(f[1]) + "' is not a number";
    // Satellite frequencies are MHz; some writers give kHz.
    s.freqKHz = freq < 100000 ? freq * 1000 : freq;

    // The polarization letter may stand anywhere among the parameters and in either case; other
    // characters are passed over, and a later polarization letter replaces an earlier one. A
    // missing letter is reported only after the source was checked, so a line from a source that
    // is not a satellite is refused for its source.
    bool hasPol = false;
    for (const char c : f[2]) {
        const char up = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        const int code = up == 'V' ? 0 : up == 'H' ? 1 : up == 'L' ? 2 : up == 'R' ? 3 : -1;
        if (code >= 0) {
            s.pol = static_cast<uint8_t>(code);
            hasPol = true;
        }
    }
    const std::string_view source = trim(f[3]);
    if (source.empty() || (source[0] != 'S' && source[0] != 's'))
        return "source '" + std::string(source) + "' is not a satellite position (S19.2E)";
    // The leading 'S' is dropped before parsing, so "S19.2E" is parsed as "19.2E" and gives 192.
    const std::optional<int> position = parsePosition(source.substr(1));
    if (!position)
        return "source '" + std::string(source) + "' is not a satellite position (S19.2E)";
    s.position = position;
    if (!hasPol)
        return "the parameters '" + std::string(f[2]) + "' name no polarization (H, V, L, R)";

    // The same size rule as for the frequency: 22000 becomes 22000000 symbols per second, 22000000
    // stays. Zero passes here and is refused by whyNotService.
    uint32_t srate = 0;
    if (!readNumber(f[4], srate))
        return "symbol rate '" + std::string(f[4]) + "' is not a number";
    s.symbolRate = srate < 100000 ? srate * 1000 : srate;

    // VPID[+PCR][=type]
    if (!readPid(f[5], s.videoPid))
        return "video PID '" + std::string(f[5]) + "' is not a PID";
    // The PCR part still carries the stream type: of "163+164=27" it is "164=27", which readPid
    // cuts to 164. Without a '+' pcrPid keeps its initial value.
    const std::size_t plus = f[5].find('+');
    if (plus != std::string_view::npos) {
        const std::string_view pcr = f[5].substr(plus + 1);
        if (!readPid(pcr, s.pcrPid))
            return "PCR PID '" + std::string(pcr) + "' is not a PID";
    }
    // Audio PIDs, then after ';' the Dolby ones.
    int audio = 0;
    // For "104=deu,105;106" the first two nonzero PIDs, 104 and 105, are stored. Dolby PIDs after
    // ';' fill a slot only if the plain ones left it free. Later PIDs are still checked, so a bad
    // one refuses the line even where it would not have been stored.
    for (const std::string_view group : split(f[6], ';')) {
        for (const std::string_view a : split(group, ',')) {
            if (trim(a).empty())
                continue;
            uint16_t pid = 0;
            if (!readPid(a, pid))
                return "audio PID '" + std::string(a) + "' is not a PID";
            if (pid && audio < 2)
                s.audioPid[audio++] = pid;
        }
    }
    // Only the PID before ';' is taken, and this field may be empty, unlike the video PID field.
    const std::string_view tpid = f[7].substr(0, f[7].find(';'));
    if (!trim(tpid).empty() && !readPid(tpid, s.teletextPid))
        return "teletext PID '" + std::string(f[7]) + "' is not a PID";
    // The first nonzero id is kept, so "0" leaves the service free to air and "0,1702" stores
    // 0x1702. An empty field fails, because split still yields one empty piece and that is no
    // number.
    for (const std::string_view ca : split(f[8], ',')) {
        uint32_t id = 0;
        if (!readNumber(ca, id, 16) || id > 0xffff)
            return "CA id '" + std::string(ca) + "' is not a hexadecimal id";
        if (s.caId == 0)
            s.caId = static_cast<uint16_t>(id);
    }
    // The two arrays run in step with fields 9, 10 and 11. Their order has to follow the line
    // format, or the ids would be swapped without an error.
    const char *idNames[] = {"service id", "network id", "TS id"};
    uint16_t *ids[] = {&s.serviceId, &s.origNetId, &s.tsId};
    for (int i = 0; i < 3; ++i) {
        uint32_t v = 0;
        if (!readNumber(f[static_cast<std::size_t>(9 + i)], v) || v > 0xffff)
            return std::string(idNames[i]) + " '" + std::string(f[static_cast<std::size_t>(9 + i)])
                   + "' is not a number up to 65535";
        *ids[i] = static_cast<uint16_t>(v);
    }
    return {};
}

// ---- libdvbv5 ----------------------------------------------------------------------------
#if QVT_HAVE_LIBDVBV5

dvb_file_formats libraryFormat(ScanFormat f)
{
    // Vdr and Auto do not get this far: readScanFile parses the first itself and resolves or
    // refuses the second.
    switch (f) {
    case ScanFormat::Dvbv5: return FILE_DVBV5;
    case ScanFormat::Channel: return FILE_CHANNEL;
    case ScanFormat::Zap: return FILE_ZAP;
    default: return FILE_UNKNOWN;
    }
}

// libdvbv5 uses all ones for a value it was not given, so that counts as absent just like a failed
// lookup. The result is 0 then, and has tells a missing property from a real 0.
uint32_t prop(dvb_entry *e, uint32_t cmd, bool &has)
{
    uint32_t v = 0;
    has = dvb_retrieve_entry_prop(e, cmd, &v) == 0 && v != UINT32_MAX;
    return has ? v : 0;
}

// libdvbv5's zap reader keeps no polarization for DVB-S and takes the symbol rate as kS/s
// even where its own writer wrote symbols per second; those two fields are read from the
// entry's line ("name:frequency:polarization:symbol rate:video:audio:service").
struct ZapFields
{
    std::optional<uint8_t> pol;
    uint32_t symbolRate = 0;
};

// Element n is later paired with the nth entry the library reads. A line with too few or unusable
// fields therefore still adds an element, an empty one; leaving it out would give each later entry
// the polarization and symbol rate of its neighbour.
std::vector<ZapFields> zapLineFields(std::string_view text)
{
    std::vector<ZapFields> out;
    for (std::string_view line : split(text, '\n')) {
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        ZapFields z;
        const std::vector<std::string_view> f = split(line, ':');
        if (f.size() >= 4) {
            const std::string_view pol = trim(f[2]);
            if (pol.size() >= 1) {
                // Setting bit 0x20 makes an ASCII capital lower case ('V' 0x56 becomes 'v' 0x76),
                // so one comparison covers both.
                const char c = static_cast<char>(pol[0] | 0x20);
                if (c == 'v' || c == 'h' || c == 'l' || c == 'r')
                    z.pol = static_cast<uint8_t>(c == 'v' ? 0 : c == 'h' ? 1 : c == 'l' ? 2 : 3);
            }
            uint32_t rate = 0;
            if (readNumber(f[3], rate))
                z.symbolRate = rate < 100000 ? rate * 1000 : rate;
        }
        out.push_back(z);
    }
    return out;
}

// Fills one service from a library entry and files it as a service or as skipped. Delivery system
// and polarization are refused here, the remaining checks are left to keep. zap is null except for
// the zap format.
void readLibraryEntry(dvb_entry *e, int number, ScanRead &out, const ZapFields *zap)
{
    ScanService s;
    s.number = number;
    s.name = e->channel ? e->channel : (e->vchannel ? e->vchannel : "");
    bool has = false;
    const uint32_t delsys = prop(e, DTV_DELIVERY_SYSTEM, has);
    // An entry that names no delivery system is accepted, as the file is opened as DVB-S. The name
    // table is indexed only within its size and may hold null, and then the reason shows "?".
    if (has && delsys != SYS_UNDEFINED && delsys != SYS_DVBS && delsys != SYS_DVBS2) {
        const char *name = delsys < std::size(delivery_system_name)
                               ? delivery_system_name[delsys] : nullptr;
        out.skipped.push_back({number, s.name, "delivery system "
                                                   + std::string(name ? name : "?")
                                                   + " is not DVB-S or DVB-S2"});
        return;
    }
    // A missing frequency arrives as 0 and stays 0 through the scaling, so keep reports it.
    const uint32_t freq = prop(e, DTV_FREQUENCY, has);
    s.freqKHz = freq < 100000 ? freq * 1000 : freq;
    s.symbolRate = prop(e, DTV_SYMBOL_RATE, has);
    const uint32_t pol = prop(e, DTV_POLARIZATION, has);
    bool polOk = false;
    s.pol = polCode(has ? pol : uint32_t{POLARIZATION_OFF}, polOk);
    // For zap both fields are replaced outright, even when the line had nothing usable: the entry
    // is then refused for its polarization rather than filled from the library's values.
    if (zap) {
        polOk = zap->pol.has_value();
        s.pol = zap->pol.value_or(0);
        s.symbolRate = zap->symbolRate;
    }
    if (!polOk) {
        out.skipped.push_back({number, s.name, "it has no polarization"});
        return;
    }
    // The entry's own service id wins, and 0 there means none was set. The property is then asked,
    // and only 1 to 65535 counts. A larger value is truncated by the cast, but hasSid is false by
    // then and keep skips the entry.
    bool hasSid = e->service_id != 0;
    s.serviceId = e->service_id;
    if (!hasSid) {
        const uint32_t sid = prop(e, DTV_SERVICE_ID, hasSid);
        hasSid = hasSid && sid != 0 && sid <= 0xffff;
        s.serviceId = static_cast<uint16_t>(sid);
    }
    // The entry's PID arrays are preferred, and the single-value properties serve only when the
    // array is empty. prop gives 0 for a missing one, which reads as no PID.
    if (e->video_pid_len > 0 && e->video_pid)
        s.videoPid = e->video_pid[0];
    else
        s.videoPid = static_cast<uint16_t>(prop(e, DTV_VIDEO_PID, has) & 0x1fff);
    if (e->audio_pid_len > 0 && e->audio_pid) {
        s.audioPid[0] = e->audio_pid[0];
        if (e->audio_pid_len > 1)
            s.audioPid[1] = e->audio_pid[1];
    } else {
        s.audioPid[0] = static_cast<uint16_t>(prop(e, DTV_AUDIO_PID, has) & 0x1fff);
    }
    // A video PID from the array has not been masked. One above 8191 is dropped to 0, so the
    // service can still pass on its audio PID.
    s.videoPid = s.videoPid > 0x1fff ? 0 : s.videoPid;
    s.tsId = e->transport_id;
    s.origNetId = e->network_id;
    keep(out, std::move(s), hasSid);
}

// Runs the library in the calling process. The message collector has to exist before the library
// call and is finished right after it, so that its text can explain a failed read. The entries
// belong to file, so their strings are copied into out before dvb_file_free.
ScanRead readWithLibraryHere(const std::string &path, ScanFormat format, std::string_view text)
{
    const std::vector<ZapFields> zap = format == ScanFormat::Zap ? zapLineFields(text)
                                                                 : std::vector<ZapFields>();
    ScanRead out;
    out.format = format;
    LibraryMessages messages;
    dvb_file *file = dvb_read_file_format(path.c_str(), SYS_DVBS, libraryFormat(format));
    const std::string said = messages.finish();
    if (!file) {
        out.error = said.empty() ? std::string("libdvbv5 cannot read it") : said;
        return out;
    }
    int number = 0;
    for (dvb_entry *e = file->first_entry; e; e = e->next) {
        // Taken before number is incremented below: entries are numbered from 1, zap elements from
        // 0. An entry beyond the list gets an empty ZapFields and not null, since null would mean
        // trusting the library's two fields.
        const std::size_t at = static_cast<std::size_t>(number);
        const ZapFields missing;
        const ZapFields *z = format != ScanFormat::Zap ? nullptr
                             : at < zap.size()          ? &zap[at] : &missing;
        readLibraryEntry(e, ++number, out, z);
    }
    dvb_file_free(file);
    if (out.services.empty() && out.skipped.empty())
        out.error = said.empty() ? std::string("it lists no services") : said;
    return out;
}

// A read as it travels back from the child: the error, then the services and skipped
// entries field by field.
std::string serialized(const ScanRead &r)
{
    // Order and width here have to match deserialize exactly, as the bytes carry no field names; a
    // new ScanService field must be added to both. A negative position survives the unsigned trip:
    // -50 goes out as 4294967246 and is cast back to -50. The format is not sent, the caller
    // already knows it.
    ByteWriter w;
    w.str(r.error);
    w.u32(static_cast<uint32_t>(r.services.size()));
    for (const ScanService &s : r.services) {
        w.u32(static_cast<uint32_t>(s.number));
        w.str(s.name);
        w.str(s.provider);
        w.u32(s.position ? 1u : 0u);
        w.u32(static_cast<uint32_t>(s.position.value_or(0)));
        w.u32(s.freqKHz);
        w.u32(s.pol);
        w.u32(s.symbolRate);
        for (const uint16_t v : {s.serviceId, s.tsId, s.origNetId, s.videoPid, s.audioPid[0],
                                 s.audioPid[1], s.pcrPid, s.teletextPid, s.caId})
            w.u32(v);
        w.u32(s.serviceType);
    }
    w.u32(static_cast<uint32_t>(r.skipped.size()));
    for (const ScanSkipped &k : r.skipped) {
        w.u32(static_cast<uint32_t>(k.number));
        w.str(k.name);
        w.str(k.reason);
    }
    return w.take();
}

// The calls inside the loops ignore their results; r.good() ends a loop once the data run out, so
// a wrong count cannot keep it going, and atEnd() gives the final verdict. out is filled along the
// way and may be half complete on false, which is why the caller resets it.
bool deserialize(std::string_view bytes, ScanRead &out)
{
    ByteReader r(bytes);
    uint32_t count = 0;
    if (!r.str(out.error) || !r.u32(count))
        return false;
    auto u16 = [&r](uint16_t &v) {
        uint32_t x = 0;
        r.u32(x);
        v = static_cast<uint16_t>(x);
    };
    for (uint32_t i = 0; i < count && r.good(); ++i) {
        ScanService s;
        uint32_t number = 0, hasPosition = 0, position = 0, pol = 0;
        r.u32(number);
        r.str(s.name);
        r.str(s.provider);
        r.u32(hasPosition);
        r.u32(position);
        r.u32(s.freqKHz);
        r.u32(pol);
        r.u32(s.symbolRate);
        for (uint16_t *v : {&s.serviceId, &s.tsId, &s.origNetId, &s.videoPid, &s.audioPid[0],
                            &s.audioPid[1], &s.pcrPid, &s.teletextPid, &s.caId})
            u16(*v);
        r.u32(s.serviceType);
        s.number = static_cast<int>(number);
        if (hasPosition)
            s.position = static_cast<int>(position);
        s.pol = static_cast<uint8_t>(pol);
        out.services.push_back(std::move(s));
    }
    if (!r.u32(count))
        return false;
    for (uint32_t i = 0; i < count && r.good(); ++i) {
        ScanSkipped k;
        uint32_t number = 0;
        r.u32(number);
        r.str(k.name);
        r.str(k.reason);
        k.number = static_cast<int>(number);
        out.skipped.push_back(std::move(k));
    }
    return r.atEnd();
}

// The text is checked before either way of running, so InProcess skips the child but not the
// check. Formats other than Dvbv5 and Channel are checked as zap, the only one left at this point.
ScanRead readWithLibrary(const std::string &path, ScanFormat format, std::string_view text,
                         LibraryRun run)
{
    ScanRead out;
    out.format = format;
    const LibraryFileFormat checked = format == ScanFormat::Dvbv5     ? LibraryFileFormat::Dvbv5
                                      : format == ScanFormat::Channel ? LibraryFileFormat::Channel
                                                                      : LibraryFileFormat::Zap;
    out.error = whyLibraryCannotRead(text, checked);
    if (!out.error.empty())
        return out;
    if (run == LibraryRun::InProcess)
        return readWithLibraryHere(path, format, text);

    // Only the returned string crosses back from the child; changes the lambda makes to other
    // variables there would be lost. A child that failed and one whose bytes do not parse both
    // become an ordinary error in out.
    const ChildRun child = runInChild(
        [&] { return serialized(readWithLibraryHere(path, format, text)); });
    if (!child.ok()) {
        out.error = child.error;
        return out;
    }
    if (!deserialize(child.bytes, out)) {
        out = ScanRead{};
        out.format = format;
        out.error = "the DVB library's reading of it came back incomplete";
    }
    return out;
}
#else
// Same signature as the libdvbv5 variant, so readScanFile needs no condition of its own and VDR
// files are still read in such a build.
ScanRead readWithLibrary(const std::string &, ScanFormat format, std::string_view, LibraryRun)
{
    ScanRead out;
    out.format = format;
    out.error = noDvbLibrary();
    return out;
}
#endif

} // namespace

const char *scanFormatName(ScanFormat format)
{
    switch (format) {
    case ScanFormat::Auto: return "auto";
    case ScanFormat::Dvbv5: return "dvbv5";
    case ScanFormat::Channel: return "channel";
    case ScanFormat::Zap: return "zap";
    case ScanFormat::Vdr: return "vdr";
    }
    return "";
}

// Matches against scanFormatName, so the spellings exist once. The comparison is exact: "VDR"
// gives nullopt. A new format must be added to this list as well as to the switch.
std::optional<ScanFormat> scanFormatFromName(std::string_view name)
{
    for (const ScanFormat f : {ScanFormat::Auto, ScanFormat::Dvbv5, ScanFormat::Channel,
                               ScanFormat::Zap, ScanFormat::Vdr}) {
        if (name == scanFormatName(f))
            return f;
    }
    return std::nullopt;
}

// The first line that is not blank, a comment or a VDR group decides alone; if it fits nothing, no
// later line is tried. Twelve colons make the thirteen fields of VDR, six the seven of zap, and "S
// ", "S1 " or "S2 " opens a channel line. Only the first 64 KB are searched, which bounds the work
// on a file with a long comment header.
ScanFormat detectScanFormat(std::string_view text)
{
    for (std::string_view line : split(text.substr(0, 64 * 1024), '\n')) {
        line = trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ':')
            continue;
        if (line[0] == '[')
            return ScanFormat::Dvbv5;
        if (line.size() > 2 && line[0] == 'S' && (line[1] == ' ' || line[1] == '\t'
                                                  || ((line[1] == '1' || line[1] == '2')
                                                      && (line[2] == ' ' || line[2] == '\t'))))
            return ScanFormat::Channel;
        const auto colons = std::count(line.begin(), line.end(), ':');
        if (colons >= 12)
            return ScanFormat::Vdr;
        if (colons == 6)
            return ScanFormat::Zap;
        return ScanFormat::Auto;
    }
    return ScanFormat::Auto;
}

ScanRead parseVdrChannels(std::string_view text)
{
    ScanRead out;
    out.format = ScanFormat::Vdr;
    // Counts physical lines, blank ones and groups included, so the number matches what an editor
    // shows.
    int number = 0;
    for (std::string_view line : split(text, '\n')) {
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == ':' || line[0] == '#')
            continue;
        ScanService s;
        s.number = number;
        const std::string why = parseVdrLine(line, s);
        if (!why.empty()) {
            out.skipped.push_back({number, s.name, "line " + std::to_string(number) + ": " + why});
            continue;
        }
        // A service id of 0 parses as a number but counts as naming no service.
        const std::string reason = whyNotService(s, s.serviceId != 0);
        if (!reason.empty())
            out.skipped.push_back({number, s.name, "line " + std::to_string(number) + ": "
                                                       + reason});
        else
            out.services.push_back(std::move(s));
    }
    if (out.services.empty() && out.skipped.empty())
        out.error = "it lists no channels";
    return out;
}

// The steps build on each other: size and type are checked before loading, so at most
// kMaxScanBytes is expected in memory, and Auto is resolved before a reader is chosen. Zero length
// gets its own message, because format detection would otherwise blame the first line.
ScanRead readScanFile(const std::string &path, ScanFormat format, LibraryRun run)
{
    ScanRead out;
    std::int64_t size = 0;
    out.error = whyFileUnreadable(path, kMaxScanBytes, "a channel file", size);
    if (!out.error.empty())
        return out;
    if (size == 0) {
        out.error = "it is empty";
        return out;
    }
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The iterators take bytes straight from the stream's buffer and leave its state alone, so
        // what shows up here is mainly a file that could not be opened.
        if (!in && !in.eof()) {
            out.error = "it cannot be read";
            return out;
        }
    }
    if (format == ScanFormat::Auto) {
        format = detectScanFormat(text);
        if (format == ScanFormat::Auto) {
            out.error = "its format cannot be told from its first line (name it: dvbv5, "
                        "channel, zap or vdr)";
            return out;
        }
    }
    if (format == ScanFormat::Vdr)
        out = parseVdrChannels(text);
    else
        out = readWithLibrary(path, format, text, run);
    // Set again because out was replaced as a whole by the reader's result.
    out.format = format;
    // A file with skipped entries only becomes an error here, and the first reason stands for the
    // rest, as in "it lists no service the receiver can tune (it has no symbol rate)". out.skipped
    // keeps the full list.
    if (out.ok() && out.services.empty()) {
        out.error = "it lists no service the receiver can tune ("
                    + (out.skipped.empty() ? std::string("none")
                                           : out.skipped.front().reason)
                    + ")";
    }
    return out;
}

EncodedName encodeServiceName(std::string_view utf8)
{
    return {gbk::fromUtf8Cut(utf8, static_cast<std::size_t>(kProgNameSize)),
            gbk::firstUnencodableUtf8(utf8)};
}
