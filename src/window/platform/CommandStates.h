// Commands that can run only at times: each menu command whose handler has
// an enabled test is switched on and off by that test. The states are
// refreshed whenever they may have changed or are about to be seen: when the
// shown tab page changes, after each click handler (a calculation makes a
// record), and before a menu opens; a disabled command's shortcut does
// nothing.
#pragma once

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;

namespace borvanto::platform {

class CommandStates : public QObject {
  public:
    explicit CommandStates(QMainWindow* window);

    // `enabled` says whether the command can run now.
    void Add(QAction* command, std::function<bool()> enabled);
    // Every command's state from its test now.
    void Refresh() const;

  private:
    std::vector<std::pair<QAction*, std::function<bool()>>> commands_;
};

// The window's command states refreshed; nothing if it has none.
void RefreshCommandStates(QMainWindow* window);

}  // namespace borvanto::platform
