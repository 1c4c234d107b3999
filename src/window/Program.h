// What the program sets on its application object at start: the names the
// desktop knows it by, its icon, and Qt's own texts in German.
#pragma once

namespace borvanto {

namespace platform {
class Application;
}

void SetUpApplication(platform::Application& application);

}  // namespace borvanto
