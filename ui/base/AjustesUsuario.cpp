// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/AjustesUsuario.h"

#include "data/Idioma.h"
#include "data/UnitLista.h"
#include "ui/base/Ajustes.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace crisolan {

namespace {

// The main window's session, under kGrupoSesion.
const char* const kElemento = "Element";
const char* const kItemBuscador = "FinderItem";
const char* const kVentana = "Window";
const char* const kModoColores = "Colours/Mode";
const char* const kKelvin = "Colours/Kelvin";
const char* const kAgnoDescubrimiento = "Colours/Year";
const char* const kFormaTabla = "View/TableLayout";
const char* const kUnidades = "View/Units";
const char* const kNumeracionGrupos = "Table/GroupNumbers";
// The program's own setting, outside the session: the language chosen.
const char* const kIdioma = "Language";
// The names the tile colours were first kept under, still read when the new ones are
// missing.
const char* const kModoColoresAntes = "colores/modo";
const char* const kKelvinAntes = "colores/kelvin";
const char* const kCarpetaGuardado = "Files/LastFolder";
const char* const kZoom = "View/Zoom";
// The zoom's older key, which differs from kZoom only in the case of one letter; zoom() falls back
// on it and fijarZoom removes it.
const char* const kZoomAntes = "View/zoom";

// Puts a key inside the session group: kElemento becomes "Session/Element". Keys used without this
// call, such as the colours, the zoom and the language, lie outside that group.
QString deSesion(const char* clave) {
    return QString::fromLatin1(kGrupoSesion) + '/' + QLatin1String(clave);
}

// For a panel called "Lista" and the key "Left" this gives "Session/Panels/Lista/Left". The
// settings take '/' as a group separator, so a panel name holding one would open a further level.
QString clavePanel(const QString& panel, const char* clave) {
    return QString::fromLatin1(kGrupoSesion) + QStringLiteral("/Panels/") + panel + '/' +
           QLatin1String(clave);
}

// An oversized file would take seconds to read and to write back at every closing; it goes
// aside, where the user can still look at it, and the program starts from the defaults.
void apartarSiEnorme() {
    // Only a regular file is moved: a device or a FIFO is no settings file to set aside.
    const QString archivo = TAjustesUsuario::archivo();
    const QFileInfo datos(archivo);
    // A missing file is no regular file and ends here too. The limit itself is still accepted:
    // 1048576 bytes stay in place, 1048577 are moved.
    if (!datos.isFile() || datos.size() <= TAjustesUsuario::kTamanoMaximo)
        return;
    const QString apartado = TAjustesUsuario::archivoApartado();
    // QFile::rename refuses to replace an existing file, so the one set aside earlier has to go
    // first. Only the latest oversized file is therefore kept.
    QFile::remove(apartado);
    // When the move fails the file is deleted, because leaving it would have it read in full right
    // after this.
    if (!QFile::rename(archivo, apartado))
        QFile::remove(archivo);
}

} // namespace

TAjustesUsuario::TAjustesUsuario() {
    // This has to come before abrirAjustes: once the settings object exists, the oversized file
    // would already be its source.
    apartarSiEnorme();
    ajustes_ = abrirAjustes();
}

// Defined here, where QSettings is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
TAjustesUsuario::~TAjustesUsuario() = default;

QString TAjustesUsuario::archivo() {
    return archivoAjustes();
}

QString TAjustesUsuario::archivoApartado() {
    return archivo() + QStringLiteral(".too-large");
}

// Goes through text so that a number just set and one read back from the file are treated alike. A
// missing key gives an empty text, which fails to convert just as "12abc", "3.5" or a number too
// large for an int do, and all of them read as none.
std::optional<int> TAjustesUsuario::entero(const QString& clave) const {
    bool numero = false;
    const int n = ajustes_->value(clave).toString().toInt(&numero);
    return numero ? std::optional<int>(n) : std::nullopt;
}

std::optional<int> TAjustesUsuario::elemento() const {
    const auto n = entero(deSesion(kElemento));
    // The file can be edited by hand, so the range is checked on reading: 0 or kElementos + 1
    // counts as no element. fijarElemento stores what it is given unchecked and relies on this.
    if (n && *n >= 1 && *n <= TipoLista::kElementos)
        return n;
    return std::nullopt;
}

void TAjustesUsuario::fijarElemento(int n) {
    ajustes_->setValue(deSesion(kElemento), n);
}

QString TAjustesUsuario::itemBuscador() const {
    return ajustes_->value(deSesion(kItemBuscador)).toString();
}

void TAjustesUsuario::fijarItemBuscador(const QString& item) {
    ajustes_->setValue(deSesion(kItemBuscador), item);
}

std::optional<QByteArray> TAjustesUsuario::ventana() const {
    const QVariant v = ajustes_->value(deSesion(kVentana));
    // Only a value that comes back as a byte array is accepted. A missing key or plain text typed
    // into the file has another type and reads as none, instead of being converted into bytes that
    // are no geometry.
    if (v.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

void TAjustesUsuario::fijarVentana(const QByteArray& geometria) {
    ajustes_->setValue(deSesion(kVentana), geometria);
}

std::optional<bool> TAjustesUsuario::panelVisible(const QString& panel) const {
    const QString visible = ajustes_->value(clavePanel(panel, "Visible")).toString();
    // The stored bool reads back as one of these two exact words. Anything else, such as "1",
    // "True" or nothing, is none; QVariant::toBool would have turned most stray words into true.
    if (visible == QLatin1String("true") || visible == QLatin1String("false"))
        return visible == QLatin1String("true");
    return std::nullopt;
}

std::optional<QPoint> TAjustesUsuario::lugarPanel(const QString& panel) const {
    const auto x = entero(clavePanel(panel, "Left"));
    const auto y = entero(clavePanel(panel, "Top"));
    // Half a place is no place: with only one usable coordinate the caller keeps its default for
    // both.
    if (!x || !y)
        return std::nullopt;
    // A place out of range is pulled in rather than dropped: 5000000 becomes 1000000, and -5000000
    // becomes -1000000.
    return QPoint(std::clamp(*x, -kLugarMaximo, kLugarMaximo),
                  std::clamp(*y, -kLugarMaximo, kLugarMaximo));
}

void TAjustesUsuario::fijarPanel(const QString& panel, bool visible, QPoint lugar) {
    ajustes_->setValue(clavePanel(panel, "Visible"), visible);
    ajustes_->setValue(clavePanel(panel, "Left"), lugar.x());
    ajustes_->setValue(clavePanel(panel, "Top"), lugar.y());
}

QString TAjustesUsuario::modoColores() const {
    // The old key serves as the default of the new one, so it counts only while the new key is
    // absent. Once both exist, the new one wins.
    return ajustes_->value(kModoColores, ajustes_->value(kModoColoresAntes)).toString();
}

void TAjustesUsuario::fijarModoColores(const QString& modo) {
    ajustes_->setValue(kModoColores, modo);
    // Dropping the old key leaves a single stored value, so an outdated mode cannot come back if
    // the new key is ever deleted.
    ajustes_->remove(kModoColoresAntes);
}

std::optional<double> TAjustesUsuario::kelvin() const {
    bool numero = false;
    // The fallback depends on the new key being absent, not on its being usable: "abc" under the
    // new key gives none even if the old key holds a number. No range is checked here, so the
    // caller has to limit the result.
    const double k =
        ajustes_->value(kKelvin, ajustes_->value(kKelvinAntes)).toString().toDouble(&numero);
    return numero ? std::optional<double>(k) : std::nullopt;
}

void TAjustesUsuario::fijarKelvin(double kelvin) {
    ajustes_->setValue(kKelvin, kelvin);
    ajustes_->remove(kKelvinAntes);
}

std::optional<int> TAjustesUsuario::agnoDescubrimiento() const {
    bool numero = false;
    const int agno = ajustes_->value(kAgnoDescubrimiento).toString().toInt(&numero);
    return numero ? std::optional<int>(agno) : std::nullopt;
}

void TAjustesUsuario::fijarAgnoDescubrimiento(int agno) {
    ajustes_->setValue(kAgnoDescubrimiento, agno);
}

QString TAjustesUsuario::carpetaGuardado() const {
    return ajustes_->value(kCarpetaGuardado).toString();
}

void TAjustesUsuario::fijarCarpetaGuardado(const QString& carpeta) {
    ajustes_->setValue(kCarpetaGuardado, carpeta);
}

std::optional<double> TAjustesUsuario::zoom() const {
    bool numero = false;
    const double z =
        ajustes_->value(kZoom, ajustes_->value(kZoomAntes)).toString().toDouble(&numero);
    return numero ? std::optional<double>(z) : std::nullopt;
}

void TAjustesUsuario::fijarZoom(double zoom) {
    ajustes_->setValue(kZoom, zoom);
    ajustes_->remove(kZoomAntes);
}

QString TAjustesUsuario::numeracionGrupos() const {
    return ajustes_->value(kNumeracionGrupos).toString();
}

void TAjustesUsuario::fijarNumeracionGrupos(const QString& numeracion) {
    ajustes_->setValue(kNumeracionGrupos, numeracion);
}

QString TAjustesUsuario::idioma() const {
    const QString codigo = ajustes_->value(kIdioma).toString();
    // Only a code in the program's own table is returned, compared with its case. A code the build
    // does not know reads as "", which means following the system.
    for (const char* disponible : kIdiomasDisponibles)
        if (codigo == QLatin1String(disponible))
            return codigo;
    return QString();
}

void TAjustesUsuario::fijarIdioma(const QString& idioma) {
    // Following the system is kept as the absence of the key, which idioma() reads back as "".
    if (idioma.isEmpty())
        ajustes_->remove(kIdioma);
    else
        ajustes_->setValue(kIdioma, idioma);
}

QString TAjustesUsuario::formaTabla() const {
    return ajustes_->value(kFormaTabla).toString();
}

void TAjustesUsuario::fijarFormaTabla(const QString& forma) {
    ajustes_->setValue(kFormaTabla, forma);
}

EleccionUnidades TAjustesUsuario::unidades() const {
    // A text that cannot be parsed gives a default-constructed choice, so callers need no failure
    // path.
    return leerEleccion(ajustes_->value(kUnidades).toString().toStdString())
        .value_or(EleccionUnidades{});
}

void TAjustesUsuario::fijarUnidades(const EleccionUnidades& unidades) {
    const std::string texto = textoEleccion(unidades);
    // An empty text is not stored: the key is removed, and an earlier choice goes with it.
    if (texto.empty())
        ajustes_->remove(kUnidades);
    else
        ajustes_->setValue(kUnidades, QString::fromStdString(texto));
}

} // namespace crisolan
