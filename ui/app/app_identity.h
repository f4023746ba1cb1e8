#pragma once

#include <QIcon>
#include <filesystem>

namespace quillon::ui {

// The id the desktop knows Quillon by: the name of its desktop entry (without ".desktop"),
// of its icon and of its software catalogue entry.
inline constexpr char kDesktopId[] = "io.github.quillon.Quillon";

// Names the running application as its desktop entry does, so that the window system
// groups its windows under that entry (on Wayland by the desktop file name, on X11 by the
// window class "quillon"), and gives every window the application icon. Call once the
// QApplication exists.
void setApplicationIdentity();

// The application icon in every size drawn for it.
QIcon applicationIcon();

// The user's configuration folder of the desktop, $XDG_CONFIG_HOME/quillon (~/.config/quillon
// when the variable is not set), made when missing: the preferences and the recent lists
// live there, never beside the program, which may sit in a folder the user cannot write.
std::filesystem::path userConfigFolder();

}  // namespace quillon::ui
