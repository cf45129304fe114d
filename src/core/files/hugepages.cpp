#include "files/hugepages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

// Two huge pages: below that, hardly a whole aligned one lies inside the buffer.
constexpr qsizetype worthIt = qsizetype(4) << 20;

} // namespace

namespace HugePages {

void advise(void *data, qsizetype bytes)
{
    if (bytes < worthIt)
        return;
    const auto pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (start + std::uintptr_t(bytes)) & ~(pageSize - 1);
    // Only a hint: without transparent huge pages the buffer keeps its small pages.
    ::madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
}

} // namespace HugePages
