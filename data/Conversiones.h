// SPDX-License-Identifier: GPL-3.0-or-later
// Number and text conversions shared by the reader, the sorts and the windows.
//
// The decimal separator is a process-wide setting, like the number format settings a
// desktop program takes from the user's locale at start. The program sets it once from
// the locale; tests set it to '.' or ',' to run every behaviour under both.
#pragma once

#include "data/Mensaje.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace crisolan {

// A text that should hold a number does not. The message is the text the user sees.
class EConvertError : public ErrorMensaje {
public:
    explicit EConvertError(Mensaje mensaje) : ErrorMensaje(std::move(mensaje)) {}
};

// A field of the data file that does not convert: the message is the conversion's own, so
// the error box reads as before; the line and the field (both from 1) say where it is.
class ECampoDatos : public EConvertError {
public:
    ECampoDatos(Mensaje mensaje, int linea, int campo)
        : EConvertError(std::move(mensaje)), linea_(linea), campo_(campo) {}
    int linea() const { return linea_; }
    int campo() const { return campo_; }

private:
    int linea_;
    int campo_;
};

// The file a reading failure is about, so that the terminal names the file at fault and no
// other. An empty name: the failure does not know it (the caller's file is meant).
// `nombrado`: the message already begins with the name.
class ArchivoDelError {
public:
    const std::string& archivo() const { return archivo_; }
    bool nombrado() const { return nombrado_; }

protected:
    ArchivoDelError(std::string archivo, bool nombrado)
        : archivo_(std::move(archivo)), nombrado_(nombrado) {}

private:
    std::string archivo_;
    bool nombrado_;
};

// Opening or reading a file failed. `codigo` is the system's error number, or 0 for a file
// the reader refuses without the system failing (the message says why).
class EInOutError : public ErrorMensaje, public ArchivoDelError {
public:
    EInOutError(Mensaje mensaje, int codigo, std::string archivo = {}, bool nombrado = false)
        : ErrorMensaje(std::move(mensaje)), ArchivoDelError(std::move(archivo), nombrado),
          codigo_(codigo) {}
    int codigo() const { return codigo_; }

private:
    int codigo_;
};

// A data file that is readable but not laid out as the reader needs (short line, short file).
class EFormatoDatos : public ErrorMensaje, public ArchivoDelError {
public:
    explicit EFormatoDatos(Mensaje mensaje, std::string archivo = {}, bool nombrado = false)
        : ErrorMensaje(std::move(mensaje)), ArchivoDelError(std::move(archivo), nombrado) {}
};

char separadorDecimal();
void fijarSeparadorDecimal(char separador);

// Decimal integer, optional sign, leading blanks allowed, nothing after the digits.
// Throws EConvertError "'<text>' is not a valid integer value".
int StrToInt(const std::string& texto);

// Whether StrToInt would accept the text; stores the value when it does.
bool TryStrToInt(const std::string& texto, int& valor);

// Decimal number with the process's decimal separator and an optional exponent; blanks
// around it are allowed. Throws EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(const std::string& texto);

// General format with at most 15 significant digits, no trailing zeros, the process's
// decimal separator.
std::string FloatToStr(double valor);

// Leading and trailing characters of code 32 or less removed.
std::string Trim(const std::string& texto);
std::u16string Trim(const std::u16string& texto);

// The data file's single-byte code page is Windows-1252.
std::u16string ansiAUtf16(std::string_view texto);
// Characters outside Windows-1252 become '?'.
std::string utf16AAnsi(const std::u16string& texto);

} // namespace crisolan
