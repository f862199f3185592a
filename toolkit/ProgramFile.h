#pragma once

#include <QString>

namespace toolkit {

// The path of the running program's file, with "/" between its parts, as the system names it:
// on Windows what GetModuleFileName reports (the name as the program was started, in its case),
// elsewhere the file Qt finds for the process. One source file per platform implements it.
QString programFilePath();

} // namespace toolkit
