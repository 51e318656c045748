#pragma once
// The list as files to share: a reference list for other people's lists and receivers
// ("number;name;ONID-TSID-SID" lines, which Apply Order From reads back), and playlists
// for SAT>IP clients and VLC (M3U and XSPF with one rtsp:// address per program). The
// texts are made here once, so "qvt-cli export --format reference|m3u|xspf" and the
// editor's exports write the same bytes.

#include "userdb.h"

#include <string>
#include <string_view>
#include <vector>

namespace share {

enum class Format { Reference, M3u, Xspf };

// The list file stores neither the SAT>IP server nor the delivery system a receiver
// tunes with, so the user names them; these are the defaults.
inline constexpr const char *kDefaultHost = "satip.local";
inline constexpr const char *kDefaultSystem = "dvbs2";

struct Options
{
    std::string listName;                 // the list's file name, for the header and title
    std::string date;                     // "YYYY-MM-DD", for the reference list's header
    std::string host = kDefaultHost;      // SAT>IP server: name or address, optional :port
    std::string system = kDefaultSystem;  // "dvbs" or "dvbs2"
};

struct Text
{
    std::string text;
    int entries = 0;          // programs written
    int noTransponder = 0;    // playlists: programs left out, their transponder is missing
    int noPolarization = 0;   // playlists: left out, their transponder's polarization unknown
};

// Why a host cannot go into an rtsp:// address (empty when it can): a name or an IPv4
// address of letters, digits, '.', '-' and '_', or an IPv6 address in brackets, either with
// an optional ":port".
std::string whyBadHost(std::string_view host);
// Why a delivery system is not one a SAT>IP address names (empty when it is).
std::string whyBadSystem(std::string_view system);

// The number the program list shows for each table row when it shows every program (both
// types, no satellite or transponder chosen, no find text): 1 for the first row it shows;
// 0 for a row it does not show.
std::vector<int> listNumbers(const UserDb &db);

// A program's name as the shared files write it: UTF-8 (from the file's GBK), every
// control character a space, so a name stays on its line.
std::string programName(const ProgRecord &p);
// The list's file name in a UTF-8 file: a name the file system holds in another encoding
// keeps its ASCII and gets '?' for the rest; control characters become spaces.
std::string fileNameText(const std::string &name);

// The TV and radio programs in list order. Reference: a "#" header line naming the list
// and the date, then "number;name;ONID-TSID-SID" per program (LF line ends). M3U:
// "#EXTM3U", then "#EXTINF:-1,name" and the program's SAT>IP address per program. XSPF:
// the same addresses as a playlist VLC opens. Names are UTF-8 without control characters.
// A playlist leaves out the programs it cannot address (counted in the result).
Text makeText(const UserDb &db, Format format, const Options &options);

// The SAT>IP address of a program on its transponder and satellite:
// rtsp://HOST/?src=N&freq=F&pol=P&msys=SYS&sr=S&pids=0,PMT,VIDEO,AUDIO... with src the
// satellite's DiSEqC 1.0 port counted from 1 (1 without a switch), freq in MHz, pol one of
// h v l r, sr in kSym/s and the PIDs that are set, each once. Empty when the
// transponder's polarization is none of the four.
std::string satipAddress(const SatRecord &sat, const TpRecord &tp, const ProgRecord &p,
                         const Options &options);

// Today's local date as "YYYY-MM-DD".
std::string today();

// Writes text to path through replaceFile (db/safesave.h): the target is replaced only by
// the complete file, and only when it is a regular file. Returns an empty text on
// success, else an English clause, the target untouched.
std::string writeFile(const std::string &path, const std::string &text);

} // namespace share
