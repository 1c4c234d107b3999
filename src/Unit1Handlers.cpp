/*
 * Turns the form's clicks, key presses and clipboard actions into calculations and list edits. A
 * calculation handler empties its memo, reads its inputs off the form and passes a sink that
 * appends to that memo; a designation coming back means a field was invalid and is shown in a box.
 * The list editing handlers pass the form's list together with one shared EditState.
 */
#include "Unit1Handlers.h"

#include <string>
#include <vector>

#include "FieldTexts.h"
#include "InvalidValueBox.h"
#include "PageFields.h"
#include "Version.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"

namespace borvanto::handlers {

namespace {

ListEditState EditState;

constexpr auto kVolumePage = FieldsOnPage(kVolumeFieldTable, "TabSheet1");
constexpr auto kMassPage = FieldsOnPage(kMassFieldTable, "TabSheet3");

// The sink keeps a reference to form, so it must not outlive the handler that made it; the
// calculations use it only until they return.
LineSink Lines(FormView& form, form::MemoRef memo) {
    return [&form, memo](const std::string& line) { form.AppendLine(memo, line); };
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

// Clearing comes first so that no old result stands beside the box: CalculateVolume tests its
// number fields before appending, so an invalid one leaves the memo empty.
void Button1Click(FormView& form) {
    form.ClearLines(form::ref::Memo1);
    const auto fields = ReadPage(form, kVolumePage);
    if (auto designation = CalculateVolume(fields, Lines(form, form::ref::Memo1))) {
        ShowInvalidValue(form, *designation);
    }
}

void Button6Click(FormView& form) {
    form.ClearLines(form::ref::Memo3);
    const auto fields = ReadPage(form, kMassPage);
    if (auto designation = CalculateMass(fields, Lines(form, form::ref::Memo3))) {
        ShowInvalidValue(form, *designation);
    }
}

// Fewer than two items need no check here, as CalculateDeviation answers them with a line of its
// own.
void Button5Click(FormView& form) {
    form.ClearLines(form::ref::Memo2);
    const ListView& list = form.List();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
    CalculateDeviation(items, Lines(form, form::ref::Memo2));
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

// A column pasted into Edit11 goes to the list, and the empty result tells the caller that no text
// is left for the field. Other pastes come back cut to their first line.
std::optional<std::string> PasteIntoField(FormView& form, std::size_t control,
                                          std::string_view text) {
    if (control == form::ref::Edit11.Index() && IsPastedColumn(text)) {
        ListPasteColumn(form.List(), EditState, text);
        return std::nullopt;
    }
    return std::string(FirstLine(text));
}

void PasteOntoList(FormView& form, std::string_view text) {
    ListPasteColumn(form.List(), EditState, text);
}

void CopyListValue(FormView& form) {
    if (auto text = SelectedItemText(form.List())) form.SetClipboard(*text);
}

void CopyAllListValues(FormView& form) {
    // The check keeps an empty list from overwriting the clipboard.
    if (CanCopyAllListValues(form)) form.SetClipboard(AllItemsText(form.List()));
}

bool CanCopyListValue(FormView& form) {
    return form.List().Selected() >= 0;
}

bool CanCopyAllListValues(FormView& form) {
    return form.List().Count() > 0;
}

}  // namespace borvanto::handlers
