#pragma once
// The toolbar customisations in the per-user settings: every bar's buttons, the user
// toolbars' slots and names, the button images and, with them, the window's geometry, bar
// layout and status bar visibility. Commands are stored by object name; one the program no
// longer has is dropped on restore.

#include <QStringList>

class ButtonImages;
class CommandCatalog;
class ToolbarSet;

namespace ToolbarPersistence {

// Everything: the customisations and the window state.
void save(const ToolbarSet &bars, const ButtonImages &images);
// The bars' buttons, the user toolbars and the button images, without the window state
// (which is the window's to write when it closes).
void saveCustomisations(const ToolbarSet &bars, const ButtonImages &images);
// What saveCustomisations() would write, in one comparable list: equal lists mean that a
// save would leave the settings as they are.
QStringList customisations(const ToolbarSet &bars, const ButtonImages &images);
// Recreates the stored user toolbars (in their old slots) and buttons, then the button
// images, then restores the window state, which needs every bar to exist already. Returns
// whether a window state was restored.
bool restore(ToolbarSet &bars, ButtonImages &images, const CommandCatalog &commands);

} // namespace ToolbarPersistence
