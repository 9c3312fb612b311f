// SPDX-License-Identifier: GPL-3.0-or-later
// The program's standard streams and its one line when the window cannot open: what a
// script calling it relies on.
#pragma once

#include <QtGlobal>

namespace crisolan {

// A standard stream closed when the program starts gets /dev/null, opened for reading, in
// its place: a file opened later would otherwise take its number and what is written to
// it, while writes now fail as they would have.
void ocuparSalidasCerradas();

// Writes out what is left of standard output. A write that failed, now or before, is told
// ("crisolan: write error: No space left on device", in the language of the translations
// installed on the application object) and gives exit status 1; otherwise `codigo` is
// returned.
int comprobarSalida(int codigo);

// While it lives and the application object is starting up, the toolkit's fatal message
// (no display, no platform plug-in) ends the program with one line and exit status 1
// instead of its several lines and an abort. The platform's warnings of those moments are
// held back until something else is reported, so that a failure shows that line alone.
class VigiaPantalla {
public:
    VigiaPantalla();
    ~VigiaPantalla();
    VigiaPantalla(const VigiaPantalla&) = delete;
    VigiaPantalla& operator=(const VigiaPantalla&) = delete;

private:
    QtMessageHandler anterior_;
};

} // namespace crisolan
