#pragma once
// The checks a file the user names goes through before a reader opens it: a regular file
// we may read, no larger than the reader expects of its kind. Messages are English clauses
// without the file name, for the front end to put in its own sentence.

#include <cstdint>
#include <string>
#include <string_view>

// A system message as a clause of a sentence: "No such file or directory" becomes "no such
// file or directory" (an acronym such as "EACCES" stays as it is).
std::string systemClause(const char *text);

// Why path cannot be read as a whole: the system's reason, "it is a folder", "it is not a
// regular file", "it is too large for <kind>" past maxBytes, or the reason it may not be
// read. Empty when it can; size is then the file's size in bytes.
std::string whyFileUnreadable(const std::string &path, std::int64_t maxBytes,
                              std::string_view kind, std::int64_t &size);

// Why a DVBv5, channel or zap file, or a public transponder table, cannot be read by this
// build: the Windows build has no DVB library (libdvbv5 is Linux's). An English clause.
std::string noDvbLibrary();
