#pragma once
// What a file must look like before libdvbv5 may read it. The library's readers format their
// messages into fixed buffers, store every property line of a channel into a fixed array and
// trust their own results when freeing them, so a long value, a property given over and over
// or a stray line can bring down the whole program. A file goes to the library only when
// every line is of a form it reads safely: the keys it reads with values of their kind
// (numbers, names from its own lists, PID lists), those it keeps in memory of their own
// (VIDEO_PID, AUDIO_PID, LNB, VCHANNEL) once a channel, keys it passes over with plain
// names and bounded values, bounded lengths everywhere, no line outside a channel, a
// bounded number of properties in a channel and of channels in a file. Anything else is
// refused here, with the line and the reason; a file that passes reads exactly as before.
//
// The library stays the reader of well-formed files: these checks only refuse, they never
// read a value for use.

#include <string>
#include <string_view>

enum class LibraryFileFormat
{
    Dvbv5,     // "[name]" lines, then "KEY = VALUE" lines
    Channel,   // one transponder a line, fields separated by spaces: "S 11494000 H 22000000 2/3"
    Zap,       // one service a line, fields separated by ':'
};

// The most channels (sections or lines) a file may list; the largest scan has a few thousand.
inline constexpr int kMaxLibraryEntries = 20000;

// Empty when text may be read by the library in that format; otherwise an English clause
// with the 1-based line: "line 4: POLARIZATION = DIAGONAL is not one of HORIZONTAL, ...".
std::string whyLibraryCannotRead(std::string_view text, LibraryFileFormat format);

// Where the library's reading runs: in a child process, so that a fault in it becomes a
// refused file (the front ends), or in this process (the fuzz targets, which look for the
// faults themselves).
enum class LibraryRun
{
    InChild,
    InProcess,
};
