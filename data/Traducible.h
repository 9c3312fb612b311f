// SPDX-License-Identifier: GPL-3.0-or-later
// Marks a text of the Qt-free code for translation without translating it there: Qt's
// lupdate collects every QT_TRANSLATE_NOOP(context, text) into the translation sources, and
// the windows and the command line look the text up in its context when they show it.
// Defined here as Qt defines it, so that the core needs no Qt header.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(contexto, texto) texto
#endif
