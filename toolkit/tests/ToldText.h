// SPDX-FileCopyrightText: 2026 Quobbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <private/qguiapplication_p.h>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QObject>
#include <QString>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// A box's text as a client that follows the changes it is told of holds it (a screen reader's
// cache, a braille display): it starts from the text the box holds as the watch begins and
// replays each insertion, removal and replacement told of the box. Qt tells of changes while a
// client listens, as the watch has it do; what is told goes on to the handler installed before.
class ToldText {
public:
    ToldText(const QObject& box, const QString& text)
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility())
        , wasActive_(platform_->isActive()) {
        state() = {&box, text, {}, nullptr};
        state().previous = QAccessible::installUpdateHandler(&ToldText::update);
        platform_->setActive(true);
    }
    ~ToldText() {
        platform_->setActive(wasActive_);
        QAccessible::installUpdateHandler(state().previous);
        state() = {};
    }
    ToldText(const ToldText&) = delete;
    ToldText& operator=(const ToldText&) = delete;

    const QString& text() const { return state().text; }
    // Each insertion told, by its position and text, in order.
    const std::vector<std::pair<int, QString>>& insertions() const { return state().insertions; }

private:
    struct State {
        const QObject* box = nullptr;
        QString text;
        std::vector<std::pair<int, QString>> insertions;
        QAccessible::UpdateHandler previous = nullptr;
    };

    static State& state() {
        static State watched;
        return watched;
    }

    static void update(QAccessibleEvent* event) {
        State& watched = state();
        if (event->object() == watched.box) {
            replay(watched, *event);
        }
        if (watched.previous != nullptr) {
            watched.previous(event);
        }
    }

    static void replay(State& watched, const QAccessibleEvent& event) {
        int position = 0;
        QString removed;
        QString inserted;
        switch (event.type()) {
        case QAccessible::TextInserted: {
            const auto& insertion = static_cast<const QAccessibleTextInsertEvent&>(event);
            position = insertion.changePosition();
            inserted = insertion.textInserted();
            break;
        }
        case QAccessible::TextRemoved: {
            const auto& removal = static_cast<const QAccessibleTextRemoveEvent&>(event);
            position = removal.changePosition();
            removed = removal.textRemoved();
            break;
        }
        case QAccessible::TextUpdated: {
            const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
            position = update.changePosition();
            removed = update.textRemoved();
            inserted = update.textInserted();
            break;
        }
        default:
            return;
        }
        watched.text.replace(position, removed.size(), inserted);
        if (!inserted.isEmpty()) {
            watched.insertions.emplace_back(position, inserted);
        }
    }

    QPlatformAccessibility* platform_;
    bool wasActive_;
};
