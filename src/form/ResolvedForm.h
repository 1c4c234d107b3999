// A form description with every name in it resolved to the index of the
// control it names, while compiling: a misspelt parent, label target, active
// page or menu, a control under a parent that cannot hold it, or a name
// given twice stops the build, and a window is built from indices alone.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string_view>

#include "form/FormDescription.h"

namespace borvanto::form {

// The parent of top-level controls and the menu; also "no control" for a
// label without a target.
inline constexpr std::size_t kNoControl = std::numeric_limits<std::size_t>::max();

// What a control's names resolve to, by index into the form's controls.
struct ControlLinks {
    std::size_t parent = kNoControl;        // kNoControl: the form itself
    std::size_t focusControl = kNoControl;  // labels: the field they name
};

// A control of a known class, by index into Form1's controls. Made while
// compiling by Form1Control, which checks the name and the class.
template <ControlClass C>
class ControlRef {
  public:
    constexpr explicit ControlRef(std::size_t index) : index_(index) {}
    constexpr std::size_t Index() const { return index_; }

  private:
    std::size_t index_;
};

using FieldRef = ControlRef<ControlClass::Edit>;
using MemoRef = ControlRef<ControlClass::Memo>;
using PageRef = ControlRef<ControlClass::TabSheet>;

// The description as a window is built from it: the controls in their
// order, their links, the page shown first and the menu.
struct ResolvedForm {
    const FormProperties& properties;
    std::span<const ControlDesc> controls;
    std::span<const ControlLinks> links;
    std::size_t activePage;
    std::size_t menu;  // kNoControl: none
};

// The helpers below throw where a name does not resolve: called while
// compiling, as they are meant to be, that stops the build.
namespace detail {

// Which classes may hold which: the designer nests the same way.
constexpr bool CanHold(ControlClass parent, ControlClass child) {
    using enum ControlClass;
    switch (child) {
        case PageControl:
            return false;  // only the form holds the page control
        case TabSheet:
            return parent == PageControl;
        case MenuItem:
            return parent == MainMenu || parent == MenuItem;
        case MainMenu:
            return false;
        default:
            return parent == TabSheet || parent == GroupBox;
    }
}

template <std::size_t N>
constexpr std::size_t IndexOf(const std::array<ControlDesc, N>& controls, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (controls[i].name == name) return i;
    }
    throw "the form description names a control that it does not hold";
}

}  // namespace detail

// Every control's links, the active page and the menu, with the checks
// above; parents must come before their children.
template <std::size_t N>
struct FormLinks {
    std::array<ControlLinks, N> links{};
    std::size_t activePage = kNoControl;
    std::size_t menu = kNoControl;
};

template <std::size_t N>
consteval FormLinks<N> ResolveLinks(const FormProperties& form,
                                    const std::array<ControlDesc, N>& controls) {
    FormLinks<N> resolved;
    for (std::size_t i = 0; i < N; ++i) {
        const ControlDesc& c = controls[i];
        for (std::size_t k = 0; k < i; ++k) {
            if (controls[k].name == c.name) throw "two controls of the form have the same name";
        }
        if (c.parent == form.name) {
            const bool topLevel =
                c.cls == ControlClass::PageControl || c.cls == ControlClass::MainMenu;
            if (!topLevel) throw "only the page control and the menu stand on the form itself";
        } else {
            const std::size_t parent = detail::IndexOf(controls, c.parent);
            if (parent >= i) throw "a control comes before its parent";
            if (!detail::CanHold(controls[parent].cls, c.cls))
                throw "a control stands under a parent that cannot hold it";
            resolved.links[i].parent = parent;
        }
        if (!c.focusControl.empty()) {
            if (c.cls != ControlClass::Label) throw "only labels name a field to focus";
            const std::size_t target = detail::IndexOf(controls, c.focusControl);
            if (controls[target].cls != ControlClass::Edit) throw "a label names no field";
            resolved.links[i].focusControl = target;
        }
    }
    resolved.activePage = detail::IndexOf(controls, form.activePage);
    if (controls[resolved.activePage].cls != ControlClass::TabSheet)
        throw "the active page is no tab sheet";
    if (!form.menu.empty()) {
        resolved.menu = detail::IndexOf(controls, form.menu);
        if (controls[resolved.menu].cls != ControlClass::MainMenu) throw "the menu is no main menu";
    }
    return resolved;
}

// The tab sheet a control stands on; kNoControl for the menu and the page
// control.
template <std::size_t N>
constexpr std::size_t PageOf(const std::array<ControlDesc, N>& controls,
                             const FormLinks<N>& resolved, std::size_t control) {
    while (control != kNoControl && controls[control].cls != ControlClass::TabSheet) {
        control = resolved.links[control].parent;
    }
    return control;
}

}  // namespace borvanto::form
