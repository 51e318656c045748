/*
 * Structural checks and field reading for raw name bytes; fieldText returns a view into the
 * caller's array, so that array must outlive the view.
 */
#include "names.h"

#include <cstring>

bool isGbkSequence(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            continue;
        // Refusing a lead byte in last place here keeps the ++i read below inside the view.
        if (b == 0x80 || b == 0xff || i + 1 == bytes.size())
            return false;
        const auto t = static_cast<unsigned char>(bytes[++i]);
        if (t < 0x40 || t == 0x7f || t == 0xff)
            return false;
    }
    return true;
}

bool isBlankName(std::string_view bytes)
{
    return bytes.find_first_not_of(' ') == std::string_view::npos;
}

std::string_view fieldText(const char *field, std::size_t size)
{
    const void *end = std::memchr(field, 0, size);
    const std::size_t len = end ? static_cast<std::size_t>(static_cast<const char *>(end) - field)
                                : size;
    return std::string_view(field, len);
}
