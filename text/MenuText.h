#pragma once
// Menu texts as lists and prompts show them.

#include <QString>

// "Open(&O)...\tCtrl+O" becomes "Open...", "Visual Studio 200&5" "Visual Studio 2005": the
// shortcut after the tab and the mnemonic, whether bracketed or inline, are dropped; "&&"
// stays a literal "&".
QString plainMenuText(QString text);
