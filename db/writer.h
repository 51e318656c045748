#pragma once
// Writing the tables as a user database file.

#include "safesave.h"
#include "userdb.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Length of the image that saveDBToBuf builds (the 0xDEADBEEF form): 32 + 36*(N+T) + 92*P.
std::size_t dbImageSize(const UserDb &db);

// Builds the image into buf (0xDEADBEEF header form). Renumbers the transponders first
// (renumberTps), which changes the tables. Returns 0 written, 1 failed; counts outside the
// file limits (countsWithinFileLimits) fail before anything is written or renumbered.
int saveDBToBuf(UserDb &db, EditState &es, uint8_t *buf, uint32_t u32BufLen);

// The bytes of the file that writeDbFile writes (the tagged form), in file. Returns 0, or 1
// with a short English reason in error (optional): a list whose counts break a file limit
// is refused, with the sentence of fileLimitProblem, before anything is renumbered.
int buildDbFileImage(UserDb &db, EditState &es, std::vector<uint8_t> &file,
                     std::string *error = nullptr);

// Writes the database as a file at path (tagged form) through replaceFile: the existing
// file is replaced only by a complete, flushed copy, and only when it is a regular file;
// on any failure it is untouched and no temporary file stays. Returns 0 written, 1 failed;
// error (optional) receives a short English reason. options are for tests that stop a
// save part-way.
int writeDbFile(UserDb &db, EditState &es, const std::string &path, std::string *error = nullptr,
                const SaveOptions &options = {});
