/*
 * Stops each tooltip event that reaches its filter by returning true, so the watched object never
 * receives it and Qt's own tooltip stays away; other events go on to QObject's filter.
 */
#include "TooltipManager.h"

#include <QEvent>
#include <QWidget>

namespace toolkit {

TooltipManager::TooltipManager(TooltipTiming timing, QObject* parent)
    : QObject(parent)
    , timing_(timing) {}

TooltipManager::~TooltipManager() = default;

QWidget* TooltipManager::tipWindow() const {
    return tip_;
}

QString TooltipManager::shownText() const {
    return {};
}

bool TooltipManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
