// Frees a JSON value without allocating. The JSON library destroys an array
// or object by first moving its elements to a new list, which needs memory;
// when a request has just run out of it, that would end the process. Emptying
// the value from its leaves up avoids the list.
#pragma once

#include <nlohmann/json.hpp>

namespace borvanto::driver {

// The value's depth must be bounded (the driver's nesting limit): this
// recurses once per level.
inline void ReleaseJson(nlohmann::json& value) noexcept {
    if (value.is_array()) {
        auto& elements = value.get_ref<nlohmann::json::array_t&>();
        for (nlohmann::json& element : elements) ReleaseJson(element);
        elements.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<nlohmann::json::object_t&>();
        for (auto& member : members) ReleaseJson(member.second);
        members.clear();
    }
}

// Releases the value so when the scope ends, also by an exception.
class ReleasedAtExit {
  public:
    explicit ReleasedAtExit(nlohmann::json& value) : value_(value) {}
    ReleasedAtExit(const ReleasedAtExit&) = delete;
    ReleasedAtExit& operator=(const ReleasedAtExit&) = delete;
    ~ReleasedAtExit() { ReleaseJson(value_); }

  private:
    nlohmann::json& value_;
};

}  // namespace borvanto::driver
