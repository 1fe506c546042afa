/*
 * Downloads files from one server, as raw bytes or as a parsed XML record. Records go through the
 * same download, so an empty address and a failure end alike for both.
 */
#include "services/maker_server.h"

#include <fmt/format.h>

namespace pellorin {

Handle MakerServer::fetch(std::string_view file, std::size_t sizeLimit,
                          std::function<void(ByteView)> arrived) const {
    // The empty handle stands for no download at all.
    if (address_.empty())
        return {};
    // The time keeps any cache on the way from answering.
    return network_.download(
        {.url = fmt::format("{}{}?{}", address_, file, scheduler_.now() / 1ms),
         .sizeLimit = sizeLimit,
         .done = [arrived = std::move(arrived)](const std::optional<Bytes>& body) {
             if (body)
                 arrived(*body);
         }});
}

Handle MakerServer::fetchRecord(std::string_view file,
                                std::function<void(const XmlRecord&)> arrived) const {
    constexpr std::size_t sizeLimit = 64 << 10;
    return fetch(file, sizeLimit, [arrived = std::move(arrived)](ByteView body) {
        // Text that does not parse is dropped like a failed download.
        if (const auto record = XmlRecord::parse(asText(body)))
            arrived(*record);
    });
}

} // namespace pellorin
