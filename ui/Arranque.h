// Program start: command line, splash window, main window, event loop.
#pragma once

namespace crisolan {

int ejecutarPrograma(int argc, char** argv);

// The windows ask for the classic desktop families by name; this maps them to the installed
// fonts whose metrics come closest. The program does it before its first window.
void sustituirFuentes();

} // namespace crisolan
