// The model keeps text as UTF-8, Qt as UTF-16: the one way between them.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qtfront {

inline QString Q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string S(const QString& text) { return text.toStdString(); }

}  // namespace qtfront
