// SPDX-License-Identifier: GPL-3.0-or-later
// The element record and table, the data file's reader, and the sorts and lookups over a
// table, for the many places that use all three: each has a header of its own.
#pragma once

#include "data/Elemento.h"
#include "data/LecturaLista.h"
#include "data/OrdenLista.h"
