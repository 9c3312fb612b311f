// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/Traducciones.h"

#include "data/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace crisolan {

namespace {

// Installs one translator, owned by the application; false when its file cannot be loaded.
bool instalar(const QString& archivo, const QString& carpeta) {
    // Owned by the application from the start, so an installed translator lives as long as the
    // application object does.
    auto* traductor = new QTranslator(QCoreApplication::instance());
    // The test stops at a failed load, so only a translator with a file in it is installed.
    if (traductor->load(archivo, carpeta) && QCoreApplication::installTranslator(traductor))
        return true;
    delete traductor;
    return false;
}

} // namespace

std::string plantillaTraducida(const char* contexto, const char* plantilla) {
    return QCoreApplication::translate(contexto, plantilla).toStdString();
}

QStringList instalarTraducciones(const std::string& idioma, const QStringList& catalogos,
                                 bool conQt) {
    QStringList faltan;
    // An empty list means nothing is missing, and English looks for no file at all.
    if (idioma == kIdiomaOriginal)
        return faltan;
    // With "es" the suffix is "_es", so "crisolan" is looked up as "crisolan_es" and Qt's own as
    // "qtbase_es".
    const QString sufijo = QLatin1Char('_') + QString::fromStdString(idioma);
    for (const QString& catalogo : catalogos)
        if (!instalar(catalogo + sufijo, QStringLiteral(":/i18n")))
            faltan << catalogo;
    if (conQt && !instalar(QStringLiteral("qtbase") + sufijo,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        faltan << QStringLiteral("qtbase");
    return faltan;
}

} // namespace crisolan
