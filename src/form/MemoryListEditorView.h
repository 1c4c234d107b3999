// The list, its field and the warning held as plain values, behaving as the
// window's controls do; the driver and the tests edit lists through it.
#pragma once

#include <string>
#include <vector>

#include "form/ListEditor.h"

namespace borvanto {

class MemoryListEditorView : public ListEditorView {
  public:
    int Count() const override { return static_cast<int>(items.size()); }
    std::string Item(int index) const override { return items.at(static_cast<std::size_t>(index)); }
    int Selected() const override { return selected; }
    void Append(const std::string& text) override { items.push_back(text); }
    void Replace(int index, const std::string& text) override {
        items.at(static_cast<std::size_t>(index)) = text;
    }
    void Delete(int index) override {
        items.erase(items.begin() + index);
        if (selected == index) {
            selected = -1;
        } else if (selected > index) {
            --selected;
        }
    }
    void Clear() override {
        items.clear();
        selected = -1;
    }
    void DeleteFrom(int index) override {
        items.erase(items.begin() + index, items.end());
        if (selected >= index) selected = -1;
    }
    void Select(int index) override { selected = index >= 0 && index < Count() ? index : -1; }
    std::string Field() const override { return field; }
    void SetField(const std::string& text) override {
        field = text;
        fieldSelected = false;
    }
    void SelectField() override { fieldSelected = !field.empty(); }
    bool FieldSelected() const override { return fieldSelected; }
    void ShowWarning(bool visible) override { warning = visible; }
    bool WarningShown() const override { return warning; }
    void FocusField() override { fieldFocused = true; }

    std::vector<std::string> items;
    int selected = -1;
    std::string field;
    bool fieldSelected = false;  // the field's whole text selected
    bool fieldFocused = false;   // the field has been given the input focus
    bool warning = false;
};

}  // namespace borvanto
