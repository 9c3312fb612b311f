// SPDX-License-Identifier: GPL-3.0-or-later
// The legend of the tile colours. The table has two free corners, neither big enough for a
// whole legend: the strip right of the selectors, above the p block, and the corner under
// the seventh period, left of the f rows. Each holds one part of it.
#pragma once

#include "aplicacion/Coloreado.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

namespace crisolan {

// What a scale measures, in lines no wider than `ancho` for the font `fm`: the name broken
// between words, and its unit in brackets kept whole, on the name's last line when it fits.
QStringList lineasNombre(const QString& nombre, const QString& unidad, const QFont& fuente,
                         int ancho);

class TLeyendaColores : public QWidget {
    Q_OBJECT
public:
    enum class Parte {
        Arriba, // the scale, or the categories that the list below has no room for
        Abajo,  // the categories one per line, or what the scale measures
        Entera  // all of it in one strip: the categories in rows, or the scale with its name
    };
    static constexpr int kFilasAbajo = 7;

    explicit TLeyendaColores(Parte parte, QWidget* parent = nullptr);

    void mostrar(const Leyenda& leyenda);
    // Everything this part shows, as one text (its hint and its accessible description).
    QString texto() const { return texto_; }
    // Where the i-th entry this part lists is drawn, and the letters it is written in.
    QRect lugarEntrada(int i) const;
    QFont letraEntradas() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pintarEscala(class QPainter& p) const;
    void pintarEntradas(QPainter& p, int primera, int ultima, int columnas) const;
    void pintarEscalaEntera(QPainter& p) const;
    // The columns a whole legend's categories take: as many as their widest fits.
    int columnasEnteras() const;
    QString textoEntrada(const EntradaLeyenda& e) const;
    // The rows of `cuantas` entries in `columnas` columns: as tall as the letters ask, or
    // less where the part has not that room (a zoom rounds the letters up, not the part).
    struct Filas {
        int alto, lado, arriba;
        QFont letra;
    };
    Filas filas(int cuantas, int columnas) const;
    // The entries this part lists: the first and one past the last, and in how many columns.
    struct Tramo {
        int primera, ultima, columnas;
    };
    Tramo tramo() const;
    QRect celda(const Filas& f, int k, int columnas) const;

    Parte parte_;
    Leyenda leyenda_;
    std::vector<EntradaLeyenda> visibles_; // the "unknown" kinds only when some element is so
    QString texto_;
};

} // namespace crisolan
