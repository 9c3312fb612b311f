// SPDX-License-Identifier: GPL-3.0-or-later
#include "IdiomaVentana.h"

#include "AjustesUsuario.h"
#include "Informe.h"
#include "Texto.h"
#include "Traducciones.h"
#include "data/Ficha.h"
#include "data/Idioma.h"
#include "data/NombresEs.h"

#include <QAction>
#include <QActionGroup>
#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>
#include <algorithm>

namespace crisolan {

namespace {

std::string& idiomaActual() {
    static std::string idioma = kIdiomaOriginal;
    return idioma;
}

// The menu's choices: the code kept in the settings ("" follows the system) and the text
// shown. Each language is named in itself, so that a user lost in a language they cannot
// read still finds their own.
struct OpcionIdioma {
    const char* nombre; // objectName of the action
    const char* codigo;
    const char* texto;
    bool traducir;
};
const OpcionIdioma kOpcionesIdioma[] = {
    {"IdiomaSistema", "", QT_TRANSLATE_NOOP("crisolan::TMadre", "&System"), true},
    {"IdiomaIngles", "en", "&English", false},
    {"IdiomaEspanol", "es", "Es&pa\u00f1ol", false},
};

QString traducir(const char* texto) {
    return QCoreApplication::translate("crisolan::TMadre", texto);
}

} // namespace

void hablar(const std::string& idioma) {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    instalarTraducciones(idioma, {QStringLiteral("crisolan"), QStringLiteral("crisolan_consola")},
                         true);
    idiomaActual() = idioma;
}

const std::string& idiomaHablado() {
    return idiomaActual();
}

bool hablaEspanol() {
    return idiomaActual() == "es";
}

QString nombreElemento(const TElemento& r) {
    if (hablaEspanol()) {
        const std::string nombre = nombreEspanolTitulo(r.Numero);
        if (!nombre.empty())
            return QString::fromStdString(nombre);
    }
    return desdeAnsi(r.Nombre);
}

QStringList ordenAlfabetico(QStringList textos) {
    QCollator orden(QLocale(hablaEspanol() ? QLocale::Spanish : QLocale::English));
    orden.setCaseSensitivity(Qt::CaseSensitive);
    std::sort(textos.begin(), textos.end(), orden);
    return textos;
}

int numeroDeNombre(const TipoLista& porNumero, const QString& texto) {
    return buscarPorNombre(porNumero, texto.toStdString());
}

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
    const QString elegido = TAjustesUsuario().idioma();
    for (const OpcionIdioma& o : kOpcionesIdioma) {
        QAction* a = menu->addAction(o.traducir ? traducir(o.texto) : QString::fromUtf8(o.texto));
        a->setObjectName(QString::fromLatin1(o.nombre));
        a->setCheckable(true);
        a->setChecked(elegido == QLatin1String(o.codigo));
        grupo->addAction(a);
        const QString codigo = QString::fromLatin1(o.codigo);
        QObject::connect(a, &QAction::triggered, menu, [ventana, codigo] {
            protegido([&] {
                TAjustesUsuario ajustes;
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
