#pragma once

#include "Sdk/Keystone/Exception.h"

// Transcoder::Start found no checked item that can be converted.
class NothingToConvertException : public virtual Ordane::Exception {
};
