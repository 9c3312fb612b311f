// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped element texts of every language spoken in the properties panel's own boxes,
// with the panel's fonts: no description needs more lines than its label shows (it has no scroll
// bar), and no other text needs more height in its box than the longest English text of the same
// field, which the boxes were laid out for.
#include "FixtureMadre.h"
#include "HablandoIdioma.h"

#include "data/TextosIdioma.h"
#include "ui/zoom/ZoomVentana.h"
#include <QCoreApplication>

#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <utility>

using namespace crisolan;
using fixtures::ConMadre;

namespace {

const std::string kArchivo = CRISOLAN_DAT_PATH;

// The height the memo's text takes at the memo's width.
qreal altura(QTextEdit* memo, const std::u16string& texto) {
    memo->setPlainText(QString::fromStdU16String(texto).trimmed());
    memo->document()->setTextWidth(memo->viewport()->width());
    return memo->document()->size().height();
}

} // namespace

class TextosEnIdioma : public ConMadre, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        fixtures::escribirDatos();
        crearSinErrores();
        LlenarLista(ingles, kArchivo);
        traducidos = leerTextosIdioma(archivoIdioma(kArchivo, GetParam()));
    }
    // Element n's text of `campo` in the language, or the English one where there is none.
    const std::u16string& texto(int n, std::u16string TElemento::*campo) const {
        return textoEnIdioma(traducidos, ingles[n], campo);
    }

    TipoLista ingles;
    TextosIdioma traducidos{};
};

INSTANTIATE_TEST_SUITE_P(Idiomas, TextosEnIdioma, testing::ValuesIn(fixtures::idiomasTraducidos()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

TEST_P(TextosEnIdioma, EveryDescriptionFitsItsLabel) {
    auto* etiqueta = control<QLabel>("PDescripcion");
    ASSERT_NE(etiqueta, nullptr);
    const auto altura = [etiqueta](const std::u16string& texto) {
        etiqueta->setText(QString::fromStdU16String(texto).trimmed());
        return etiqueta->heightForWidth(etiqueta->width());
    };
    // The longest English descriptions fill the label to its last line, whose descent the
    // label's bottom edge may cross by a pixel: that many lines is what the label shows.
    int lleno = etiqueta->height();
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        lleno = std::max(lleno, altura(ingles[n].Descripcion));
    EXPECT_LT(lleno, etiqueta->height() + etiqueta->fontMetrics().lineSpacing() / 2);
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        EXPECT_LE(altura(texto(n, &TElemento::Descripcion)), lleno)
            << n << ": " << etiqueta->text().toStdString();
}

TEST_P(TextosEnIdioma, NoMemoTextIsTallerThanTheLongestEnglishOneOfItsBox) {
    const std::pair<const char*, std::u16string TElemento::*> memos[] = {
        {"PPersonaje", &TElemento::Personaje},
        {"POrigenNom", &TElemento::OrigenNom},
        {"PAplicacion", &TElemento::Aplicacion},
        {"PObtencion", &TElemento::Obtencion}};
    for (const auto& [nombre, campo] : memos) {
        auto* memo = control<QTextEdit>(nombre);
        ASSERT_NE(memo, nullptr);
        qreal masAlto = 0;
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            masAlto = std::max(masAlto, altura(memo, ingles[n].*campo));
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            EXPECT_LE(altura(memo, texto(n, campo)), masAlto) << nombre << " " << n;
    }
}

// The label keeps its box at every zoom, but its words wrap anew at each font size: a
// description that fits at 100 % may need a line more than the box has at 50 % or 300 %.
TEST_P(TextosEnIdioma, EveryDescriptionFitsItsLabelAtEveryZoom) {
    auto* etiqueta = control<QLabel>("PDescripcion");
    ASSERT_NE(etiqueta, nullptr);
    const auto altura = [etiqueta](const std::u16string& texto) {
        etiqueta->setText(QString::fromStdU16String(texto).trimmed());
        return etiqueta->heightForWidth(etiqueta->width());
    };
    for (const double zoom : {0.5, 1.0, 3.0}) {
        zoomDe(madre.get())->fijarZoom(zoom);
        QCoreApplication::processEvents();
        int lleno = etiqueta->height();
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            lleno = std::max(lleno, altura(ingles[n].Descripcion));
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            EXPECT_LE(altura(texto(n, &TElemento::Descripcion)), lleno)
                << zoom * 100 << " %, " << n << ": " << etiqueta->text().toStdString();
    }
}
