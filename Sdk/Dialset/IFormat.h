#pragma once

#include <string>

#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Conf {

// A format description: a Property tree named by its kind (a stream's codec, a file's container) whose children
// are the tags of the IFormat* classes. Reference counted; one thread changes a description, any number may read
// one that no longer changes.
class IFormat : public RefCounted {
public:
    // Child tree of tags taken from the media's metadata: IFormatCodec::TAG_LANGUAGE, IFormatFile::TAG_TITLE,
    // IFormatCodecSubtitle::TAG_SUBTITLE_AUTHOR (strings).
    inline static const std::string TAG_METADATA = "metadata";

    IFormat(const IFormat&) = delete;
    IFormat& operator=(const IFormat&) = delete;

    // Loads the description from a tree, its name included, replacing everything it held.
    IFormat& operator=(const Core::Property& description);

    const Core::Property& GetProperty() const { return m_description; }
    // A child of the description; an empty node when it has none of that name.
    const Core::Property& operator[](const std::string& name) const { return m_description[name]; }

protected:
    // An empty container named after the kind.
    explicit IFormat(const std::string& kind);
    ~IFormat() override = default;

    Core::Property m_description;
};

} // namespace Conf
} // namespace Ordane
