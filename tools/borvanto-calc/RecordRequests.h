// The record requests: Record makes the record the front ends make for a
// calculation run at a given time, VerifyRecord checks a record's text as
// "Protokoll prüfen…" does.
#pragma once

#include <nlohmann/json.hpp>

namespace borvanto::driver {

nlohmann::json RecordRequest(const nlohmann::json& request);
nlohmann::json VerifyRecordRequest(const nlohmann::json& request);

}  // namespace borvanto::driver
