#include "ProgramFile.h"

#include <vector>
#include <windows.h>

#include <QDir>

namespace toolkit {

QString programFilePath() {
    // A path may be longer than MAX_PATH; the buffer grows until the whole name fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            return QDir::fromNativeSeparators(
                QString::fromWCharArray(buffer.data(), static_cast<qsizetype>(length)));
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace toolkit
