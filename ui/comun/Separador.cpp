// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/Separador.h"

#include "data/Conversiones.h"

#include <QLocale>

namespace crisolan {

void fijarSeparadorDelSistema() {
    const QString punto = QLocale::system().decimalPoint();
    // The separator is passed on as one char, so only a single ASCII character such as ',' is
    // taken; U+066B, for example, becomes '.'.
    fijarSeparadorDecimal(punto.size() == 1 && punto[0].unicode() < 0x80
                              ? static_cast<char>(punto[0].unicode())
                              : '.');
}

} // namespace crisolan
