// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Panel.h"
#include "ui/base/Texto.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace crisolan;

namespace {

// Columns of the box, inside its border, that hold any dark pixel.
std::vector<bool> columnasConTinta(TPanel& caja) {
    const QImage img = caja.grab().toImage();
    std::vector<bool> tinta(static_cast<std::size_t>(img.width()), false);
    for (int x = 1; x < img.width() - 1; ++x)
        for (int y = 1; y < img.height() - 1; ++y)
            if (qGray(img.pixel(x, y)) < 128)
                tinta[static_cast<std::size_t>(x)] = true;
    return tinta;
}

} // namespace

TEST(PanelCaja, AValueLongerThanItsBoxIsDrawnSmallerNotCut) {
    TPanel caja;
    caja.SetColor(Qt::white);
    caja.SetBordeSimple(true);
    caja.SetBiselExterior(TPanel::Bisel::Ninguno);
    caja.setFont(fuente("Arial", 11));
    caja.resize(81, 18);
    caja.SetCaption("2, 8, 18, 32, 18, 1");
    const auto tinta = columnasConTinta(caja);
    // Room is left at both ends: nothing was cut off.
    EXPECT_FALSE(tinta[1]);
    EXPECT_FALSE(tinta[tinta.size() - 2]);

    caja.SetCaption("7"); // a short value keeps the box's own size, centred
    const auto corta = columnasConTinta(caja);
    int primera = -1, ultima = -1;
    for (int x = 0; x < static_cast<int>(corta.size()); ++x)
        if (corta[static_cast<std::size_t>(x)]) {
            if (primera < 0)
                primera = x;
            ultima = x;
        }
    ASSERT_GE(primera, 0);
    EXPECT_NEAR((primera + ultima) / 2.0, 40, 3);
    EXPECT_GE(ultima - primera + 1, 4);
}

TEST(EtiquetaColumnas, EachWordStaysOverItsColumnWhenTheLabelIsDrawnLarger) {
    TEtiqueta etiqueta;
    etiqueta.setFont(fuente("Arial", 11));
    etiqueta.SetCaption("I J");
    etiqueta.SetColumnas({20, 80}, 100);
    // As a zoom of 200 % lays it out: twice as wide, the font twice as large.
    etiqueta.setFont(fuente("Arial", 22));
    etiqueta.resize(200, etiqueta.height() * 2);
    const QImage img = etiqueta.grab().toImage();
    std::vector<int> tinta;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                tinta.push_back(x);
                break;
            }
    ASSERT_FALSE(tinta.empty());
    // Two runs of ink, one around each column's centre at the new size.
    std::vector<int> primera, segunda;
    for (int x : tinta)
        (x < 100 ? primera : segunda).push_back(x);
    ASSERT_FALSE(primera.empty());
    ASSERT_FALSE(segunda.empty());
    EXPECT_NEAR((primera.front() + primera.back()) / 2.0, 40, 4);
    EXPECT_NEAR((segunda.front() + segunda.back()) / 2.0, 160, 4);
}
