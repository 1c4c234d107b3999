// The form description's texts are UTF-8 views; Qt takes them as QStrings.
#pragma once

#include <QString>
#include <string_view>

namespace borvanto::platform {

inline QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace borvanto::platform
