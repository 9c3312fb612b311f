// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/IdiomaVentana.h"

#include "aplicacion/Ficha.h"
#include "data/Idioma.h"
#include "data/NombresIdioma.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/comun/Traducciones.h"

#include <QAction>
#include <QActionGroup>
#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>
#include <algorithm>
#include <vector>

namespace crisolan {

namespace {

// The one record of the language spoken, starting as kIdiomaOriginal. It is returned by reference
// because hablar assigns through it.
std::string& idiomaActual() {
    static std::string idioma = kIdiomaOriginal;
    return idioma;
}

// The context is fixed, so each text passed here must be marked with QT_TRANSLATE_NOOP under the
// same "crisolan::TMadre", or its translation is not found.
QString traducir(const char* texto) {
    return QCoreApplication::translate("crisolan::TMadre", texto);
}

// The menu's choices: "System", then the build's table of languages, each with the code
// kept in the settings and the text shown. Each language is named in itself, so that a user
// lost in a language they cannot read still finds their own.
struct OpcionIdioma {
    QString nombre; // objectName of the action
    QString codigo; // "" follows the system
    QString texto;
};

// Built anew at each call: "&System" comes out in the language installed at that moment, so hablar
// should have run before the menu is made.
std::vector<OpcionIdioma> opcionesIdioma() {
    std::vector<OpcionIdioma> opciones = {
        {QStringLiteral("IdiomaSistema"), QString(),
         traducir(QT_TRANSLATE_NOOP("crisolan::TMadre", "&System"))}};
    for (const IdiomaDelPrograma& idioma : kIdiomasDelPrograma) {
        const QString codigo = QString::fromLatin1(idioma.codigo);
        // The first two keep the names older settings and tests know them by.
        const QString nombre = codigo == QLatin1String("en")   ? QStringLiteral("IdiomaIngles")
                               : codigo == QLatin1String("es") ? QStringLiteral("IdiomaEspanol")
                                                               : QStringLiteral("Idioma_") + codigo;
        opciones.push_back({nombre, codigo, QString::fromUtf8(idioma.nombre)});
    }
    return opciones;
}

} // namespace

// Switches the language in steps that leave the element names empty; leerIdiomaHablado has to
// follow to fill them. The application object must already exist, since the old translators are
// sought among its children.
void hablar(const std::string& idioma) {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        // The old translators go before the new ones arrive. Qt falls back on earlier installed
        // translators, so one left behind would answer in the former language for texts the new
        // one lacks.
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    instalarTraducciones(idioma, {QStringLiteral("crisolan"), QStringLiteral("crisolan_consola")},
                         true);
    idiomaActual() = idioma;
    // The names are the language file's, read with its texts (leerIdiomaHablado).
    fijarNombresHablados({});
}

// Works on the language last given to hablar. For the original language, or when there is no file
// for the current one, it returns none and leaves the names as they are; after hablar they are
// empty, and nombreElemento uses the table's own.
std::optional<TextosIdioma> leerIdiomaHablado(const std::string& archivoDatos) {
    if (hablaIngles())
        return std::nullopt;
    const std::string archivo = archivoIdioma(archivoDatos, idiomaActual());
    if (!QFileInfo::exists(QString::fromStdString(archivo)))
        return std::nullopt;
    ArchivoIdioma leido = leerArchivoIdioma(archivo);
    // The file is read once and split: the names go to the shared store that nombreHablado reads,
    // the texts to the caller.
    fijarNombresHablados(std::move(leido.nombres));
    return std::move(leido.textos);
}

// The reference is to the shared string, so its content changes with the next hablar; a caller
// that needs the earlier value must copy it.
const std::string& idiomaHablado() {
    return idiomaActual();
}

bool hablaIngles() {
    return idiomaActual() == kIdiomaOriginal;
}

QString nombreElemento(const TElemento& r) {
    // An empty name means the language has none for this element, and the name in the record is
    // used. The two are decoded differently: the language's as UTF-8, the record's through
    // desdeAnsi.
    if (const std::string& nombre = nombreHablado(r.Numero); !nombre.empty())
        return QString::fromStdString(nombre);
    return desdeAnsi(r.Nombre);
}

// Sorts its own copy by the rules of `idioma`. Plain string comparison goes by character codes and
// would put "Élan" after "Zinc".
QStringList ordenAlfabetico(QStringList textos, const std::string& idioma) {
    QCollator orden{QLocale(QString::fromStdString(idioma))};
    orden.setCaseSensitivity(Qt::CaseSensitive);
    std::sort(textos.begin(), textos.end(), orden);
    return textos;
}

int numeroDeNombre(const TipoLista& porNumero, const QString& texto) {
    return buscarPorNombre(porNumero, texto.toStdString());
}

// For "tabla" and "es" it tries ":/ui/resources/tabla-es.jpg" and, if that is not there, gives
// ":/ui/resources/tabla.jpg". The last name is returned without a check that it exists.
QString dibujoConPalabras(const char* nombre, const std::string& idioma) {
    const QString base = QStringLiteral(":/ui/resources/") + QLatin1String(nombre);
    if (idioma != kIdiomaOriginal) {
        const QString propio = base + '-' + QString::fromStdString(idioma) + QStringLiteral(".jpg");
        if (QFile::exists(propio))
            return propio;
    }
    return base + QStringLiteral(".jpg");
}

void crearMenuIdioma(QMenu* menuVer, QWidget* ventana) {
    menuVer->addSeparator();
    QMenu* menu = menuVer->addMenu(traducir(QT_TRANSLATE_NOOP("crisolan::TMadre", "&Language")));
    menu->setObjectName(QStringLiteral("Language1"));
    auto* grupo = new QActionGroup(menu);
    grupo->setExclusive(true);
    // This is the choice kept in the settings, not the language being spoken: the two differ
    // between a change and the next start.
    const QString elegido = TAjustesUsuario().idioma();
    for (const OpcionIdioma& o : opcionesIdioma()) {
        QAction* a = menu->addAction(o.texto);
        a->setObjectName(o.nombre);
        a->setCheckable(true);
        a->setChecked(elegido == o.codigo);
        grupo->addAction(a);
        // A copy for the handler, which runs long after the list of options that `o` refers to is
        // gone.
        const QString codigo = o.codigo;
        // The connection ends with the menu, its context object. `ventana` is held as a bare
        // pointer and has to live as long as the menu can be used.
        QObject::connect(a, &QAction::triggered, menu, [ventana, codigo] {
            protegido([&] {
                TAjustesUsuario ajustes;
                // Clicking the entry already checked also triggers it; then nothing is stored and
                // no message appears. The return leaves only the inner function.
                if (ajustes.idioma() == codigo)
                    return;
                ajustes.fijarIdioma(codigo);
                QMessageBox::information(
                    ventana, traducir(QT_TRANSLATE_NOOP("crisolan::TMadre", "Language")),
                    traducir(QT_TRANSLATE_NOOP(
                        "crisolan::TMadre",
                        "The language you chose is used from the next time Crisolan starts.")));
            });
        });
    }
}

} // namespace crisolan
