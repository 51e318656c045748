/*
 * Turns the English messages that the core builds at run time, with their values already filled
 * in, into the user's language. The templates in the two tables are compiled once into anchored
 * patterns, sorted so that the most specific is tried first. A message is matched as a whole, its
 * values are captured and translated in the same way, and the results are set into the translation
 * of the template. Text that no template matches comes back unchanged, so a lookup has no failure
 * to report. Both public overloads enter the same recursive function at depth 0 and share the
 * compiled list.
 */
#include "CoreText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// The core's messages, word for word, with %1, %2... where the core puts a value. Keep in
// step with the core's texts: a message changed there is no longer found here and shows
// in English.
const char *const kMessages[] = {
    // renaming by a regular expression (db/bulk), with RE2's reasons
    QT_TRANSLATE_NOOP("CoreText", "The regular expression \"%1\" is not valid: %2."),
    QT_TRANSLATE_NOOP("CoreText", "%1 (lookahead is not supported)"),
    QT_TRANSLATE_NOOP("CoreText", "%1 (lookbehind is not supported; a named capture is "
                                  "written (?P<name>...))"),
    QT_TRANSLATE_NOOP("CoreText", "%1 (a pattern cannot refer back to a capture; the "
                                  "replace text can, as %2)"),
    QT_TRANSLATE_NOOP("CoreText", "missing ): %1"),
    QT_TRANSLATE_NOOP("CoreText", "missing ]: %1"),
    QT_TRANSLATE_NOOP("CoreText", "unexpected ): %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid escape sequence: %1"),
    QT_TRANSLATE_NOOP("CoreText", "trailing \\: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid character class: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid character class range: %1"),
    QT_TRANSLATE_NOOP("CoreText", "bad repetition operator: %1"),
    QT_TRANSLATE_NOOP("CoreText", "no argument for repetition operator: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid repetition size: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid perl operator: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid named capture group: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid UTF-8: %1"),
    // loading a channel list (db/loader)
    QT_TRANSLATE_NOOP("CoreText", "The file does not exist, so no channel list was loaded."),
    QT_TRANSLATE_NOOP("CoreText",
                      "This is a folder, not a file, so no channel list was loaded."),
    QT_TRANSLATE_NOOP("CoreText", "You have no permission to read the file, so no channel "
                                  "list was loaded."),
    QT_TRANSLATE_NOOP("CoreText",
                      "This is %1, not a regular file, so nothing was read from it."),
    QT_TRANSLATE_NOOP("CoreText", "a character device"),
    QT_TRANSLATE_NOOP("CoreText", "a block device"),
    QT_TRANSLATE_NOOP("CoreText", "a FIFO (named pipe)"),
    QT_TRANSLATE_NOOP("CoreText", "a socket"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file could not be read (%1), so no channel list was loaded."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file could not be opened or read, so no channel list was loaded."),
    QT_TRANSLATE_NOOP("CoreText", "The file is empty (0 bytes), so it holds no channel list."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file is only %1 bytes long, shorter than the %2-byte header and "
                      "count block of a channel list, so it is not a channel list."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file is not a channel list: its first bytes are not the header of "
                      "a receiver's channel list, so nothing was loaded."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file is shorter than its header announces: %1 satellites, %2 "
                      "transponders and %3 programs need %4 bytes, but the file has only %5. "
                      "It may have been cut off, so it was not loaded."),
    QT_TRANSLATE_NOOP("CoreText", "The file could not be loaded."),
    // refusals of the edit commands (db/commands, db/bulk, db/progsort, db/tp_import)
    QT_TRANSLATE_NOOP("CoreText", "No name changes."),
    QT_TRANSLATE_NOOP("CoreText", "No program is chosen."),
    QT_TRANSLATE_NOOP("CoreText", "The list shows no program: keeping only what it shows "
                                  "would delete every program."),
    QT_TRANSLATE_NOOP("CoreText", "The list shows no program to delete."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The list shows all %1 programs: there is nothing to delete."),
    QT_TRANSLATE_NOOP("CoreText", "The list shows all 1 program: there is nothing to delete."),
    QT_TRANSLATE_NOOP("CoreText", "No transponder has index %1."),
    QT_TRANSLATE_NOOP("CoreText", "No program has key %1."),
    QT_TRANSLATE_NOOP("CoreText", "No selected key names a program."),
    QT_TRANSLATE_NOOP("CoreText", "Some of the selected programs are not in this list."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The program names transponder index %1, which does not exist."),
    QT_TRANSLATE_NOOP("CoreText", "The satellite table is full: a channel list holds at most "
                                  "%1 satellites. Delete a satellite before adding another."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder table is full: a channel list holds at most %1 "
                      "transponders. Delete a transponder before adding another."),
    QT_TRANSLATE_NOOP("CoreText", "The transponder is already at that place."),
    QT_TRANSLATE_NOOP("CoreText", "The places under the transponder's satellite go from 0 "
                                  "to %1."),
    QT_TRANSLATE_NOOP("CoreText", "The list already holds exactly these records."),
    QT_TRANSLATE_NOOP("CoreText", "Only TV and radio programs can be stored."),
    QT_TRANSLATE_NOOP("CoreText", "A program names a transponder that does not exist."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder at %1 MHz has no polarization the list knows."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The list shows fewer than two programs: there is nothing to sort."),
    QT_TRANSLATE_NOOP("CoreText", "The satellite already has the transponder %1."),
    QT_TRANSLATE_NOOP("CoreText", "there are no satellites"),
    QT_TRANSLATE_NOOP("CoreText", "there is 1 satellite"),
    QT_TRANSLATE_NOOP("CoreText", "there are %1 satellites"),
    // the list check (db/check), with the kind of record and the other pieces it names
    QT_TRANSLATE_NOOP("CoreText", "The %1 has no name, so the receiver shows an empty line "
                                  "for it; give it a name."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The %1's name has bytes that are not valid GBK, the receiver's character "
                      "set, so it will likely show garbled characters; type the name again."),
    QT_TRANSLATE_NOOP("CoreText", "satellite"),
    QT_TRANSLATE_NOOP("CoreText", "transponder"),
    QT_TRANSLATE_NOOP("CoreText", "program"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The %1's valid bit is clear, so the receiver skips it when it reads the "
                      "file%2; edit and store the %1 to set the bit, or delete it."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The %1's valid bit is clear, so the receiver skips it when it reads the "
                      "file; edit and store the %1 to set the bit, or delete it."),
    QT_TRANSLATE_NOOP("CoreText", ", and its transponders and their programs with it"),
    QT_TRANSLATE_NOOP("CoreText", ", and its programs with it"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The %1 is %2, above 8191 (0x1FFF), the largest PID a transport stream "
                      "has, so the receiver cannot find the stream; enter the PID the "
                      "broadcaster announces."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The %1 is %2, inside 0x0001-0x001F, which DVB keeps for its own tables "
                      "(PAT, CAT, NIT, SDT, EIT), so it is almost surely a typing mistake; "
                      "enter the PID the broadcaster announces."),
    QT_TRANSLATE_NOOP("CoreText", "video PID"),
    QT_TRANSLATE_NOOP("CoreText", "audio 1 PID"),
    QT_TRANSLATE_NOOP("CoreText", "audio 2 PID"),
    QT_TRANSLATE_NOOP("CoreText",
                      "%1 %2 record of the file %3; the list as loaded leaves it out, and "
                      "saving writes it without it."),
    QT_TRANSLATE_NOOP("CoreText",
                      "%1 %2 records of the file %3; the list as loaded leaves them out, and "
                      "saving writes it without them."),
    QT_TRANSLATE_NOOP("CoreText",
                      "has its valid bit clear, so the receiver skips it with its transponders "
                      "and programs"),
    QT_TRANSLATE_NOOP("CoreText",
                      "have their valid bit clear, so the receiver skips them with their "
                      "transponders and programs"),
    QT_TRANSLATE_NOOP("CoreText",
                      "has its valid bit clear, so the receiver skips it with its programs"),
    QT_TRANSLATE_NOOP("CoreText",
                      "have their valid bit clear, so the receiver skips them with their "
                      "programs"),
    QT_TRANSLATE_NOOP("CoreText",
                      "belongs to no satellite the file keeps, so the receiver drops it with "
                      "its programs"),
    QT_TRANSLATE_NOOP("CoreText",
                      "belong to no satellite the file keeps, so the receiver drops them with "
                      "their programs"),
    QT_TRANSLATE_NOOP("CoreText", "has its valid bit clear, so the receiver skips it"),
    QT_TRANSLATE_NOOP("CoreText", "have their valid bit clear, so the receiver skips them"),
    QT_TRANSLATE_NOOP("CoreText",
                      "belongs to no transponder the file keeps, so the receiver drops it"),
    QT_TRANSLATE_NOOP("CoreText",
                      "belong to no transponder the file keeps, so the receiver drops them"),
    QT_TRANSLATE_NOOP("CoreText",
                      "is neither TV nor radio, so the file's counts leave it out and a program "
                      "falls off the list when it is read"),
    QT_TRANSLATE_NOOP("CoreText",
                      "are neither TV nor radio, so the file's counts leave them out and "
                      "programs fall off the list when it is read"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The list has %1 %2 programs, but a file with more than %3 does not load "
                      "again; delete %4 of them or make them the other type."),
    QT_TRANSLATE_NOOP("CoreText", "TV"),
    QT_TRANSLATE_NOOP("CoreText", "radio"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The satellite's %1 setting is %2, none of the three choices (0-2) the "
                      "satellite dialog offers, so the receiver likely ignores or misreads it; "
                      "edit the satellite and choose one."),
    QT_TRANSLATE_NOOP("CoreText", "22 kHz tone"),
    QT_TRANSLATE_NOOP("CoreText", "motor mode"),
    QT_TRANSLATE_NOOP("CoreText", "DiSEqC mode"),
    QT_TRANSLATE_NOOP("CoreText", "LNB type"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The satellite has no transponders; add its transponders, or delete it if "
                      "you do not receive it."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder belongs to satellite %1, which does not exist, so the "
                      "receiver drops it and its programs when it reads the file; move it to an "
                      "existing satellite or delete it."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The frequency is %1 MHz, outside the C band (3400-4200 MHz) and the Ku "
                      "band (10700-12750 MHz) that a DVB-S LNB receives, so the receiver cannot "
                      "tune it; enter the downlink frequency in MHz."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The symbol rate is %1 kS/s, outside the 1000-45000 kS/s a DVB-S tuner "
                      "locks to, so the receiver cannot tune it; enter the rate in kS/s (for "
                      "example 27500)."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The polarization code is %1, none of vertical (0), horizontal (1), left "
                      "(2) or right circular (3), so the receiver cannot choose the LNB voltage "
                      "and will likely tune the wrong polarization or nothing; choose the "
                      "transponder's polarization."),
    QT_TRANSLATE_NOOP("CoreText",
                      "No program uses this transponder; scan it for its programs, or delete it "
                      "if it is off air."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder (%1 MHz %2) is not in the public transponder table for "
                      "its satellite's position (%3), so it has likely moved or gone off air, "
                      "unless the table is out of date; scan the satellite again, or delete the "
                      "transponder if nothing is received on it."),
    QT_TRANSLATE_NOOP("CoreText",
                      "At %1 MHz neither of the satellite's LNB frequencies (%2 and %3 MHz) "
                      "gives an intermediate frequency within the 950-2150 MHz a DVB-S tuner "
                      "takes, so the receiver likely cannot tune it; check the satellite's LNB "
                      "settings and the frequency."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The program's type is %1, neither TV (1) nor radio (2); the file counts "
                      "programs by these two types only, so reading it again loses a program; "
                      "make it TV or radio."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The program belongs to transponder index %1, which no transponder has, "
                      "so the saved file ties it to whichever transponder ends up in that "
                      "place, or to none; give it an existing transponder or delete it."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The service id is 0, which names no service in DVB (program number 0 "
                      "points to the network table), so the receiver likely finds the program "
                      "by its PIDs only and the duplicate search passes it by; enter the "
                      "service id if the broadcaster announces one."),
    QT_TRANSLATE_NOOP("CoreText", "on the same transponder"),
    // reading a scan's channel file or a transponder table (dvb/), with the reasons
    QT_TRANSLATE_NOOP("CoreText", "it is a folder"),
    QT_TRANSLATE_NOOP("CoreText", "it is not a regular file"),
    QT_TRANSLATE_NOOP("CoreText", "it is too large for %1"),
    QT_TRANSLATE_NOOP("CoreText", "a channel file"),
    QT_TRANSLATE_NOOP("CoreText", "a transponder table"),
    QT_TRANSLATE_NOOP("CoreText",
                      "this build of Velorin has no DVB library (libdvbv5, which Linux "
                      "provides) to read it; VDR channels.conf files can be read"),
    QT_TRANSLATE_NOOP("CoreText", "it is empty"),
    QT_TRANSLATE_NOOP("CoreText", "it cannot be read"),
    QT_TRANSLATE_NOOP("CoreText",
                      "its format cannot be told from its first line (name it: dvbv5, channel, "
                      "zap or vdr)"),
    QT_TRANSLATE_NOOP("CoreText", "it lists no service the receiver can tune (%1)"),
    QT_TRANSLATE_NOOP("CoreText", "none"),
    QT_TRANSLATE_NOOP("CoreText", "it lists no channels"),
    QT_TRANSLATE_NOOP("CoreText", "it lists no services"),
    QT_TRANSLATE_NOOP("CoreText", "it lists no transponders"),
    QT_TRANSLATE_NOOP("CoreText", "libdvbv5 cannot read it"),
    QT_TRANSLATE_NOOP("CoreText", "the DVB library's reading of it came back incomplete"),
    QT_TRANSLATE_NOOP("CoreText", "line %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "it names no service (a transponder only)"),
    QT_TRANSLATE_NOOP("CoreText", "it has no frequency"),
    QT_TRANSLATE_NOOP("CoreText", "frequency %1 kHz is more than 65535 MHz"),
    QT_TRANSLATE_NOOP("CoreText", "it has no symbol rate"),
    QT_TRANSLATE_NOOP("CoreText", "symbol rate %1 is more than 65535 kS/s"),
    QT_TRANSLATE_NOOP("CoreText", "symbol rate %1 does not fit 1 to 65535 kS/s"),
    QT_TRANSLATE_NOOP("CoreText", "a data service: no video or audio PID"),
    QT_TRANSLATE_NOOP("CoreText", "it has no polarization"),
    QT_TRANSLATE_NOOP("CoreText", "delivery system %1 is not DVB-S or DVB-S2"),
    QT_TRANSLATE_NOOP("CoreText", "it has %1 fields, a channel has 13"),
    QT_TRANSLATE_NOOP("CoreText", "frequency '%1' is not a number"),
    QT_TRANSLATE_NOOP("CoreText", "source '%1' is not a satellite position (S19.2E)"),
    QT_TRANSLATE_NOOP("CoreText", "the parameters '%1' name no polarization (H, V, L, R)"),
    QT_TRANSLATE_NOOP("CoreText", "symbol rate '%1' is not a number"),
    QT_TRANSLATE_NOOP("CoreText", "video PID '%1' is not a PID"),
    QT_TRANSLATE_NOOP("CoreText", "PCR PID '%1' is not a PID"),
    QT_TRANSLATE_NOOP("CoreText", "audio PID '%1' is not a PID"),
    QT_TRANSLATE_NOOP("CoreText", "teletext PID '%1' is not a PID"),
    QT_TRANSLATE_NOOP("CoreText", "CA id '%1' is not a hexadecimal id"),
    QT_TRANSLATE_NOOP("CoreText", "%1 '%2' is not a number up to 65535"),
    QT_TRANSLATE_NOOP("CoreText", "service id"),
    QT_TRANSLATE_NOOP("CoreText", "network id"),
    QT_TRANSLATE_NOOP("CoreText", "TS id"),
    QT_TRANSLATE_NOOP("CoreText", "there is no folder %1"),
    QT_TRANSLATE_NOOP("CoreText",
                      "there is no folder %1 (the dtv-scan-tables package installs it)"),
    // DVBv5, channel and zap files checked before the DVB library reads them (dvb/), and
    // the library's run in a child process
    QT_TRANSLATE_NOOP("CoreText", "it holds the control character %1"),
    QT_TRANSLATE_NOOP("CoreText", "%1: '%2' is not a PID"),
    QT_TRANSLATE_NOOP("CoreText", "%1: it lists more than %2 PIDs"),
    QT_TRANSLATE_NOOP("CoreText", "%1: it lists no PID"),
    QT_TRANSLATE_NOOP("CoreText", "%1 takes a number"),
    QT_TRANSLATE_NOOP("CoreText", "%1 = %2 is not one of %3"),
    QT_TRANSLATE_NOOP("CoreText", "%1 is longer than %2 characters"),
    QT_TRANSLATE_NOOP("CoreText", "COUNTRY = %1 is not a country code"),
    QT_TRANSLATE_NOOP("CoreText", "unknown key %1 (longer than %2 characters)"),
    QT_TRANSLATE_NOOP("CoreText", "the value of %1 is longer than %2 characters"),
    QT_TRANSLATE_NOOP("CoreText", "a channel line does not end with ']'"),
    QT_TRANSLATE_NOOP("CoreText", "the channel has no name between '[' and ']'"),
    QT_TRANSLATE_NOOP("CoreText", "the channel name is longer than %1 bytes"),
    QT_TRANSLATE_NOOP("CoreText", "the file lists more than %1 channels"),
    QT_TRANSLATE_NOOP("CoreText", "it is neither a [channel] line nor KEY = VALUE"),
    QT_TRANSLATE_NOOP("CoreText", "write a space before '=' (%1 = ...)"),
    QT_TRANSLATE_NOOP("CoreText", "%1 comes before the first [channel] line"),
    QT_TRANSLATE_NOOP("CoreText", "%1 has no value"),
    QT_TRANSLATE_NOOP("CoreText", "%1 is given twice for this channel (first on line %2)"),
    QT_TRANSLATE_NOOP("CoreText",
                      "the channel gives more than %1 tuning properties (the channel begins on "
                      "line %2)"),
    QT_TRANSLATE_NOOP("CoreText", "the file lists more than %1 entries"),
    QT_TRANSLATE_NOOP("CoreText", "field %1 ('%2') is longer than %3 characters"),
    QT_TRANSLATE_NOOP("CoreText", "no pipe could be made to read it apart: %1"),
    QT_TRANSLATE_NOOP("CoreText", "no process could be started to read it: %1"),
    QT_TRANSLATE_NOOP("CoreText", "reading it took longer than %1 seconds"),
    QT_TRANSLATE_NOOP("CoreText", "the DVB library broke down on it (signal %1)"),
    QT_TRANSLATE_NOOP("CoreText", "the DVB library broke down on it (signal %1, %2)"),
    QT_TRANSLATE_NOOP("CoreText", "the DVB library broke down on it (exit status %1)"),
    // writing a DVBv5 channel file (dvb/dvbv5_export), with its notes
    QT_TRANSLATE_NOOP("CoreText", "the list has no programs to export"),
    QT_TRANSLATE_NOOP("CoreText", "the list has no programs with a transponder to export"),
    QT_TRANSLATE_NOOP("CoreText", "cannot make a memory file: %1"),
    QT_TRANSLATE_NOOP("CoreText", "libdvbv5 could not write the file"),
    QT_TRANSLATE_NOOP("CoreText", "writing the file failed: cannot read back what libdvbv5 wrote"),
    QT_TRANSLATE_NOOP("CoreText",
                      "this build of Velorin has no DVB library (libdvbv5, which Linux "
                      "provides) to write DVBv5 channel files with"),
    QT_TRANSLATE_NOOP("CoreText", "%1 programs name no transponder and were left out"),
    QT_TRANSLATE_NOOP("CoreText", "%1 entries have no polarization the list knows"),
    QT_TRANSLATE_NOOP("CoreText", "satellite %1 (%2): %3"),
    QT_TRANSLATE_NOOP("CoreText",
                      "no LNB of libdvbv5 has the oscillators %1; its entries name %2 after the "
                      "LNB type"),
    QT_TRANSLATE_NOOP("CoreText",
                      "no LNB of libdvbv5 has the oscillators %1; its entries name no LNB (give "
                      "dvbv5-zap one with -l)"),
    // importing programs or transponders, taking another list's order or programs (db/)
    QT_TRANSLATE_NOOP("CoreText",
                      "The satellite table has room for %1 more satellite (at most 100); the "
                      "batch needs %2."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The satellite table has room for %1 more satellites (at most 100); the "
                      "batch needs %2."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder table would hold %1 transponders (at most 2500): %2 new "
                      "for %3 there."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The list would hold %1 TV programs (at most 6500): %2 new for %3 there."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The list would hold %1 radio programs (at most 1470): %2 new for %3 "
                      "there."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder table has room for %1 more transponder (at most 2500); "
                      "the import has %2."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder table has room for %1 more transponders (at most 2500); "
                      "the import has %2."),
    QT_TRANSLATE_NOOP("CoreText", "already in the list"),
    QT_TRANSLATE_NOOP("CoreText", "repeated in the file"),
    QT_TRANSLATE_NOOP("CoreText", "no satellite of its band at that position"),
    QT_TRANSLATE_NOOP("CoreText", "The other list has no program with key %1."),
    QT_TRANSLATE_NOOP("CoreText", "The other list has no transponder with index %1."),
    QT_TRANSLATE_NOOP("CoreText",
                      "Program %1 of the other list names a transponder that list lacks."),
    QT_TRANSLATE_NOOP("CoreText",
                      "Program %1 of the other list names a satellite that list lacks."),
    QT_TRANSLATE_NOOP("CoreText", "The program list changed since the order was worked out."),
    QT_TRANSLATE_NOOP("CoreText", "The program list changed since the carry-over was worked out."),
    QT_TRANSLATE_NOOP("CoreText", "line %1: a quoted field is not closed"),
    QT_TRANSLATE_NOOP("CoreText", "line %1: text follows a closing quote"),
    QT_TRANSLATE_NOOP("CoreText", "the CSV is empty"),
    QT_TRANSLATE_NOOP("CoreText", "the CSV has no program columns (missing: %1)"),
    QT_TRANSLATE_NOOP("CoreText", "line %1 has %2 fields, the header has %3"),
    QT_TRANSLATE_NOOP("CoreText", "line %1: %2 '%3' is not a number from 0 to 65535"),
    QT_TRANSLATE_NOOP("CoreText", "the CSV lists no programs"),
    QT_TRANSLATE_NOOP("CoreText", "it is not \"number;name;ONID-TSID-SID\""),
    QT_TRANSLATE_NOOP("CoreText", "'%1' is not a program number"),
    QT_TRANSLATE_NOOP("CoreText", "'%1' is not ONID-TSID-SID (three numbers from 0 to 65535)"),
    QT_TRANSLATE_NOOP("CoreText", "the reference list names no programs"),
    QT_TRANSLATE_NOOP("CoreText", "it is too large for a channel list or a CSV"),
    QT_TRANSLATE_NOOP("CoreText",
                      "it is neither a channel list nor a program CSV nor a reference list (%1)"),
    QT_TRANSLATE_NOOP("CoreText", "the channel list has no TV or radio programs"),
    // storing a record, moving programs, renaming and setting a field (db/commands, db/bulk,
    // db/dedupe)
    QT_TRANSLATE_NOOP("CoreText",
                      "The satellite already has this transponder (%1 MHz, %2 kS/s, %3) as "
                      "index %4. Change the frequency, symbol rate or polarization."),
    QT_TRANSLATE_NOOP("CoreText", "Vertical"),
    QT_TRANSLATE_NOOP("CoreText", "Horizontal"),
    QT_TRANSLATE_NOOP("CoreText", "LeftCircular"),
    QT_TRANSLATE_NOOP("CoreText", "RightCircular"),
    QT_TRANSLATE_NOOP("CoreText",
                      "A program must be a TV (1) or a radio (2) program, not type %1."),
    QT_TRANSLATE_NOOP("CoreText", "The selected program fits from row 1 to row %1 of this list."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The %1 selected programs fit from row 1 to row %2 of this list."),
    QT_TRANSLATE_NOOP("CoreText",
                      "There is no satellite to hold a transponder. Add a satellite first."),
    QT_TRANSLATE_NOOP("CoreText", "Index %1 already belongs to another transponder."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The program table is full: a channel list holds at most %1 programs, TV "
                      "and radio together. Delete a program before adding another."),
    QT_TRANSLATE_NOOP("CoreText",
                      "There is no transponder to hold a program. Add a transponder first."),
    QT_TRANSLATE_NOOP("CoreText",
                      "A channel list file holds at most %1 %2 programs, and this list has %3. "
                      "%4, or delete a %5 program first."),
    QT_TRANSLATE_NOOP("CoreText", "Make the new program a %1 program"),
    QT_TRANSLATE_NOOP("CoreText", "Leave this program a %1 program"),
    QT_TRANSLATE_NOOP("CoreText", "The satellite move could not get its working memory."),
    QT_TRANSLATE_NOOP("CoreText", "None of the new names can be stored: %1"),
    QT_TRANSLATE_NOOP("CoreText", "Program %1 \"%2\" would get an empty name."),
    QT_TRANSLATE_NOOP("CoreText",
                      "Program %1 \"%2\": \"%3\" needs %4 bytes in GBK, and a program name "
                      "holds %5."),
    QT_TRANSLATE_NOOP("CoreText",
                      "Program %1 \"%2\": \"%3\" holds %4 (%5), which GBK has no code for."),
    QT_TRANSLATE_NOOP("CoreText", "%1 takes a value from 0 to %2, not %3."),
    QT_TRANSLATE_NOOP("CoreText", "Every chosen program already has %1 %2."),
    QT_TRANSLATE_NOOP("CoreText", "TvRadioType"),
    QT_TRANSLATE_NOOP("CoreText", "Service Type"),
    QT_TRANSLATE_NOOP("CoreText", "Video PID"),
    QT_TRANSLATE_NOOP("CoreText", "Audio1 PID"),
    QT_TRANSLATE_NOOP("CoreText", "Audio2 PID"),
    QT_TRANSLATE_NOOP("CoreText", "CA System ID"),
    QT_TRANSLATE_NOOP("CoreText",
                      "No more %1 programs fit: a channel list file holds at most %2 %3 "
                      "programs, and this list has %4."),
    QT_TRANSLATE_NOOP("CoreText",
                      "Only %1 of the %2 programs fit as %3 programs: a channel list file holds "
                      "at most %4 %5 programs, and this list has %6."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The list has changed since its duplicates were found; search again."),
};

// Core messages that name another record by its table row ("as program row 3"): the core
// counts rows from 0, as qvt-cli's reports do; the editor counts them from 1, so the value
// after "row " shows one higher.
const char *const kMessagesWithRows[] = {
    // moving a satellite to the row typed, importing onto one, another list's satellites
    QT_TRANSLATE_NOOP("CoreText", "The satellite is already at row %1."),
    QT_TRANSLATE_NOOP("CoreText", "Satellite row %1 does not exist."),
    QT_TRANSLATE_NOOP("CoreText", "Satellite row %1 does not exist (%2)."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder names satellite row %1, which does not exist."),
    QT_TRANSLATE_NOOP("CoreText", "The other list has no satellite row %1."),
    // the list check
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder has the same index %1 as transponder row %2; programs "
                      "name their transponder by index, so saving gives all of them to one of "
                      "the two; delete one and add its programs again."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder (%1 MHz) duplicates transponder row %2 (%3 MHz) on the "
                      "same satellite and polarization: frequencies at most 2 MHz apart are one "
                      "transponder, so the receiver scans it twice; Remove Duplicates keeps one "
                      "and moves the programs to it."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The program has the same service id %1, TS id %2 and original network id "
                      "%3 as program row %4 %5, so the receiver lists the channel twice; Remove "
                      "Duplicates keeps one."),
    QT_TRANSLATE_NOOP("CoreText", "on a duplicate of its transponder (transponder row %1)"),
};

// A core message prepared for matching. The pattern recognises a finished English text, while
// order and rows say what its capture groups mean. parsed() fills it in one go, and after the list
// is built the lookups read it without changing it.
struct Known
{
    // The template exactly as it stands in the table. It doubles as the key for
    // QCoreApplication::translate(), so it has to stay the text that was marked for translation,
    // not the escaped or filled-in form. It points at a string literal, which lives as long as the
    // program and is not owned here.
    const char *source;
    // Anchored at both ends, with a capture group in the place of each placeholder. Group numbers
    // follow the position in the English text, not the digit after the percent sign.
    QRegularExpression pattern;
    // Needed because groups and placeholder digits need not agree: a template may repeat a
    // placeholder. "The %1's valid bit is clear, ... file%2; edit and store the %1 ..." has three
    // groups and gives {1, 2, 1}.
    std::vector<int> order; // the placeholder number of each captured value, in order
    // The sort key of the list, counted on the unescaped text so that backslashes added for the
    // pattern do not weigh in. "%1 (lookahead is not supported)" has 29.
    qsizetype fixed = 0;    // characters outside the placeholders
    // Stays empty for templates from kMessages. For "transponder row %2 (%3 MHz)" it holds 2 and
    // not 3, since the frequency must be shown as the core gave it.
    std::vector<int> rows;  // the placeholder numbers that hold a row counted from 0
};

// Walks the placeholders from left to right, escaping the text between them and putting a capture
// group where each one stands. "line %1: %2" becomes the literal "line ", a group, the literal ":
// " and a group, with order {1, 2} and fixed 5 + 2 = 7. withRows says whether a number after "row
// " counts from 0 in this template.
Known parsed(const char *source, bool withRows)
{
    // Takes a single digit from 1 to 9, so "%12" would be read as %1 followed by the character 2.
    // The ten-element array and the scan of the translation in translated() depend on the same
    // range; widening it here alone would write past that array. Being static, it is compiled on
    // the first call and reused for the rest of the table.
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    const QString text = QString::fromUtf8(source);
    // The initialisers go by position, so they must follow the order in which Known declares its
    // fields. The pattern stays empty until the whole template has been walked.
    Known k{source, {}, {}, 0, {}};
    // The pattern must cover the whole message, because a match replaces the whole message.
    // Without the anchor a short entry such as "TV" or "none" would match inside an unknown
    // sentence, and the rest of that sentence would be lost.
    QString re = QStringLiteral("^");
    // The end of the last placeholder handled, which is the start of the literal text not yet
    // added to the pattern. It is 0 before the first placeholder, so leading text is picked up
    // too.
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The templates hold characters that mean something in a regular expression, such as
        // parentheses, full stops, brackets and question marks. Unescaped, the parentheses in
        // "(%1)" would also open a group of their own and shift the numbering that order relies
        // on.
        re += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
        re += QStringLiteral("(.+?)");
        // The place in this list is the group number less one, so one entry has to be added for
        // each group put into the pattern, repeats included.
        k.order.push_back(m.captured(1).toInt());
        k.fixed += m.capturedStart() - at;
        // Looks at the English text right before the placeholder, so a translation is free to move
        // the number elsewhere in its sentence. The flag matters: "from row 1 to row %1 of this
        // list" in kMessages also has a number after "row ", but it counts from 1 already and
        // would come out one too high. The test wants "row " in small letters with one space
        // directly before the placeholder.
        if (withRows && text.mid(0, m.capturedStart()).endsWith(QStringLiteral("row ")))
            k.rows.push_back(m.captured(1).toInt());
        // Must come after the uses of the old value above, which measure the literal text in front
        // of this placeholder.
        at = m.capturedEnd();
    }
    // Adds the text after the last placeholder, or the whole template when it has none. The end
    // anchor also makes a last lazy group reach the end of the message; without it the %2 of "line
    // %1: %2" would capture a single character.
    re += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
    // The tail counts as well, so for a template without placeholders fixed is its full length.
    k.fixed += text.size() - at;
    // A dot normally stops at a line break. With this option a value that contains one, for
    // example a name or a piece of a file, still matches, and the message around it is still
    // translated.
    k.pattern = QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
    return k;
}

// Gives the compiled templates in the order in which they must be tried. translated() takes the
// first match, so the order of this list decides which template wins when several fit.
const std::vector<Known> &knownMessages()
{
    // Compiling some hundreds of patterns for each message would be wasteful, so the first call
    // does it and later calls reuse the result; C++ guarantees that the initialisation runs once
    // even if threads arrive together. The list holds no translated text, so it stays valid when
    // another translator is installed.
    static const std::vector<Known> known = [] {
        std::vector<Known> list;
        // Numbers in this table are shown as the core wrote them. A message that names a record by
        // a row counted from 0 belongs in the other table, or the number shown would be one too
        // low for the editor.
        for (const char *source : kMessages)
            list.push_back(parsed(source, false));
        // Being in this table is not enough for a number to be raised; it also has to follow "row
        // ". The other numbers of these messages, such as frequencies and service ids, pass
        // through unchanged.
        for (const char *source : kMessagesWithRows)
            list.push_back(parsed(source, true));
        // The pattern with the most fixed words first: "%1 (lookahead is not supported)"
        // before a pattern that would take the whole sentence as one value.
        std::stable_sort(list.begin(), list.end(),
                         [](const Known &a, const Known &b) { return a.fixed > b.fixed; });
        return list;
    }();
    return known;
}

// Finds the template behind an English text and rebuilds the text from the translation, calling
// itself for the captured values. Depth is 0 for a whole message and grows by one for each level
// of values inside values. If no template fits, a nested text gets a second try as a full
// sentence; failing that, the input is returned as it came.
QString translated(const QString &english, int depth)
{
    // Texts down to depth 3 are looked up and deeper ones are returned as they are, which bounds
    // the work, since a lookup may try the whole list. Three levels are needed: an invalid
    // expression gives the sentence at 0, "invalid perl operator: (?= (lookahead is not
    // supported)" at 1, "invalid perl operator: (?=" at 2 and "(?=" at 3. An empty text has
    // nothing to match and also ends here.
    if (english.isEmpty() || depth > 3)
        return english;
    // Goes through the list in its sorted order and stops at the first template that fits, so a
    // general template gets its turn when the more specific ones have failed.
    for (const Known &k : knownMessages()) {
        const QRegularExpressionMatch m = k.pattern.match(english);
        if (!m.hasMatch())
            continue;
        // Indexed directly by the placeholder digit, 1 to 9; element 0 stays unused. A digit that
        // the English template lacks keeps an empty string, so a translation that names such a
        // digit shows nothing there.
        QString values[10];
        // Group 0 is the whole match, hence the + 1. Values are often table entries themselves: in
        // "3 program records of the file have their valid bit clear, so the receiver skips them;
        // ..." the values are "3", "program" and the clause about the valid bit, and the last two
        // are translated on their own while the number matches nothing and stays. When a
        // placeholder occurs twice, the later capture overwrites the earlier one.
        for (std::size_t i = 0; i < k.order.size(); ++i)
            values[k.order[i]] = translated(m.captured(int(i) + 1), depth + 1);
        // Runs after all values are in place and works by placeholder number, so it changes the
        // value wherever the translation puts it. "The satellite is already at row 2." has rows
        // {1}, and its value "2" becomes "3".
        for (const int n : k.rows) {
            bool isNumber = false;
            // toInt() returns 0 for text that is not a number, so without the flag such a value
            // would be replaced by "1". With it, the text is left as captured.
            const int row = values[n].toInt(&isNumber);
            if (isNumber)
                values[n] = QString::number(row + 1);
        }
        // One pass over the translation, so a value holding "%2" stays as it is.
        const QString words = QCoreApplication::translate("CoreText", k.source);
        // translate() returns the source text when no installed translator knows the message. The
        // loop below then rebuilds the English sentence from the template, so rows are raised for
        // a user who reads English as well.
        QString out;
        // An estimate that saves reallocations, not a limit: the values mostly come from the
        // English text, and the string still grows if their translations are longer.
        out.reserve(words.size() + english.size());
        for (qsizetype i = 0; i < words.size(); ++i) {
            // The length test comes before the look at the next character, so a percent sign at
            // the very end is not read past. A percent sign without a digit from 1 to 9 after it
            // is ordinary text and is copied.
            if (words[i] == u'%' && i + 1 < words.size() && words[i + 1] >= u'1'
                && words[i + 1] <= u'9') {
                // The digit character less '0' is the index, so "%3" takes values[3]. Because the
                // lookup goes by number, a translation may change the order of the values, repeat
                // one or leave one out.
                out += values[words[i + 1].unicode() - u'0'];
                // Steps onto the digit, and the loop's own increment then steps past it. Without
                // this the digit would be copied into the text behind its value.
                ++i;
            } else {
                out += words[i];
            }
        }
        // The first match settles the result, even if its translation is the same as the English
        // text; no later template and no second try as a sentence follows.
        return out;
    }
    // A core sentence put inside another as its reason, with a small first letter and no
    // full stop: "... nor a reference list (the file is empty (0 bytes), so it holds no
    // channel list)".
    if (depth > 0 && english.front().isLower() && !english.endsWith(u'.')) {
        // Restores the form the sentence has in the table: "the file is empty (0 bytes), so it
        // holds no channel list" gets its capital T and its full stop. Whole messages at depth 0
        // do not come this way; the step is meant for text taken out of another message.
        const QString sentence = english.front().toUpper() + english.mid(1) + u'.';
        // The depth stays the same because this is the same value in another form, not a value
        // inside it. The call cannot come back here for ever: the new text ends in a full stop,
        // which the condition above excludes.
        QString words = translated(sentence, depth);
        // An unchanged sentence means that no template matched or that its translation is the same
        // text. The original is then returned further down, so the added capital and full stop do
        // not show up in the middle of another sentence.
        if (words != sentence) {
            // The sentence goes back inside another one, which has its own punctuation, so its
            // closing stop is taken off again. U+3002 is the ideographic full stop that Chinese
            // and Japanese sentences end with; testing for the ASCII one alone would leave it
            // standing before a closing parenthesis.
            if (words.endsWith(u'.') || words.endsWith(u'\u3002'))
                words.chop(1);
            return words;
        }
    }
    // The usual end for numbers, names and other values that are not table entries, and also for a
    // message whose wording is not in the tables.
    return english;
}

} // namespace

// Starts at depth 0, which marks the text as a whole message: it has to match a template as it
// stands, without the added capital and full stop that nested text may get. Empty text comes back
// empty.
QString coreText(const QString &english)
{
    return translated(english, 0);
}

// For text straight from the core. fromStdString() reads the bytes as UTF-8, so names in other
// scripts survive, and the result takes the same path as the overload for QString.
QString coreText(const std::string &english)
{
    return translated(QString::fromStdString(english), 0);
}
