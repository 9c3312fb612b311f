// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: logo, home-page link and banner, and the scrolling credits.
#pragma once

#include <QDialog>
#include <QStringList>

class QTimer;

namespace crisolan {

// The credits scroll upward one pixel every 45 ms and start again after the last line.
class TPanelCreditos : public QWidget {
    Q_OBJECT
public:
    explicit TPanelCreditos(QWidget* parent = nullptr);

    void SetLineas(const QStringList& lineas);
    QStringList Lineas() const { return lineas_; }
    // Stops and starts again from the first line.
    void Reiniciar();
    bool Activo() const;
    // Pixels scrolled since the first line stood at the bottom edge.
    int Desplazamiento() const { return desplazamiento_; }
    // One scrolling step, as the timer makes it.
    void Avanzar();

    static constexpr int kIntervalo = 45;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int altoLinea() const;
    QStringList lineas_;
    QTimer* reloj_;
    int desplazamiento_ = 0;
};

class TAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit TAcercaDe(QWidget* parent = nullptr);

    void FormActivate();
    void RxSpeedButton1Click();
    void Label8Click(QObject* sender);
    void Image2Click();

protected:
    bool event(QEvent* e) override;

private:
    void crearEnlaces(QWidget* info, const QFont& negrita);
    void crearAutores(QWidget* info);

    TPanelCreditos* creditos_;
};

} // namespace crisolan
