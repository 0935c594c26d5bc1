// changing-input START END COMMAND [ARGUMENT]... < TEXT: runs the command with a standard input that is a regular file,
// which holds the first START bytes of the text until the command has written the text's first line as a line of its
// output, and then the first END bytes: a file cut or grown while it is read. The command's output passes through, and
// this ends with the command's status.
//
// The command writes into a pipe of one page, which this process reads only after the change. So the change comes
// before the command reads again if what it writes after that line is more than the pipe, its own buffer and one page
// more hold: until this process reads on, it cannot write the rest.

#include "child-command.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void usage()
{
    std::fputs("usage: changing-input START END COMMAND [ARGUMENT]... < TEXT\n", stderr);
    std::exit(STATUS_NOT_STARTED);
}

std::size_t parseSize(std::string_view text, std::size_t limit)
{
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size > limit) {
        usage();
    }
    return size;
}

void writeAll(int handle, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t count = pwrite(handle, bytes.data(), bytes.size(), offset);
        if (count < 0) {
            fail("pwrite");
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
        offset += count;
    }
}

/// The file as the command reads it, and the handle through which this process changes it.
struct InputFile {
    int reader;
    int writer;
};

InputFile createInputFile(std::string_view content)
{
    const char* const folder = std::getenv("TMPDIR");
    std::string name = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/changing-input-XXXXXX";
    const int writer = mkstemp(name.data());
    if (writer < 0) {
        fail(name.c_str());
    }
    const int reader = open(name.c_str(), O_RDONLY);
    if (reader < 0 || unlink(name.c_str()) != 0) {
        fail(name.c_str());
    }
    writeAll(writer, content, 0);
    return {reader, writer};
}

void changeInputFile(const InputFile& file, std::string_view text, std::size_t start, std::size_t end)
{
    if (end < start) {
        if (ftruncate(file.writer, static_cast<off_t>(end)) != 0) {
            fail("ftruncate");
        }
    } else {
        writeAll(file.writer, text.substr(start, end - start), static_cast<off_t>(start));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        usage();
    }
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const std::size_t start = parseSize(argv[1], text.size());
    const std::size_t end = parseSize(argv[2], text.size());
    const std::string first_line = text.substr(0, text.find('\n'));

    const InputFile file = createInputFile(std::string_view(text).substr(0, start));
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) {
        fail("pipe2");
    }
    if (fcntl(output[1], F_SETPIPE_SZ, static_cast<int>(sysconf(_SC_PAGESIZE))) < 0) {
        fail("F_SETPIPE_SZ");
    }
    const pid_t child = startCommand(argv + 3, file.reader, output[1]);
    close(output[1]);
    close(file.reader);

    bool has_changed = false;
    std::string line;
    char buffer[BUFSIZ];
    for (ssize_t count; (count = read(output[0], buffer, sizeof(buffer))) != 0;) {
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("read");
        }
        for (const char byte : std::string_view(buffer, static_cast<std::size_t>(count))) {
            if (byte != '\n') {
                line += byte;
                continue;
            }
            if (!has_changed && line == first_line) {
                changeInputFile(file, text, start, end);
                has_changed = true;
            }
            line.clear();
        }
        std::fwrite(buffer, 1, static_cast<std::size_t>(count), stdout);
    }
    const int status = waitForCommand(child);
    if (!has_changed) {
        std::fputs("changing-input: the command has not written the text's first line\n", stderr);
        return STATUS_NOT_STARTED;
    }
    return status;
}
