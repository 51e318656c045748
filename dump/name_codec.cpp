#include "name_codec.h"

#include "gbk_bytes.h"

namespace cli {

cmd::NameCodec nameCodec()
{
    cmd::NameCodec codec;
    codec.toUtf8 = [](std::string_view bytes) { return gbk::toUtf8(bytes); };
    codec.toGbk = [](std::string_view utf8, std::string &out, char32_t &lacking) {
        if (const std::optional<char32_t> c = gbk::firstUnencodableUtf8(utf8)) {
            lacking = *c;
            return false;
        }
        // Cut far past any name field, so a name too long shows its whole length.
        out = gbk::fromUtf8Cut(utf8, utf8.size() * 2 + 2);
        return true;
    };
    return codec;
}

ProgSearch searchFor(const std::string &utf8, bool freeOnly)
{
    ProgSearch search;
    search.text = gbk::fromUtf8Cut(utf8, utf8.size() * 2 + 2);
    search.unencodable = gbk::firstUnencodableUtf8(utf8).has_value();
    search.freeOnly = freeOnly;
    return search;
}

} // namespace cli
