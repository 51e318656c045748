#pragma once
// Writing the tables as a user database file.

#include "userdb.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Length of the image that saveDBToBuf builds (the 0xDEADBEEF form): 32 + 36*(N+T) + 92*P.
std::size_t dbImageSize(const UserDb &db);

// Builds the image into buf (0xDEADBEEF header form). Renumbers the transponders first
// (renumberTps), which changes the tables. Returns 0 written, 1 failed.
int saveDBToBuf(UserDb &db, EditState &es, uint8_t *buf, uint32_t u32BufLen);

// Writes the database as a file at path (tagged form). The existing file is replaced only
// after a complete, flushed write of a temporary file in the same folder; on any failure
// it is untouched and the temporary file is removed. Returns 0 written, 1 failed; error
// (optional) receives a short English reason.
int writeDbFile(UserDb &db, EditState &es, const std::string &path, std::string *error = nullptr);
