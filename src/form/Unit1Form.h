// The form description of Form1: the main window's properties and every
// control in it (their types are in FormDescription.h). Window-free, so the
// driver and the tests can read the default texts without a display; the
// window builds itself from it. Every name in it is resolved while compiling
// (ResolvedForm.h), and the handlers' event bindings are checked against it
// the same way (Unit1Handlers.h).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "form/FormDescription.h"
#include "form/ResolvedForm.h"

namespace borvanto {

namespace form {

// Form1's font, and the one of its labels, result boxes and list.
inline constexpr FontDesc kWindowFont{"MS Sans Serif", -11};
inline constexpr FontDesc kFixedFont{"Courier New", -12};

// The table itself; use Form1Properties() and Form1Controls().
namespace detail {

// Row builders keep the table below one line per control, in the designer's
// order of columns: name, parent, left, top, width, height, text, tab order.

constexpr ControlDesc GroupBox(std::string_view name, std::string_view parent, int l, int t, int w,
                               int h, std::string_view caption, int tab, unsigned anchors) {
    ControlDesc c{name, ControlClass::GroupBox, parent, l, t, w, h, caption, tab};
    c.anchors = anchors;
    return c;
}

constexpr ControlDesc Label(std::string_view name, std::string_view parent, int l, int t, int w,
                            int h, std::string_view caption, std::string_view focusControl = {}) {
    ControlDesc c{name, ControlClass::Label, parent, l, t, w, h, caption};
    c.font = FontKind::Fixed;
    c.focusControl = focusControl;
    return c;
}

constexpr ControlDesc Edit(std::string_view name, std::string_view parent, int l, int t, int w,
                           int h, std::string_view text, int tab) {
    return ControlDesc{name, ControlClass::Edit, parent, l, t, w, h, text, tab};
}

constexpr ControlDesc Button(std::string_view name, std::string_view parent, int l, int t, int w,
                             int h, std::string_view caption, int tab, std::string_view handler,
                             unsigned anchors = kDefaultAnchors) {
    ControlDesc c{name, ControlClass::Button, parent, l, t, w, h, caption, tab};
    c.anchors = anchors;
    c.event = Event::OnClick;
    c.handler = handler;
    return c;
}

constexpr ControlDesc Memo(std::string_view name, std::string_view parent, int l, int t, int w,
                           int h, int tab) {
    ControlDesc c{name, ControlClass::Memo, parent, l, t, w, h, "", tab};
    c.anchors = kAllAnchors;
    c.font = FontKind::Fixed;
    c.readOnly = true;
    c.scrollBars = ScrollBars::Both;
    return c;
}

constexpr ControlDesc TabSheet(std::string_view name, std::string_view caption) {
    return ControlDesc{name, ControlClass::TabSheet, "PageControl1", 4, 24, 659, 445, caption};
}

constexpr ControlDesc MenuItem(std::string_view name, std::string_view parent,
                               std::string_view caption, std::string_view handler = {},
                               std::string_view shortCut = {}) {
    ControlDesc c{name, ControlClass::MenuItem, parent, 0, 0, 0, 0, caption};
    if (!handler.empty()) {
        c.event = Event::OnClick;
        c.handler = handler;
    }
    c.shortCut = shortCut;
    return c;
}

inline constexpr unsigned kLeftTopRight = akLeft | akTop | akRight;
inline constexpr unsigned kTopRight = akTop | akRight;

inline constexpr ControlDesc kPageControl1 = [] {
    ControlDesc c{"PageControl1", ControlClass::PageControl, "Form1", 0, 0, 667, 473, "", 0};
    c.align = Align::Client;
    c.anchors = kAllAnchors;
    return c;
}();

inline constexpr ControlDesc kListBox1 = [] {
    ControlDesc c{"ListBox1", ControlClass::ListBox, "GroupBox4", 8, 16, 153, 161, "", 5};
    c.font = FontKind::Fixed;
    c.itemHeight = 15;
    return c;
}();

inline constexpr ControlDesc kLabel18 = [] {
    ControlDesc c = Label("Label18", "GroupBox4", 168, 64, 112, 15, "ungültiger Wert!");
    c.colour = Colour::Red;
    c.visible = false;
    return c;
}();

inline constexpr ControlDesc kEdit11 = [] {
    ControlDesc c = Edit("Edit11", "GroupBox4", 168, 16, 273, 21, "", 0);
    c.event = Event::OnKeyPress;
    c.handler = "Edit11KeyPress";
    return c;
}();

inline constexpr ControlDesc kMainMenu1{"MainMenu1", ControlClass::MainMenu, "Form1"};

inline constexpr auto kControls = std::to_array<ControlDesc>({
    kPageControl1,
    TabSheet("TabSheet1", "Volumenberechnung einer Titration"),
    TabSheet("TabSheet3", "Massenberechnung einer Titration"),
    TabSheet("TabSheet2", "Standardabweichung"),

    // Page 1: planning a titration
    GroupBox("GroupBox1", "TabSheet1", 0, 0, 658, 153, "Titrand", 0, kLeftTopRight),
    Label("Label15", "GroupBox1", 64, 24, 42, 15, "Name =", "Edit9"),
    Edit("Edit9", "GroupBox1", 112, 22, 393, 21, "Na2CO3", 0),
    Label("Label6", "GroupBox1", 8, 56, 105, 15, "Masse m(min) = ", "Edit1"),
    Edit("Edit1", "GroupBox1", 112, 54, 49, 21, "0.170", 1),
    Label("Label2", "GroupBox1", 168, 56, 35, 15, "Gramm"),
    Label("Label7", "GroupBox1", 8, 88, 105, 15, "Masse m(max) = ", "Edit2"),
    Edit("Edit2", "GroupBox1", 112, 86, 49, 21, "0.300", 2),
    Label("Label4", "GroupBox1", 168, 88, 35, 15, "Gramm"),
    Label("Label1", "GroupBox1", 22, 120, 91, 15, "Molmasse M = ", "Edit4"),
    Edit("Edit4", "GroupBox1", 112, 118, 49, 21, "106", 3),
    Label("Label3", "GroupBox1", 168, 120, 77, 15, "Gramm / Mol"),
    Label("Label10", "GroupBox1", 324, 56, 126, 15, "Gesamtvolumen V = ", "Edit7"),
    Edit("Edit7", "GroupBox1", 456, 54, 49, 21, "0.100", 4),
    Label("Label13", "GroupBox1", 512, 56, 35, 15, "Liter"),
    Label("Label12", "GroupBox1", 296, 88, 154, 15, "Volumen der Probe V = ", "Edit8"),
    Edit("Edit8", "GroupBox1", 456, 86, 49, 21, "0.025", 5),
    Label("Label14", "GroupBox1", 512, 88, 35, 15, "Liter"),
    GroupBox("GroupBox2", "TabSheet1", 0, 144, 658, 145, "Titrator", 1, kLeftTopRight),
    Label("Label16", "GroupBox2", 64, 16, 49, 15, "Name = ", "Edit10"),
    Edit("Edit10", "GroupBox2", 112, 14, 393, 21, "HCl", 0),
    Label("Label8", "GroupBox2", 43, 48, 70, 15, "Konz. c = ", "Edit5"),
    Edit("Edit5", "GroupBox2", 112, 46, 49, 21, "0.1", 1),
    Label("Label9", "GroupBox2", 168, 48, 77, 15, "Mol / Liter"),
    Label("Label11", "GroupBox2", 44, 80, 70, 15, "Titer f = ", "Edit6"),
    Edit("Edit6", "GroupBox2", 112, 78, 49, 21, "1.0000", 2),
    Label("Label5", "GroupBox2", 16, 114, 266, 15,
          "Verhältnis n(Titrand) / n(Titrator) = ", "Edit3"),
    Edit("Edit3", "GroupBox2", 284, 112, 49, 21, "0.5", 3),
    Button("Button1", "GroupBox2", 470, 112, 183, 25, "Ergebnis berechnen", 4, "Button1Click",
           kTopRight),
    GroupBox("GroupBox3", "TabSheet1", 0, 288, 658, 160, "Ergebnis:", 2, kAllAnchors),
    Memo("Memo1", "GroupBox3", 8, 16, 642, 136, 0),

    // Page 2: evaluating a titration
    GroupBox("GroupBox6", "TabSheet3", 0, 0, 657, 121, "Titrand", 0, kLeftTopRight),
    Label("Label20", "GroupBox6", 64, 24, 42, 15, "Name =", "Edit12"),
    Edit("Edit12", "GroupBox6", 112, 22, 393, 21, "Na2CO3", 0),
    Label("Label21", "GroupBox6", 22, 56, 91, 15, "Molmasse M = ", "Edit14"),
    Edit("Edit14", "GroupBox6", 112, 54, 49, 21, "106", 1),
    Label("Label22", "GroupBox6", 168, 56, 77, 15, "Gramm / Mol"),
    Label("Label19", "GroupBox6", 324, 56, 126, 15, "Gesamtvolumen V = ", "Edit13"),
    Edit("Edit13", "GroupBox6", 456, 54, 49, 21, "0.100", 2),
    Label("Label23", "GroupBox6", 512, 56, 35, 15, "Liter"),
    Label("Label24", "GroupBox6", 296, 88, 154, 15, "Volumen der Probe V = ", "Edit15"),
    Edit("Edit15", "GroupBox6", 456, 86, 49, 21, "0.025", 3),
    Label("Label25", "GroupBox6", 512, 88, 35, 15, "Liter"),
    GroupBox("GroupBox7", "TabSheet3", 0, 128, 657, 145, "Titrator", 1, kLeftTopRight),
    Label("Label26", "GroupBox7", 64, 16, 49, 15, "Name = ", "Edit16"),
    Edit("Edit16", "GroupBox7", 112, 14, 393, 21, "HCl", 0),
    Label("Label27", "GroupBox7", 43, 48, 70, 15, "Konz. c = ", "Edit17"),
    Edit("Edit17", "GroupBox7", 112, 46, 49, 21, "0.1", 1),
    Label("Label28", "GroupBox7", 168, 48, 77, 15, "Mol / Liter"),
    Label("Label29", "GroupBox7", 44, 80, 70, 15, "Titer f = ", "Edit18"),
    Edit("Edit18", "GroupBox7", 112, 78, 49, 21, "1.0000", 2),
    Label("Label30", "GroupBox7", 192, 82, 266, 15,
          "Verhältnis n(Titrand) / n(Titrator) = ", "Edit19"),
    Edit("Edit19", "GroupBox7", 460, 80, 49, 21, "0.5", 4),
    Label("Label31", "GroupBox7", 32, 112, 77, 15, "Volumen V =", "Edit20"),
    Edit("Edit20", "GroupBox7", 112, 110, 49, 21, "0.015", 3),
    Label("Label32", "GroupBox7", 168, 112, 35, 15, "Liter"),
    Button("Button6", "GroupBox7", 470, 112, 183, 25, "Ergebnis berechnen", 5, "Button6Click"),
    GroupBox("GroupBox8", "TabSheet3", 0, 272, 657, 169, "Ergebnis", 2, kAllAnchors),
    Memo("Memo3", "GroupBox8", 8, 16, 641, 145, 0),

    // Page 3: measured values and their statistics
    GroupBox("GroupBox4", "TabSheet2", 0, 8, 657, 185, "Messwerte", 0, kLeftTopRight),
    kListBox1,
    kEdit11,
    Label("Label17", "GroupBox4", 168, 40, 273, 15, "Enter = Wert hinzufügen bzw. bearbeiten",
          "Edit11"),
    kLabel18,
    Button("Button4", "GroupBox4", 168, 88, 75, 25, "Bearbeiten", 1, "Button4Click"),
    Button("Button2", "GroupBox4", 168, 120, 75, 25, "Löschen", 2, "Button2Click"),
    Button("Button3", "GroupBox4", 168, 152, 75, 25, "Alles löschen", 3, "Button3Click"),
    Button("Button5", "GroupBox4", 576, 152, 75, 25, "Berechnen", 4, "Button5Click", kTopRight),
    GroupBox("GroupBox5", "TabSheet2", 0, 200, 657, 241, "Ergebnis", 1, kAllAnchors),
    Memo("Memo2", "GroupBox5", 8, 16, 641, 217, 0),

    // The menu bar
    kMainMenu1,
    MenuItem("Datei1", "MainMenu1", "Datei"),
    MenuItem("Protokollkopieren1", "Datei1", "Protokoll kopieren", "Protokollkopieren1Click"),
    MenuItem("Protokollspeichern1", "Datei1", "Protokoll speichern…", "Protokollspeichern1Click",
             "Ctrl+S"),
    MenuItem("Protokollffnen1", "Datei1", "Protokoll öffnen…", "Protokollffnen1Click", "Ctrl+O"),
    MenuItem("Protokollprfen1", "Datei1", "Protokoll prüfen…", "Protokollprfen1Click"),
    MenuItem("Drucken1", "Datei1", "Drucken…", "Drucken1Click", "Ctrl+P"),
    MenuItem("N1", "Datei1", kMenuSeparator),
    MenuItem("Beenden1", "Datei1", "Beenden", "Beenden1Click"),
    MenuItem("Hilfe1", "MainMenu1", "Hilfe"),
    MenuItem("Infober1", "Hilfe1", "Info über...", "Infober1Click"),
});

inline constexpr FormProperties kForm1{
    .name = "Form1",
    .className = "TForm1",
    .caption = "Qarvel BorVanto",
    .left = 223,
    .top = 127,
    .width = 675,
    .height = 527,
    .clientWidth = 667,
    .clientHeight = 473,
    .pageWidth = 659,
    .pageHeight = 445,
    .position = Position::ScreenCenter,
    .font = kWindowFont,
    .fixedFont = kFixedFont,
    .menu = "MainMenu1",
    .activePage = "TabSheet1",
};

inline constexpr auto kForm1Links = ResolveLinks(kForm1, kControls);

}  // namespace detail

inline constexpr const FormProperties& Form1Properties() {
    return detail::kForm1;
}

// The description with its names resolved, as the window is built from it.
inline constexpr ResolvedForm Form1() {
    return {detail::kForm1, detail::kControls, detail::kForm1Links.links,
            detail::kForm1Links.activePage, detail::kForm1Links.menu};
}

namespace detail {

template <ControlClass C>
constexpr std::size_t Form1Index(std::string_view name) {
    const std::size_t index = IndexOf(kControls, name);
    if (kControls[index].cls != C) throw "the control is of another class";
    return index;
}

// The index of a field that must stand on the tab sheet called page.
constexpr std::size_t Form1FieldIndex(std::string_view name, std::string_view page) {
    const std::size_t index = Form1Index<ControlClass::Edit>(name);
    if (kControls[PageOf(kControls, kForm1Links, index)].name != page)
        throw "the field stands on another page";
    return index;
}

}  // namespace detail

// A control of Form1 by its name, checked while compiling to exist and to
// be of class C.
template <ControlClass C>
consteval ControlRef<C> Form1Control(std::string_view name) {
    return ControlRef<C>(detail::Form1Index<C>(name));
}

// The controls that the handlers and the window name in code, each resolved
// once.
namespace ref {
inline constexpr auto PageControl1 = Form1Control<ControlClass::PageControl>("PageControl1");
inline constexpr auto TabSheet1 = Form1Control<ControlClass::TabSheet>("TabSheet1");
inline constexpr auto TabSheet3 = Form1Control<ControlClass::TabSheet>("TabSheet3");
inline constexpr auto TabSheet2 = Form1Control<ControlClass::TabSheet>("TabSheet2");
inline constexpr auto Edit1 = Form1Control<ControlClass::Edit>("Edit1");
inline constexpr auto Memo1 = Form1Control<ControlClass::Memo>("Memo1");
inline constexpr auto Memo3 = Form1Control<ControlClass::Memo>("Memo3");
inline constexpr auto ListBox1 = Form1Control<ControlClass::ListBox>("ListBox1");
inline constexpr auto Edit11 = Form1Control<ControlClass::Edit>("Edit11");
inline constexpr auto Label18 = Form1Control<ControlClass::Label>("Label18");
inline constexpr auto Memo2 = Form1Control<ControlClass::Memo>("Memo2");
}  // namespace ref

// Every control and menu item, parents before their children, siblings in
// the order in which they appear (tab sheets in tab order).
inline constexpr std::span<const ControlDesc> Form1Controls() {
    return detail::kControls;
}

}  // namespace form

// The text a control holds at start: the default text of a field (empty for
// Edit11 and the result boxes), the caption of any other control; empty for
// an unknown name.
std::string FormDefaultText(std::string_view controlName);

}  // namespace borvanto
