// Readable Qt strings in test failure messages; every widget test file sees this (compile option).
#pragma once

#include <ostream>

#include <QString>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
