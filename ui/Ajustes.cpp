#include "Ajustes.h"

namespace crisolan {

std::unique_ptr<QSettings> abrirAjustes() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QString::fromLatin1(kOrganizacionAjustes),
                                       QString::fromLatin1(kAplicacionAjustes));
}

} // namespace crisolan
