// failing-input COMMAND [ARGUMENT]... < TEXT: runs the command with a standard input that gives the text and then fails
// with a real read error (EIO), as a failing disk or share does, and ends with the command's status.
//
// The text is placed at the end of a mapping whose next page is unmapped, and the command reads this process's memory
// there through /proc/self/mem: the kernel gives the bytes up to the gap, and the read after them fails.

#include "child-command.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// Where the text ends, the mapping ends too; the mapping stays for the life of this process.
char* placeBeforeGap(const std::string& text)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t mapped = (text.size() / page + 1) * page;
    void* const start = mmap(nullptr, mapped + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) {
        fail("mmap");
    }
    char* const gap = static_cast<char*>(start) + mapped;
    if (munmap(gap, page) != 0) {
        fail("munmap");
    }
    char* const begin = gap - text.size();
    std::memcpy(begin, text.data(), text.size());
    return begin;
}

int openMemoryAt(const char* address)
{
    const int file = open("/proc/self/mem", O_RDONLY);
    if (file < 0) {
        fail("/proc/self/mem");
    }
    if (lseek(file, reinterpret_cast<off_t>(address), SEEK_SET) < 0) {
        fail("lseek");
    }
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: failing-input COMMAND [ARGUMENT]... < TEXT\n", stderr);
        return STATUS_NOT_STARTED;
    }
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const int input = openMemoryAt(placeBeforeGap(text));

    // The command reads the memory of this process, which therefore waits for it.
    return waitForCommand(startCommand(argv + 1, input));
}
