// Bar and space runs appended to a symbol's modules.
#include "barcode/bars.h"

namespace Bars {

void appendWidths(std::vector<bool> &modules, std::string_view widths)
{
    bool dark = true;
    for (const char width : widths) {
        modules.insert(modules.end(), size_t(width - '0'), dark);
        dark = !dark;
    }
}

void appendModules(std::vector<bool> &modules, std::string_view pattern)
{
    for (const char module : pattern)
        modules.push_back(module == '1');
}

} // namespace Bars
