#pragma once

#include <QString>

#include <string>

// The editor's words for a message the core made: refusals, load errors, the reason a
// regular expression is not valid. The core stays without Qt and writes English (qvt-cli
// prints it as it is); the editor finds the message's pattern in a table of known core
// messages ("No program has key %1.") and shows that pattern's translation with the
// message's own values, each value read as a core message in turn (a reason inside a
// sentence). A message the table does not know is shown as the core wrote it. A row the
// core names in a message ("as program row 3", counted from 0) shows counted from 1, as
// the editor counts rows.
QString coreText(const std::string &english);
QString coreText(const QString &english);
