#pragma once
// Properties a command's action may carry for the window that shows it.

namespace ActionFlags {

// Set true on an action that stands for changing data (a recent file) or for a choice made
// once (a language) rather than for a command: the toolbar customisation does not offer it
// as a button.
inline constexpr char notACommandProperty[] = "notACommand";

// The command's name where its menu text changes with the document ("Undo Delete program
// CCTV-1"): lists of commands, such as the keyboard shortcuts, name it by this instead.
inline constexpr char commandNameProperty[] = "commandName";

} // namespace ActionFlags
