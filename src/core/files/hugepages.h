// Asking for huge pages behind a large buffer that is about to be filled from start to end (a
// whole list file, its decoded text). Where the system hands out fresh memory one 4 KB page at a
// time, as on the virtual machines this runs on, touching each page costs more than reading the
// data into it; a 2 MB page costs one fault for five hundred.
#pragma once

#include <QtGlobal>

namespace HugePages {

// A hint for the whole pages inside [data, data + bytes), given before they are first written;
// buffers below a few megabytes and systems without huge pages are left as they are.
void advise(void *data, qsizetype bytes);

} // namespace HugePages
