// Writes a small seed corpus for fuzz_loader: both header forms, the demo list, hand-made
// images with skipped slots, dangling references and odd program types, and lists at the
// file limits of the program types and one program past them.
// Build and run once:
//   g++ -std=c++20 -Idb fuzz/make_seeds.cpp db/*.cpp -o /tmp/make_seeds && /tmp/make_seeds fuzz/corpus/fuzz_loader

#include "demo.h"
#include "diag.h"
#include "writer.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void save(const std::string &dir, const char *name, const std::vector<uint8_t> &bytes)
{
    const std::string path = dir + "/" + name;
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The image in the 0xDEADBEEF form, as saveDBToBuf builds it.
std::vector<uint8_t> image(UserDb &db)
{
    EditState es;
    std::vector<uint8_t> buf(dbImageSize(db));
    saveDBToBuf(db, es, buf.data(), static_cast<uint32_t>(buf.size()));
    return buf;
}

// The file form: the tag replaces the first eight bytes of the in-memory header.
std::vector<uint8_t> tagged(std::vector<uint8_t> img)
{
    static const uint8_t tag[8] = {'d', 'b', '1', '5', 'S', 0, 0, 0};
    std::memcpy(img.data() + 8, tag, 8);
    return std::vector<uint8_t>(img.begin() + 8, img.end());
}

} // namespace

int main(int argc, char **argv)
{
    setDiagSink({});
    const std::string dir = argc > 1 ? argv[1] : ".";
    static UserDb db;

    save(dir, "empty.bin", tagged(image(db)));

    makeDemoDb(db, false);
    const std::vector<uint8_t> demo = image(db);
    save(dir, "demo-deadbeef.bin", demo);
    save(dir, "demo-tagged.bin", tagged(demo));

    // Two satellites (slot 0 invalid), three transponders (one on the invalid slot),
    // programs of every kind of trouble.
    db.clear();
    db.counts = DbCounts{3, 3, 1, 2};
    db.sats[1].setValid(1);
    db.sats[1].u16SatIndex = 1;
    for (int t = 0; t < 3; ++t) {
        db.tps[t].u8Valid = 1;
        db.tps[t].u16SatIndex = t == 1 ? 0 : 1;
        db.tps[t].u16TpIndex = static_cast<uint16_t>(t);
    }
    const uint8_t types[4] = {1, 2, 3, 1};
    const uint16_t tpOf[4] = {0, 2, 0, 1};
    for (int p = 0; p < 4; ++p) {
        db.progs[p].u8Valid = 1;
        db.progs[p].u8ProgType = types[p];
        db.progs[p].u16TpIndex = tpOf[p];
    }
    std::vector<uint8_t> odd(dbImageSize(db));
    // Written without renumbering so the dangling references stay as they are.
    const uint32_t header[4] = {0xDEADBEEFu, 0, 0, 0};
    std::memcpy(odd.data(), header, 16);
    std::memcpy(odd.data() + 16, &db.counts, 16);
    std::memcpy(odd.data() + 32, db.sats.data(), 2 * sizeof(SatRecord));
    std::memcpy(odd.data() + 32 + 72, db.tps.data(), 3 * sizeof(TpRecord));
    std::memcpy(odd.data() + 32 + 72 + 108, db.progs.data(), 4 * sizeof(ProgRecord));
    save(dir, "dangling-deadbeef.bin", odd);
    save(dir, "dangling-tagged.bin", tagged(odd));

    // Every program slot used, TV and radio at their limits: one retyped program or one
    // added is past a limit.
    db.clear();
    db.counts = DbCounts{1, kMaxTvProg, kMaxRadioProg, 1};
    db.sats[0] = defaultSatRecord();
    db.tps[0] = defaultTpRecord();
    for (int p = 0; p < kMaxProg; ++p) {
        db.progs[p].u8Valid = 1;
        db.progs[p].u8ProgType = p < kMaxTvProg ? kProgTypeTv : kProgTypeRadio;
    }
    std::vector<uint8_t> full = tagged(image(db));
    save(dir, "limits-full-tagged.bin", full);
    // The header still says 6500 TV programs, but the first radio slot holds a TV one.
    const std::size_t firstRadio = 24 + 2 * 36 + std::size_t(kMaxTvProg) * sizeof(ProgRecord);
    full[firstRadio + offsetof(ProgRecord, u8ProgType)] = kProgTypeTv;
    save(dir, "limits-tv-past-tagged.bin", full);
    return 0;
}
