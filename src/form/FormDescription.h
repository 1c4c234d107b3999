// The types of a form description: a window's properties and every control
// with its class, parent, position, size, text, tab order, anchors, font,
// colour and event bindings, as the designer stores them. Window-free; the
// platform layer builds a window from such a description.
#pragma once

#include <string_view>

namespace borvanto::form {

enum class ControlClass {
    PageControl,
    TabSheet,
    GroupBox,
    Label,
    Edit,
    Memo,
    ListBox,
    Button,
    MainMenu,
    MenuItem,
};

// Which edges keep their distance to the same edges of the parent on resize.
enum Anchor : unsigned {
    akLeft = 1,
    akTop = 2,
    akRight = 4,
    akBottom = 8,
};
inline constexpr unsigned kDefaultAnchors = akLeft | akTop;
inline constexpr unsigned kAllAnchors = akLeft | akTop | akRight | akBottom;

// A negative height is the character height in pixels without internal
// leading, as the designer stores it.
struct FontDesc {
    std::string_view name;
    int height;
};

enum class FontKind { ParentFont, Fixed };
// The events a form binds to its handlers.
enum class Event { None, OnClick, OnKeyPress };
enum class Colour { WindowText, Red };
enum class ScrollBars { None, Both };
enum class Align { None, Client };

struct ControlDesc {
    std::string_view name{};
    ControlClass cls{};
    std::string_view parent{};  // "Form1" for top-level controls and the menu
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text{};  // caption, or the default text of a field
    int tabOrder = -1;        // -1: not a tab stop (labels, menus)
    unsigned anchors = kDefaultAnchors;
    FontKind font = FontKind::ParentFont;
    Colour colour = Colour::WindowText;
    bool visible = true;
    bool readOnly = false;
    ScrollBars scrollBars = ScrollBars::None;
    Align align = Align::None;
    int itemHeight = 0;               // list boxes
    std::string_view focusControl{};  // labels: the field they name
    Event event = Event::None;
    std::string_view handler{};   // the name of the form class's method bound to the event
    std::string_view shortCut{};  // menu items: the key that runs the command, as "Ctrl+P"
};

// A menu item of this caption is a separator line, not a command.
inline constexpr std::string_view kMenuSeparator = "-";

constexpr bool IsMenuSeparator(const ControlDesc& c) {
    return c.cls == ControlClass::MenuItem && c.text == kMenuSeparator;
}

enum class Position { ScreenCenter };

struct FormProperties {
    std::string_view name;
    std::string_view className;
    std::string_view caption;
    int left;  // stored, but unused with ScreenCenter
    int top;
    int width;  // outer size, frame included
    int height;
    int clientWidth;  // PageControl1's area below the menu bar
    int clientHeight;
    int pageWidth;  // a tab sheet's client area
    int pageHeight;
    Position position;
    FontDesc font;       // the window font, used by every control of FontKind::ParentFont
    FontDesc fixedFont;  // used by the controls of FontKind::Fixed
    std::string_view menu;
    std::string_view activePage;
};

}  // namespace borvanto::form
