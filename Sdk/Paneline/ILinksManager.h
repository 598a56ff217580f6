#pragma once

#include <string>

namespace Ordane {
namespace Gui {

// Resolves a link id to a finished link (UTF-8). A link id is also the customization key of the link's template,
// so its text is an upper-case customization key; a source id tells the link's target where in the application
// the link was opened.
class ILinksManager {
public:
    virtual ~ILinksManager();

    // The link for the id, opened from the source (one of URL_SRC_* or empty); empty when no template exists.
    virtual std::string GetUrl(const std::string& linkId, const std::string& source) const = 0;

    // Link ids: each is its own customization key.
    inline static const std::string URL_HELP = "URL_HELP";
    inline static const std::string URL_FAQ = "URL_FAQ";
    inline static const std::string URL_HOMEPAGE = "URL_HOMEPAGE";
    inline static const std::string URL_YOUTUBE = "URL_YOUTUBE";
    inline static const std::string URL_GOOGLEPLUS = "URL_GOOGLEPLUS";
    inline static const std::string URL_FACEBOOK = "URL_FACEBOOK";
    inline static const std::string URL_VKONTAKTE = "URL_VKONTAKTE";
    inline static const std::string URL_MORE_LANGUAGES = "URL_MORE_LANGUAGES";
    inline static const std::string URL_GET_LAME = "URL_GET_LAME";
    inline static const std::string URL_FEEDBACK = "URL_FEEDBACK";
    inline static const std::string URL_LIVECHAT = "URL_LIVECHAT";
    inline static const std::string URL_THANK_FOR_INSTALL = "URL_THANK_FOR_INSTALL";
    inline static const std::string URL_THANK_FOR_REINSTALL = "URL_THANK_FOR_REINSTALL";
    inline static const std::string URL_LOSSLESS_LEARN_MORE = "URL_LOSSLESS_LEARN_MORE";
    inline static const std::string URL_INTELMEDIA_LEARN_MORE = "URL_INTELMEDIA_LEARN_MORE";
    inline static const std::string URL_CUDA_LEARN_MORE = "URL_CUDA_LEARN_MORE";

    // Source ids: inserted into links as they are (no URL encoding), so plain lower-case words.
    inline static const std::string URL_SRC_MENU = "menu";
    inline static const std::string URL_SRC_MENUABOUT = "menuabout";
    inline static const std::string URL_SRC_SOCIALTAB = "socialtab";
    inline static const std::string URL_SRC_SETTINGS = "settings";
};

} // namespace Gui
} // namespace Ordane
