#pragma once
// The conversions between the file's GBK names and UTF-8 that a bulk rename and a find
// text use, in this one place: qvt-cli, the editor's Rename Programs dialog and the
// benchmarks take them from here, so a rename gives the same bytes in each.

#include "bulk.h"
#include "userdb.h"

#include <string>

namespace cli {

// The converter a bulk rename uses: names that are not GBK decode to U+FFFD; a new name
// with a character GBK has no code for is refused with that character.
cmd::NameCodec nameCodec();

// The find text as the editor takes it from its find field: GBK, the bytes a name would
// hold; freeOnly is the "Free to air only" filter.
ProgSearch searchFor(const std::string &utf8, bool freeOnly);

} // namespace cli
