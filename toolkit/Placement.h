#pragma once

#include <algorithm>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace toolkit {

// Where a window whose frame measures `outer` goes so that it stands in the middle of `area`:
// the position of its frame's top left corner, never above or left of the area.
inline QPoint centredFramePosition(const QRect& area, const QSize& outer) {
    return {area.x() + std::max(0, (area.width() - outer.width()) / 2),
            area.y() + std::max(0, (area.height() - outer.height()) / 2)};
}

} // namespace toolkit
