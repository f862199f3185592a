#pragma once

#include <QByteArrayView>

namespace toolkit {

// How the main window is first shown.
enum class ShowCommand { Normal, Maximized, MinimizedNoActivate };

// The show command the program was started with. Linux launchers pass none, so there it is read
// from the environment variable QUOBBEL_SHOW_COMMAND ("maximized" or "minimized"), which a desktop
// entry or a launcher script can set.
ShowCommand startupShowCommand();

inline constexpr const char* showCommandVariable = "QUOBBEL_SHOW_COMMAND";

// Reads a value of QUOBBEL_SHOW_COMMAND; anything but the two known values shows normally.
ShowCommand parseShowCommand(QByteArrayView value);

} // namespace toolkit
