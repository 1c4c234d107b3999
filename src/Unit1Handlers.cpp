#include "Unit1Handlers.h"

#include <string>
#include <vector>

#include "InvalidValueBox.h"
#include "Version.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"

namespace borvanto::handlers {

namespace {

ListEditState EditState;

LineSink Lines(FormView& form, std::string_view memo) {
    return [&form, memo](const std::string& line) { form.AppendLine(memo, line); };
}

template <class Fields, std::size_t N>
Fields PageFields(const FormView& form, const FieldTable<Fields, N>& table) {
    return ReadFields(table, [&form](std::string_view name) { return form.FieldText(name); });
}

void ShowInvalidValue(FormView& form, const std::string& designation) {
    form.ShowBox(kInvalidValueCaption, InvalidValueMessage(designation), BoxIcon::Stop);
}

const char* const kAboutCaption = "Über Qarvel BorVanto...";
// clang-format off
const char* const kAboutText =
    "Qarvel BorVanto v" BORVANTO_VERSION "\n"
    "\n"
    "(c) 2026 Qarvel Laborsoftware, alle Rechte vorbehalten.\n"
    "\n"
    "https://www.qarvel.example";
// clang-format on

}  // namespace

ListEditState& ListState() {
    return EditState;
}

void Button1Click(FormView& form) {
    form.ClearLines("Memo1");
    const auto fields = PageFields(form, kVolumeFieldTable);
    if (auto designation = CalculateVolume(fields, Lines(form, "Memo1"))) {
        ShowInvalidValue(form, *designation);
    }
}

void Button6Click(FormView& form) {
    form.ClearLines("Memo3");
    const auto fields = PageFields(form, kMassFieldTable);
    if (auto designation = CalculateMass(fields, Lines(form, "Memo3"))) {
        ShowInvalidValue(form, *designation);
    }
}

void Button5Click(FormView& form) {
    form.ClearLines("Memo2");
    const ListView& list = form.List();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
    CalculateDeviation(items, Lines(form, "Memo2"));
}

void Edit11KeyPress(FormView& form, char& key) {
    if (key != 13) return;
    ListEnter(form.List(), EditState);
}

void Button4Click(FormView& form) {
    ListEdit(form.List(), EditState);
}

void Button2Click(FormView& form) {
    ListDelete(form.List(), EditState);
}

void Button3Click(FormView& form) {
    ListClear(form.List(), EditState);
}

void Beenden1Click(FormView& form) {
    form.EndProcess();
}

void Infober1Click(FormView& form) {
    form.ShowBox(kAboutCaption, kAboutText, BoxIcon::Information);
}

void OpenListItem(FormView& form) {
    ListOpenItem(form.List(), EditState);
}

void DeleteListItem(FormView& form) {
    Button2Click(form);
}

bool PasteIntoEdit11(FormView& form, std::string_view text) {
    if (!IsPastedColumn(text)) return false;
    ListPasteColumn(form.List(), EditState, text);
    return true;
}

void CopyListValue(FormView& form) {
    if (auto text = SelectedItemText(form.List())) form.SetClipboard(*text);
}

void CopyAllListValues(FormView& form) {
    if (CanCopyAllListValues(form)) form.SetClipboard(AllItemsText(form.List()));
}

bool CanCopyListValue(FormView& form) {
    return form.List().Selected() >= 0;
}

bool CanCopyAllListValues(FormView& form) {
    return form.List().Count() > 0;
}

const Binding* FindBinding(std::string_view control, form::Event event) {
    for (const Binding& b : kBindings) {
        if (b.control == control && b.handler->event == event) return &b;
    }
    return nullptr;
}

}  // namespace borvanto::handlers
