// SPDX-License-Identifier: GPL-3.0-or-later
// The group captions in either numbering, over their columns at any zoom and remembered; and
// the tiles' atomic numbers and values where the tiles have room.
#include "FixtureMadre.h"

#include "controls/Panel.h"
#include "data/Grupos.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <array>
#include <vector>

using namespace crisolan;
using fixtures::ConMadreAbierta;

namespace {

struct Caption {
    const char* nombre;
    int desde, hasta;
};
const Caption kCaptions[] = {
    {"cas1", 1, 1}, {"cas2", 2, 2}, {"cas3", 3, 12}, {"cas4", 13, 17}, {"cas5", 18, 18}};

// The middles of the runs of ink across a label, words apart where a few blank columns part
// them (the digits and letters of one word are closer).
std::vector<int> mediosDePalabras(QWidget* etiqueta) {
    const QImage dibujo = etiqueta->grab().toImage();
    const QColor fondo = dibujo.pixelColor(0, 0);
    std::vector<int> medios;
    int inicio = -1, fin = -1;
    for (int x = 0; x < dibujo.width(); ++x) {
        bool tinta = false;
        for (int y = 0; y < dibujo.height() && !tinta; ++y)
            tinta = dibujo.pixelColor(x, y) != fondo;
        if (!tinta)
            continue;
        if (inicio >= 0 && x - fin > 4) {
            medios.push_back((inicio + fin) / 2);
            inicio = -1;
        }
        if (inicio < 0)
            inicio = x;
        fin = x;
    }
    if (inicio >= 0)
        medios.push_back((inicio + fin) / 2);
    return medios;
}

bool hayTinta(const QImage& dibujo, const QRect& zona, const QColor& cara) {
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (dibujo.pixelColor(x, y) != cara)
                return true;
    return false;
}

} // namespace

class GruposVentana : public ConMadreAbierta {
protected:
    void elegir(const char* accion) const { control<QAction>(accion)->trigger(); }

    // Every caption reads the numbering's labels, each word over the middle of its groups'
    // columns (the fourth period's tiles), and the bracket under VIII only in the classic one.
    void comprobarCaptions(NumeracionGrupos numeracion) const {
        for (const Caption& c : kCaptions) {
            auto* e = control<TEtiqueta>(c.nombre);
            const auto palabras = rotulosGrupos(numeracion, c.desde, c.hasta);
            QStringList textos;
            for (const auto& p : palabras)
                textos << QString::fromStdString(p.texto);
            EXPECT_EQ(e->Caption().split(' ', Qt::SkipEmptyParts), textos) << c.nombre;
            const std::vector<int> medios = mediosDePalabras(e);
            ASSERT_EQ(medios.size(), palabras.size()) << c.nombre;
            for (std::size_t k = 0; k < palabras.size(); ++k) {
                const auto& grupos = palabras[k].grupos;
                const TFicha* f = ficha(18 + grupos[grupos.size() / 2]);
                EXPECT_NEAR(e->x() + medios[k], f->x() + f->width() / 2.0, 3)
                    << c.nombre << ' ' << palabras[k].texto;
            }
        }
        EXPECT_EQ(control<QWidget>("NL1")->isVisible(), numeracion == NumeracionGrupos::Clasica);
    }
};

TEST_F(GruposVentana, ClassicByDefaultIupacOnChoiceBothOverTheirColumnsAtAnyZoom) {
    EXPECT_TRUE(control<QAction>("GroupsClassic1")->isChecked());
    EXPECT_EQ(control<TEtiqueta>("cas3")->Caption(), "IIIB IVB VB VIB VIIB VIII IB IIB");
    comprobarCaptions(NumeracionGrupos::Clasica);
    elegir("GroupsIupac1");
    EXPECT_EQ(control<TEtiqueta>("cas5")->Caption(), "18");
    comprobarCaptions(NumeracionGrupos::Iupac);
    // Switched while zoomed, the captions keep the zoom's places; and follow it back.
    zoomDe(madre.get())->fijarZoom(1.5);
    elegir("GroupsClassic1");
    comprobarCaptions(NumeracionGrupos::Clasica);
    elegir("GroupsIupac1");
    comprobarCaptions(NumeracionGrupos::Iupac);
    zoomDe(madre.get())->fijarZoom(1.0);
    comprobarCaptions(NumeracionGrupos::Iupac);
    // The click on IA that puts the captions back keeps the numbering chosen.
    pulsar("cas1");
    comprobarCaptions(NumeracionGrupos::Iupac);
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(GruposVentana, TheNumberingChosenIsRememberedForTheNextWindow) {
    elegir("GroupsIupac1");
    EXPECT_EQ(TAjustesUsuario().numeracionGrupos(), "iupac");
    madre.reset();
    crear();
    EXPECT_TRUE(control<QAction>("GroupsIupac1")->isChecked());
    EXPECT_EQ(control<TEtiqueta>("cas1")->Caption(), "1");
    elegir("GroupsClassic1");
    madre.reset();
    crear();
    EXPECT_TRUE(control<QAction>("GroupsClassic1")->isChecked());
    EXPECT_EQ(control<TEtiqueta>("cas1")->Caption(), "IA");
}

class DetallesFichas : public ConMadreAbierta {
protected:
    TTablaFichas* fichas() const { return control<TTablaFichas>("Fichas"); }
    // The tile's top left corner, where its atomic number goes, and its bottom strip, where
    // its value goes, inside its edge `borde` pixels wide; whether each holds anything but the
    // face colour.
    static std::pair<bool, bool> detalles(QWidget* w, const QRect& r, const QColor& cara,
                                          int borde = 3) {
        const QImage dibujo = w->grab().toImage();
        const int franja = r.height() / 6;
        const QRect esquina(r.left() + borde, r.top() + borde, r.width() / 3, franja);
        const QRect pie(r.left() + borde + 1, r.bottom() - borde - franja + 1,
                        r.width() - 2 * borde - 2, franja);
        return {hayTinta(dibujo, esquina, cara), hayTinta(dibujo, pie, cara)};
    }
    // The marker's sunken edge and focus ring.
    static constexpr int kBordeMarcador = 6;
};

TEST_F(DetallesFichas, ByPropertyTheTilesCarryTheFindersValueOrADash) {
    control<QAction>("ColoresPropiedad")->trigger();
    elegirEnBuscador("Melting point");
    EXPECT_EQ(ficha(26)->Valor(), QString::fromUtf8("1740 °C"));
    EXPECT_EQ(ficha(105)->Valor(), QString::fromUtf8("–"));
    control<QAction>("ColoresTipo")->trigger();
    EXPECT_EQ(ficha(26)->Valor(), QString());
    control<QAction>("ColoresPropiedad")->trigger();
    control<QAction>("ColoresPlata")->trigger();
    EXPECT_EQ(ficha(26)->Valor(), QString());
}

TEST_F(DetallesFichas, DrawnFrom150PerCentAndPresentedButNeverAt100) {
    control<QAction>("ColoresPropiedad")->trigger();
    elegirEnBuscador("Melting point");
    pulsar("e26");
    TTablaFichas* t = fichas();
    auto* sel = control<TPanel>("Sel");
    const QImage cien = t->grab().toImage();
    EXPECT_EQ(detalles(t, t->rectFicha(26), ficha(26)->Color()), std::make_pair(false, false));
    // At 100 % the values change nothing of the picture, the marker's either.
    const QImage marcador = sel->grab().toImage();
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        ficha(n)->SetValor({});
    EXPECT_EQ(t->grab().toImage(), cien);
    pulsar("e26");
    EXPECT_EQ(sel->grab().toImage(), marcador);
    elegirEnBuscador("Density");
    elegirEnBuscador("Melting point");

    zoomDe(madre.get())->fijarZoom(1.5);
    ASSERT_TRUE(t->conDetalles());
    for (int n : {26, 105})
        EXPECT_EQ(detalles(t, t->rectFicha(n), ficha(n)->Color()), std::make_pair(true, true)) << n;
    EXPECT_EQ(detalles(sel, sel->rect(), sel->Color(), kBordeMarcador), std::make_pair(true, true));
    // Colours of another kind: the number alone.
    control<QAction>("ColoresTipo")->trigger();
    EXPECT_EQ(detalles(t, t->rectFicha(26), ficha(26)->Color()), std::make_pair(true, false));

    zoomDe(madre.get())->fijarZoom(1.0);
    EXPECT_FALSE(t->conDetalles());
    t->SetPresentando(true);
    EXPECT_EQ(detalles(t, t->rectFicha(26), ficha(26)->Color()).first, true);
    t->SetPresentando(false);
    EXPECT_EQ(detalles(t, t->rectFicha(26), ficha(26)->Color()).first, false);
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(DetallesFichas, ASearchsVeilLiesOverTheDetails) {
    zoomDe(madre.get())->fijarZoom(1.5);
    TTablaFichas* t = fichas();
    const QRect r = t->rectFicha(26);
    const QImage claro = t->grab().toImage();
    std::array<bool, TipoLista::kElementos + 1> atenuadas{};
    atenuadas[26] = true;
    t->SetAtenuadas(atenuadas);
    const QImage velado = t->grab().toImage();
    // The number's ink is veiled too: none of it keeps its unveiled colour.
    int tinta = 0, sinVelo = 0;
    // (inside the tile's edge, whose white the veil leaves white).
    for (int y = r.top() + 3; y < r.top() + r.height() / 4; ++y)
        for (int x = r.left() + 3; x < r.left() + r.width() / 3; ++x)
            if (claro.pixelColor(x, y) != ficha(26)->Color()) {
                ++tinta;
                sinVelo += velado.pixelColor(x, y) == claro.pixelColor(x, y);
            }
    EXPECT_GT(tinta, 0);
    EXPECT_EQ(sinVelo, 0);
}
