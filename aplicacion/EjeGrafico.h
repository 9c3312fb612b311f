// SPDX-License-Identifier: GPL-3.0-or-later
// The value axis of a chart: a range on round numbers that holds every value with little
// room to spare.
#pragma once

namespace crisolan {

struct RangoEje {
    double minimo;
    double maximo;
    int marcas; // tick marks, both ends included
};

// From 4 to 7 marks a step of 1, 2, 2.5 or 5 times a power of ten apart, the step chosen
// for the tightest range. A single value, or none (minimo > maximo, NaN), gets a range
// around it, or 0 to 1.
RangoEje escalaEje(double minimo, double maximo);

} // namespace crisolan
