// SPDX-License-Identifier: GPL-3.0-or-later
#include "Terminal.h"

#include "data/Idioma.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace crisolan {

void ocuparSalidasCerradas() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int nuevo = ::open("/dev/null", O_RDONLY);
        if (nuevo >= 0 && nuevo != fd) {
            // A lower number was free too: it was taken first and is given back.
            ::dup2(nuevo, fd);
            ::close(nuevo);
        }
    }
}

int comprobarSalida(int codigo) {
    std::cout.flush();
    const bool fallo = std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout;
    if (!fallo)
        return codigo;
    const int error = errno != 0 ? errno : EIO;
    const QString texto = QCoreApplication::translate("Terminal", "write error: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(error)));
    std::fprintf(stderr, "crisolan: %s\n", texto.toUtf8().constData());
    return 1;
}

namespace {

struct Retenido {
    QtMsgType tipo;
    QString texto;
};

std::mutex cerrojo;
QtMessageHandler siguiente = nullptr;
std::vector<Retenido> retenidos;
// Told when the window's application object cannot reach the display: before any catalogue
// is installed, so it is looked up beforehand in the system's language.
std::string sinPantalla;

std::string textoSinPantalla() {
    const char* const kTexto = QT_TRANSLATE_NOOP(
        "Terminal", "cannot open the display; terminal commands are listed by crisolan --help");
    QString texto = QString::fromLatin1(kTexto);
    const std::string idioma = idiomaDelSistema();
    QTranslator traductor;
    if (idioma != kIdiomaOriginal &&
        traductor.load(QStringLiteral("crisolan_consola_") + QString::fromStdString(idioma),
                       QStringLiteral(":/i18n"))) {
        if (const QString traducido = traductor.translate("Terminal", kTexto); !traducido.isEmpty())
            texto = traducido;
    }
    return "crisolan: " + texto.toStdString() + '\n';
}

void alAbrir(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    std::unique_lock<std::mutex> cierre(cerrojo);
    if (QCoreApplication::startingUp() || !QCoreApplication::instance()) {
        if (tipo == QtFatalMsg) {
            std::fputs(sinPantalla.c_str(), stderr);
            std::_Exit(1);
        }
        if (contexto.category && std::strncmp(contexto.category, "qt.qpa", 6) == 0) {
            retenidos.push_back({tipo, texto});
            return;
        }
    }
    // Past the start, what was held back is reported first, with no file or line.
    std::vector<Retenido> antes;
    antes.swap(retenidos);
    const QtMessageHandler destino = siguiente;
    cierre.unlock();
    for (const Retenido& r : antes)
        destino(r.tipo, QMessageLogContext(nullptr, 0, nullptr, "qt.qpa"), r.texto);
    destino(tipo, contexto, texto);
}

} // namespace

VigiaPantalla::VigiaPantalla() {
    std::string texto = textoSinPantalla();
    const std::lock_guard<std::mutex> cierre(cerrojo);
    sinPantalla = std::move(texto);
    anterior_ = qInstallMessageHandler(alAbrir);
    siguiente = anterior_;
}

VigiaPantalla::~VigiaPantalla() {
    qInstallMessageHandler(anterior_);
    const std::lock_guard<std::mutex> cierre(cerrojo);
    retenidos.clear();
}

} // namespace crisolan
