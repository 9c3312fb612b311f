// Between the core's single-byte Windows-1252 texts and the toolkit's strings.
#pragma once

#include <QString>
#include <string>

namespace crisolan {

QString desdeAnsi(const std::string& texto);
QString desdeAncho(const std::u16string& texto);
std::string aAnsi(const QString& texto);

} // namespace crisolan
