#pragma once

// Texts between the core (Windows-1252 in std::string) and the window (QString).

#include "text/Text.h"

#include <QString>

#include <string>
#include <string_view>

namespace vespera {

inline QString ZuQString(std::string_view cp1252)
{
    return QString::fromStdString(Cp1252ZuUtf8(cp1252));
}

// A character that Windows-1252 cannot hold becomes "?".
inline std::string ZuCp1252(const QString& text)
{
    return Utf8ZuCp1252(text.toStdString());
}

} // namespace vespera
