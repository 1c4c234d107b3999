// Creates a window's controls and menu from its form description and binds
// their events to the form's handlers by name, as the designer stored them.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <span>
#include <string_view>

#include "FormDescription.h"
#include "platform/KeyPress.h"

class QMainWindow;
class QObject;

namespace borvanto::platform {

using ClickHandler = std::function<void(QObject* sender)>;

// The form class's published handlers. A name the form does not know is a
// fault of the description and stops the program at start.
struct HandlerLookup {
    std::function<ClickHandler(std::string_view name)> click;
    std::function<KeyPressHandler(std::string_view name)> keyPress;
};

// Every created control and menu item by its name, for the form's fields.
using ControlMap = QHash<QString, QObject*>;

ControlMap LoadForm(QMainWindow* window, const form::FormProperties& properties,
                    std::span<const form::ControlDesc> controls, const HandlerLookup& handlers);

}  // namespace borvanto::platform
