#pragma once
// qvt-cli's conversions between the file's GBK names and the UTF-8 of the command line,
// kept in this one place.

#include "bulk.h"
#include "userdb.h"

#include <string>

namespace cli {

// The converter the bulk rename uses.
cmd::NameCodec nameCodec();

// The find text as the editor takes it from its find field: GBK, the bytes a name would
// hold; freeOnly is the "Free to air only" filter.
ProgSearch searchFor(const std::string &utf8, bool freeOnly);

} // namespace cli
