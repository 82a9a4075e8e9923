#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace ulvo::test {

// The playback request that marks a video with the viewer: the address fixed in a corner, the
// mobile number moving over the picture.
inline nlohmann::ordered_json watermarkedPlayback(const std::string& email,
                                                  const std::string& mobile)
{
    return {{"expires_after_first_usage", false},
            {"annotations",
             {{{"type", "static"},
               {"text", email},
               {"opacity", 0.4},
               {"color", "#808080"},
               {"size", 4},
               {"x", 40},
               {"y", 40}},
              {{"type", "dynamic"},
               {"text", mobile},
               {"opacity", 0.4},
               {"color", "#808080"},
               {"size", 4},
               {"interval", 5000},
               {"skip", 2000}}}}};
}

} // namespace ulvo::test
