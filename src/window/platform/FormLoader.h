// Creates a window's controls and menu from its form description, with every
// name already resolved to an index, and binds their events to the form's
// handlers. The commands' states are first refreshed by the caller, once the
// handlers can run (RefreshCommandStates).
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "form/FormView.h"
#include "form/Handler.h"
#include "form/ResolvedForm.h"

class QMainWindow;
class QObject;

namespace borvanto::platform {

// Every created control and menu item, at its index in the description: a
// widget, a QMenu for a menu, a QAction for a command, the menu bar for the
// main menu.
using Controls = std::vector<QObject*>;

// Each binding's handler runs on the view that `view` gives when the event
// comes (the window makes its view from the controls this returns). A menu
// command whose handler has an enabled test is off whenever the test says no
// (see CommandStates).
Controls LoadForm(QMainWindow* window, const form::ResolvedForm& form,
                  std::span<const handlers::Binding> bindings, std::function<FormView&()> view);

}  // namespace borvanto::platform
