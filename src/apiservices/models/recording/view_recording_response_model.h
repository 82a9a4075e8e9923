#pragma once
#include "base/record_identity.h"
namespace ulvo { struct RecordVideoResponseModelData { }; }
