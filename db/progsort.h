#pragma once
// Program orders: the program list sorted by a column (a way of looking, the table keeps
// its order) and "Sort Programs", which really reorders the programs of the view.

#include "commands.h"
#include "userdb.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The order in which rows of a list show when it is sorted by a column of the program list
// (ProgColumn): positions into rows, which are table rows in table order. Numbers sort by
// value, texts by their natural order with ASCII case ignored (names walked as GBK). Equal
// values keep their table order, also when descending. The "Index" column is the position
// itself.
std::vector<int> columnOrder(const UserDb &db, std::span<const int> rows, int column,
                             bool descending);

// The keys "Sort Programs" orders by.
enum class ProgSortKey {
    Name,         // the name's natural order, ASCII case ignored
    ServiceId,
    Transponder,  // by satellite row, then frequency, polarization, symbol rate
    Type,         // TV before radio
};

// The key a word of qvt-cli's ops names ("name", "service-id", "transponder", "type");
// false for an unknown word.
bool progSortKeyFromName(std::string_view name, ProgSortKey &key);

namespace cmd {

// The view (filter, type, find text) holds at least two programs.
Verdict canSortPrograms(const UserDb &db, const EditState &es);
// Orders the programs of the current view by key; equal ones keep their order (also when
// descending). The view's programs take the rows the view had, in the new order: programs
// outside the view keep their rows. The rows are only permuted and the keys renumbered
// to the rows, so counts and references stay as they are; the selection keeps naming the
// same programs. change.progKeys lists the new keys of the programs whose row changed.
Result sortPrograms(UserDb &db, EditState &es, ProgSortKey key, bool descending);

} // namespace cmd
