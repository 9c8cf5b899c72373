// Conversions between the core's UTF-8 texts and Qt strings.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace umbrix {

inline QString Qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string Ss(const QString& s) {
    return s.toStdString();
}

} // namespace umbrix
