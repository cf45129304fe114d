// Writing a linear symbol's elements into its modules, the one way every linear encoder does:
// either as runs of bar and space widths, or as modules spelled out in a pattern table.
#pragma once

#include <string_view>
#include <vector>

namespace Bars {

// Alternating runs, a bar first: "212222" appends 2 dark modules, 1 light, 2 dark, 2 light...
void appendWidths(std::vector<bool> &modules, std::string_view widths);

// Modules as a pattern table writes them: "0001101", '1' dark.
void appendModules(std::vector<bool> &modules, std::string_view pattern);

} // namespace Bars
