// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window shown while the main window loads its data.
#pragma once

#include <QImage>
#include <QWidget>

namespace crisolan {

class TPresentacion : public QWidget {
    Q_OBJECT
public:
    // imagen: the splash picture, decoded already.
    explicit TPresentacion(const QImage& imagen, QWidget* parent = nullptr);
};

} // namespace crisolan
