// The form description of Form1: every control of the main window with its
// class, parent, position, size, text, tab order, anchors, font, colour and
// event bindings. Window-free, so the driver and the tests can read the
// default texts without a display; the window builds itself from it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace borvanto {

namespace form {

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

inline constexpr FontDesc kWindowFont{"MS Sans Serif", -11};
inline constexpr FontDesc kFixedFont{"Courier New", -12};

enum class FontKind { ParentFont, Fixed };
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
    std::string_view event{};         // "OnClick" or "OnKeyPress"
    std::string_view handler{};       // TForm1 method bound to the event
};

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
    FontDesc font;
    std::string_view menu;
    std::string_view activePage;
};

const FormProperties& Form1Properties();

// Every control and menu item, parents before their children, siblings in
// the order in which they appear (tab sheets in tab order).
std::span<const ControlDesc> Form1Controls();

// nullptr for an unknown name.
const ControlDesc* FindControl(std::string_view name);

}  // namespace form

// The text a control holds at start: the default text of a field (empty for
// Edit11 and the result boxes), the caption of any other control; empty for
// an unknown name.
std::string FormDefaultText(std::string_view controlName);

}  // namespace borvanto
