// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's locale, shared by the window and the terminal's answers.
#pragma once

namespace crisolan {

// Numbers are read and written with the user's decimal separator; needs an application
// object.
void fijarSeparadorDelSistema();

} // namespace crisolan
