// A language file, loaded into a dictionary and looked up as the program's texts are.

#include "io/exceptions.h"
#include "support/fuzz-game.h"
#include "util/string-dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StringDictionary dictionary;
    try {
        dictionary.loadFile(*makeInputStream({data, size}));
    } catch (const FileProblemException&) {
    }
    for (const char* key : {"OK", "Cancel", "Invalid VCR type", "", "%d ships"}) {
        (void)dictionary.translate(key);
    }
    for (int n = -1; n <= static_cast<int>(StringDictionary::MAX_NUMBER) + 1; ++n) {
        (void)dictionary.getNumbered(n);
    }
    return 0;
}
