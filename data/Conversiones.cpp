// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversiones.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace crisolan {

namespace {

char separador = '.';

bool esDigito(char c) {
    return c >= '0' && c <= '9';
}

// The text quoted in a failure. The failure's text is read back as a C string, which a NUL
// byte (a binary data file) would cut short, so a NUL is quoted as '?'.
std::string citado(const std::string& texto) {
    std::string r = "'" + texto + "'";
    for (char& c : r)
        if (c == '\0')
            c = '?';
    return r;
}

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned bytes map to the same code point,
// as the system conversion does.
const char16_t kCp1252Altos[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char separadorDecimal() {
    return separador;
}

void fijarSeparadorDecimal(char nuevo) {
    separador = nuevo;
}

bool TryStrToInt(const std::string& texto, int& valor) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    if (i == texto.size())
        return false;
    long long acumulado = 0;
    for (; i < texto.size(); ++i) {
        if (!esDigito(texto[i]))
            return false;
        acumulado = acumulado * 10 + (texto[i] - '0');
        if (acumulado > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negativo)
        acumulado = -acumulado;
    if (acumulado > INT_MAX || acumulado < INT_MIN)
        return false;
    valor = static_cast<int>(acumulado);
    return true;
}

int StrToInt(const std::string& texto) {
    int valor = 0;
    if (!TryStrToInt(texto, valor))
        throw EConvertError(
            Mensaje(CRISOLAN_PLANTILLA("Conversiones", "%1 is not a valid integer value"),
                    {citado(texto)}));
    return valor;
}

double StrToFloat(const std::string& texto) {
    // Validate by hand, then hand a C-locale copy to from_chars, which ignores the
    // process locale that the toolkit sets.
    std::string c;
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && texto[i] == ' ')
        ++i;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-')
            c += '-';
        ++i;
    }
    int digitos = 0;
    while (i < n && esDigito(texto[i])) {
        c += texto[i++];
        ++digitos;
    }
    if (i < n && texto[i] == separador) {
        c += '.';
        ++i;
        while (i < n && esDigito(texto[i])) {
            c += texto[i++];
            ++digitos;
        }
    }
    bool valido = digitos > 0;
    if (valido && i < n && (texto[i] == 'e' || texto[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < n && (texto[i] == '+' || texto[i] == '-'))
            c += texto[i++];
        int digitosExp = 0;
        while (i < n && esDigito(texto[i])) {
            c += texto[i++];
            ++digitosExp;
        }
        valido = digitosExp > 0;
    }
    while (i < n && texto[i] == ' ')
        ++i;
    double valor = 0;
    if (valido && i == n) {
        auto r = std::from_chars(c.data(), c.data() + c.size(), valor);
        if (r.ec == std::errc::result_out_of_range) {
            // Too large or too small for a double: keep the order of magnitude.
            valor = std::strtod(c.c_str(), nullptr);
        } else if (r.ec != std::errc() || r.ptr != c.data() + c.size()) {
            valido = false;
        }
    }
    if (!valido || i != n)
        throw EConvertError(
            Mensaje(CRISOLAN_PLANTILLA("Conversiones", "%1 is not a valid floating point value"),
                    {citado(texto)}));
    return valor;
}

std::string FloatToStr(double valor) {
    if (std::isnan(valor))
        return "NAN";
    if (std::isinf(valor))
        return valor > 0 ? "INF" : "-INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    std::string s(buf);
    std::string resultado;
    const auto e = s.find('e');
    std::string mantisa = e == std::string::npos ? s : s.substr(0, e);
    for (char& ch : mantisa)
        if (ch == '.')
            ch = separador;
    resultado = mantisa;
    if (e != std::string::npos) {
        // "1e+20" is written "1E20", "1e-05" is written "1E-5".
        int exponente = std::atoi(s.c_str() + e + 1);
        resultado += 'E';
        resultado += std::to_string(exponente);
    }
    return resultado;
}

std::string Trim(const std::string& texto) {
    std::size_t a = 0, b = texto.size();
    while (a < b && static_cast<unsigned char>(texto[a]) <= 32)
        ++a;
    while (b > a && static_cast<unsigned char>(texto[b - 1]) <= 32)
        --b;
    return texto.substr(a, b - a);
}

std::u16string Trim(const std::u16string& texto) {
    std::size_t a = 0, b = texto.size();
    while (a < b && texto[a] <= 32)
        ++a;
    while (b > a && texto[b - 1] <= 32)
        --b;
    return texto.substr(a, b - a);
}

namespace {

// Whether any byte is one of 0x80 to 0x9F, eight bytes at a time: those are the only ones
// that are not their own code point, and most texts have none.
bool hayAltos(std::string_view texto) {
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    const std::size_t n = texto.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        // A byte of x is zero exactly where the byte of w begins with the bits 100.
        const std::uint64_t x = (w & 0xE0E0E0E0E0E0E0E0ULL) ^ 0x8080808080808080ULL;
        if ((x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL)
            return true;
    }
    for (; i < n; ++i)
        if ((p[i] & 0xE0) == 0x80)
            return true;
    return false;
}

} // namespace

std::u16string ansiAUtf16(std::string_view texto) {
    // Every byte but 0x80 to 0x9F is its own code point: widen all of them in one run, then
    // mend the few that are not.
    const auto* bytes = reinterpret_cast<const unsigned char*>(texto.data());
    std::u16string r(bytes, bytes + texto.size());
    if (hayAltos(texto))
        for (char16_t& c : r)
            if (c >= 0x80 && c <= 0x9F)
                c = kCp1252Altos[c - 0x80];
    return r;
}

std::string utf16AAnsi(const std::u16string& texto) {
    std::string r;
    r.reserve(texto.size());
    for (char16_t c : texto) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            r += static_cast<char>(c);
            continue;
        }
        char byte = '?';
        for (int k = 0; k < 32; ++k)
            if (kCp1252Altos[k] == c) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        r += byte;
    }
    return r;
}

} // namespace crisolan
