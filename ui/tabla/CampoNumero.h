// SPDX-License-Identifier: GPL-3.0-or-later
// A number field that takes the number as it was typed: a decimal point or comma whatever
// the locale, an exponent, and a number outside the range brought to its nearest end. The
// toolkit's own field drops, as they are typed, the characters and digits it does not
// expect ("298,15" became 2981, "10000" 1000); this one keeps the text and reads it whole
// when editing ends. What is no number at all is refused: the field shows its value again.
#pragma once

#include "aplicacion/NumeroEscrito.h"

#include <QDoubleSpinBox>
#include <string_view>

namespace crisolan {

class TCampoNumero : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TCampoNumero(QWidget* padre = nullptr);

    // What reads the number from the text typed, without the field's prefix and suffix;
    // leerNumeroEscrito unless told otherwise (a field that also takes units).
    using Lector = NumeroEscrito (*)(std::string_view texto, double minimo, double maximo);
    void fijarLector(Lector lector) { lector_ = lector; }

    QValidator::State validate(QString& texto, int& posicion) const override;
    double valueFromText(const QString& texto) const override;

private:
    // The text without the field's prefix and suffix.
    QString numero(const QString& texto) const;

    Lector lector_ = &leerNumeroEscrito;
};

} // namespace crisolan
