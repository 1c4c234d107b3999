/*
 * Turns the static description of the form into one JSON text with two top-level keys, "form" for
 * the window's own properties and "controls" for an array with one object per control. FormJson
 * reads both tables and calls Control for each entry, which relies on the small helpers to turn
 * enums, anchor bits and fonts into plain words. Nothing is cached or changed, so each call builds
 * the text afresh. The key names and words written here are the contract with whatever reads the
 * JSON.
 */
#include "page/FormJson.h"

#include <nlohmann/json.hpp>

#include "form/ApplicationTitle.h"
#include "form/NumberFields.h"
#include "form/Unit1Form.h"

namespace borvanto::page {

namespace {

using nlohmann::json;
using namespace borvanto::form;

// The description's texts are views; the JSON values hold strings of their own.
std::string ToStdString(std::string_view text) {
    return std::string(text);
}

// The switch has no default, so a compiler can warn when an enumerator lacks a case; such a value
// would come out as an empty string.
const char* ClassName(ControlClass c) {
    switch (c) {
        case ControlClass::PageControl:
            return "PageControl";
        case ControlClass::TabSheet:
            return "TabSheet";
        case ControlClass::GroupBox:
            return "GroupBox";
        case ControlClass::Label:
            return "Label";
        case ControlClass::Edit:
            return "Edit";
        case ControlClass::Memo:
            return "Memo";
        case ControlClass::ListBox:
            return "ListBox";
        case ControlClass::Button:
            return "Button";
        case ControlClass::MainMenu:
            return "MainMenu";
        case ControlClass::MenuItem:
            return "MenuItem";
    }
    return "";
}

const char* EventName(Event e) {
    switch (e) {
        case Event::None:
            return "none";
        case Event::OnClick:
            return "OnClick";
        case Event::OnKeyPress:
            return "OnKeyPress";
    }
    return "none";
}

// Tests each bit separately, so the edges come out in a fixed order: akLeft | akTop gives
// ["left","top"]. Starting from json::array() makes no anchors an empty array, not null.
json Anchors(unsigned anchors) {
    json edges = json::array();
    if (anchors & akLeft) edges.push_back("left");
    if (anchors & akTop) edges.push_back("top");
    if (anchors & akRight) edges.push_back("right");
    if (anchors & akBottom) edges.push_back("bottom");
    return edges;
}

json Font(const FontDesc& font) {
    return {{"name", ToStdString(font.name)}, {"height", font.height}};
}

// The index must be the control's position in Form1Controls(), because IsNumberField decides by it
// alone.
json Control(const ControlDesc& c, std::size_t index) {
    // Each two-way choice has a fallback: a font other than Fixed is written as "parent", a colour
    // other than Red as "windowText". The keypad character is wrapped in a string because a bare
    // char would become a JSON number.
    return {
        {"index", index},
        {"name", ToStdString(c.name)},
        {"class", ClassName(c.cls)},
        {"parent", ToStdString(c.parent)},
        {"left", c.left},
        {"top", c.top},
        {"width", c.width},
        {"height", c.height},
        {"text", ToStdString(c.text)},
        {"tabOrder", c.tabOrder},
        {"anchors", Anchors(c.anchors)},
        {"font", c.font == FontKind::Fixed ? "fixed" : "parent"},
        {"colour", c.colour == Colour::Red ? "red" : "windowText"},
        {"visible", c.visible},
        {"readOnly", c.readOnly},
        {"scrollBars", c.scrollBars == ScrollBars::Both ? "both" : "none"},
        {"align", c.align == Align::Client ? "client" : "none"},
        {"itemHeight", c.itemHeight},
        {"focusControl", ToStdString(c.focusControl)},
        {"event", EventName(c.event)},
        {"handler", ToStdString(c.handler)},
        {"shortCut", ToStdString(c.shortCut)},
        // A menu item that is a line between commands, not a command.
        {"separator", IsMenuSeparator(c)},
        // What the keypad's decimal key types in a number field whatever the
        // layout gives; empty in every other control, which types the layout's.
        {"keypadDecimal", IsNumberField(index) ? std::string(1, kKeypadDecimal) : std::string()},
    };
}

}  // namespace

std::string FormJson() {
    const FormProperties& f = Form1Properties();
    json controls = json::array();
    // Array order is table order, so each object's "index" equals its place in the array.
    for (std::size_t i = 0; i < Form1Controls().size(); ++i)
        controls.push_back(Control(Form1Controls()[i], i));
    const json form = {
        {"form",
         {
             {"name", ToStdString(f.name)},
             {"caption", ToStdString(f.caption)},
             {"title", kApplicationTitle},
             {"width", f.width},
             {"height", f.height},
             {"clientWidth", f.clientWidth},
             {"clientHeight", f.clientHeight},
             {"pageWidth", f.pageWidth},
             {"pageHeight", f.pageHeight},
             {"font", Font(f.font)},
             {"fixedFont", Font(f.fixedFont)},
             {"menu", ToStdString(f.menu)},
             {"activePage", ToStdString(f.activePage)},
         }},
        {"controls", controls},
    };
    // Without an indent argument dump writes a single line, and it throws if a string is not valid
    // UTF-8.
    return form.dump();
}

}  // namespace borvanto::page
