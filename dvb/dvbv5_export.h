#pragma once
// The channel list as a DVBv5 channel file, the format dvbv5-zap and dvb-format-convert
// read, written with libdvbv5's own writer.
//
// One entry per TV or radio program, in list order: the name (UTF-8), DELIVERY_SYSTEM DVBS,
// FREQUENCY in kHz (u16Freq MHz x 1000), POLARIZATION (u8Pol 0 VERTICAL, 1 HORIZONTAL,
// 2 LEFT, 3 RIGHT), SYMBOL_RATE in symbols/s (u16SymbolRate kS/s x 1000), SERVICE_ID,
// VIDEO_PID and AUDIO_PID (Audio1, Audio2; zero and out-of-range PIDs left out), the LNB
// from the satellite (lnbForSat) and, behind a DiSEqC 1.0 switch, SAT_NUMBER from its port.

#include "records.h"
#include "userdb.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Turns a name's bytes (GBK) into UTF-8; the front ends pass their codec. Without one the
// bytes are written as they are.
using NameDecoder = std::function<std::string(std::string_view bytes)>;

// The LNB of a satellite as libdvbv5 names it. The oscillator frequencies pick it among
// the LNBs the library knows: 9750/10600 MHz is today's universal Ku LNB ("EXTENDED"),
// 5150 MHz the C-band one ("C-BAND"), 5150/5750 "C-MULT", 10750 "L10750", and so on.
// Oscillators no library LNB has: the band of the satellite's LNB type ("EXTENDED" for Ku,
// "C-BAND" for C) with a warning, or for the user type no LNB at all.
struct LnbChoice
{
    std::string name;      // empty: the entries get no LNB line
    std::string warning;   // set when the oscillators did not decide
};
LnbChoice lnbForSat(const SatRecord &sat);

// What an export did. error is an English clause ("the list has no programs to export");
// warnings are lines for the user, one per satellite or kind of problem.
struct Dvbv5Export
{
    std::string error;
    int entries = 0;
    std::vector<std::string> warnings;
    bool ok() const { return error.empty(); }
};

// Writes the file: libdvbv5 writes the entries a batch at a time, the batches are gathered
// in memory, and replaceFile (db/safesave.h) puts the whole in the target's place: a target
// that is not a regular file is refused, and on failure the target is untouched.
Dvbv5Export exportDvbv5(const UserDb &db, const std::string &path, const NameDecoder &decode);

// The name of an entry: decoded, control characters and ']' (which ends a name in the
// file) replaced, spaces trimmed; "Service N" (its service id) when nothing is left.
std::string dvbv5EntryName(std::string_view utf8, uint16_t serviceId);
