#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER 1
#endif
#endif

#ifdef ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace {

/// Leaves `where` pointing into its frame, which has returned when the caller reads it.
[[gnu::noinline]] void pointIntoOwnFrame(volatile int*& where)
{
    volatile int local = 1;
    where = &local;
}

} // namespace

// A frame that a pointer outlives is caught even where the next call puts its frame at the same address, as the second
// of two dialogs does (support/sanitizer-options.cpp).
TEST(SanitizerOptions, CatchAFrameUsedAfterItsReturn)
{
#ifdef ADDRESS_SANITIZER
    const char* own = std::getenv("ASAN_OPTIONS");
    if (!__asan_get_current_fake_stack() && own
        && std::string_view(own).find("detect_stack_use_after_return") != std::string_view::npos) {
        GTEST_SKIP() << "ASAN_OPTIONS turns the check off: " << own;
    }
    volatile int* where = nullptr;
    EXPECT_DEATH(
        {
            pointIntoOwnFrame(where);
            std::exit(*where);
        },
        "stack-use-after-return");
#else
    GTEST_SKIP() << "built without AddressSanitizer";
#endif
}
