// Builds small and mid-size channel list files from the fuzzer's bytes and checks that what
// the writer writes, it loads: the file made of a loaded list loads again to the very same
// rows and is written again byte for byte. The counts come from the input and the tables
// are only as long as the counts need, so each input costs a small file rather than one
// near the largest size (which the plain loader target mostly sees).
//
// Input: four count bytes, one shape byte, then record bytes used in turn (cyclically, or
// zeros when there are none). The shape byte picks the header form, whether the records
// are mended towards loadable ones (valid bits, references in range, program types) and
// whether the image is cut short or left with bytes after the tables.

#include "diag.h"
#include "filelimits.h"
#include "loader.h"
#include "writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

class Bytes
{
public:
    Bytes(const uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    uint8_t next()
    {
        if (m_size == 0)
            return 0;
        const uint8_t b = m_data[m_pos];
        m_pos = (m_pos + 1) % m_size;
        return b;
    }
    // In runs of memcpy: a byte at a time, the coverage hooks cost more than the rest.
    void fill(uint8_t *out, std::size_t n)
    {
        if (m_size == 0) {
            std::memset(out, 0, n);
            return;
        }
        while (n > 0) {
            const std::size_t run = std::min(n, m_size - m_pos);
            std::memcpy(out, m_data + m_pos, run);
            out += run;
            n -= run;
            m_pos = m_pos + run == m_size ? 0 : m_pos + run;
        }
    }

private:
    const uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

template<typename T>
void put(std::vector<uint8_t> &img, const T &rec)
{
    const auto *p = reinterpret_cast<const uint8_t *>(&rec);
    img.insert(img.end(), p, p + sizeof rec);
}

// Rows in use and the counts: the rows past them are the loader's business (zero).
bool sameRows(const UserDb &a, const UserDb &b)
{
    if (std::memcmp(&a.counts, &b.counts, sizeof a.counts) != 0)
        return false;
    const auto n = [](int v) { return static_cast<std::size_t>(v); };
    return std::memcmp(a.sats.data(), b.sats.data(), sizeof(SatRecord) * n(a.counts.iNumNet)) == 0
        && std::memcmp(a.tps.data(), b.tps.data(), sizeof(TpRecord) * n(a.counts.iNumTp)) == 0
        && std::memcmp(a.progs.data(), b.progs.data(), sizeof(ProgRecord) * n(a.numProgs())) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    static const bool quiet = (setDiagSink({}), true);
    (void)quiet;
    static UserDb db;
    static UserDb again;
    if (size < 5)
        return 0;

    // Mid-size at most: up to 40 satellites, 400 transponders and 1200 programs, and most
    // inputs far smaller (a count grows with the square of its byte).
    const auto count = [](uint8_t b, int most) { return b * b * most / (255 * 255); };
    const int nSat = count(data[0], 40);
    const int nTp = count(data[1], 400);
    const int nTv = count(data[2], 1000);
    const int nRadio = count(data[3], 200);
    const uint8_t shape = data[4];
    const bool deadBeef = shape & 1;
    const bool mend = (shape & 6) != 0; // mostly mended: those lists get through to the writer
    const int cut = (shape >> 3) & 3;   // 1: short by some bytes, 2: trailing bytes
    Bytes bytes(data + 5, size - 5);

    // Kept between inputs: fresh buffers of this size cost more than the checks.
    static std::vector<uint8_t> img;
    static std::vector<uint8_t> file;
    static std::vector<uint8_t> file2;
    img.clear();
    img.reserve(32 + 36 * static_cast<std::size_t>(nSat + nTp)
                + 92 * static_cast<std::size_t>(nTv + nRadio) + 16);
    if (deadBeef) {
        const uint8_t head[16] = {0xef, 0xbe, 0xad, 0xde};
        img.insert(img.end(), head, head + 16);
    } else {
        const uint8_t tag[8] = {'d', 'b', '1', '5', 'S', 0, 0, 0};
        img.insert(img.end(), tag, tag + 8);
    }
    const DbCounts counts{nTp, nTv, nRadio, nSat};
    put(img, counts);

    for (int i = 0; i < nSat; ++i) {
        SatRecord s;
        bytes.fill(reinterpret_cast<uint8_t *>(&s), sizeof s);
        if (mend)
            s.u8Byte32 |= 1;
        put(img, s);
    }
    for (int i = 0; i < nTp; ++i) {
        TpRecord t;
        bytes.fill(reinterpret_cast<uint8_t *>(&t), sizeof t);
        if (mend) {
            t.u8Valid |= 1;
            if (nSat > 0)
                t.u16SatIndex %= static_cast<uint16_t>(nSat);
        }
        put(img, t);
    }
    for (int i = 0; i < nTv + nRadio; ++i) {
        ProgRecord p;
        bytes.fill(reinterpret_cast<uint8_t *>(&p), sizeof p);
        if (mend) {
            p.u8Valid |= 1;
            p.u8ProgType = i < nTv ? kProgTypeTv : kProgTypeRadio;
            if (nTp > 0)
                p.u16TpIndex %= static_cast<uint16_t>(nTp);
        }
        put(img, p);
    }
    if (cut == 1)
        img.resize(img.size() - std::min<std::size_t>(img.size(), 1 + bytes.next() % 64));
    else if (cut == 2)
        img.resize(img.size() + 1 + bytes.next() % 64, bytes.next());

    EditState es;
    const LoadResult r = loadDb(db, es, img.data(), img.size());
    if (!r.ok())
        return 0;
    check(db.counts.iNumNet <= nSat && db.counts.iNumTp <= nTp
          && db.numProgs() <= nTv + nRadio);
    if (!countsWithinFileLimits(db.counts))
        return 0;

    check(buildDbFileImage(db, es, file) == 0);
    EditState es2;
    check(loadDb(again, es2, file.data(), file.size()).ok());
    check(sameRows(again, db));
    check(buildDbFileImage(again, es2, file2) == 0);
    check(file == file2);
    return 0;
}
