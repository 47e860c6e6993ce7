#include "fault_box.h"

#include "front_end.h"

#include <algorithm>

namespace {

// Lower case of one character of a file name: the Latin letters of ASCII
// and Latin-1, which is what program names are written in. UTF-8 in and out.
std::string lowered(std::string_view name)
{
    std::string result;
    result.reserve(name.size());
    for (std::size_t k = 0; k < name.size(); ++k) {
        const auto byte = static_cast<unsigned char>(name[k]);
        if (byte >= 'A' && byte <= 'Z') {
            result += static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xC3 && k + 1 < name.size()) {
            // U+00C0..U+00DE are capitals but U+00D7, the multiplication sign;
            // their small letters lie 0x20 further on, the same lead byte.
            const auto next = static_cast<unsigned char>(name[++k]);
            const bool capital = next >= 0x80 && next <= 0x9E && next != 0x97;
            result += static_cast<char>(byte);
            result += static_cast<char>(capital ? next + 0x20 : next);
        } else {
            result += static_cast<char>(byte);
        }
    }
    return result;
}

// The length in bytes of the UTF-8 character that `lead` starts.
std::size_t characterLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

} // namespace

std::string applicationTitle(std::string_view executablePath)
{
    const std::size_t folderEnd = executablePath.find_last_of("/\\");
    std::string_view name = folderEnd == std::string_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty())
        return {};
    const std::size_t first = std::min(name.size(), characterLength(static_cast<unsigned char>(name.front())));
    return std::string(name.substr(0, first)) + lowered(name.substr(first));
}

std::string faultBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

void showFaultBox(std::string_view message)
{
    FrontEnd& frontEnd = currentFrontEnd();
    frontEnd.showFaultBox(applicationTitle(frontEnd.executablePath()), faultBoxText(message));
}
