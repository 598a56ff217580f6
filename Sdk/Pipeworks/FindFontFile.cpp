/*
 * Asks fontconfig for the installed font nearest to a family, weight and slant, and gives back its
 * file path. A pattern of the wishes is built, completed by the configuration's rules and
 * fontconfig's defaults, then matched.
 */
#include "Sdk/Pipeworks/FindFontFile.h"

#include <memory>
#include <new>

#include <fontconfig/fontconfig.h>

#include "Sdk/Pipeworks/MediaErrors.h"

namespace Ordane {
namespace Proc {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
typedef std::unique_ptr<FcPattern, PatternDeleter> Pattern;

} // namespace

std::string FindFontFile(const std::string& family, bool bold, bool italic)
{
    // The names go in as values, never as a pattern text, so no character of a family name is syntax.
    Pattern wanted(FcPatternCreate());
    if (!wanted)
        throw std::bad_alloc();
    if (!family.empty())
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontMatch expects both substitutions done first, in this order: the configuration's rules
    // add aliases and fallback families, then the defaults fill in what is still unset.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        ThrowMediaError("No font for the family [" + family + "]: the font configuration holds no fonts");
    // The path belongs to the found pattern, so it is copied into the returned string before that
    // pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

} // namespace Proc
} // namespace Ordane
