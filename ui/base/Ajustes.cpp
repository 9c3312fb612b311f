// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/Ajustes.h"

#include "ui/base/Escritura.h"
#include "ui/base/Informe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <QtDebug>
#include <utility>

namespace crisolan {

namespace {

// The toolkit's INI writer empties its last 16 KiB into the file only when it closes it, and
// a full disk there goes unreported: the settings file would be replaced by an empty one.
// So the settings are kept in a format of their own: the toolkit's INI text, made in a
// private file and checked, then written here, where every failure is seen (escribirTodo);
// the toolkit renames the new file over the old one only when this succeeds.

// The files whose reading failed, for want of room or because the toolkit found a line it
// could not read (it then gives none of the settings): writing them from what was read
// would lose what could not be read.
QSet<QString>& sinLeer() {
    static QSet<QString> archivos;
    return archivos;
}

// Why the last write of the settings failed.
QString& ultimoError() {
    static QString razon;
    return razon;
}

// The private files standing in for settings files that are no regular file, with the reason
// why each of those is left alone. Nothing is ever written to one of them.
QHash<QString, QString>& sustitutos() {
    static QHash<QString, QString> archivos;
    return archivos;
}

// The saves of a TTandaAjustes: how many are open, and the first failure among them.
struct Tanda {
    int abiertas = 0;
    QString primerFallo;
};
Tanda& tanda() {
    static Tanda t;
    return t;
}

void informarFallo(const QString& error) {
    if (tanda().abiertas > 0) {
        if (tanda().primerFallo.isEmpty())
            tanda().primerFallo = error;
        return;
    }
    if (QCoreApplication::instance())
        informarError(textoDeError(error));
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
    QByteArray texto = origen.readAll();
    // As editors on Windows save it; the toolkit would take the mark for part of the first
    // line and lose every setting under it.
    if (texto.startsWith("\xEF\xBB\xBF"))
        texto.remove(0, 3);
    if (!leerTexto(texto, mapa, formatoBueno, razon)) {
        qWarning().noquote() << "Could not read the settings" << archivo << ':' << razon;
        sinLeer().insert(archivo);
        return false;
    }
    if (formatoBueno) {
        sinLeer().remove(archivo);
    } else {
        qWarning().noquote() << "Could not read the settings" << archivo;
        sinLeer().insert(archivo);
    }
    return formatoBueno;
}

bool escribirAjustes(QIODevice& destino, const QSettings::SettingsMap& mapa) {
    QString& razon = ultimoError();
    razon.clear();
    const QString nombre = archivoDe(destino);
    if (const auto sustituto = sustitutos().constFind(nombre); sustituto != sustitutos().cend()) {
        razon = *sustituto;
        return false;
    }
    // It was a regular file when it was read; it may be a FIFO or a link to a device now.
    razon = razonParaNoEscribir(nombre);
    if (!razon.isEmpty())
        return false;
    if (sinLeer().contains(nombre)) {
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

// A private empty file standing in for a settings file that is left alone, made before the
// settings object that stands on it and gone after it.
class ArchivoSustituto {
protected:
    ArchivoSustituto() = default;
    explicit ArchivoSustituto(const QString& razon) : archivo_(archivoPrivado()) {
        // Without a private file, a name that is never created: nothing is written to it.
        nombre_ = archivo_ ? archivo_->fileName()
                           : QDir::tempPath() + QStringLiteral("/crisolan-sin-ajustes.ini");
        sustitutos().insert(nombre_, razon);
    }
    ~ArchivoSustituto() {
        if (!nombre_.isEmpty())
            sustitutos().remove(nombre_);
    }
    ArchivoSustituto(const ArchivoSustituto&) = delete;
    ArchivoSustituto& operator=(const ArchivoSustituto&) = delete;

    const QString& sustituto() const { return nombre_; }

private:
    std::unique_ptr<QTemporaryFile> archivo_;
    QString nombre_;
};

// Settings that say so when they could not be saved: the old file is then left as it was.
class AjustesSeguros : private ArchivoSustituto, public QSettings {
public:
    AjustesSeguros()
        : QSettings(formatoAjustes(), QSettings::UserScope,
                    QString::fromLatin1(kOrganizacionAjustes),
                    QString::fromLatin1(kAplicacionAjustes)) {}
    // For a settings file that must be left alone: the settings stand on a private file,
    // read as empty, that refuses every write with `razon`.
    AjustesSeguros(const QString& archivo, const QString& razon)
        : ArchivoSustituto(razon), QSettings(sustituto(), formatoAjustes()), real_(archivo) {}
    ~AjustesSeguros() override {
        QString error;
        if (!guardarAjustes(*this, error))
            informarFallo(error);
    }
    AjustesSeguros(const AjustesSeguros&) = delete;
    AjustesSeguros& operator=(const AjustesSeguros&) = delete;

    // The file the user knows the settings by.
    QString archivoReal() const { return real_.isEmpty() ? fileName() : real_; }

private:
    QString real_;
};

} // namespace

QString archivoAjustes() {
    // The settings object names its file only once it has read it; one of another name in
    // the same folder reads nothing and tells the folder.
    const QSettings sonda(QSettings::IniFormat, QSettings::UserScope,
                          QString::fromLatin1(kOrganizacionAjustes),
                          QStringLiteral("crisolan-sin-archivo"));
    const QFileInfo enLaCarpeta(sonda.fileName());
    return enLaCarpeta.dir().filePath(QString::fromLatin1(kAplicacionAjustes) + '.' +
                                      enLaCarpeta.suffix());
}

std::unique_ptr<QSettings> abrirAjustes() {
    // Looked at before anything opens it: reading a FIFO would wait for a writer that may
    // never come, and saving would put a new file in place of the node.
    const QString archivo = archivoAjustes();
    if (const QString razon = razonParaNoEscribir(archivo); !razon.isEmpty()) {
        static QSet<QString> dichos;
        if (!dichos.contains(archivo)) {
            dichos.insert(archivo);
            qWarning().noquote() << "The settings" << archivo << "are not read:" << razon;
        }
        return std::make_unique<AjustesSeguros>(archivo, razon);
    }
    return std::make_unique<AjustesSeguros>();
}

bool guardarAjustes(QSettings& ajustes, QString& error) {
    // A file that could not be read is no failure to save, unless a write was tried.
    const bool yaFallaba = ajustes.status() == QSettings::AccessError;
    ultimoError().clear();
    ajustes.sync();
    if (ultimoError().isEmpty() && (yaFallaba || ajustes.status() != QSettings::AccessError))
        return true;
    const auto* seguros = dynamic_cast<const AjustesSeguros*>(&ajustes);
    const QString archivo = seguros ? seguros->archivoReal() : ajustes.fileName();
    QString razon = ultimoError();
    if (razon.isEmpty())
        razon = razonParaNoEscribir(archivo);
    if (razon.isEmpty())
        razon = razonEnCarpeta(QFileInfo(archivo).path());
    error = QCoreApplication::translate("Ajustes", "Could not save the settings \"%1\": %2")
                .arg(QDir::toNativeSeparators(archivo), razon);
    return false;
}

TTandaAjustes::TTandaAjustes() {
    ++tanda().abiertas;
}

TTandaAjustes::~TTandaAjustes() {
    if (--tanda().abiertas > 0)
        return;
    const QString error = std::exchange(tanda().primerFallo, QString());
    if (!error.isEmpty())
        informarFallo(error);
}

} // namespace crisolan
