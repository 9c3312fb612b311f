// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ajustes.h"

#include "Escritura.h"
#include "Informe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>
#include <QtDebug>

namespace crisolan {

namespace {

// The toolkit's INI writer empties its last 16 KiB into the file only when it closes it, and
// a full disk there goes unreported: the settings file would be replaced by an empty one.
// So the settings are kept in a format of their own: the toolkit's INI text, made in a
// private file and checked, then written here, where every failure is seen (escribirTodo);
// the toolkit renames the new file over the old one only when this succeeds.

// The files whose reading failed for want of room (not for their content): writing them
// from what was read would lose what could not be read.
QSet<QString>& sinLeer() {
    static QSet<QString> archivos;
    return archivos;
}

// Why the last write of the settings failed.
QString& ultimoError() {
    static QString razon;
    return razon;
}

QString archivoDe(const QIODevice& dispositivo) {
    const auto* archivo = qobject_cast<const QFileDevice*>(&dispositivo);
    return archivo ? archivo->fileName() : QString();
}

// Why a file cannot be written in `carpeta`, as the system says it: for a failure that the
// toolkit met before the settings' text was asked for (its lock file on a full disk).
QString razonEnCarpeta(const QString& carpeta) {
    QTemporaryFile prueba(carpeta + QStringLiteral("/.crisolan-XXXXXX"));
    if (!prueba.open())
        return prueba.errorString();
    QString razon;
    if (!escribirTodo(prueba, QByteArray(1, '\n'), razon))
        return razon;
    return QCoreApplication::translate("Ajustes", "the file or its folder cannot be written");
}

std::unique_ptr<QTemporaryFile> archivoPrivado() {
    auto archivo = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                    QStringLiteral("/crisolan-ajustes-XXXXXX"));
    if (!archivo->open())
        return nullptr;
    return archivo;
}

// The settings that an INI text holds, read by the toolkit from a private copy of it.
// Fails, with `razon`, when the copy cannot be written; `formatoBueno` tells whether the
// toolkit read the text without a fault.
bool leerTexto(const QByteArray& texto, QSettings::SettingsMap& mapa, bool& formatoBueno,
               QString& razon) {
    formatoBueno = true;
    if (texto.isEmpty())
        return true;
    const auto copia = archivoPrivado();
    if (!copia) {
        razon =
            QCoreApplication::translate("Ajustes", "no private file in %1").arg(QDir::tempPath());
        return false;
    }
    if (!escribirTodo(*copia, texto, razon))
        return false;
    copia->close();
    const QSettings ini(copia->fileName(), QSettings::IniFormat);
    for (const QString& clave : ini.allKeys())
        mapa.insert(clave, ini.value(clave));
    formatoBueno = ini.status() == QSettings::NoError;
    return true;
}

// The INI text of the settings as the toolkit writes it.
bool hacerTexto(const QSettings::SettingsMap& mapa, QByteArray& texto, QString& razon) {
    const auto archivo = archivoPrivado();
    if (!archivo) {
        razon =
            QCoreApplication::translate("Ajustes", "no private file in %1").arg(QDir::tempPath());
        return false;
    }
    archivo->close();
    {
        QSettings ini(archivo->fileName(), QSettings::IniFormat);
        for (auto i = mapa.cbegin(); i != mapa.cend(); ++i)
            ini.setValue(i.key(), i.value());
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            razon = QCoreApplication::translate("Ajustes", "could not write in %1")
                        .arg(QDir::tempPath());
            return false;
        }
    }
    QFile hecho(archivo->fileName());
    if (!hecho.open(QIODevice::ReadOnly)) {
        razon = hecho.errorString();
        return false;
    }
    texto = hecho.readAll();
    // The private file went through the same writer: read back, it must give every value.
    QSettings::SettingsMap leido;
    bool formatoBueno = false;
    if (!leerTexto(texto, leido, formatoBueno, razon))
        return false;
    bool igual = formatoBueno && leido.size() == mapa.size();
    for (auto i = mapa.cbegin(); igual && i != mapa.cend(); ++i) {
        QVariant v = leido.value(i.key());
        igual = v == i.value() || (v.convert(i.value().metaType()) && v == i.value());
    }
    if (!igual)
        razon =
            QCoreApplication::translate("Ajustes", "could not write in %1").arg(QDir::tempPath());
    return igual;
}

bool leerAjustes(QIODevice& origen, QSettings::SettingsMap& mapa) {
    const QString archivo = archivoDe(origen);
    bool formatoBueno = true;
    QString razon;
    if (!leerTexto(origen.readAll(), mapa, formatoBueno, razon)) {
        qWarning().noquote() << "Could not read the settings" << archivo << ':' << razon;
        sinLeer().insert(archivo);
        return false;
    }
    sinLeer().remove(archivo);
    return formatoBueno;
}

bool escribirAjustes(QIODevice& destino, const QSettings::SettingsMap& mapa) {
    QString& razon = ultimoError();
    razon.clear();
    if (sinLeer().contains(archivoDe(destino))) {
        razon = QCoreApplication::translate("Ajustes", "it could not be read whole");
        return false;
    }
    QByteArray texto;
    if (!hacerTexto(mapa, texto, razon))
        return false;
    auto* archivo = qobject_cast<QFileDevice*>(&destino);
    if (!archivo) {
        if (destino.write(texto) == texto.size())
            return true;
        razon = destino.errorString();
        return false;
    }
    return escribirTodo(*archivo, texto, razon);
}

QSettings::Format formatoAjustes() {
    static const QSettings::Format formato =
        QSettings::registerFormat(QStringLiteral("ini"), leerAjustes, escribirAjustes);
    return formato;
}

// Settings that say so when they could not be saved: the old file is then left as it was.
class AjustesSeguros : public QSettings {
public:
    AjustesSeguros()
        : QSettings(formatoAjustes(), QSettings::UserScope,
                    QString::fromLatin1(kOrganizacionAjustes),
                    QString::fromLatin1(kAplicacionAjustes)) {}
    ~AjustesSeguros() override {
        QString error;
        if (!guardarAjustes(*this, error) && QCoreApplication::instance())
            informarError(textoDeError(error));
    }
};

} // namespace

std::unique_ptr<QSettings> abrirAjustes() {
    return std::make_unique<AjustesSeguros>();
}

bool guardarAjustes(QSettings& ajustes, QString& error) {
    // A file that could not be read is no failure to save, unless a write was tried.
    const bool yaFallaba = ajustes.status() == QSettings::AccessError;
    ultimoError().clear();
    ajustes.sync();
    if (ultimoError().isEmpty() && (yaFallaba || ajustes.status() != QSettings::AccessError))
        return true;
    const QString archivo = ajustes.fileName();
    error = QCoreApplication::translate("Ajustes", "Could not save the settings \"%1\": %2")
                .arg(QDir::toNativeSeparators(archivo),
                     ultimoError().isEmpty() ? razonEnCarpeta(QFileInfo(archivo).path())
                                             : ultimoError());
    return false;
}

} // namespace crisolan
