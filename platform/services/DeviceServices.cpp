/*
 * Builds the JSON body of a push message, and saves pictures on a desktop as PNG files.
 */
#include "platform/services/DeviceServices.hpp"

#include "platform/codec/Png.hpp"
#include "platform/host/Desktop.hpp"

#include <nlohmann/json.hpp>

namespace platform::services {

std::string PushService::Message::toJson() const {
    // The data's entries become top-level members, beside those set below.
    nlohmann::json json(data);
    json["contents"]["en"] = text;
    json["headings"]["en"] = title;
    json["include_player_ids"].push_back(recipient);
    json["send_after"] = sendAfter;
    // Invalid UTF-8 is written as a replacement character, where dump would otherwise throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PicturesFolder::add(const Bitmap& picture) {
    host::Desktop::saveToPictures(codec::encodePng(picture), "image.png");
}

} // namespace platform::services
