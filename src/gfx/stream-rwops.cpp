/*
 * Connects SDL's C callbacks to a Stream. The constructor installs the functions of Calls, and SDL
 * passes them the adapter as a plain SDL_RWops pointer, from which they get back to the stream.
 * withStream() surrounds each access and turns exceptions into SDL errors. The first file problem
 * is stored, and the code that called SDL can have it thrown again with rethrowFailure().
 */
#include "gfx/stream-rwops.h"

#include "io/exceptions.h"
#include "io/stream.h"

#include <SDL_error.h>

#include <climits>
#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr int SEEK_FAILED = -1;
constexpr int NOTHING_TRANSFERRED = 0;

int fail(int result, const char* message)
{
    // The message goes in as an argument, because a percent sign in a file name would otherwise be
    // read as a format.
    SDL_SetError("%s", message);
    return result;
}

// Computes in 64 bits, so that a position plus an offset cannot overflow before seek() has checked
// the range.
std::optional<int64_t> getSeekTarget(Stream& stream, int64_t offset, int whence)
{
    switch (whence) {
    case RW_SEEK_SET:
        return offset;
    case RW_SEEK_CUR:
        return stream.getPos() + offset;
    case RW_SEEK_END: {
        // The end of a stream whose size is unknown is nowhere to seek to.
        const int32_t size = stream.getSize();
        return size < 0 ? std::nullopt : std::optional<int64_t>(size + offset);
    }
    default:
        return stream.getPos();
    }
}

} // namespace

class StreamRWops::Calls {
public:
    static int seek(SDL_RWops* ops, int offset, int whence);
    static int read(SDL_RWops* ops, void* buffer, int size, int count);
    static int write(SDL_RWops* ops, const void* buffer, int size, int count);

private:
    template <typename Action>
    static int withStream(SDL_RWops* ops, int failure_result, Action action) noexcept;

    /// Gives the number of whole objects that `transfer` moved.
    template <typename Transfer>
    static int transferObjects(SDL_RWops* ops, int size, int count, const char* end_message, Transfer transfer);
};

template <typename Action>
int StreamRWops::Calls::withStream(SDL_RWops* ops, int failure_result, Action action) noexcept
{
    // Valid because these functions are installed only by the constructor of StreamRWops, so the
    // pointer is always to the base of one.
    auto& adapter = *static_cast<StreamRWops*>(ops);
    try {
        return action(adapter.getStream());
    } catch (const FileProblemException& problem) {
        // Keeps the exception with its own type, while SDL gets just the text. Other exceptions
        // are reported by their text alone.
        adapter.keepFailure(std::current_exception());
        return fail(failure_result, problem.what());
    } catch (const std::exception& exception) {
        return fail(failure_result, exception.what());
    } catch (...) {
        return fail(failure_result, "Unknown error");
    }
}

int StreamRWops::Calls::seek(SDL_RWops* ops, int offset, int whence)
{
    return withStream(ops, SEEK_FAILED, [&](Stream& stream) {
        const std::optional<int64_t> target = getSeekTarget(stream, offset, whence);
        // SDL's callback returns an int, so a target outside its range is refused here instead of
        // being cut off by the cast below.
        if (!target || !stream.hasCapabilities(cap_Seek) || *target < INT_MIN || *target > INT_MAX) {
            return fail(SEEK_FAILED, "Seek error");
        }
        stream.setPos(static_cast<int32_t>(*target));
        return stream.getPos();
    });
}

template <typename Transfer>
int StreamRWops::Calls::transferObjects(SDL_RWops* ops, int size, int count, const char* end_message, Transfer transfer)
{
    // There is nothing to move, and a size of 0 would make the divisions below fail.
    if (size <= 0 || count <= 0) {
        return count;
    }
    // Tests the product without computing it: with size 4, the limit is 536870911 objects.
    if (count > INT_MAX / size) {
        return fail(NOTHING_TRANSFERRED, "Transfer too large");
    }
    return withStream(ops, NOTHING_TRANSFERRED, [&](Stream& stream) {
        const int num_bytes = static_cast<int>(transfer(stream, size * count));
        // Counts whole objects: 10 bytes at size 4 make 2. The end message is set only if not a
        // single byte was moved.
        return num_bytes != 0 ? num_bytes / size : fail(NOTHING_TRANSFERRED, end_message);
    });
}

int StreamRWops::Calls::read(SDL_RWops* ops, void* buffer, int size, int count)
{
    return transferObjects(ops, size, count, "Read error (end of file)",
                           [&](Stream& stream, size_t num_bytes) { return stream.read(buffer, num_bytes); });
}

int StreamRWops::Calls::write(SDL_RWops* ops, const void* buffer, int size, int count)
{
    return transferObjects(ops, size, count, "Write error (disk full)",
                           [&](Stream& stream, size_t num_bytes) { return stream.write(buffer, num_bytes); });
}

// SDL_RWops() sets the fields of the C structure to zero before the callbacks are filled in.
StreamRWops::StreamRWops(Stream& stream) : SDL_RWops(), stream(stream)
{
    seek = Calls::seek;
    read = Calls::read;
    write = Calls::write;
    close = [](SDL_RWops*) { return 0; };
}

void StreamRWops::rethrowFailure() const
{
    if (first_failure) {
        std::rethrow_exception(first_failure);
    }
}

void StreamRWops::keepFailure(std::exception_ptr failure)
{
    // Later failures may just follow from the first one, so that is the one worth reporting.
    if (!first_failure) {
        first_failure = std::move(failure);
    }
}
