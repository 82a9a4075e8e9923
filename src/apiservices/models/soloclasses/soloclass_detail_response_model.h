#pragma once
#include "base/record_identity.h"
#include <cstdint>
namespace ulvo { struct SoloClassDetail { std::int64_t id = 0; }; }
