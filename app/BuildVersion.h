#pragma once
// Which build this is: the project's version and the commit it was built from ("0.1+1a2b3c4d5e6f",
// "-dirty" for uncommitted changes). A recording names it, so a replay on another build can say so.
#include <string_view>

namespace App {

std::string_view BuildVersion();

} // namespace App
