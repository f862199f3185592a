// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoleNames.h"

#include <cstring>

namespace toolkit {
namespace {

struct RoleName {
    // Qt's name of the role, in its bridge's translation context
    const char* qt;
    // at-spi2-core's German name of the AT-SPI role that Qt hands out for it
    const char* german;
};

constexpr RoleName roleNames[] = {
    {"application", "Anwendung"},  {"frame", "Rahmen"},
    {"dialog", "Dialog"},          {"alert message", "Alarm"},
    {"label", "Beschriftung"},     {"text", "Text"},
    {"push button", "Druckknopf"}, {"notification", "Benachrichtigung"},
    {"tool tip", "Minihilfe"},     {"graphic", "Bild"},
    {"filler", "Füller"},          {"panel", "Panel"},
};

} // namespace

QString RoleNameTranslator::translate(const char* context, const char* sourceText,
                                      const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr ||
        std::strcmp(context, "QSpiAccessibleBridge") != 0) {
        return {};
    }
    for (const RoleName& name : roleNames) {
        if (std::strcmp(sourceText, name.qt) == 0) {
            return QString::fromUtf8(name.german);
        }
    }
    return {};
}

} // namespace toolkit
