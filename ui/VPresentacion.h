// The splash window shown while the main window loads its data.
#pragma once

#include <QWidget>

namespace crisolan {

class TPresentacion : public QWidget {
    Q_OBJECT
public:
    explicit TPresentacion(QWidget* parent = nullptr);
};

} // namespace crisolan
