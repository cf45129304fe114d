// Asking for huge pages behind a large buffer that is about to be filled from start to end (a
// whole list file, its decoded text). Fresh memory comes one 4 KB page at a time, and the first
// touch of each page, above all on a virtual machine, costs more than writing the data into it; a
// 2 MB page costs one such fault for five hundred.
#pragma once

#include <QtGlobal>

namespace HugePages {

// A hint for the whole pages inside [data, data + bytes), given before they are first written;
// buffers below a few megabytes and systems without huge pages are left as they are.
void advise(void *data, qsizetype bytes);

} // namespace HugePages
