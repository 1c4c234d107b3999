// Creates a window's controls and menu from its form description and binds
// their events to the form's handlers, which the form resolves from the
// handler names of the description.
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

// A control's event and its handler: an OnClick binding holds click, an
// OnKeyPress binding keyPress.
struct EventBinding {
    std::string_view control;
    ClickHandler click;
    KeyPressHandler keyPress;
};

// Every created control and menu item by its name, for the form's fields.
using ControlMap = QHash<QString, QObject*>;

ControlMap LoadForm(QMainWindow* window, const form::FormProperties& properties,
                    std::span<const form::ControlDesc> controls,
                    std::span<const EventBinding> bindings);

}  // namespace borvanto::platform
