#pragma once
// The editor's diagnostics go through Qt's logging, never straight to the terminal.
//
// The core writes its developer lines through diag() (db/diag.h). In the editor they are
// debug messages of the category "velorin.core", which is off unless the user asks for it:
//   QT_LOGGING_RULES="velorin.core.debug=true" qvt list.bin
//   qvt --verbose list.bin
// so a normal start prints nothing.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCore)

namespace Diagnostics {

// The category's name, as the logging rules name it.
inline constexpr char coreCategory[] = "velorin.core";

// Hands the core's diagnostic lines to lcCore (one message per line, without the line
// end). Safe to call more than once.
void routeCoreToLogging();

// Switches every category of the editor on, as --verbose does. QT_LOGGING_RULES still has
// the last word.
void enableVerbose();

} // namespace Diagnostics
