#include "util/charset.h"

#include "tolvek/assert.h"
#include "util/charset-tables.h"
#include "util/string-utils.h"
#include "util/utf8.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr struct {
    const char *name, *key;
} ALIASES[] = {
    {"ansi", "latin1"},        {"ibm437", "cp437"},       {"ibm850", "cp850"},    {"ibm852", "cp852"},
    {"ibm866", "cp866"},       {"iso88591", "latin1"},    {"iso88592", "latin2"}, {"windows1250", "cp1250"},
    {"windows1251", "cp1251"}, {"windows1252", "cp1252"},
};

const Charset* game_charset = nullptr;

const Charset* findByKey(std::string_view key)
{
    for (const Charset& charset : charsets) {
        if (strCaseCompare(key, charset.key) == 0) {
            return &charset;
        }
    }
    return nullptr;
}

} // namespace

unsigned getNumCharsets()
{
    return std::size(charsets);
}

const Charset* getCharset(unsigned n)
{
    if (n >= std::size(charsets)) {
        assertionFailed("n < countof(::charsets)", __FILE__, __LINE__);
    }
    return &charsets[n];
}

const Charset* findCharset(const simple_string& name)
{
    simple_string plain = name;
    plain.erase(std::remove(plain.begin(), plain.end(), '-'), plain.end());
    for (const auto& alias : ALIASES) {
        if (strCaseCompare(plain, alias.name) == 0) {
            return findByKey(alias.key);
        }
    }
    return findByKey(plain);
}

bool isUtf8CharsetName(const simple_string& name)
{
    return strCaseCompare(name, "utf-8") == 0 || strCaseCompare(name, "utf8") == 0;
}

const char* getCharsetKey(const Charset* charset)
{
    return charset != nullptr ? charset->key : "default";
}

const char* getCharsetDescription(const Charset* charset)
{
    return charset != nullptr ? charset->description : "default";
}

uint16_t charsetToUnicode(const Charset* charset, uint8_t byte)
{
    if (charset == nullptr || byte < Charset::FIRST_MAPPED_BYTE) {
        return byte;
    }
    return charset->code_points[byte - Charset::FIRST_MAPPED_BYTE];
}

uint8_t unicodeToCharset(const Charset* charset, uint16_t code_point)
{
    if (code_point < Charset::FIRST_MAPPED_BYTE) {
        return code_point;
    }
    for (unsigned byte = Charset::FIRST_MAPPED_BYTE; byte <= UINT8_MAX; ++byte) {
        if (charsetToUnicode(charset, byte) == code_point) {
            return byte;
        }
    }
    return 0;
}

simple_string recodeToUtf8(const Charset* charset, const simple_string& text)
{
    simple_string result;
    for (const char c : text) {
        utf8AppendChar(result, charsetToUnicode(charset, c));
    }
    return result;
}

simple_string recodeFromUtf8(const Charset* charset, const simple_string& text)
{
    simple_string result;
    for (std::string_view rest = text; !rest.empty();) {
        if (const uint8_t byte = unicodeToCharset(charset, utf8GetChar(rest))) {
            result += static_cast<char>(byte);
        }
    }
    return result;
}

void setGameCharset(const Charset* charset)
{
    game_charset = charset;
}

const Charset* getGameCharset()
{
    return game_charset;
}

simple_string recodeGameToUtf8(const simple_string& text)
{
    return recodeToUtf8(game_charset, text);
}

simple_string recodeUtf8ToGame(const simple_string& text)
{
    return recodeFromUtf8(game_charset, text);
}

bool isGameCharsetEncodable(uint16_t code_point)
{
    return unicodeToCharset(game_charset, code_point) != 0;
}
