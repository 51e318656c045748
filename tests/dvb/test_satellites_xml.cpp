// satellites.xml: the units and codes it becomes, what is skipped with a reason, what is
// refused with the place of the fault, and the source a refresh takes from it or from a
// public table at a satellite's position.

#include "dvb_support.h"
#include "refresh_source.h"
#include "satellites_xml.h"
#include "tp_refresh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using dvbtest::ScratchTest;

// Parses satellites.xml texts and checks the transponder entries that come out, the reasons for
// skipped ones and the errors for refused files. The parser tests pass their text straight to
// parseSatellitesXml. The refresh tests write files into a scratch folder and ask refreshSource
// for the entries at an orbital position given in tenths of a degree, east positive. Most tests
// are skipped when the build has no XML support.
constexpr uint8_t V = 0;
// These are the codes of the program's own records. They are the reverse of satellites.xml, where
// 0 is horizontal and 1 vertical; codes 2 and 3 are the same in both.
constexpr uint8_t H = 1;

// Frequencies are in kHz, symbol rates in symbols per second and positions in tenths of a degree,
// so 192 is 19.2E. The first transponder has known codes, the second has codes without a meaning
// here and the third has just the required attributes. The text begins right after the opening
// parenthesis because an XML declaration must be the very first thing in a file.
const char *const kAstra = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment -->
<satellites>
  <sat name="Astra 1KR/1L/1M/1N" flags="1" position="192">
    <transponder frequency="11494250" symbol_rate="21999600" polarization="0"
                 fec_inner="2" system="1" modulation="2"/>
    <transponder frequency="11836000" symbol_rate="27500000" polarization="1"
                 fec_inner="15" system="7" modulation="9"/>
    <transponder frequency="12000000" symbol_rate="27500000" polarization="3"/>
  </sat>
  <sat name="Thor &amp; Intelsat" position="-8">
    <transponder frequency="10778000" symbol_rate="30000000" polarization="2"/>
  </sat>
</satellites>
)";

TEST(SatellitesXml, UnitsCodesAndPositions)
{
    if (!satellitesXmlSupported())
        GTEST_SKIP() << satellitesXmlUnsupported();
    const SatellitesXml f = parseSatellitesXml(kAstra);
    ASSERT_TRUE(f.ok()) << f.error;
    ASSERT_EQ(f.sats.size(), 2u);
    const XmlSat &astra = f.sats[0];
    EXPECT_EQ(astra.name, "Astra 1KR/1L/1M/1N");
    EXPECT_EQ(astra.position, 192);
    // Counted from 1: the declaration, the comment and the root element come before the first
    // satellite.
    EXPECT_EQ(astra.line, 4);
    ASSERT_EQ(astra.entries.size(), 3u);

    const TableEntry &a = astra.entries[0];
    EXPECT_EQ(a.freqKHz, 11494250u);
    EXPECT_EQ(a.symbolRate, 21999600u);
    // 11494250 kHz is 11494.25 MHz, which rounds down; the exact value is kept in freqKHz and in
    // the name. The symbol rate 21999.6 rounds up to 22000.
    EXPECT_EQ(a.rec.u16Freq, 11494);            // kHz to MHz, rounded
    EXPECT_EQ(a.rec.u16SymbolRate, 22000);      // symbols/s to kS/s, rounded
    EXPECT_EQ(a.rec.u8Pol, H);                  // satellites.xml 0 is horizontal
    EXPECT_EQ(a.rec.u8Fec, 2);
    EXPECT_STREQ(a.rec.acName, "11494.25 H");
    // System and modulation are understood but not stored in the record, so they are reported here
    // by name.
    ASSERT_EQ(a.leftOut.size(), 2u);
    EXPECT_EQ(a.leftOut[0].value, "DVBS2");
    EXPECT_EQ(a.leftOut[1].value, "PSK/8");

    // Unknown codes are not given, not errors.
    const TableEntry &b = astra.entries[1];
    EXPECT_EQ(b.rec.u8Pol, V);
    EXPECT_EQ(b.rec.u8Fec, kFecNotGiven);
    EXPECT_TRUE(b.leftOut.empty());
    EXPECT_EQ(astra.entries[2].rec.u8Pol, 3);

    EXPECT_EQ(f.sats[1].name, "Thor & Intelsat");
    EXPECT_EQ(f.sats[1].position, -8);          // west negative
    EXPECT_EQ(f.sats[1].entries[0].rec.u8Pol, 2);
}

TEST(SatellitesXml, SkipsTransponderAttributesItCannotUse)
{
    if (!satellitesXmlSupported())
        GTEST_SKIP();
    struct Case
    {
        const char *attrs;
        const char *reason;   // empty: used
    };
    // The limits apply after rounding to MHz or kS/s. 65535499 kHz rounds to 65535 and is used,
    // 65535500 rounds to 65536 and is not; 499 rounds to 0 and is refused, 500 rounds to 1 and is
    // used. An attribute that is there but empty gets the range message, a missing one its own. A
    // bad fec_inner does not cost the transponder, it only counts as not given.
    const Case cases[] = {
        {R"(symbol_rate="27500000" polarization="0")", "no frequency"},
        {R"(frequency="11000000" polarization="0")", "no symbol rate"},
        {R"(frequency="11000000" symbol_rate="27500000")", "no polarization"},
        {R"(frequency="99999999999" symbol_rate="27500000" polarization="0")",
         "not 1 to 65535 MHz"},
        {R"(frequency="65535500" symbol_rate="27500000" polarization="0")",
         "not 1 to 65535 MHz"},
        {R"(frequency="65535499" symbol_rate="27500000" polarization="0")", ""},
        {R"(frequency="499" symbol_rate="27500000" polarization="0")", "not 1 to 65535 MHz"},
        {R"(frequency="500" symbol_rate="27500000" polarization="0")", ""},
        {R"(frequency="11000000x" symbol_rate="27500000" polarization="0")",
         "not 1 to 65535 MHz"},
        {R"(frequency="-11000000" symbol_rate="27500000" polarization="0")",
         "not 1 to 65535 MHz"},
        {R"(frequency="11000000" symbol_rate="499" polarization="0")", "not 1 to 65535 kS/s"},
        {R"(frequency="11000000" symbol_rate="" polarization="0")", "not 1 to 65535 kS/s"},
        {R"(frequency="11000000" symbol_rate="27500000" polarization="4")", "not 0 to 3"},
        {R"(frequency="11000000" symbol_rate="27500000" polarization="0" fec_inner="-1")",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attrs);
        const std::string text = std::string("<satellites><sat name=\"S\" position=\"10\">")
                                 + "<transponder " + c.attrs + "/></sat></satellites>";
        const SatellitesXml f = parseSatellitesXml(text);
        ASSERT_TRUE(f.ok()) << f.error;
        // at() throws if no satellite was parsed, which fails this test cleanly instead of reading
        // past the end.
        const XmlSat &s = f.sats.at(0);
        if (*c.reason == '\0') {
            EXPECT_EQ(s.entries.size(), 1u);
            // Holds for every row that is used, because none of them gives a valid FEC code.
            EXPECT_EQ(s.entries[0].rec.u8Fec, kFecNotGiven);
        } else {
            ASSERT_EQ(s.skipped.size(), 1u);
            EXPECT_NE(s.skipped[0].reason.find(c.reason), std::string::npos)
                << s.skipped[0].reason;
        }
    }
}

TEST(SatellitesXml, RefusesMalformedFilesWithThePlace)
{
    if (!satellitesXmlSupported())
        GTEST_SKIP();
    struct Case
    {
        const char *text;
        const char *error;
    };
    const Case cases[] = {
        {"", "line 1, column 1"},
        {"<satellites>\n  <sat name=\"A\" position=\"1\">\n</satellites>", "line 3, column"},
        {"<satellites>\n<sat name=\"A\" position=\"1\"\n", "line 2, column 27: error "
                                                               "parsing start element tag"},
        {"<satellites><sat name=\"A\x01\"/></satellites>", ""},   // a control byte is text
        {"<?xml version=\"1.0\"?><channels/>", "no <satellites> element"},
        {"<satellites></satellites>", "no <sat> element"},
        {"\xff\xfe\x00<", "line 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const SatellitesXml f = parseSatellitesXml(c.text);
        // An empty error text marks input that must be accepted.
        if (*c.error == '\0') {
            EXPECT_TRUE(f.ok()) << f.error;
            continue;
        }
        EXPECT_FALSE(f.ok());
        EXPECT_NE(f.error.find(c.error), std::string::npos) << f.error;
        // A refused file gives no partial list, even when satellites came before the fault.
        EXPECT_TRUE(f.sats.empty());
    }
}

TEST(SatellitesXml, OutsideEntitiesAreNeverRead)
{
    if (!satellitesXmlSupported())
        GTEST_SKIP();
    const SatellitesXml f = parseSatellitesXml(
        "<!DOCTYPE s [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
        "<satellites><sat name=\"&e;\" position=\"9999\"/></satellites>");
    ASSERT_TRUE(f.ok()) << f.error;
    // The entity stays as written, so the file it points to did not get into the name.
    EXPECT_EQ(f.sats[0].name, "&e;");
    // 9999 would be 999.9 degrees.
    EXPECT_FALSE(f.sats[0].position);   // out of range: no position, never matched
}

class RefreshSourceFiles : public ScratchTest {};

TEST_F(RefreshSourceFiles, SatellitesXmlAtAPositionMergesRepeatedSats)
{
    if (!satellitesXmlSupported())
        GTEST_SKIP();
    // Puts a third satellite in place of the closing tag, which is 13 characters long, and closes
    // the root again. Its second transponder has no attributes at all.
    const std::string path = write("sats.xml", std::string(kAstra).replace(
        std::string(kAstra).find("</satellites>"), 13,
        "<sat name=\"Astra again\" position=\"193\"><transponder frequency=\"12100000\" "
        "symbol_rate=\"27500000\" polarization=\"0\"/><transponder/></sat></satellites>"));
    const RefreshSource at = refreshSource(path, 192, m_dir.string());
    ASSERT_TRUE(at.ok()) << at.error;
    // Three entries from 19.2E and one from 19.3E, which is near enough to be merged. The
    // transponder without attributes is not counted and gives the single note below.
    EXPECT_EQ(at.entries.size(), 4u);
    EXPECT_NE(at.name.find("Astra again (19.3E)"), std::string::npos) << at.name;
    ASSERT_EQ(at.notes.size(), 1u);
    EXPECT_NE(at.notes[0].find("no frequency"), std::string::npos);

    // 0.4 degrees off is another satellite.
    const RefreshSource off = refreshSource(path, 197, m_dir.string());
    EXPECT_NE(off.error.find("no <sat> of " + path + " stands within 0.3 degrees of 19.7E"),
              std::string::npos)
        << off.error;
}

// Runs without XML support too, as the size error is then replaced by the one about the missing
// library.
TEST_F(RefreshSourceFiles, RefusedFiles)
{
    const std::string big = path("big.xml");
    {
        std::ofstream(big) << "<satellites>";
    }
    // Goes one byte over the limit by extending the file, which saves writing that much data.
    std::filesystem::resize_file(big, kMaxSatellitesXmlBytes + 1);
    const RefreshSource tooBig = refreshSourceFromSatellitesXml(big, 0);
    EXPECT_NE(tooBig.error.find(satellitesXmlSupported() ? "too large" : "no XML library"),
              std::string::npos)
        << tooBig.error;
    EXPECT_FALSE(refreshSourceFromSatellitesXml(path("missing.xml"), 0).ok());

    // A table named for another position is another satellite's.
    const std::string table = write("Astra-19.2E", "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n"
                                                   "\tFREQUENCY = 11000000\n");
    // The position comes from the table's name: 19.2E is far from the 130 asked for, which is
    // 13.0E.
    const RefreshSource far = refreshSource("Astra-19.2E", 130, m_dir.string());
    EXPECT_EQ(far.error, "the table Astra-19.2E is for 19.2E, the satellite stands at 13.0E");
    EXPECT_FALSE(isSatellitesXmlPath(table));
    // Neither an .xml ending nor a start without white space is required.
    EXPECT_TRUE(isSatellitesXmlPath(write("satellites", "\n  <satellites/>")));
}

} // namespace
