/*
 * Stores each command beside its test in a QObject that belongs to the window and is found again
 * by its object name, so callers need only the window.
 */
#include "window/platform/CommandStates.h"

#include <QAction>
#include <QMainWindow>

namespace borvanto::platform {

CommandStates::CommandStates(QMainWindow* window) : QObject(window) {
    setObjectName(QStringLiteral("CommandStates"));
}

void CommandStates::Add(QAction* command, std::function<bool()> enabled) {
    commands_.emplace_back(command, std::move(enabled));
}

void CommandStates::Refresh() const {
    for (const auto& [command, test] : commands_) command->setEnabled(test());
}

void RefreshCommandStates(QMainWindow* window) {
    // Only direct children are searched: the object must stay the window's own child and keep the
    // name its constructor gives it.
    if (const auto* states = window->findChild<CommandStates*>(QStringLiteral("CommandStates"),
                                                               Qt::FindDirectChildrenOnly)) {
        states->Refresh();
    }
}

}  // namespace borvanto::platform
