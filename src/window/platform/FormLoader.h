// Creates a window's controls and menu from its form description, with every
// name already resolved to an index, and binds their events to the form's
// handlers. The commands' states are first refreshed by the caller, once the
// handlers can run (RefreshCommandStates).
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "form/ResolvedForm.h"
#include "window/platform/CommandStates.h"
#include "window/platform/KeyPress.h"

class QMainWindow;
class QObject;

namespace borvanto::platform {

using ClickHandler = std::function<void(QObject* sender)>;

// A control's event and its handler: an OnClick binding holds click, an
// OnKeyPress binding keyPress. A menu command may hold an enabled test: it is
// off whenever the test says no (see CommandStates).
struct EventBinding {
    std::size_t control;  // the control's index in the description
    ClickHandler click;
    KeyPressHandler keyPress;
    EnabledTest enabled = {};  // empty: always on
};

// Every created control and menu item, at its index in the description: a
// widget, a QMenu for a menu, a QAction for a command, the menu bar for the
// main menu.
using Controls = std::vector<QObject*>;

Controls LoadForm(QMainWindow* window, const form::ResolvedForm& form,
                  std::span<const EventBinding> bindings);

}  // namespace borvanto::platform
