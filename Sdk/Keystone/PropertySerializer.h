#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IDataInput.h"
#include "Sdk/Keystone/IDataOutput.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Core {

// Text form of a Property tree: JSON (UTF-8), one object whose single member is the root, keyed by its name.
//
// - A container is a JSON object whose keys are its children's names, in order; names may repeat or be empty.
// - A value JSON tells apart by itself is written plain: a string of valid UTF-8 as a JSON string, an int64 as an
//   integer, a bool as true or false, a node without value as null.
// - The others carry a type tag, as an array [tag, value...]: ["double", 0.5] (also "nan", "inf", "-inf"),
//   ["ratio", 30000, 1001], and ["string", "..."] for string bytes that are not valid UTF-8, each byte
//   written as the character of the same number (\u0000 to \u00ff). Readers also accept ["int64", 5] and
//   ["bool", true].
//
// A theme title file (one string child per locale id):
//   {"": {"en_US": "Light", "ru_RU": "Светлая"}}
// A hotkey table:
//   {"Hotkeys": {"PlayPause": "Space", "Fullscreen": "Alt+Return;F"}}
class PropertySerializer {
public:
    // Writes the whole text in one piece when it is complete. The flag is accepted for callers that pass it;
    // there is only the text form. Throws IOException when a name is not valid UTF-8.
    static void Serialize(const Property& property, boost::intrusive_ptr<IDataOutput> output, bool textForm = true);

    // Replaces property (its name included) with the tree read from input. Empty or blank text gives an empty
    // unnamed container. Malformed text throws IOException and leaves property untouched.
    static void Deserialize(Property& property, boost::intrusive_ptr<IDataInput> input, bool textForm = true);
};

} // namespace Core
} // namespace Ordane
