#pragma once

#include <QByteArrayView>

namespace toolkit {

// How the main window is first shown. Linux launchers pass no show command, so it is read from
// the environment variable QUOBBEL_SHOW_COMMAND ("maximized" or "minimized"), which a desktop
// entry or a launcher script can set.
enum class ShowCommand { Normal, Maximized, MinimizedNoActivate };

inline constexpr const char* showCommandVariable = "QUOBBEL_SHOW_COMMAND";

ShowCommand parseShowCommand(QByteArrayView value);
ShowCommand showCommandFromEnvironment();

} // namespace toolkit
