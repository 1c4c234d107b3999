// A calculation's field table bound to the fields of its page in Form1: each
// name is checked while compiling to be a field on that page, so a table that
// names a field of another page, or a control that is no field, does not
// build, and the handlers read the fields without looking a name up.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "calc/FieldTable.h"
#include "form/FormView.h"
#include "form/Unit1Form.h"

namespace borvanto {

template <class Fields>
struct PageField {
    form::FieldRef field;
    std::string Fields::*member;
};

template <class Fields, std::size_t N>
consteval std::array<PageField<Fields>, N> FieldsOnPage(const FieldTable<Fields, N>& table,
                                                        std::string_view page) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array{
            PageField<Fields>{form::FieldRef(form::detail::Form1FieldIndex(table[I].name, page)),
                              table[I].member}...};
    }
    (std::make_index_sequence<N>{});
}

// The calculation's fields as the page holds them now.
template <class Fields, std::size_t N>
Fields ReadPage(const FormView& form, const std::array<PageField<Fields>, N>& page) {
    Fields fields;
    for (const PageField<Fields>& f : page) fields.*f.member = form.FieldText(f.field);
    return fields;
}

}  // namespace borvanto
