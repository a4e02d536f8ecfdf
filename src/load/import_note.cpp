#include "load/import_note.h"

#include "xml/code_points.h"

#include <cstdio>

namespace quorvel {
namespace {

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Malformed bytes as U+FFFD and control characters escaped.
std::string OneLineText(std::string_view text) {
    std::u32string line;
    for (const char32_t c : CodePoints(text)) {
        if (IsControl(c)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
            line.append(escaped, escaped + 6);
        } else {
            line.push_back(c);
        }
    }
    return Utf8(line);
}

// "scheme://user:password@host/..." without "user:password@".
std::string WithoutCredentials(std::string_view address) {
    const size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) {
        return std::string(address);
    }
    const size_t host = scheme + 3;
    const std::string_view authority = address.substr(host, address.find_first_of("/?#", host) - host);
    const size_t at = authority.rfind('@');
    return at == std::string_view::npos
               ? std::string(address)
               : std::string(address.substr(0, host)) + std::string(address.substr(host + at + 1));
}

} // namespace

ImportNote MakeImportNote(std::string_view address, std::string_view reason) {
    return {OneLineText(WithoutCredentials(address)), OneLineText(reason)};
}

} // namespace quorvel
